// The marked texts and their catalogs: the Finnish face is the source's own
// bytes, a placeholder takes its value, and every translation in po/ is one
// that the screen can draw in the cells that its Finnish text has.
#include "platform/translation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/cp437_literal.h"

namespace kuplo {
namespace {

TEST(Translation, WithoutACatalogTheFinnishTextIsTheSourcesOwnCp437) {
  EXPECT_EQ(_("Tiedostoa %s ei löydy"), std::string("Tiedostoa %s ei löydy"_cp437));
  EXPECT_EQ(tr(N_("Kesäkuu  : ")), std::string("Kesäkuu  : "_cp437));
  EXPECT_EQ(L_("┌──┐"), std::string("┌──┐"_cp437));
}

TEST(Translation, PlaceholdersTakeTheirValuesInOrderOrByNumber) {
  struct {
    const char* text;
    std::string got;
    const char* expected;
  } const cases[] = {
      {"Tiedostoa %s ei löydy", fill("Tiedostoa %s ei löydy", {"KUPLO.BOX"}), "Tiedostoa KUPLO.BOX ei löydy"},
      {"%s: %s", fill("%s: %s", {"a", "b"}), "a: b"},
      {"%2$s before %1$s", fill("%2$s before %1$s", {"a", "b"}), "b before a"},
      {"100%% %s", fill("100%% %s", {"x"}), "100% x"},
      {"%s and %s", fill("%s and %s", {"only"}), "only and "},
      {"a lone % stays, and so does %d", fill("a lone % stays, and so does %d", {}), "a lone % stays, and so does %d"},
      {"ends in %", fill("ends in %", {}), "ends in %"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.text;
}

// One entry of a catalog, as much of it as the checks need.
struct Entry {
  int line = 0;
  bool fits = false;  // marked to fit the cells of its Finnish text
  std::string id, text;
};

std::string unquoted(const std::string& quoted) {
  std::string out;
  for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
    if (quoted[i] != '\\' || i + 2 >= quoted.size()) {
      out += quoted[i];
      continue;
    }
    const char escaped = quoted[++i];
    out += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
  }
  return out;
}

std::vector<Entry> readCatalog(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<Entry> entries;
  bool fits = false;  // the comment comes before the entry it speaks of
  std::string* into = nullptr;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.starts_with("#~")) continue;  // obsolete: no longer in the program
    if (line.starts_with("#. fits the cells of the Finnish text")) fits = true;
    if (line.empty() || line[0] == '#') {
      into = nullptr;
    } else if (line.starts_with("msgid ")) {
      entries.push_back(Entry{number, fits, {}, {}});
      fits = false;
      into = &entries.back().id;
      line.erase(0, 6);
    } else if (line.starts_with("msgstr ") && !entries.empty()) {
      into = &entries.back().text;
      line.erase(0, 7);
    }
    if (into && line.size() >= 2 && line.front() == '"') *into += unquoted(line);
  }
  std::erase_if(entries, [](const Entry& e) { return e.id.empty(); });  // the header
  return entries;
}

// The first character of `utf8` that CP437 lacks, as UTF-8; empty when none.
std::string missingFromCp437(const std::string& utf8) {
  const std::string cp437 = utf8ToCp437(utf8);
  const std::string back = cp437ToUtf8(cp437);
  std::size_t i = 0;
  while (i < back.size() && i < utf8.size() && back[i] == utf8[i]) ++i;
  if (i == back.size() && i == utf8.size()) return {};
  std::size_t end = i + 1;
  while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
  return utf8.substr(i, end - i);
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The cells a line of a text takes, as CP437, with "%N$s" counted as "%s": the
// placeholders' values are the same in every language.
std::size_t cellsOf(const std::string& line) {
  static const std::regex numbered("%[0-9]+\\$s");
  return utf8ToCp437(std::regex_replace(line, numbered, "%s")).size();
}

// A Finnish text that begins or ends with a space is padded to its cells: a
// field, a frame or a colour run after it depends on where it ends.
bool keepsItsCells(const std::string& id) {
  for (const std::string& line : linesOf(id))
    if (!line.empty() && (line.front() == ' ' || line.back() == ' ')) return true;
  return false;
}

TEST(Translation, EveryCatalogEntryFitsItsCellsAndCp437HasEveryCharacter) {
  int catalogs = 0;
  for (const auto& file : std::filesystem::directory_iterator(KUPLO_CATALOG_SOURCES)) {
    if (file.path().extension() != ".po") continue;
    ++catalogs;
    for (const Entry& e : readCatalog(file.path())) {
      if (e.text.empty()) continue;  // untranslated: the Finnish text is shown
      const std::string where = file.path().filename().string() + ":" + std::to_string(e.line) + " \"" + e.id + "\"";
      const std::string missing = missingFromCp437(e.text);
      EXPECT_EQ(missing, "") << where << ": the screen's code page 437 has no \"" << missing << "\"";
      if (!e.fits) continue;
      const auto ids = linesOf(e.id), texts = linesOf(e.text);
      EXPECT_EQ(texts.size(), ids.size()) << where << ": the translation has another number of lines";
      const bool exactly = keepsItsCells(e.id);
      for (std::size_t k = 0; k < ids.size() && k < texts.size(); ++k) {
        const std::size_t cells = cellsOf(texts[k]), finnish = cellsOf(ids[k]);
        EXPECT_LE(cells, finnish) << where << ": \"" << texts[k] << "\" is longer than the " << finnish
                                  << " cells of its Finnish text";
        if (exactly) {
          EXPECT_EQ(cells, finnish) << where << ": \"" << texts[k] << "\" must take exactly the " << finnish
                                    << " cells of its Finnish text, which begins or ends with a space";
        }
      }
    }
  }
  EXPECT_GT(catalogs, 0) << "no catalog in " << KUPLO_CATALOG_SOURCES;
}

}  // namespace
}  // namespace kuplo

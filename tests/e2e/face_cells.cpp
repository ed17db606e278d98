/*
 * Compares two language versions of a screen or a text and returns each disagreement as a line of
 * text, with no test assertion of its own. Screens become one string per row with one character
 * per cell, so an index in the string is also a column. Rows are then cut into words and figures:
 * figures are matched by order and place, words against sets that the caller has built beforehand
 * from the catalogs and the data files. The comparisons append to one list, while a difference in
 * shape returns at once, because cells or lines could no longer be paired.
 */
#include "e2e/face_cells.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "e2e/expected_screen.h"

namespace kuplo::e2e {
namespace {

// The test for 128 keeps isalpha within the values it is defined for; accented Latin letters come
// from the second range.
bool isLetter(char32_t c) { return (c < 128 && std::isalpha(static_cast<int>(c))) || (c >= 0xC0 && c <= 0x24F); }
bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
// Block elements (0x2580 to 0x259F) count as frame characters along with the box-drawing ones.
bool isFrame(char32_t c) { return c >= 0x2500 && c <= 0x259F; }
bool isBlank(char32_t c) { return c == U' ' || c == 0; }

std::u32string fromUtf8(const std::string& s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length and the mask its payload bits: for ö, C3 B6, n is 2, C3 & 1F
    // is 3, and 3 << 6 | 36 gives F6. The bound on k stops a sequence cut off by the string's end.
    const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = n == 1 ? b : b & (0x7F >> n);
    for (int k = 1; k < n && i + k < s.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out += c;
    i += static_cast<std::size_t>(n);
  }
  return out;
}

struct Token {
  std::size_t at;
  std::u32string text;
};

// Runs of letters, or of digits with the separators between them.
std::vector<Token> tokens(const std::u32string& row, bool figures) {
  std::vector<Token> out;
  for (std::size_t i = 0; i < row.size();) {
    const auto in = [&](std::size_t k) {
      if (k >= row.size()) return false;
      if (!figures) return isLetter(row[k]);
      if (isDigit(row[k])) return true;
      // A separator belongs to a figure only between two digits: "19:00:00" is one token, "734
      // 7280" is two, and a full stop after a figure is left out.
      const bool separator = row[k] == U'.' || row[k] == U':' || row[k] == U'-';
      return separator && k > 0 && isDigit(row[k - 1]) && k + 1 < row.size() && isDigit(row[k + 1]);
    };
    if (!in(i) || (figures && !isDigit(row[i]))) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (in(end)) ++end;
    out.push_back({i, row.substr(i, end - i)});
    i = end;
  }
  return out;
}

// A figure in a column: two blanks before it, a frame character or the row's start.
bool inColumn(const std::u32string& row, std::size_t at) {
  if (at == 0 || isFrame(row[at - 1])) return true;
  // A single blank is what follows a word in running text, where a figure may shift with the
  // word's length, so it does not make a column.
  return isBlank(row[at - 1]) && (at == 1 || isBlank(row[at - 2]) || isFrame(row[at - 2]));
}

std::string where(std::size_t row, std::size_t column) {
  return "row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1) + ": ";
}

// A word cut short by a window over it is still the catalog's.
bool partOfAWord(const std::set<std::u32string>& words, const std::u32string& part) {
  // Any piece of a catalog word passes, so with VALITSE in the set a visible ALITSE is not taken
  // for data.
  if (words.contains(part)) return true;
  for (const std::u32string& word : words)
    if (word.find(part) != std::u32string::npos) return true;
  return false;
}

std::u32string rowOf(const std::vector<test::Glyph>& cells) {
  std::u32string row;
  // An empty cell (0) becomes a blank and is not skipped, which keeps string indexes equal to
  // columns.
  for (const test::Glyph& g : cells) row += g.ch == 0 ? U' ' : g.ch;
  return row;
}

std::vector<std::u32string> cp437Lines(const std::string& text) {
  std::vector<std::u32string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(fromCp437(line));
  return lines;
}

// The words of the first face's catalog that the other shows, but for its own and the data's
// (a lone letter may be a key or a printer's control code).
void compareWords(const std::u32string& other, const FaceWords& words, const std::string& at,
                  std::vector<std::string>& out) {
  // The look-up is exact, letter case included, so the remnant of a covered word is not reported
  // unless it is itself a catalog word.
  for (const Token& t : tokens(other, false))
    if (t.text.size() > 1 && words.finnish.contains(t.text) && !words.own.contains(t.text) &&
        !words.data.contains(t.text))
      out.push_back(at + "column " + std::to_string(t.at + 1) + ": the word \"" + utf8(t.text) +
                    "\" of the first face's catalog");
}

// The figures of one row or line: the same ones in order, and those in a column at their places.
void compareFigures(const std::u32string& finnish, const std::u32string& other, const std::string& at, bool columns,
                    std::vector<std::string>& out) {
  const auto a = tokens(finnish, true), b = tokens(other, true);
  std::vector<std::u32string> as, bs;
  for (const Token& t : a) as.push_back(t.text);
  for (const Token& t : b) bs.push_back(t.text);
  // Past this test both lists have the same length, so b[k] below exists and is the partner of
  // a[k].
  if (as != bs) {
    out.push_back(at + "other figures: \"" + utf8(finnish) + "\" / \"" + utf8(other) + "\"");
    return;
  }
  for (std::size_t k = 0; k < a.size(); ++k)
    if (columns && inColumn(finnish, a[k].at) && b[k].at != a[k].at)
      out.push_back(at + "the figure " + utf8(a[k].text) + " moved from column " + std::to_string(a[k].at + 1) +
                    " to " + std::to_string(b[k].at + 1));
}

}  // namespace

std::set<std::u32string> catalogWords(const std::string& poFile, bool translations) {
  std::set<std::u32string> words;
  std::ifstream in(poFile);
  // A msgid or msgstr line switches the state, and the quoted lines that continue it keep it; a
  // comment or an empty line ends the entry. A file that cannot be opened gives an empty set.
  bool wanted = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("msgid ")) wanted = !translations;
    if (line.starts_with("msgstr ")) wanted = translations;
    if (line.empty() || line[0] == '#') wanted = false;
    const std::size_t quote = line.find('"');
    if (!wanted || quote == std::string::npos) continue;
    for (const Token& t : tokens(fromUtf8(line.substr(quote)), false)) words.insert(t.text);
  }
  return words;
}

std::set<std::u32string> dataWords(const std::vector<std::pair<std::string, std::string>>& files) {
  std::set<std::u32string> words;
  for (const auto& [name, bytes] : files)
    for (const std::u32string& line : cp437Lines(bytes))
      for (const Token& t : tokens(line, false)) words.insert(t.text);
  return words;
}

std::vector<std::string> faceDifferences(const test::Glyphs& finnish, const test::Glyphs& other,
                                         const FaceWords& words) {
  std::vector<std::string> out;
  if (finnish.size() != other.size()) return {"another number of rows"};
  for (std::size_t r = 0; r < finnish.size(); ++r) {
    const auto& fr = finnish[r];
    const auto& orow = other[r];
    // This returns the shape difference alone, dropping what earlier rows gave; the loops below
    // index both rows with one c.
    if (fr.size() != orow.size()) return {where(r, 0) + "another number of columns"};
    const std::u32string f = rowOf(fr), o = rowOf(orow);
    // The menu bar's highlighted item is the current item's word, as wide as the word.
    const bool menuBar = r == finnish.size() - 1 && fr.size() > 20;
    // An attribute holds the background in its high four bits and the foreground in its low four:
    // 0x1F is 1 and 15. The bar's own background is read from its second cell.
    const unsigned barBackground = menuBar ? (fr[1].attr & 0xF0) : 0;
    int highlightsF = 0, highlightsO = 0;
    for (std::size_t c = 0; c < fr.size(); ++c) {
      const unsigned fa = fr[c].attr, oa = orow[c].attr;
      const bool bar = menuBar && c >= 20;
      if (bar) {
        // Only the first cell of a highlighted run adds one, so a word of five cells and its
        // translation of eight both count as 1.
        highlightsF += (fa & 0xF0) != barBackground && (c == 20 || (fr[c - 1].attr & 0xF0) == barBackground);
        highlightsO += (oa & 0xF0) != barBackground && (c == 20 || (orow[c - 1].attr & 0xF0) == barBackground);
      }
      if ((fa & 0xF0) != (oa & 0xF0) && !bar)
        out.push_back(where(r, c) + "background " + std::to_string(fa >> 4) + " / " + std::to_string(oa >> 4));
      // A blank shows no foreground, so the colours are compared only where both faces have a
      // character.
      if (!isBlank(f[c]) && !isBlank(o[c]) && (fa & 0x0F) != (oa & 0x0F) && !bar)
        out.push_back(where(r, c) + "foreground " + std::to_string(fa & 15) + " / " + std::to_string(oa & 15));
      // A frame's title may stand over its line.
      if ((isFrame(f[c]) || isFrame(o[c])) && f[c] != o[c] && !isLetter(f[c]) && !isLetter(o[c]))
        out.push_back(where(r, c) + "frame \"" + utf8(std::u32string(1, f[c])) + "\" / \"" +
                      utf8(std::u32string(1, o[c])) + "\"");
    }
    if (menuBar && highlightsF != highlightsO)
      out.push_back(where(r, 20) + "the menu bar has another number of highlighted items");
    compareFigures(f, o, where(r, 0), true, out);
    // Words found nowhere in the first face's catalog are data, and must stand at the same index
    // in the other row. The rows are equally long here, so t.at is within o.
    for (const Token& t : tokens(f, false))
      if (!partOfAWord(words.finnish, t.text) && o.compare(t.at, t.text.size(), t.text) != 0)
        out.push_back(where(r, t.at) + "the data \"" + utf8(t.text) + "\" is not at its place");
    compareWords(o, words, "row " + std::to_string(r + 1) + ", ", out);
  }
  return out;
}

std::vector<std::string> textFaceDifferences(const std::string& finnish, const std::string& other,
                                             const FaceWords& words, bool columns) {
  const auto a = cp437Lines(finnish), b = cp437Lines(other);
  // Lines are paired by number, so one extra line would make all after it differ; the two counts
  // are reported instead.
  if (a.size() != b.size()) return {std::to_string(a.size()) + " lines / " + std::to_string(b.size()) + " lines"};
  std::vector<std::string> out;
  for (std::size_t k = 0; k < a.size(); ++k) {
    compareFigures(a[k], b[k], "line " + std::to_string(k + 1) + ": ", columns, out);
    compareWords(b[k], words, "line " + std::to_string(k + 1) + ", ", out);
  }
  return out;
}

}  // namespace kuplo::e2e

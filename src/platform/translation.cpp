// gettext's lookup, and the placeholders of a translated text.
#include "platform/translation.h"

#include <libintl.h>

#include <clocale>
#include <cstddef>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/cp437.h"
#include "platform/install_places.h"

namespace kuplo {
namespace {

constexpr const char* kDomain = "kuplo";

// The index of "%N$s" at `at` (N from 1), or -1; `length` is the placeholder's.
int positional(std::string_view text, std::size_t at, std::size_t& length) {
  std::size_t i = at + 1;
  int n = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9' && n < 100) n = n * 10 + (text[i++] - '0');
  // The digit loop stops once n reaches 100, so n stays at 999 or less and a longer number fails
  // here on its next digit. No digits, or "%0$s", leaves n at 0.
  if (n == 0 || i + 1 >= text.size() || text[i] != '$' || text[i + 1] != 's') return -1;
  // For "%2$s" i stops on the "$", two past `at`: the length is 4 and the index returned is 1.
  length = i + 2 - at;
  return n - 1;
}

}  // namespace

std::string catalogDirectory(const std::string& buildDirectory, const std::string& installedDirectory) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path home = programFolder();
  if (home.empty()) return installedDirectory;
  // With the error code a build directory that does not exist compares as false instead of
  // throwing.
  if (fs::equivalent(home, buildDirectory, error)) return buildDirectory + "/locale";
  const fs::path beside = home.parent_path() / "share" / "locale";
  if (fs::is_directory(beside, error)) return beside.string();
  return installedDirectory;
}

void chooseLanguage(const std::string& directory) {
  // Must come first: LC_ALL also sets LC_NUMERIC, which the next call puts back.
  std::setlocale(LC_ALL, "");
  // The files' numbers and the image's coordinates are written with a point.
  std::setlocale(LC_NUMERIC, "C");
  ::bindtextdomain(kDomain, directory.c_str());
  ::bind_textdomain_codeset(kDomain, "UTF-8");
}

std::string translate(const char* utf8, const char* cp437) {
  const char* found = ::dgettext(kDomain, utf8);
  // dgettext hands back its own argument when it finds no translation, so comparing pointers is
  // enough.
  if (found == utf8) return cp437;
  return utf8ToCp437(found);
}

std::string fill(std::string_view text, std::initializer_list<std::string_view> values) {
  const std::vector<std::string_view> all(values);
  std::string out;
  std::size_t next = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    std::size_t length = 0;
    const int n = positional(text, i, length);
    if (text[i + 1] == '%') {
      out += '%';
      ++i;
    } else if (text[i + 1] == 's') {
      // A "%s" beyond the last value becomes nothing.
      if (next < all.size()) out += all[next];
      ++next;
      ++i;
    } else if (n >= 0) {
      // `next` stays put: "%2$s %s" with a and b gives "b a".
      if (static_cast<std::size_t>(n) < all.size()) out += all[static_cast<std::size_t>(n)];
      i += length - 1;
    } else {
      out += '%';
    }
  }
  return out;
}

}  // namespace kuplo

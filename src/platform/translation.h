// The program's texts in the user's language. The Finnish text in the source is
// the key of gettext's catalogs (po/); a translation arrives as UTF-8 and is
// used as CP437, like every other text of the program. Without a catalog for
// the user's language every text is the Finnish one, byte for byte.
//
//   _("Tiedostoa %s ei löydy")   a text that must fit the cells of its Finnish
//                                text (the catalog test holds translators to it)
//   L_("...")                    a text of free length (standard error, --help)
//   N_("..."), NL_("...")        the same, marked where no call can stand (a
//                                table's entries); translated by tr() where used
//
// xgettext collects the four markers (scripts/pot.sh); a Finnish text that CP437
// cannot hold stops the build, as "..."_cp437 does.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/cp437_literal.h"

namespace kuplo {

// A marked text of a table: the Finnish text as UTF-8 (the catalogs' key) and
// as CP437.
struct MarkedText {
  const char* utf8;
  const char* cp437;
};

// Where the catalogs are: the build tree's for the binary that the build made
// in `buildDirectory`, else the installed ones beside the binary's prefix
// (<prefix>/bin/kuplo and <prefix>/share/locale), else `installedDirectory`.
std::string catalogDirectory(const std::string& buildDirectory, const std::string& installedDirectory);

// The catalogs under `directory` (<directory>/<language>/LC_MESSAGES/kuplo.mo),
// chosen by the locale's rules (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Sets the
// locale from the environment, but numbers keep the C locale's form.
void chooseLanguage(const std::string& directory);

// The translation of a Finnish text as CP437; `cp437` itself when there is none.
std::string translate(const char* utf8, const char* cp437);
inline std::string tr(MarkedText text) { return translate(text.utf8, text.cp437); }

// `text` with each "%s" replaced by the next of `values` and each "%N$s" by the
// N-th (for a translation that puts them in another order); "%%" is one "%".
std::string fill(std::string_view text, std::initializer_list<std::string_view> values);

template <cp437_literal::Utf8Text Text>
std::string translated() {
  return translate(Text.bytes, cp437_literal::kText<Text>.data());
}

template <cp437_literal::Utf8Text Text>
constexpr MarkedText marked() {
  return {Text.bytes, cp437_literal::kText<Text>.data()};
}

}  // namespace kuplo

// NOLINTBEGIN(bugprone-reserved-identifier): gettext's own names for its markers
#define _(text) (::kuplo::translated<text>())
#define L_(text) (::kuplo::translated<text>())
#define N_(text) (::kuplo::marked<text>())
#define NL_(text) (::kuplo::marked<text>())
// NOLINTEND(bugprone-reserved-identifier)

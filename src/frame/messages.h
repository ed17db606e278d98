// Messages that several parts of the run give in the same words, each a
// whole sentence in the user's language.
#pragma once

#include <string>

namespace kuplo {

// "Tiedostoa NAME ei löydy"
std::string fileNotFound(const std::string& name);
// The same for a name of a character that CP437 lacks, shown as "?": the
// whole message says so.
std::string unshowableNameNotFound(const std::string& name);
// "Tiedostoa NAME ei voi lukea!", of a data file that the run goes on without.
std::string fileUnreadable(const std::string& name);
// The refusal of a "--" option that no part of the program knows.
std::string unknownOption(const std::string& option);

}  // namespace kuplo

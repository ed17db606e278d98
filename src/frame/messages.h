// Messages about files that several parts of the run give in the same words.
// Each is the sentence's start; the caller adds what follows it.
#pragma once

#include <string>
#include <string_view>

namespace kuplo {

// "Tiedostoa NAME ei löydy"
std::string fileNotFound(const std::string& name);
// The same for a name of a character that CP437 lacks, shown as "?": the
// whole message says so.
std::string unshowableNameNotFound(const std::string& name);
// "Tiedostoa NAME ei voi lukea"
std::string fileUnreadable(const std::string& name);
// "Tiedostoa NAME ei voitu kirjoittaa"
std::string fileNotWritten(const std::string& name);
// The whole message: "Tiedostoa NAME ei <notDone>: sitä ei voitu lukea kokonaan"
std::string fileReadInPart(const std::string& name, std::string_view notDone);
// The whole message of a file whose text is not what it was meant to be
// (another encoding, other line ends): "NAME: <why>, <whatFollows>"
std::string misreadFile(const std::string& name, std::string_view why, std::string_view whatFollows);

}  // namespace kuplo

// Messages about files that several parts of the run give in the same words.
#include "frame/messages.h"

#include "platform/cp437_literal.h"

namespace kuplo {

std::string fileNotFound(const std::string& name) { return "Tiedostoa " + name + " ei löydy"_cp437; }

std::string unshowableNameNotFound(const std::string& name) {
  return fileNotFound(name) + " (nimessä on merkki, jota KUPLO ei osaa näyttää: ?)"_cp437;
}

std::string fileUnreadable(const std::string& name) { return "Tiedostoa " + name + " ei voi lukea"; }

std::string fileNotWritten(const std::string& name) { return "Tiedostoa " + name + " ei voitu kirjoittaa"; }

std::string fileReadInPart(const std::string& name, std::string_view notDone) {
  return "Tiedostoa " + name + " ei " + std::string(notDone) + ": sitä ei voitu lukea kokonaan"_cp437;
}

std::string misreadFile(const std::string& name, std::string_view why, std::string_view whatFollows) {
  return name + ": " + std::string(why) + ", " + std::string(whatFollows);
}

}  // namespace kuplo

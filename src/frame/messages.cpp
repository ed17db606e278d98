// Messages that several parts of the run give in the same words.
#include "frame/messages.h"

#include "platform/translation.h"

namespace kuplo {

std::string fileNotFound(const std::string& name) { return fill(L_("Tiedostoa %s ei löydy"), {name}); }

std::string unshowableNameNotFound(const std::string& name) {
  return fill(L_("Tiedostoa %s ei löydy (nimessä on merkki, jota KUPLO ei osaa näyttää: ?)"), {name});
}

std::string fileUnreadable(const std::string& name) { return fill(_("Tiedostoa %s ei voi lukea!"), {name}); }

std::string unknownOption(const std::string& option) {
  return fill(L_("tuntematon valitsin %s (kuplo --help kertoo valitsimet)"), {option});
}

}  // namespace kuplo

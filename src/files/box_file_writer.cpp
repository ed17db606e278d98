// Rewriting kuplo.box from the box table in the system's own tidy form.
#include <algorithm>
#include <string>

#include "files/box_file.h"
#include "files/file_access.h"
#include "files/tariff_file.h"
#include "platform/translation.h"

namespace kuplo {
namespace {

// One line per number; text after the list's last "/" is no number and is left out.
void appendNumbers(std::string& text, const BoxRecord& box) {
  std::string rest = box.numbers.trimmed();
  if (!rest.empty()) rest.erase(0, 1);
  for (auto slash = rest.find('/'); slash != std::string::npos; slash = rest.find('/')) {
    appendLine(text, std::string_view(rest).substr(0, slash));
    rest.erase(0, slash + 1);
  }
}

}  // namespace

void writeBoxFile(State& st) {
  const std::string name = nameForWriting(st.files, "KUPLO.BOX");
  if (st.boxFileIncomplete) {
    tellFileTrouble(st, fill(_("Tiedostoa %s ei kirjoiteta: sitä ei voitu lukea kokonaan"), {name}));
    return;
  }
  std::string text;
  const int count = std::clamp(st.boxCount, 0, kMaxBoxes);
  for (int i = 1; i <= count; ++i) {
    const BoxRecord& box = st.boxes[static_cast<std::size_t>(i)];
    appendLine(text, kWrittenSeparator);
    appendLine(text, box.boxName.trimmed());
    appendLine(text, groupNameOf(st.tariffs, box.firstTariff));
    appendNumbers(text, box);
  }
  appendLine(text, kWrittenSeparator);
  replaceFile(st, name, text);
}

}  // namespace kuplo

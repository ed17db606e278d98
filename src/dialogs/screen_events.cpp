// Rows 22 and 23 of the title screen while the data files and the log load.
#include "dialogs/screen_events.h"

#include <string>

#include "dialogs/unknown_number.h"
#include "frame/numbers.h"
#include "platform/translation.h"

namespace kuplo {

// Shown at once: it is seen while a slow disk opens the file.
void ScreenEvents::reading(std::string_view what) {
  con_.screen.printCentred(22, what);
  showScreen(con_);
}

// The cost follows from column 43, after the words' seventeen cells.
void ScreenEvents::readingLog() {
  con_.screen.setColour(15);
  std::string words = _("   Luen logia.   ");
  words.resize(17, ' ');
  reading(words + std::string(12, ' '));
}

// After the words on row 22; the line break leaves the cursor on row 23.
void ScreenEvents::progress(std::int64_t cost) {
  con_.screen.moveCursor(22, 43);
  con_.screen.writeText(patternFieldScaled(cost, 3, 5, 0) + " mk");
  con_.screen.lineBreak();
}

bool ScreenEvents::progressDue() { return con_.clock.monotonicMs() - con_.lastShownMs >= 50; }

void ScreenEvents::told(Weight weight, std::string_view message) {
  // A name from the command line may be of any length; the row is not.
  con_.screen.printCentred(23, message.substr(0, 78));
  if (weight == Weight::shown) return;
  if (weight != Weight::notice) con_.display.beep();
  pauseOrKey(con_, 1000);
  if (weight == Weight::loadingError) con_.display.beep();
}

int ScreenEvents::unknownNumber(const UnknownNumber& call) {
  return chooseBoxForNumber(st_, con_, std::string(call.connectLine), std::string(call.numberLine));
}

}  // namespace kuplo

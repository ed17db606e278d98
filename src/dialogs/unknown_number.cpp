// The unknown-number dialog over rows 7-23, columns 5-75 of the screen, with
// the wait box up while it rewrites kuplo.box (whose writer draws nothing).
#include "dialogs/unknown_number.h"

#include <algorithm>

#include "calllog/box_name.h"
#include "calllog/log_fields.h"
#include "dialogs/tariff_chooser.h"
#include "files/box_file.h"
#include "files/file_access.h"
#include "platform/ascii_text.h"
#include "platform/translation.h"
#include "screen/list_cursor.h"
#include "screen/pictures.h"
#include "screen/window_stack.h"

namespace kuplo {
namespace {

constexpr int kListRows = 11;
// The typed name's echo runs from column 29 up to the inner edge of the name frame.
constexpr int kTypedNameLength = 59 - 29 + 1;

// A log line longer than this would wrap over the rows below and outside the saved area.
std::string_view shownLine(std::string_view line) { return line.substr(0, 74); }

bool hasName(const Tables& tables, int i) { return i >= 0 && i <= kMaxBoxes && !tables.boxes[i].boxName.isBlank(); }

ListCursor preselect(const Tables& tables, const std::string& key) {
  const std::string upperKey = upperAscii(key);
  for (int i = 1; i <= tables.maxBoxes && i <= kMaxBoxes; ++i) {
    if (!hasName(tables, i)) break;
    if (upperAscii(tables.boxes[i].boxName.raw()).find(upperKey) == std::string::npos) continue;
    if (i < 10) return {0, i};
    return {i - 8, 8};
  }
  return {};
}

void drawList(Screen& s, const Tables& tables, const ListCursor& at, const std::string& number) {
  for (int i = at.top; i <= at.top + kListRows - 1; ++i) {
    const int row = 12 + i - at.top;
    s.setColour(15, 10);
    if (i > tables.maxBoxes || i > kMaxBoxes) {
      s.printAt(row, 7, std::string(68, ' '));
      continue;
    }
    const BoxRecord& box = tables.boxes[i];
    s.printAt(row, 7, std::string(box.boxName.raw()) + std::string(68 - 26, ' '));
    if (box.numbers.first() != '\0' && box.numbers.trimmed().size() + number.size() > 110) {
      s.setColour(15);
      s.printAt(row, 35, _("Täysi!"));
    }
  }
  if (at.selected() > 0) {
    const int group = std::clamp(tables.boxes[at.selected()].firstTariff, 0, kMaxTariffs);
    std::string shown = " " + tables.tariffs[group].groupName.trimmed() + std::string(32, ' ');
    s.setColour(0);
    s.printAt(12 + at.sel, 43, shown.substr(0, 32));
  }
}

// The box chosen with Enter; 0 for "Uusi boxi".
int runList(State& st, Console& con, ListCursor& at, const std::string& number) {
  return chooseFromList(
      con, at, kListRows, 12, 6, [&] { drawList(con.screen, st, at, number); },
      [&](int next) { return next <= st.maxBoxes && hasName(st, next); });
}

// The entry after the boxes in use, never one of theirs; 0 when the table is full.
int freshEntry(const Tables& tables) {
  const int next = std::max(tables.boxCount, 0) + 1;
  return next <= std::min(tables.maxBoxes, kMaxBoxes) ? next : 0;
}

// A name or number line the box file reads back as it was written: a blank
// name line is skipped and a line of five dashes ends the block.
bool endsBlock(std::string_view line) { return beginsWith(line, kBlockEnd); }
bool storableName(const std::string& name) {
  const FixedText<26> stored(name);
  return !stored.isBlank() && !endsBlock(stored.raw());
}
bool storableNumber(const std::string& number) { return !withoutLeadingBlanks(number).empty() && !endsBlock(number); }

// The table has no room for another box: the user learns why and picks one of the list.
void refuseNewBox(const State& st, Console& con) {
  showRefusal(con, fill(_("Boxitaulukko täynnä (%s boxia): valitse boxi listasta."), {std::to_string(st.maxBoxes)}));
}

// A name the box file can hold; the form is drawn afresh after a beep until one is given.
std::string askName(Console& con, const std::string& connectLine) {
  Screen& s = con.screen;
  const std::string suggestion = suggestedBoxName(connectLine);
  for (;;) {
    s.drawSingleFrame(11, 21, 13, 60, 15, 3);
    s.moveCursor(12, 23);
    s.writeText(_("Nimi: "));
    s.setColour(9);
    s.writeText(suggestion);
    s.lineBreak();
    s.setColour(15);
    s.moveCursor(12, 29);
    const std::string typed = readTypedLine(con, kTypedNameLength);
    std::string name = typed.empty() ? suggestion : typed;
    if (storableName(name)) return name;
    con.display.beep();
  }
}

int makeNewBox(State& st, Console& con, int j, const std::string& connectLine, const std::string& number) {
  BoxRecord& box = st.boxes[j];
  box = BoxRecord{};
  box.boxName.set(askName(con, connectLine));
  ++st.boxCount;
  box.numbers.set(storableNumber(number) ? "/" + number + "/" : "/");
  const TariffRows rows = chooseTariff(st, con);
  box.firstTariff = rows.first;
  box.lastTariff = rows.last;
  box.totalSeconds = 0;
  box.totalCost = 0;
  return j;
}

}  // namespace

int chooseBoxForNumber(State& st, Console& con, const std::string& connectLine, const std::string& numberLine) {
  st.boxFileRewritten = true;
  Screen& s = con.screen;
  saveWindow(con, 7, 5, 23, 75);
  s.drawDoubleFrame(7, 5, 23, 75, 15, 10);
  s.printAt(7, 7, _("Tunnistamaton puh.nro, valitse boxi"));
  s.printAt(9, 7, shownLine(connectLine));
  s.printAt(10, 7, shownLine(numberLine));
  s.printAt(11, 7, std::string(67, '-'));
  st.boxes[0].boxName.set(_("Uusi boxi"));
  const std::string number(numberText(numberLine));

  int result = 0;
  if (hasName(st, 1) || freshEntry(st) == 0) {
    ListCursor at = preselect(st, nameKey(connectLine));
    for (;;) {
      const int chosen = runList(st, con, at, number);
      if (chosen > 0) {
        BoxRecord& box = st.boxes[chosen];
        if (storableNumber(number)) box.numbers.set(box.numbers.trimmed() + number + "/");
        result = chosen;
        break;
      }
      if (freshEntry(st) != 0) break;
      refuseNewBox(st, con);
    }
  }
  if (result == 0) result = makeNewBox(st, con, freshEntry(st), connectLine, number);

  const std::string directory = st.files.currentDirectory();
  showWaitBox(con, directory, directory);
  showScreen(con);  // the wait box is up while the file is written and flushed
  writeBoxFile(st);
  s.setColour(15, 0);
  restoreWindow(con);
  return result;
}

}  // namespace kuplo

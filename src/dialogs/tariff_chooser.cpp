// The tariff chooser. Its list lives in the scratch lines: entry 0 is
// "Uusi tariffi", which is refused, so a new box always gets an existing group.
#include "dialogs/tariff_chooser.h"

#include <string>

#include "platform/translation.h"
#include "screen/list_cursor.h"
#include "screen/pictures.h"

namespace kuplo {
namespace {

constexpr int kRows = 6;
constexpr std::size_t kEntryLength = 34;
const std::string kBlankName(40, ' ');

bool isEmptyEntry(const std::string& entry) { return entry.find_first_not_of(' ') == std::string::npos; }

// A row never written by the tariff reader holds NULs; it is no group either.
bool rowInUse(const TariffRecord& row) { return !row.groupName.isBlank() && row.groupName.first() != '\0'; }

void buildList(ScratchLines& list, const Tables& tables) {
  int n = 0;
  for (int i = 1; i <= tables.maxTariffs && i <= kMaxTariffs; ++i) {
    const std::string name(tables.tariffs[i].groupName.raw());
    if (!rowInUse(tables.tariffs[i])) continue;
    bool known = false;
    for (int k = 1; k <= n && !known; ++k) known = list[k] == name;
    if (!known) list[++n] = name;
  }
  // Blank entries after the last group keep every shown row drawn and stop Down there.
  for (int k = n + 1; k <= n + 10; ++k) list[k] = kBlankName;
  // TRANSLATORS: the first entry of the list of tariff groups (34 characters).
  list[0] = _("Uusi tariffi                      ");
  list[0].resize(kEntryLength, ' ');  // over whatever the row showed before
}

// Entry index chosen with Enter.
int runList(Console& con, const ScratchLines& list) {
  Screen& s = con.screen;
  ListCursor at;
  const auto draw = [&] {
    for (int i = at.top; i <= at.top + kRows - 1; ++i) s.printAt(16 + i - at.top, 8, list[i]);
  };
  return chooseFromList(con, at, kRows, 16, 7, draw, [&](int next) { return !isEmptyEntry(list[next]); });
}

}  // namespace

TariffRows chooseTariff(State& st, Console& con) {
  for (;;) {
    con.screen.drawSingleFrame(15, 6, 22, 74, 15, 11);
    // TRANSLATORS: the chooser's title, centred on its frame's top line, which
    // the lines around the Finnish words stand for.
    con.screen.printCentred(15, _("────Valitse tariffi────"));
    buildList(st.scratch, st);
    const int chosen = isEmptyEntry(st.scratch[1]) ? 0 : runList(con, st.scratch);
    if (chosen == 0) {
      showRefusal(con, _("Valitan, tämä ominaisuus ei vielä toimi."));
      continue;
    }
    TariffRows rows;
    for (int i = 1; i <= st.maxTariffs && i <= kMaxTariffs; ++i) {
      if (st.tariffs[i].groupName.raw() != st.scratch[chosen]) continue;
      if (rows.first == 0) rows.first = i;
      rows.last = i;
    }
    return rows;
  }
}

}  // namespace kuplo

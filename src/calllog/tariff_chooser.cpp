// The tariff chooser. Its list lives in the scratch lines: entry 0 is
// "Uusi tariffi", which is refused, so a new box always gets an existing group.
#include "calllog/tariff_chooser.h"

#include "frame/state.h"
#include "screen/list_cursor.h"

#include <string>

namespace kuplo {
namespace {

constexpr int kRows = 6;
const std::string kNewTariff = "Uusi tariffi" + std::string(22, ' ');
const std::string kBlankName(40, ' ');

bool isEmptyEntry(const std::string& entry) { return entry.find_first_not_of(' ') == std::string::npos; }

// A row never written by the tariff reader holds NULs; it is no group either.
bool rowInUse(const TariffRecord& row) { return !row.groupName.isBlank() && row.groupName.first() != '\0'; }

void buildList(State& st) {
  ScratchLines& list = st.scratch;
  int n = 0;
  for (int i = 1; i <= st.maxTariffs && i <= kMaxTariffs; ++i) {
    const std::string name(st.tariffs[i].groupName.raw());
    if (!rowInUse(st.tariffs[i])) continue;
    bool known = false;
    for (int k = 1; k <= n && !known; ++k) known = list[k] == name;
    if (!known) list[++n] = name;
  }
  // Blank entries after the last group keep every shown row drawn and stop Down there.
  for (int k = n + 1; k <= n + 10; ++k) list[k] = kBlankName;
  list[0] = kNewTariff;
}

// Entry index chosen with Enter.
int runList(State& st) {
  Screen& s = st.screen;
  const ScratchLines& list = st.scratch;
  ListCursor at;
  const auto draw = [&] {
    for (int i = at.top; i <= at.top + kRows - 1; ++i) s.printAt(16 + i - at.top, 8, list[i]);
  };
  return chooseFromList(st.console, at, kRows, 16, 7, draw, [&](int next) { return !isEmptyEntry(list[next]); });
}

void refuseNewTariff(State& st) {
  st.screen.drawSingleFrame(17, 10, 19, 70, 15, 12);
  st.screen.printAt(18, 12, "Valitan, t\x84m\x84 ominaisuus ei viel\x84 toimi.");
  pauseOrKey(st.console, 5000);
}

}  // namespace

TariffRows chooseTariff(State& st) {
  for (;;) {
    st.screen.drawSingleFrame(15, 6, 22, 74, 15, 11);
    st.screen.printCentred(15, "Valitse tariffi");
    buildList(st);
    const int chosen = isEmptyEntry(st.scratch[1]) ? 0 : runList(st);
    if (chosen == 0) {
      refuseNewTariff(st);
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

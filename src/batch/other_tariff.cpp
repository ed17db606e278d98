// Reading another tariff file beside the tables.
#include "batch/other_tariff.h"

#include "files/box_file.h"
#include "files/tariff_file.h"
#include "platform/translation.h"

namespace kuplo {

// Reads the named file into a scratch State and puts its tariff rows into a copy of the tables of
// `st`, which keeps its own; each box of the copy is then pointed at the rows of the group with
// the same name.
std::unique_ptr<Tables> otherTariff(State& st, const std::string& file, std::string& error) {
  auto scratch = std::make_unique<State>(st.files, st.clock, st.process, st.events);
  scratch->maxTariffs = st.maxTariffs;
  readTariffFile(*scratch, file);
  auto tables = std::make_unique<Tables>(static_cast<const Tables&>(st));
  tables->tariffs = scratch->tariffs;
  for (int b = 1; b <= st.boxCount; ++b) {
    BoxRecord& box = tables->boxes[static_cast<std::size_t>(b)];
    // Looked up in the old tariffs, since firstTariff still counts their rows until it is
    // overwritten below.
    const std::string group = groupNameOf(st.tariffs, box.firstTariff);
    const GroupRows rows = findGroup(tables->tariffs, group);
    if (rows.first == 0) {
      error = fill(L_("%s: boxin %s tariffiryhmää %s ei ole"), {file, box.boxName.trimmed(), group});
      return nullptr;
    }
    box.firstTariff = rows.first;
    box.lastTariff = rows.last;
  }
  return tables;
}

}  // namespace kuplo

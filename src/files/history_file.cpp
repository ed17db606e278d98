// Rewriting kuplo.his: the old lines are read first, then the new file
// replaces the old one in one step.
#include "files/history_file.h"

#include <string>
#include <vector>

#include "files/file_access.h"
#include "files/foreign_text.h"
#include "frame/current_date.h"
#include "frame/numbers.h"
#include "platform/translation.h"

namespace kuplo {
namespace {

// A line of this year's current period, of another day than `date`.
bool keepLine(int periodFirstMonth, const std::string& line, const std::string& date) {
  if (line.substr(0, 2) != date.substr(0, 2)) return false;
  const double month = line.size() > 3 ? readNumber(line.substr(3, 2)) : 0.0;
  if (month != periodFirstMonth && month != periodFirstMonth + 1) return false;
  return line.substr(0, 8) != date;
}

}  // namespace

std::optional<std::string> updatedHistory(State& st, std::int64_t forecast) {
  const std::string date = currentDate(st.platform);
  const std::string name = nameForWriting(st.platform, "KUPLO.HIS");
  std::string text;
  if (st.platform.findFile("KUPLO.HIS")) {
    std::vector<std::string> old;
    if (!readAllLines(st.platform, name, old)) {
      // Replacing it now would lose the earlier days of the period.
      tellFileTrouble(st, fill(_("Tiedostoa %s ei voi lukea, historiaa ei päivitetty"), {name}));
      return std::nullopt;
    }
    // Its days would not be read as written, and the rewrite would lose them.
    const bool marked = takeUtf8Mark(old);
    if (const std::string why = foreignText(old, marked); !why.empty()) {
      tellFileTrouble(st, fill(_("%s: %s, historiaa ei päivitetty"), {name, why}));
      return std::nullopt;
    }
    for (const auto& line : old)
      if (keepLine(st.periodFirstMonth, line, date)) appendLine(text, line);
  }
  appendLine(text, date + "," + freeNumberText(forecast, 3));
  return text;
}

void updateHistory(State& st, std::int64_t forecast) {
  if (const std::optional<std::string> text = updatedHistory(st, forecast))
    replaceFile(st, nameForWriting(st.platform, "KUPLO.HIS"), *text);
}

}  // namespace kuplo

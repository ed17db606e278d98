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

std::string part(const std::string& line, std::size_t at, std::size_t length = std::string::npos) {
  return at < line.size() ? line.substr(at, length) : std::string{};
}

// The day a line names, if it names one of the period.
void addDay(std::vector<HistoryDay>& days, const std::string& line, int periodFirstMonth) {
  const double value = readNumber(part(line, 9));
  const double day = readNumber(part(line, 6, 2));
  if (day < 1 || day > 31) return;
  int d = static_cast<int>(day);
  if (static_cast<int>(readNumber(part(line, 3, 2))) != periodFirstMonth) d += 31;
  days.push_back({d, value});
}

// A line of this year's current period, of another day than `date`.
bool keepLine(int periodFirstMonth, const std::string& line, const std::string& date) {
  if (line.substr(0, 2) != date.substr(0, 2)) return false;
  const double month = line.size() > 3 ? readNumber(line.substr(3, 2)) : 0.0;
  if (month != periodFirstMonth && month != periodFirstMonth + 1) return false;
  return line.substr(0, 8) != date;
}

// Why kuplo.his stays as it is, and how a new history starts: a file that
// cannot be read as written is never rewritten, so the word comes every run.
void tellKeptAsItIs(State& st, const std::string& name, FileReading reading, const std::string& why) {
  std::string message;
  if (reading == FileReading::TooLarge)
    message = st.writesFiles ? fill(_("Tiedosto %s on liian suuri (yli 1 MiB), historiaa ei päivitetty"), {name})
                             : unreadableFile(reading, name);
  else if (reading == FileReading::Unreadable)
    message = st.writesFiles ? fill(_("Tiedostoa %s ei voi lukea, historiaa ei päivitetty"), {name})
                             : unreadableFile(reading, name);
  else
    message = st.writesFiles ? fill(_("%s: %s, historiaa ei päivitetty"), {name, why}) : name + ": " + why;
  tellFileTrouble(st, message);
  st.events.told(Weight::notice, fill(_("Uusi historia alkaa, kun %s poistetaan tai nimetään uudelleen"), {name}));
}

}  // namespace

std::optional<NewHistory> updatedHistory(State& st, std::int64_t forecast) {
  const std::string date = currentDate(st.clock);
  const std::string name = nameForWriting(st.files, "KUPLO.HIS");
  NewHistory history;
  if (st.files.findFile("KUPLO.HIS")) {
    std::vector<std::string> old;
    // Replacing it now would lose the earlier days of the period.
    if (const FileReading reading = readAllLines(st.files, name, old); reading != FileReading::Read) {
      tellKeptAsItIs(st, name, reading, {});
      return std::nullopt;
    }
    // Its days would not be read as written, and the rewrite would lose them.
    const std::size_t markLine = takeUtf8Marks(old);
    if (const std::string why = foreignText(old, markLine); !why.empty()) {
      tellKeptAsItIs(st, name, FileReading::Read, why);
      return std::nullopt;
    }
    for (const auto& line : old)
      if (keepLine(st.periodFirstMonth, line, date)) {
        appendLine(history.text, line);
        addDay(history.days, line, st.periodFirstMonth);
      }
  }
  const std::string today = date + "," + freeNumberText(forecast, 3);
  appendLine(history.text, today);
  addDay(history.days, today, st.periodFirstMonth);
  return history;
}

void updateHistory(State& st, std::int64_t forecast) {
  if (const std::optional<NewHistory> history = updatedHistory(st, forecast))
    replaceFile(st, nameForWriting(st.files, "KUPLO.HIS"), history->text);
}

std::vector<HistoryDay> historyDays(State& st) {
  std::vector<HistoryDay> days;
  auto name = st.files.findFile("KUPLO.HIS");
  if (!name) return days;
  std::vector<std::string> lines;
  readAllLines(st.files, *name, lines);
  for (const std::string& line : lines) addDay(days, line, st.periodFirstMonth);
  return days;
}

}  // namespace kuplo

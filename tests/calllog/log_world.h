// The call-log tests' world: a tariff table, a few boxes, a log file in the
// test's directory, and line makers in the log's own layout.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "calendar/clock.h"
#include "calllog/trimmed_log.h"
#include "calllog/usage_log.h"
#include "frame/state.h"
#include "support/screen_rows.h"
#include "support/world.h"

namespace kuplo::test {

inline std::string logLine(const std::string& date, const std::string& time, const std::string& text) {
  return date + "  " + time + "  " + text;
}
inline std::string connected(const std::string& date, const std::string& time,
                             const std::string& name = "Some BBS, 2400") {
  return logLine(date, time, "Connected with : " + name);
}
inline std::string dialled(const std::string& date, const std::string& time, const std::string& number) {
  return logLine(date, time, "Number #  : " + number);
}
inline std::string elapsed(const std::string& date, const std::string& time) {
  return logLine(date, time, "Elapsed time 0:00:00");
}
inline std::string crlfLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& l : lines) bytes += l + "\r\n";
  return bytes;
}
inline const std::string kHead = "93-02-03  00:00:01  Telix usage log";

// The log read and, under "/O", replaced by its trimmed copy, as the run sequence does.
inline void readAndTrim(State& st) {
  ReadLog read = readUsageLog(st);
  if (st.optionO) replaceLog(st, std::move(read));
}

// The world of the call-log tests.
template <typename PlatformType = FaultPlatform>
struct BasicLogWorld : BasicWorld<PlatformType> {
  using BasicWorld<PlatformType>::st;
  using BasicWorld<PlatformType>::pf;
  using BasicWorld<PlatformType>::dir;

  // Today 94-01-14; groups "Paikallis" (row 1: every day, fee 1.000, 0.100 a
  // minute) and "Kauko" (rows 2-3); every table entry blank as the readers leave it.
  BasicLogWorld() {
    st.logFileName = "TELIX.USE";
    st.logFileOnDisk = "TELIX.USE";
    for (auto& t : st.tariffs) t.groupName.set("");
    st.holidays.clear();
    for (int i = 1; i <= kMaxBoxes; ++i) st.boxes[i].boxName.set("");
    tariff(1, "Paikallis", 1000, 100);
    tariff(2, "Kauko", 2000, 500, "00:00:00", "11:59:59");
    tariff(3, "Kauko", 3000, 600, "12:00:00", "23:59:59");
  }
  void tariff(int row, const char* group, int fee, int perMinute, const char* from = "00:00:00",
              const char* to = "23:59:59") {
    TariffRecord& r = st.tariffs[row];
    r.groupName.set(group);
    r.dayMask = 0xFF;
    r.startSecond = clockSeconds(from);
    r.endSecond = clockSeconds(to);
    r.openingFee = fee;
    r.pricePerMinute = perMinute;
  }
  int box(const std::string& name, const std::string& numbers, int firstRow = 1, int lastRow = 1) {
    BoxRecord& b = st.boxes[++st.boxCount];
    b.boxName.set(name);
    b.numbers.set(numbers);
    b.firstTariff = firstRow;
    b.lastTariff = lastRow;
    return st.boxCount;
  }
  void log(const std::vector<std::string>& lines) { dir.write("TELIX.USE", crlfLines(lines)); }
  // As the run sequence does under "/O".
  void optionO() {
    st.optionO = true;
    st.newuseName = nameForWriting(pf, "NEWUSE");
    st.newuse = pf.createPlain(st.newuseName);
  }
  std::int64_t calls() const {
    std::int64_t n = 0;
    for (int i = 1; i <= st.boxCount; ++i) n += st.boxes[i].callCount;
    return n;
  }
};

using LogWorld = BasicLogWorld<>;

}  // namespace kuplo::test

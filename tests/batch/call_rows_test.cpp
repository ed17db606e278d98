// The call table's rows written straight from the calls are the rows of the
// table of cells (the plain way), CSV and JSON, for every field a damaged
// file or log can give: names and numbers that need quotes, escapes or
// glyphs, dates that are none, clock times outside the day, any amount.
#include "batch/call_rows.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "batch/export_tables.h"
#include "batch/table_output.h"
#include "platform/ascii_text.h"
#include "support/world.h"

namespace kuplo {
namespace {

struct Call {
  int box;
  std::string date, number;
  std::int64_t start, end, seconds, cost;
  int dayType;
};

TEST(CallRows, TheRowsOfTheTableOfCells) {
  test::World w;
  Tables& t = w.st;
  t.tariffs[1].groupName.set("Kaukopuhelu, 1. vy\x94hyke");
  t.tariffs[2].groupName.set("Say \"hi\"\\");
  const char* names[] = {"Ilta BBS", "Pilkku, BBS", "\"Lainaus\"", "Ilta\x1b[2J\x07", "  Y\x94 Helle", ""};
  for (int b = 1; b <= 6; ++b) {
    t.boxes[b].boxName.set(names[b - 1]);
    t.boxes[b].firstTariff = b % 3;  // 0: no group
  }
  t.boxCount = 6;
  const std::int64_t most = std::numeric_limits<std::int64_t>::max(), least = std::numeric_limits<std::int64_t>::min();
  const std::vector<Call> calls = {
      {1, "93-02-03", "90-4524132", 671, 2825, 2154, 3420, 3},
      {2, "96-02-29", "555,1  ", 0, 86399, 86399, 0, 8},
      {3, "94-02-30", "12\"3\\4", 86400, -5, -86405, -500, 1},
      {4, "94-1a-12", "\x1b\x7f\x84 x", 90000, 3600, 7, most, 7},
      {5, "9", "", 1, 2, 1, least, 0},
      {6, "", "      ", -1, 0, 0, 999, 2},
  };
  for (const bool json : {false, true}) {
    SCOPED_TRACE(json ? "JSON" : "CSV");
    std::vector<CallRow> plainRows;
    std::string rows;
    const CallRows writer(t, json);
    for (const Call& c : calls) {
      plainRows.push_back(
          {c.box, c.date, withoutTrailingBlanks(c.number), c.start, c.end, c.seconds, c.cost, c.dayType});
      const ObservedCall observed{c.box, c.date, c.number, c.start, c.end, c.seconds, c.cost, 0};
      writer.append(rows, observed, calendarMonthOf(c.date), c.dayType);
    }
    const Table plain = callsTable(t, plainRows);
    if (json) {
      EXPECT_EQ(std::string(kJsonStart) + rows.substr(kJsonBetween.size()) + std::string(kJsonEnd), jsonText(plain));
    } else {
      std::string text;
      appendCsvRecord(text, callColumns());
      EXPECT_EQ(text + rows, csvText(plain));
    }
  }
}

}  // namespace
}  // namespace kuplo

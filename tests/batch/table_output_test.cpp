// CSV and JSON of a table whose texts need quoting and escaping.
#include <gtest/gtest.h>

#include "batch/table_output.h"

namespace kuplo {
namespace {

// The third text is built with its length, 16, because a constructor reading up to the first NUL
// would drop the final byte. The second row's cost is a default cell, a missing value, unlike the
// 0 below it.
Table awkward() {
  return {{"box", "cost"},
          {{textCell("Kuu \"BBS\", Oulu"), numberCell("7.852")},
           {textCell("a\\b\x01"), TableCell{}},
           {textCell(std::string("\x1b]0;x\x07\x1b[2J\r\nend\0", 16)), numberCell(0)},
           {textCell("Yö Helle"), numberCell(-3)}}};
}

TEST(TableOutput, CsvQuotesOnlyTheFieldsThatNeedIt) {
  // Control bytes come out as their CP437 pictures, CR as ♪ and LF as ◙, and NUL as a blank, so a
  // line end inside a text cannot split the row and needs no quotes.
  EXPECT_EQ(csvText(awkward()),
            "box,cost\r\n"
            "\"Kuu \"\"BBS\"\", Oulu\",7.852\r\n"
            "a\\b☺,\r\n"
            "←]0;x•←[2J♪◙end ,0\r\n"
            "Yö Helle,-3\r\n");
}

TEST(TableOutput, JsonEscapesTextsAndWritesNumbersAndNulls) {
  EXPECT_EQ(jsonText(awkward()),
            "[\n"
            "{\"box\":\"Kuu \\\"BBS\\\", Oulu\",\"cost\":7.852},\n"
            "{\"box\":\"a\\\\b\\u0001\",\"cost\":null},\n"
            "{\"box\":\"\\u001b]0;x\\u0007\\u001b[2J\\u000d\\u000aend\\u0000\",\"cost\":0},\n"
            "{\"box\":\"Yö Helle\",\"cost\":-3}\n"
            "]\n");
  // Without rows the brackets still come, so the output stays a valid, empty JSON array.
  EXPECT_EQ(jsonText(Table{{"a"}, {}}), "[\n]\n");
}

}  // namespace
}  // namespace kuplo

// The export's field forms: marks, dates across the century, clock times.
#include <gtest/gtest.h>

#include "batch/export_tables.h"

namespace kuplo {
namespace {

TEST(ExportFields, MarksDatesAndTimes) {
  EXPECT_EQ(marksText(7852), "7.852");
  EXPECT_EQ(marksText(660), "0.660");
  EXPECT_EQ(marksText(0), "0.000");
  EXPECT_EQ(marksText(-500), "-0.500");
  EXPECT_EQ(marksText(-12345), "-12.345");
  EXPECT_EQ(isoDate("93-02-03"), "1993-02-03");
  EXPECT_EQ(isoDate("92-01-01"), "1992-01-01");
  EXPECT_EQ(isoDate("00-12-31"), "2000-12-31");
  EXPECT_EQ(isoDate("91-06-15"), "2091-06-15");
  EXPECT_EQ(isoDate("96-02-29"), "1996-02-29");
  // A text that is no calendar date is no date in a table.
  for (const char* damaged : {"9x-02-03", "93-02", "94-1a-12", "94-13-01", "94-00-05", "94-02-29", "94-04-31",
                              "94-01-00", "94/01/03", "94-01-031"})
    EXPECT_EQ(isoDate(damaged), "") << damaged;
  EXPECT_EQ(clockText(0), "00:00:00");
  EXPECT_EQ(clockText(86399), "23:59:59");
  EXPECT_EQ(clockText(3 * 3600 + 7 * 60 + 9), "03:07:09");
  EXPECT_EQ(clockText(90000), "90000");
}

}  // namespace
}  // namespace kuplo

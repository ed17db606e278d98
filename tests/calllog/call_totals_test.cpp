// What a call takes from its connect line, the quick way and the plain one.
#include "calllog/call_totals.h"

#include <gtest/gtest.h>

#include <string>

namespace kuplo {
namespace {

TEST(CallStart, SameAsThePlainReading) {
  const char* lines[] = {"94-01-14  08:00:00  Connected with : Sisu BBS",
                         "94-01-14",
                         "94-01-1",
                         "",
                         "94-01-15  23:59:59  Connected",
                         "94-1-14   8:00:00  Connected",  // no plain clock: read the general way
                         "94-13-14  08:00:00  Connected",
                         "xx-yy-zz  ab:cd:ef  Connected"};
  const char* todays[] = {"94-01-14", "94-01-15", "94-01-1", "", "94-01-149"};
  for (const char* line : lines) {
    for (const char* today : todays) {
      SCOPED_TRACE(std::string(line) + " / " + today);
      const CallStart quick = callStart(line, today), plain = plain::callStart(line, today);
      EXPECT_EQ(quick.seconds, plain.seconds);
      EXPECT_EQ(quick.month, plain.month);
      EXPECT_EQ(quick.dateText(), plain.dateText());
      EXPECT_EQ(quick.today, plain.today);
    }
  }
  EXPECT_TRUE(callStart("94-01-14  08:00:00  Connected", "94-01-14").today);
  EXPECT_FALSE(callStart("94-01-14  08:00:00  Connected", "94-01-15").today);
}

}  // namespace
}  // namespace kuplo

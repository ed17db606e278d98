// The name key and the suggested name of a new box.
#include "calllog/box_name.h"

#include <gtest/gtest.h>

namespace kuplo {
namespace {

TEST(BoxName, SuggestionAndKey) {
  struct {
    const char* called;  // the connect line's text after "with : "
    const char* suggestion;
    const char* key;
  } cases[] = {
      {"MEGA BBS, 14400", "MEGA", "MEGA "},
      {"The Board BBS  (2400)", "The Board", "The "},
      {"SuperBBS, 2400", "SuperBBS,", "SuperBBS,"},
      {"Kalle online", "Kalle online", "Kalle "},
      {"SISU SALAMA BBS, 14400/ARQ/V42BIS", "SISU SALAMA", "SISU "},
      {"Big Fun-bbs 2400", "Big", "Big "},                  // "BBS" compared upper-cased
      {"Mega-BBS Online", "Mega-BBS Online", "Mega-BBS "},  // the first blank after "BBS": no cut
      {"", "", ""},
      {"A very long name of a system that goes on and on", "A very long name of a system t", "A "},
  };
  for (auto c : cases) {
    const std::string line = std::string("93-02-03  17:53:37  Connected with : ") + c.called;
    EXPECT_EQ(suggestedBoxName(line), c.suggestion) << c.called;
    EXPECT_EQ(nameKey(line), c.key) << c.called;
  }
  EXPECT_EQ(suggestedBoxName("Connected"), "ted");  // no "with :": from character 7
  EXPECT_EQ(suggestedBoxName("123456Name BBS"), "Name");
}

}  // namespace
}  // namespace kuplo

// The number index answers exactly as matching "/" + number + "/" in the lists would.
#include "calllog/number_index.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "calendar/clock.h"
#include "calllog/log_fields.h"
#include "frame/numbers.h"
#include "frame/state.h"
#include "support/world.h"

namespace kuplo {
namespace {

TEST(NumberIndex, FirstBoxThatListsTheNumber) {
  test::World w;
  w.st.boxes[1].numbers.set("/111/222/");
  w.st.boxes[2].numbers.set("/222/333/a/b/");
  w.st.boxes[3].numbers.set("/444//5 5/");
  w.st.boxes[4].numbers.set("/777/" + std::string(216, '8'));  // no "/" after the last text: no number
  // Lengths around the eight and sixteen bytes compared at once, and two numbers sharing their first sixteen.
  w.st.boxes[5].numbers.set("/12345678/123456789/1234567890123456/12345678901234567/1234567890123456xyz/");
  w.st.boxCount = 5;
  NumberIndex index;
  index.rebuild(w.st.boxes, w.st.boxCount);
  struct {
    const char* number;
    int box;
  } cases[] = {{"111", 1},
               {"222", 1},
               {"333", 2},
               {"a/b", 2},
               {"a", 2},
               {"b/", 0},
               {"222/333", 2},
               {"111/222", 1},
               {"", 3},
               {"5 5", 3},
               {"5", 0},
               {"44", 0},
               {"777", 4},
               {"8888", 0},
               {"A", 0},
               {"333 ", 0},
               {"/222", 0},
               {"12345678", 5},
               {"123456789", 5},
               {"1234567890123456", 5},
               {"12345678901234567", 5},
               {"1234567890123456xyz", 5},
               {"1234567", 0},
               {"1234567890123457", 0},
               {"1234567890123456x", 0},
               {"123456780", 0}};
  for (auto c : cases) {
    EXPECT_EQ(index.find(c.number), c.box) << '"' << c.number << '"';
    // As the log reader asks, with bytes that are no part of the number after it.
    const std::string slack = std::string(c.number) + "/#x" + std::string(16, '\xff');
    EXPECT_EQ(index.findWithSlack(std::string_view(slack.data(), std::strlen(c.number))), c.box) << c.number;
  }
  // An empty view without data, as an empty number line gives; the sanitizer build checks the hashing.
  EXPECT_EQ(index.find(std::string_view{}), 3);

  w.st.boxes[6].numbers.set("/999/111/");
  w.st.boxCount = 6;
  EXPECT_EQ(index.find("999"), 0);
  index.rebuild(w.st.boxes, w.st.boxCount);
  EXPECT_EQ(index.find("999"), 6);
  EXPECT_EQ(index.find("111"), 1);
}

// Lists of any length: every box full of numbers past their first 220
// characters (more than 64 KiB of numbers in all), and numbers longer than
// 255 and than 65 535 characters.
TEST(NumberIndex, LongListsAndLongNumbers) {
  test::World w;
  auto number = [](int box, int k) { return std::to_string(box) + "-" + std::to_string(k) + std::string(24, '7'); };
  for (int b = 1; b <= kMaxBoxes; ++b) {
    std::string list = "/";
    for (int k = 0; k < 40; ++k) list += number(b, k) + "/";
    w.st.boxes[b].numbers.set(list);
  }
  const std::string long300(300, '3'), long70k(70'000, '7');
  w.st.boxes[3].numbers.set(std::string(w.st.boxes[3].numbers.raw()) + long300 + "/" + long70k + "/");
  w.st.boxes[5].numbers.set("/" + long300 + "/" + long70k + "/" + std::string(w.st.boxes[5].numbers.raw()));
  w.st.boxCount = kMaxBoxes;
  NumberIndex index;
  index.rebuild(w.st.boxes, w.st.boxCount);
  struct {
    std::string number;
    int box;
  } cases[] = {{number(1, 0), 1},           {number(220, 39), 220}, {number(5, 20), 5},
               {number(220, 40), 0},        {long300, 3},           {long70k, 3},
               {long300 + "3", 0},          {long70k + "7", 0},     {long70k.substr(1), 0},
               {long300 + "/" + long70k, 3}};
  for (const auto& c : cases) {
    EXPECT_EQ(index.find(c.number), c.box) << c.number.substr(0, 40) << " (" << c.number.size() << ")";
    const std::string slack = c.number + std::string(16, '/');
    EXPECT_EQ(index.findWithSlack(std::string_view(slack.data(), c.number.size())), c.box) << c.number.size();
  }
}

// Random lists of short texts, neighbours in the table and numbers that
// share their first bytes or hold "/": the index answers as the lists do.
TEST(NumberIndex, SameBoxAsThePlainListSearch) {
  test::World w;
  State& st = w.st;
  std::mt19937 random(9);
  const std::string alphabet = "0123/ 9";
  auto text = [&](std::size_t most) {
    std::string t(random() % (most + 1), ' ');
    for (char& c : t) c = alphabet[random() % (random() % 4 ? 2 : alphabet.size())];
    return t;
  };
  for (int round = 0; round < 100; ++round) {
    st.boxCount = 1 + static_cast<int>(random() % 30);
    for (int i = 1; i <= kMaxBoxes; ++i) {
      std::string list = "/";
      for (int k = static_cast<int>(random() % 12); k > 0; --k) list += text(20) + "/";
      st.boxes[i].numbers.set(list);
    }
    NumberIndex index;
    index.rebuild(st.boxes, st.boxCount);
    for (int q = 0; q < 300; ++q) {
      std::string number = text(20);
      if (q % 2) {  // a text of some list, so that most numbers are found
        const std::string_view list = st.boxes[1 + random() % static_cast<unsigned>(st.boxCount)].numbers.raw();
        const std::size_t from = random() % list.size();
        number = std::string(list.substr(from, random() % 20));
        if (number.starts_with('/')) number.erase(0, 1);
        if (const std::size_t end = number.find('/'); end != std::string::npos && q % 4 == 1) number.resize(end);
      }
      const int box = plain::boxListing(st.boxes, st.boxCount, number);
      ASSERT_EQ(index.find(number), box) << "round " << round << " [" << number << "]";
      const std::string slack = number + "/" + text(16) + std::string(16, '0');
      ASSERT_EQ(index.findWithSlack(std::string_view(slack.data(), number.size())), box) << "[" << number << "]";
    }
  }
}

TEST(LogFields, NumberAndTextAfterMarkers) {
  struct {
    const char* line;
    const char* dialled;
    const char* stored;
  } cases[] = {
      {"93-02-03  00:11:09  Number #  : 90-4524132", "90-4524132", "90-4524132"},
      {"93-02-03  00:11:09  Number #  : 90 452 ", "90 452 ", "90 452 "},
      {"93-02-03  #1 Number #  : 555", "mber #  : 555", "555"},  // an earlier "#" wins for the reader
      {"abcdefgh", "efgh", "efgh"},                              // no "#": from character 5
      {"abc", "", ""},
      {"x #  :", "", ""},
  };
  for (auto c : cases) {
    EXPECT_EQ(dialledNumber(c.line), c.dialled) << c.line;
    const std::string slack = std::string(c.line) + std::string(64, '#');  // readable, and no part of the line
    EXPECT_EQ(dialledNumberWithSlack(std::string_view(slack.data(), std::strlen(c.line))), c.dialled) << c.line;
    EXPECT_EQ(numberText(c.line), c.stored) << c.line;
  }
  EXPECT_EQ(charactersOf("93-02-03  00:11:09", 11, 8), "00:11:09");
  // The quick reading of the times and months agrees with the general one.
  for (const char* time :
       {"00:00:00", "23:59:59", "08:05:30", "25:99:99", " 9:05:30", "12:30", "1.5:00:00", "-1:00:00", "ab:cd:ef",
        "12:3x:00", "", "1::00:00", "/9:00:00", "12:30:4/", "\xb9\xb9:00:00", "12-30-45", "12:30:45xyz"}) {
    const std::string line = std::string("93-02-03  ") + time;
    EXPECT_EQ(lineSeconds(line), clockSeconds(charactersOf(line, 11, 8))) << time;
  }
  for (const char* date : {"93-02-03", "93-12-03", "93- 2-03", "93-2.-03", "93-.5-03", "93-1.5-0", "93-xx-03", "93-0"})
    EXPECT_EQ(twoDigitField(date, 4), roundHalfEven(readNumber(charactersOf(date, 4, 2)))) << date;
  EXPECT_EQ(twoDigitField("93-02-17", 7), 17);
  EXPECT_EQ(charactersOf("93-02-03  00:1", 11, 8), "00:1");
  EXPECT_EQ(charactersOf("93-02", 11, 8), "");
}

}  // namespace
}  // namespace kuplo

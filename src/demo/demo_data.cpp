// The demo's data set: a log of calls to the example boxes and some more,
// from the first day of last month up to today, in a seeded order.
#include "demo/demo_data.h"

#include <cstdint>
#include <cstdio>
#include <random>

#include "calendar/finnish_holidays.h"
#include "files/file_access.h"
#include "frame/current_date.h"
#include "frame/numbers.h"
#include "platform/ascii_text.h"
#include "platform/cp437_literal.h"

namespace kuplo {
namespace {

struct DemoBox {
  std::string name;  // CP437
  std::string tariff;
  std::vector<std::string> numbers;
};

// Boxes beyond the examples' own, so that the box report has pages.
const DemoBox kMoreBoxes[] = {
    {"Saunatonttu BBS", "Paikallispuhelu", {"734 2020"}},
    {"Revontuli", "Kaukopuhelu", {"960-123 400"}},
    {"Kalevala BBS", "Paikallispuhelu", {"734 3131", "734 3132"}},
    {"Lumihiutale", "Paikallispuhelu", {"734 4141"}},
    {"Hirvenkello", "Kaukopuhelu", {"931-222 333"}},
    {"Ukko-Pekka BBS", "Kaukopuhelu", {"90-777 1234"}},
    {"Järvimaa"_cp437, "Paikallispuhelu", {"734 6060"}},
    {"Pikku Myy", "Paikallispuhelu", {"734 7070"}},
    {"Korppi BBS", "Kaukopuhelu", {"981-444 555"}},
    {"Tähtitaivas"_cp437, "Kaukopuhelu", {"921-303 303"}},
};

const char* const kDownloads[] = {"UUTISET.ZIP", "PELIT.ZIP", "OHJELMA.ARJ", "KUVAT.LZH", "TEKSTIT.ZIP"};

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

bool isDashLine(const std::string& line) { return line.starts_with(kBoxSeparator); }

// The example box file's heading line and boxes.
std::vector<DemoBox> boxesOf(const std::string& boxFile, std::string& heading) {
  std::vector<DemoBox> boxes;
  const auto lines = linesOf(boxFile);
  std::size_t i = 0;
  heading = lines.empty() || isDashLine(lines[0]) ? "" : lines[i++];
  while (i < lines.size()) {
    if (!isDashLine(lines[i++]) || i + 1 >= lines.size()) continue;
    DemoBox box{lines[i], lines[i + 1], {}};
    for (i += 2; i < lines.size() && !isDashLine(lines[i]); ++i)
      if (!lines[i].empty()) box.numbers.push_back(lines[i]);
    boxes.push_back(box);
  }
  return boxes;
}

std::string boxFileText(const std::string& heading, const std::vector<DemoBox>& boxes) {
  std::string text;
  if (!heading.empty()) appendLine(text, heading);
  for (const auto& box : boxes) {
    for (const std::string& line : {kWrittenSeparator, box.name, box.tariff}) appendLine(text, line);
    for (const auto& number : box.numbers) appendLine(text, number);
  }
  appendLine(text, kWrittenSeparator);
  return text;
}

// Days since 1970-01-01 and back.
std::int64_t dayNumber(LocalDate d) {
  const int y = d.year - (d.month <= 2);
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return static_cast<std::int64_t>(era) * 146097 + doe - 719468;
}

LocalDate dateOf(std::int64_t days) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int doe = static_cast<int>(days - era * 146097);
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int mp = (5 * doy + 2) / 153;
  const int month = mp < 10 ? mp + 3 : mp - 9;
  const int day = doy - (153 * mp + 2) / 5 + 1;
  return LocalDate{static_cast<int>(yoe + era * 400) + (month <= 2), month, day};
}

std::string two(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

std::string timeText(int seconds) {
  return two(seconds / 3600) + ":" + two(seconds / 60 % 60) + ":" + two(seconds % 60);
}

std::string elapsedText(int seconds) {
  return std::to_string(seconds / 3600) + ":" + two(seconds / 60 % 60) + ":" + two(seconds % 60);
}

// The name as the log writes it: upper case, the Finnish letters too.
std::string logName(const std::string& name) {
  std::string out = upperAscii(name);
  for (char& c : out) {
    if (c == U'ä'_cp437) c = U'Ä'_cp437;
    if (c == U'ö'_cp437) c = U'Ö'_cp437;
    if (c == U'å'_cp437) c = U'Å'_cp437;
  }
  return out;
}

class Dice {
 public:
  explicit Dice(LocalDate day) : engine_(static_cast<std::uint32_t>(day.year * 10000 + day.month * 100 + day.day)) {}
  // 0 .. n-1; the engine's own numbers, so every library gives the same.
  int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }

 private:
  std::mt19937 engine_;
};

// Some boxes are called much more than others.
int pickBox(Dice& dice, int count) {
  const int a = dice.below(count), b = dice.below(count);
  return a < b ? a : b;
}

// A call's cost in thousandths of a mark, roughly as the example tariffs price it.
std::int64_t roughCost(const DemoBox& box, int seconds) {
  const std::int64_t perMinute = box.tariff == "Kaukopuhelu" ? 520 : 130;
  return 270 + perMinute * seconds / 60;
}

// Writes one call's lines and adds its rough cost to `cost`; returns the
// second of the day it ended.
int addCall(std::string& log, std::int64_t& cost, Dice& dice, const std::string& date, int start, int latest,
            const std::vector<DemoBox>& boxes) {
  const DemoBox& box = boxes[static_cast<std::size_t>(pickBox(dice, static_cast<int>(boxes.size())))];
  const int seconds = 60 + dice.below(latest - start > 3000 ? 1740 : 600);
  const std::string& number = box.numbers[static_cast<std::size_t>(dice.below(static_cast<int>(box.numbers.size())))];
  const std::string speed = dice.below(2) ? "14400" : "28800";
  log += date + "  " + timeText(start) + "  Connected with : " + logName(box.name) + ", " + speed + "\r\n";
  log += date + "  " + timeText(start) + "  Number #  : " + number + "\r\n";
  if (dice.below(2))
    log += date + "  " + timeText(start + seconds / 2) + "  Download Zmodem : " + kDownloads[dice.below(5)] + "\r\n";
  log += date + "  " + timeText(start + seconds) + "  Elapsed time " + elapsedText(seconds) + "\r\n";
  cost += roughCost(box, seconds);
  return start + seconds;
}

// One to three calls a day, two or three today, today's in the small hours
// so that they lie before the demo's start whenever it is. `dayCosts` gets
// each day's rough cost, the first day first.
std::string logText(LocalDate first, LocalDate today, const std::vector<DemoBox>& boxes, Dice& dice,
                    std::vector<std::int64_t>& dayCosts) {
  std::string log = dateText(first) + "  00:00:02  Telix usage log\r\n";
  for (std::int64_t day = dayNumber(first); day <= dayNumber(today); ++day) {
    std::int64_t& cost = dayCosts.emplace_back(0);
    const bool isToday = day == dayNumber(today);
    const std::string date = dateText(dateOf(day));
    const int calls = isToday ? 2 + dice.below(2) : 1 + dice.below(3);
    const int latest = isToday ? 6 * 3600 : 23 * 3600;
    int at = 5 * 60 + dice.below(isToday ? 1800 : 7 * 3600);
    for (int i = 0; i < calls && at < latest; ++i)
      at = addCall(log, cost, dice, date, at, latest, boxes) + 600 + dice.below(isToday ? 1800 : 4 * 3600);
  }
  return log;
}

// The billing period's forecast as each day before today would have made it:
// the period's cost so far, and the days left at the average daily cost (the
// first days leaning on the whole log's average, as a user's habits would).
// Now and then the user did not run KUPLO: that day has no line.
std::string historyText(LocalDate first, LocalDate today, const std::vector<std::int64_t>& dayCosts, Dice& dice) {
  const int firstMonth = today.month % 2 == 1 ? today.month : today.month - 1;
  const std::int64_t periodStart = dayNumber(LocalDate{today.year, firstMonth, 1});
  const LocalDate next = firstMonth == 11 ? LocalDate{today.year + 1, 1, 1} : LocalDate{today.year, firstMonth + 2, 1};
  const std::int64_t periodDays = dayNumber(next) - periodStart;
  std::int64_t all = 0;
  for (std::int64_t cost : dayCosts) all += cost;
  const std::int64_t usual = all / static_cast<std::int64_t>(dayCosts.size());
  constexpr std::int64_t kLean = 5;  // days' weight of the usual cost
  std::string text;
  std::int64_t sum = 0;
  for (std::int64_t day = periodStart; day < dayNumber(today); ++day) {
    sum += dayCosts[static_cast<std::size_t>(day - dayNumber(first))];
    const std::int64_t passed = day - periodStart + 1;
    const std::int64_t daily = (sum + kLean * usual) / (passed + kLean);
    const std::int64_t forecast = sum + (periodDays - passed) * daily;  // thousandths of a mark
    if (dice.below(5) > 0 || day + 1 == dayNumber(today))
      text += dateText(dateOf(day)) + "," + freeNumberText(forecast, 3) + "\r\n";
  }
  return text;
}

}  // namespace

std::vector<DemoFile> makeDemoFiles(LocalDate today, const DemoExamples& examples) {
  Dice dice(today);
  std::string heading;
  std::vector<DemoBox> boxes = boxesOf(examples.boxFile, heading);
  boxes.insert(boxes.end(), std::begin(kMoreBoxes), std::end(kMoreBoxes));
  const LocalDate first =
      today.month == 1 ? LocalDate{today.year - 1, 12, 1} : LocalDate{today.year, today.month - 1, 1};
  // Last year's holidays too when the log reaches back into it.
  std::string holidays = first.year < today.year ? holidayFileText(first.year) : "";
  holidays += holidayFileText(today.year);
  std::vector<std::int64_t> dayCosts;
  std::string log = logText(first, today, boxes, dice, dayCosts);
  return {
      {"TELIX.USE", log},
      {"kuplo.box", boxFileText(heading, boxes)},
      {"kuplo.tar", examples.tariffFile},
      {"kuplo.ap", holidays},
      {"kuplo.his", historyText(first, today, dayCosts, dice)},
      {"kuplo.prn", examples.printerFile},
  };
}

}  // namespace kuplo

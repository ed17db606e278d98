// The generated log and its tables.
#include "log_generator.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

#include "calendar/clock.h"
#include "platform/cp437_literal.h"

namespace kuplo::test {
namespace {

// Builds a repeatable call log from a seeded random stream, and the matching tariff and box
// tables, once in a State and once as data files. The three outputs get box names and numbers from
// the box's index through the same helpers, so a number dialled in the log is also in the tables.
// generateLog creates its directory and does nothing when its marker matches, while writeDataFiles
// needs the directory to be there.
struct Row {
  const char* group;
  int mask;
  const char* from;
  const char* to;
  int fee, perMinute;
};

// Rows of one group must stay together, since writeDataFiles starts a new heading whenever the
// name changes. Bit 0 of the mask is day 1, so 0x1F is written as "12345" and 0xE0 as "678".
constexpr std::array<Row, 15> kTariffs = {{
    {"Paikallispuhelu", 0x1F, "00:00:00", "07:59:59", 270, 90},
    {"Paikallispuhelu", 0x1F, "08:00:00", "16:59:59", 270, 270},
    {"Paikallispuhelu", 0x1F, "17:00:00", "23:59:59", 270, 130},
    {"Paikallispuhelu", 0xE0, "00:00:00", "23:59:59", 270, 90},
    {"Kaukopuhelu, 1. vyöhyke"_cp437, 0x1F, "00:00:00", "07:59:59", 270, 450},
    {"Kaukopuhelu, 1. vyöhyke"_cp437, 0x1F, "08:00:00", "17:59:59", 270, 1220},
    {"Kaukopuhelu, 1. vyöhyke"_cp437, 0x1F, "18:00:00", "23:59:59", 270, 610},
    {"Kaukopuhelu, 1. vyöhyke"_cp437, 0x10, "16:00:00", "23:59:59", 270, 500},
    {"Kaukopuhelu, 1. vyöhyke"_cp437, 0xE0, "00:00:00", "23:59:59", 270, 450},
    {"Kaukopuhelu, 2. vyöhyke"_cp437, 0x1F, "08:00:00", "17:59:59", 270, 1830},
    {"Kaukopuhelu, 2. vyöhyke"_cp437, 0x1F, "00:00:00", "23:59:59", 270, 920},
    {"Kaukopuhelu, 2. vyöhyke"_cp437, 0xE0, "00:00:00", "23:59:59", 270, 610},
    {"Kaukopuhelu, 2. vyöhyke"_cp437, 0x80, "10:00:00", "14:00:00", 270, 300},
    {"Matkapuhelin", 0x7F, "00:00:00", "23:59:59", 500, 2500},
    {"Matkapuhelin", 0x80, "00:00:00", "23:59:59", 500, 1800},
}};
struct Group {
  int first, last;
};
// First and last rows in kTariffs, counted from 1 and both included; a row added or removed there
// shifts these ranges.
constexpr std::array<Group, 4> kGroups = {{{1, 4}, {5, 9}, {10, 13}, {14, 15}}};

const std::array<const char*, 12> kWords = {"Sisu",  "Salama", "Ilta",  "Meri",  "Sauna",  "Kuu",
                                            "Ranta", "Otso",   "Sampo", "Helle", "Korppi", "Tunturi"};
const std::array<const char*, 5> kAreas = {"90-", "921-", "931-", "981-", ""};
const std::array<const char*, 5> kSpeeds = {"2400", "9600", "14400/ARQ/V42BIS", "19200", "28800"};
const std::array<const char*, 6> kExtras = {
    "Capture file opened",         "Script LOGIN.SLT started", "Download Zmodem : UUTISET.ZIP",
    "Upload Zmodem : VASTAUS.TXT", "Download aborted",         "Capture file closed"};

// Box 1 is "Salama Sisu BBS". Names repeat after 144 boxes, so box 145 has the same one, and only
// the numbers tell the two apart.
std::string boxName(int box) {
  return std::string(kWords[box % 12]) + " " + kWords[(box / 12) % 12] + (box % 3 ? " BBS" : " Online");
}
int numbersOf(int box) { return 1 + box % 3; }
// Distinct by construction: the box and the number's place in it.
std::string number(int box, int k) {
  // Holds while k is below 10; numbersOf allows three at the most. Box 1 with k 0 gives 4000010,
  // then "400 0010", then "921-400 0010".
  std::string digits = std::to_string(4000000 + box * 10 + k);
  if (box % 4 == 1) digits.insert(3, " ");
  if (box % 4 == 2) digits.insert(3, "-");
  return kAreas[box % 5] + digits;
}

std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Dates move forward one day at a time from 92-01-01.
struct Calendar {
  int year = 1992, month = 1, day = 1;
  void next() {
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    const int last = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
    // After 92-02-28 the last day is 29, so the month changes one call later.
    if (++day > last) {
      day = 1;
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
  }
  std::string text() const { return two(year % 100) + "-" + two(month) + "-" + two(day); }
};

std::string clock(std::int64_t s) {
  return two(static_cast<int>(s / 3600)) + ":" + two(static_cast<int>(s / 60 % 60)) + ":" +
         two(static_cast<int>(s % 60));
}

class Writer {
 public:
  // Binary mode keeps each CR LF as written on every platform.
  explicit Writer(const std::string& path) : out_(path, std::ios::binary | std::ios::trunc) {}
  void line(const std::string& date, std::int64_t seconds, const std::string& text) {
    buffer_ += date;
    buffer_ += "  ";
    buffer_ += clock(seconds);
    buffer_ += "  ";
    buffer_ += text;
    buffer_ += "\r\n";
    // Text collects up to about 1 MiB between writes. The destructor does not write the rest, so
    // the caller must end with flush().
    if (buffer_.size() > (1 << 20)) flush();
  }
  void flush() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    // A file that could not be opened is noticed here too, as the constructor does not throw.
    if (!out_) throw std::runtime_error("the benchmark log could not be written");
    buffer_.clear();
  }

 private:
  std::ofstream out_;
  std::string buffer_;
};

// Only the marker is compared, not the log itself: after a change to the generation, delete
// calls.txt to get a new log. A missing or unreadable marker counts as no match.
bool alreadyThere(const std::string& marker, std::int64_t calls, std::uint64_t seed) {
  std::ifstream in(marker);
  std::int64_t n = -1;
  std::uint64_t s = 0;
  return (in >> n >> s) && n == calls && s == seed;
}

}  // namespace

void generateLog(const std::string& directory, std::int64_t calls, std::uint64_t seed) {
  std::filesystem::create_directories(directory);
  const std::string marker = directory + "/calls.txt";
  if (alreadyThere(marker, calls, seed)) return;
  Writer out(directory + "/TELIX.USE");
  std::mt19937_64 random(seed);
  // Gives 0 to n - 1, for n above 0. Each call uses up one random value, so adding, removing or
  // reordering calls changes the whole log for a given seed.
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<std::uint64_t>(n)); };
  Calendar date;
  std::int64_t now = 1;
  out.line(date.text(), now, "Telix usage log");
  for (std::int64_t i = 0; i < calls; ++i) {
    now += 10 + pick(590);
    while (now >= 86400) {
      now -= 86400;
      date.next();
    }
    if (pick(20) == 0) out.line(date.text(), now, "Telix started");
    const int box = 1 + pick(kBenchBoxes);
    out.line(date.text(), now, "Connected with : " + boxName(box) + ", " + kSpeeds[pick(5)]);
    out.line(date.text(), now, "Number #  : " + number(box, pick(numbersOf(box))));
    const std::int64_t start = now;
    const int extras = pick(4);
    for (int e = 0; e < extras; ++e) {
      now += 1 + pick(200);
      // The date moves on a copy, because `now` keeps counting past midnight until the call ends
      // and `date` itself moves only then.
      Calendar d = date;
      if (now >= 86400) d.next();
      out.line(d.text(), now % 86400, kExtras[pick(6)]);
    }
    now += 20 + pick(1200);
    // One step is enough: a call lasts at most 600 + 1219 seconds.
    if (now >= 86400) {
      now -= 86400;
      date.next();
    }
    // Adding a day undoes the wrap at midnight: a start at 86390 and an end at 100 give 110
    // seconds, written as "0:01:50".
    const std::int64_t length = (now - start + 86400) % 86400;
    out.line(date.text(), now,
             pick(10) ? "Elapsed time " + std::to_string(length / 3600) + ":" +
                            two(static_cast<int>(length / 60 % 60)) + ":" + two(static_cast<int>(length % 60))
                      : "Exit (hang up)");
  }
  out.flush();
  // Written last, so that when flush() throws, this log is not recorded as done.
  std::ofstream(marker) << calls << " " << seed << "\n";
}

void fillTables(State& st) {
  for (auto& t : st.tariffs) t.groupName.set("");
  for (std::size_t i = 0; i < kTariffs.size(); ++i) {
    // Slot 0 is left out, to agree with kGroups, which counts from 1.
    TariffRecord& r = st.tariffs[i + 1];
    r.groupName.set(kTariffs[i].group);
    r.dayMask = kTariffs[i].mask;
    r.startSecond = clockSeconds(kTariffs[i].from);
    r.endSecond = clockSeconds(kTariffs[i].to);
    r.openingFee = kTariffs[i].fee;
    r.pricePerMinute = kTariffs[i].perMinute;
  }
  st.holidays.assign({"94-01-06", "94-12-06"});
  for (int b = 1; b <= kMaxBoxes; ++b) {
    BoxRecord& box = st.boxes[b];
    box.boxName.set(b <= kBenchBoxes ? boxName(b) : "");
    // Every number has a slash on both sides; box 1 gets "/921-400 0010/921-400 0011/". Boxes past
    // kBenchBoxes keep the single slash.
    std::string list = "/";
    for (int k = 0; b <= kBenchBoxes && k < numbersOf(b); ++k) list += number(b, k) + "/";
    box.numbers.set(list);
    const Group g = kGroups[b % kGroups.size()];
    box.firstTariff = g.first;
    box.lastTariff = g.last;
  }
  st.boxCount = kBenchBoxes;
}

namespace {

std::string days(int mask) {
  std::string out;
  for (int d = 1; d <= 8; ++d)
    if (mask & (1 << (d - 1))) out += static_cast<char>('0' + d);
  return out;
}

std::string marks(int thousandths) {
  // Adding 1000 keeps the leading zero of the pennies: 1050 becomes 1105, whose last two digits
  // give "1.05".
  const std::string hundredths = std::to_string(thousandths / 10 + 1000);  // the prices are whole pennies
  return std::to_string(thousandths / 1000) + "." + hundredths.substr(hundredths.size() - 2);
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("could not write " + path);
}

}  // namespace

void writeDataFiles(const std::string& directory) {
  const std::string tariffDash(40, '-'), boxDash(43, '-');
  std::string tariffs = tariffDash + "\r\n";
  for (std::size_t i = 0; i < kTariffs.size(); ++i) {
    const Row& r = kTariffs[i];
    // Compared as strings, since comparing the pointers would not compare the text.
    if (i == 0 || std::string(r.group) != kTariffs[i - 1].group) {
      if (i > 0) tariffs += tariffDash + "\r\n";
      tariffs += std::string(r.group) + "\r\n";
    }
    tariffs += days(r.mask) + " " + r.from + " " + r.to + " " + marks(r.fee) + "+" + marks(r.perMinute) + "\r\n";
  }
  tariffs += tariffDash + "\r\n";
  std::string boxes = boxDash + "\r\n";
  for (int b = 1; b <= kBenchBoxes; ++b) {
    // A box entry is its name, its group's name, its numbers and a dashed line. The group name is
    // that of the first tariff row, less 1 for the array index.
    boxes +=
        boxName(b) + "\r\n" + kTariffs[static_cast<std::size_t>(kGroups[b % kGroups.size()].first - 1)].group + "\r\n";
    for (int k = 0; k < numbersOf(b); ++k) boxes += number(b, k) + "\r\n";
    boxes += boxDash + "\r\n";
  }
  writeFile(directory + "/kuplo.tar", tariffs);
  writeFile(directory + "/kuplo.box", boxes);
  // The same holidays as in fillTables; change both together.
  writeFile(directory + "/kuplo.ap", "94-01-06\r\n94-12-06\r\n");
}

}  // namespace kuplo::test

// Reading and applying a selection.
#include "batch/selection.h"

#include <charconv>
#include <cstdio>

#include "batch/log_dates.h"
#include "calendar/gregorian.h"
#include "platform/ascii_text.h"
#include "platform/translation.h"

namespace kuplo {
namespace {

// The digits of text[at, at + count) as a number, or -1.
int digitsAt(std::string_view text, std::size_t at, std::size_t count) {
  // A text that ends too early gives -1, as "1994-1" does for two digits at 5; from_chars would
  // otherwise read past its end.
  if (text.size() < at + count) return -1;
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data() + at, text.data() + at + count, value);
  // The end must be reached, so "1a" is refused; from_chars takes a leading minus by itself, hence
  // the look at the first character.
  return ec == std::errc{} && end == text.data() + at + count && text[at] != '-' && text[at] != '+' ? value : -1;
}

// The first and last day of a date of one of the forms.
std::optional<std::pair<int, int>> spanOf(std::string_view text, bool quarters) {
  const int year = digitsAt(text, 0, 4);
  if (year < 1) return std::nullopt;
  // 1994 gives 19940000, to which month * 100 + day is added: 19940101 to 19941231 for the bare
  // year.
  const int base = year * 10000;
  if (text.size() == 4) return std::pair{base + 101, base + 1231};
  // Position 4 exists here: four digits were read and a length of exactly four has returned.
  if (text[4] != '-') return std::nullopt;
  if (quarters && text.size() == 7 && text[5] == 'Q') {
    const int q = digitsAt(text, 6, 1);
    if (q < 1 || q > 4) return std::nullopt;
    // The quarter's last month: for Q2 it is 6, so the span runs from month 6 - 2 = 4, 19940401,
    // to 19940630.
    const int last = q * 3;
    return std::pair{base + (last - 2) * 100 + 1, base + last * 100 + daysInMonth(year, last)};
  }
  const int month = digitsAt(text, 5, 2);
  if (month < 1 || month > 12) return std::nullopt;
  if (text.size() == 7) return std::pair{base + month * 100 + 1, base + month * 100 + daysInMonth(year, month)};
  if (text.size() != 10 || text[7] != '-') return std::nullopt;
  const int day = digitsAt(text, 8, 2);
  if (day < 1 || day > daysInMonth(year, month)) return std::nullopt;
  return std::pair{base + month * 100 + day, base + month * 100 + day};
}

}  // namespace

std::optional<int> firstDayOf(std::string_view text, bool quarters) {
  const auto span = spanOf(text, quarters);
  if (!span) return std::nullopt;
  return span->first;
}

std::optional<int> lastDayOf(std::string_view text, bool quarters) {
  const auto span = spanOf(text, quarters);
  if (!span) return std::nullopt;
  return span->second;
}

std::string dayText(int yyyymmdd) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100);
  return text;
}

std::optional<int> logDay(std::string_view date) {
  // This check has to come first: it is what allows `month` to be dereferenced and bytes 6 and 7
  // to be read as digits below.
  if (!isCalendarDate(date)) return std::nullopt;
  const auto month = calendarMonthOf(date);
  return month->year * 10000 + month->month * 100 + (date[6] - '0') * 10 + (date[7] - '0');
}

std::string selectionText(const Selection& s) {
  if (!s.any()) return {};
  std::vector<std::string> parts;
  if (s.from && s.to)
    parts.push_back(dayText(s.from) + " - " + dayText(s.to));
  else if (s.from)
    parts.push_back(fill(L_("%s alkaen"), {dayText(s.from)}));
  else if (s.to)
    parts.push_back(fill(L_("%s asti"), {dayText(s.to)}));
  auto list = [](const std::vector<std::string>& values) {
    std::string out;
    for (const std::string& v : values) out += (out.empty() ? "" : ", ") + v;
    return out;
  };
  if (!s.boxes.empty()) parts.push_back(fill(L_("boxi %s"), {list(s.boxes)}));
  if (!s.numbers.empty()) parts.push_back(fill(L_("numero %s"), {list(s.numbers)}));
  std::string joined;
  for (const std::string& p : parts) joined += (joined.empty() ? "" : "; ") + p;
  return fill(L_("Valinta: %s"), {joined});
}

// Must run before passes(): until then no box bit is set and numbers_ is empty, so a selection of
// boxes would refuse every call and one of numbers would let every number through.
std::string CallFilter::findBoxes(const Tables& tables) {
  boxes_.reset();
  for (const std::string& given : selection_.boxes) {
    std::string name = withoutOuterBlanks(given);
    bool found = false;
    // The search goes on after a match, so boxes that share a name are all selected. Boxes count
    // from 1; bit 0 stays unused.
    for (int b = 1; b <= tables.boxCount; ++b)
      if (tables.boxes[static_cast<std::size_t>(b)].boxName.trimmedView() == name) {
        boxes_.set(static_cast<std::size_t>(b));
        found = true;
      }
    if (!found) return name;
  }
  numbers_.clear();
  for (const std::string& n : selection_.numbers) numbers_.push_back(withoutOuterBlanks(n));
  return {};
}

bool CallFilter::passes(int box, std::string_view date, std::string_view number) const {
  if (!selection_.boxes.empty() && !boxes_.test(static_cast<std::size_t>(box))) return false;
  if (selection_.dated()) {
    const auto day = logDay(date);
    // A call whose date is not valid fails any dated selection, even one with a single bound.
    // YYYYMMDD numbers sort as the days do, so plain compares are enough, and a day equal to a
    // bound passes.
    if (!day || (selection_.from && *day < selection_.from) || (selection_.to && *day > selection_.to)) return false;
  }
  if (numbers_.empty()) return true;
  number = trailingBlanksCut(number);
  for (const std::string& n : numbers_)
    if (number == n) return true;
  return false;
}

}  // namespace kuplo

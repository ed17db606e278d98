// Day types: the holiday table first, then the Gregorian weekday.
#include "calendar/day_type.h"

#include <array>

#include "calendar/gregorian.h"
#include "frame/current_date.h"
#include "frame/numbers.h"
#include "platform/translation.h"

namespace kuplo {
namespace {

// 1 Monday ... 7 Sunday. A damaged month counts as January; a damaged day
// (00, or past the month's end) counts from the month's first.
int weekdayOfDate(std::string_view key) {
  auto field = [&](std::size_t at) { return static_cast<int>(readNumber(key.substr(std::min(at, key.size()), 2))); };
  const int year = fullYear(((field(0) % 100) + 100) % 100);
  const int month = field(3);
  return weekdayOf(year, month >= 1 && month <= 12 ? month : 1, field(6)) + 1;
}

// The printed reports' heading by DayType, with today's date for the "%s".
constexpr std::array<MarkedText, 8> kHeadings = {
    N_("Maanantai,   %s"), N_("Tiistai,   %s"),  N_("Keskiviikko,   %s"), N_("Torstai,   %s"),
    N_("Perjantai,   %s"), N_("Lauantai,   %s"), N_("Sunnuntai,   %s"),   N_("Arkipyhä,   %s"),
};

}  // namespace

int dayType(Tables& tables, std::string_view text) { return dayType(tables.holidays, tables.dayTypeMemory, text); }

int dayTypeAfresh(const HolidayTable& holidays, DayTypeMemory& memory, std::string_view text) {
  const std::string_view key = text.substr(0, 8);
  const int result = holidays.contains(key) ? kHoliday : weekdayOfDate(key);
  memory.remember(key, result);
  return result;
}

std::string weekdayHeading(State& st) {
  const int type = dayType(st, st.today);
  const std::string date = currentDate(st.clock);
  if (type < 1 || type > 8) return ",   " + date;
  return fill(tr(kHeadings[static_cast<std::size_t>(type - 1)]), {date});
}

}  // namespace kuplo

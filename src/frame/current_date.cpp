// Today's date.
#include "frame/current_date.h"

#include <cstdio>

#include "frame/numbers.h"
#include "frame/state.h"

namespace kuplo {

std::string currentDate(Clock& clock) { return dateText(clock.today()); }

std::string dateText(LocalDate d) {
  char text[16];
  // Adding 100 keeps the year at two digits even when negative: -1 gives 99. The fixed width
  // matters, as callers cut the month and the first eight characters by position.
  std::snprintf(text, sizeof text, "%02d-%02d-%02d", ((d.year % 100) + 100) % 100, d.month % 100, d.day % 100);
  return text;
}

int fullYear(int twoDigitYear) { return twoDigitYear >= 92 ? 1900 + twoDigitYear : 2000 + twoDigitYear; }

void takeToday(State& st) {
  st.today = currentDate(st.clock);
  st.currentMonth = static_cast<int>(readNumber(st.today.substr(3, 2)));
  // Periods are two months long and begin in an odd month: 7 and 8 both give 7.
  st.periodFirstMonth = st.currentMonth % 2 == 1 ? st.currentMonth : st.currentMonth - 1;
}

}  // namespace kuplo

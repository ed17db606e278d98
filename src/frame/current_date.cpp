// Today's date.
#include "frame/current_date.h"

#include <cstdio>

namespace kuplo {

std::string currentDate(Platform& platform) {
  LocalDate d = platform.today();
  char text[16];
  std::snprintf(text, sizeof text, "%02d-%02d-%02d", ((d.year % 100) + 100) % 100, d.month % 100, d.day % 100);
  return text;
}

int fullYear(int twoDigitYear) { return twoDigitYear >= 92 ? 1900 + twoDigitYear : 2000 + twoDigitYear; }

}  // namespace kuplo

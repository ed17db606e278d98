// The names of the months in the user's language, one table for the screen,
// the printed reports and the charts.
#pragma once

#include <string>

namespace kuplo {

// "Tammikuu : " ... "Joulukuu : ", eleven cells, as a month report's row
// names its month (CP437); empty outside 1..12.
std::string monthName(int month);
// "tammikuu" ... "joulukuu", as the name stands in a sentence or a title.
std::string monthNameInText(int month);
// "Tammi" ... "Joulu", the short name under a chart's bar.
std::string shortMonthName(int month);

}  // namespace kuplo

// The 64-character lines of the printed report tables and their fields.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kuplo {

// Right-aligned in four characters; only the last four digits of a larger count.
std::string printedCount(std::int64_t count);
// Marks with two decimals in the shortest form (".50", "0.00"), right-aligned
// in eight characters; only the last eight of a longer text. A cost that is not
// whole hundredths is first rounded to them, halves up, as on the screen.
std::string printedAmount(std::int64_t thousandths);
// "Tammikuu : " ... "Joulukuu : ", padded to the 20-character label.
std::string monthLabel(int month);
// The label, cut or padded to 20 characters.
std::string labelField(std::string_view label);

// Label, count, " kpl    ", duration, amount, " mk".
std::string reportLine(std::string_view label, std::int64_t count, std::int64_t seconds, std::int64_t cost);
// The same with the count and " kpl" left blank.
std::string dayLine(std::string_view label, std::int64_t seconds, std::int64_t cost);

}  // namespace kuplo

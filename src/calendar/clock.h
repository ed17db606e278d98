// Clock times in seconds after midnight, and the 20-character duration text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kuplo {

// HH:MM:SS from characters 1-2, 4-5 and 7-8; no range check.
std::int64_t clockSeconds(std::string_view text);
// "hh h  mm min  ss sek", each number in two characters (its last two digits);
// the hours in `hoursWidth` characters instead where a wider column holds them.
std::string durationText(std::int64_t seconds, std::size_t hoursWidth = 2);
// The characters that the hours of `seconds` take whole, at least two.
std::size_t durationHoursWidth(std::int64_t seconds);

}  // namespace kuplo

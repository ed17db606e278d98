// The fields of usage-log lines that the log reader and the dialog read.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "calllog/byte_search.h"

namespace kuplo {

// Characters first..first+count-1 (counted from 1), or what there is of them.
std::string_view charactersOf(std::string_view line, std::size_t first, std::size_t count);
// The text that begins `skip` characters after the first `marker`; when the
// marker is absent, from character `skip` (a search that finds nothing gives 0).
std::string_view textAfter(std::string_view line, std::string_view marker, std::size_t skip);

namespace fields {
inline bool digit(char c) { return c >= '0' && c <= '9'; }
// Whether the bytes of v that `mask` keeps are all digits: high half 3 and low half at most 9.
inline bool digitsAt(std::uint64_t v, std::uint64_t mask) {
  constexpr std::uint64_t kHigh = 0xF0F0F0F0F0F0F0F0ull, kLow = 0x0F0F0F0F0F0F0F0Full;
  return (v & kHigh & mask) == (0x3030303030303030ull & mask) &&
         (((v & kLow) + 0x0606060606060606ull) & kHigh & mask) == 0;
}
inline int twoDigits(const char* t) { return (t[0] - '0') * 10 + (t[1] - '0'); }
std::int64_t generalSeconds(std::string_view line);
std::int64_t generalTwoDigits(std::string_view line, std::size_t first);
}  // namespace fields

// clockSeconds of characters 11-18 (the line's time). Every call reads two of
// these, so plain HH:MM:SS is read here and the rest the general way.
inline std::int64_t lineSeconds(std::string_view line) {
  using namespace fields;
  if (line.size() >= 18) {
    const char* t = line.data() + 10;
    std::uint64_t v;
    std::memcpy(&v, t, 8);
    // HH?MM?SS: the mask reads the same in either byte order.
    if (digitsAt(v, 0xFFFF00FFFF00FFFFull)) return twoDigits(t) * 3600 + twoDigits(t + 3) * 60 + twoDigits(t + 6);
  }
  return generalSeconds(line);
}
// The number in characters first..first+1 (a date's month or day), as the
// system reads numbers, rounded to a whole number.
inline std::int64_t twoDigitField(std::string_view line, std::size_t first) {
  using namespace fields;
  if (first >= 1 && line.size() >= first + 1 && digit(line[first - 1]) && digit(line[first]))
    return twoDigits(line.data() + first - 1);
  return generalTwoDigits(line, first);
}

// The dialled number as the log reader takes it: 5 characters after the first "#".
inline std::string_view dialledNumber(std::string_view numberLine) { return textAfter(numberLine, "#", 5); }
// The same, when 64 bytes from the line's start may be read: the "#" is found in one step.
inline std::string_view dialledNumberWithSlack(std::string_view numberLine) {
  if (numberLine.size() >= 64) return dialledNumber(numberLine);
  const std::uint64_t marks = byteMask64(numberLine.data(), '#') & ((std::uint64_t{1} << numberLine.size()) - 1);
  const std::size_t start = marks ? static_cast<std::size_t>(std::countr_zero(marks)) + 5 : 4;
  return start >= numberLine.size() ? std::string_view{} : numberLine.substr(start);
}
// The number as the unknown-number dialog stores it: 5 characters after the first "#  :".
inline std::string_view numberText(std::string_view numberLine) { return textAfter(numberLine, "#  :", 5); }

}  // namespace kuplo

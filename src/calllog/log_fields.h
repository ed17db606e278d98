// The fields of usage-log lines that the call-log Parts read.
#pragma once

#include <cstdint>
#include <string_view>

namespace kuplo {

// Characters first..first+count-1 (counted from 1), or what there is of them.
std::string_view charactersOf(std::string_view line, std::size_t first, std::size_t count);
// The text that begins `skip` characters after the first `marker`; when the
// marker is absent, from character `skip` (a search that finds nothing gives 0).
std::string_view textAfter(std::string_view line, std::string_view marker, std::size_t skip);

// clockSeconds of characters 11-18 (the line's time); quick for plain HH:MM:SS.
std::int64_t lineSeconds(std::string_view line);
// The number in characters first..first+1 (a date's month or day), as the
// system reads numbers, rounded to a whole number.
std::int64_t twoDigitField(std::string_view line, std::size_t first);

// The dialled number as the log reader takes it: 5 characters after the first "#".
inline std::string_view dialledNumber(std::string_view numberLine) { return textAfter(numberLine, "#", 5); }
// The number as the unknown-number dialog stores it: 5 characters after the first "#  :".
inline std::string_view numberText(std::string_view numberLine) { return textAfter(numberLine, "#  :", 5); }

}  // namespace kuplo

// The price of one call from its tariff rows: the row in force when the call
// started decides, an opening fee plus a price per whole minute.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/state.h"

namespace kuplo {

// Thousandths of a mark; 0 when no row of firstRow..lastRow applies. Only the
// date (characters 1-8) of the connect line is used, for the day type.
std::int64_t priceCall(State& st, std::string_view connectLine, std::int64_t start, std::int64_t duration,
                       int firstRow, int lastRow);

}  // namespace kuplo

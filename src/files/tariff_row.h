// One row of the tariff file: day digits, start and end time, fee "+" price.
#pragma once

#include <optional>
#include <string_view>

#include "frame/tables.h"

namespace kuplo {

// The row's fields (leading blanks already removed); nullopt when the row
// lacks one of the blanks between its fields or the "+" of its prices.
// The caller sets the group name.
std::optional<TariffRecord> parseTariffRow(std::string_view row);

// Each digit 1..9 adds its bit 2^(digit-1); any other character adds a half,
// rounded to even with the rest.
int dayMaskOf(std::string_view dayDigits);

}  // namespace kuplo

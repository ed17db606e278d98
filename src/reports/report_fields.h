// The value columns and fields shared by the on-screen reports: label or
// name at column 8, count at 23, duration at 35, amount at 61.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "screen/screen.h"

namespace kuplo {

constexpr int kLabelColumn = 8;
constexpr int kCountColumn = 23;
constexpr int kDurationColumn = 35;
constexpr int kAmountColumn = 61;

// The report area inside the summary screen's single frame.
constexpr int kReportTop = 6, kReportLeft = 6, kReportBottom = 23, kReportRight = 74;
constexpr int kFirstListRow = 9;
constexpr int kLastInsideRow = kReportBottom - 1;

// The report area cleared (15 on 0) with its heading on row 7; the cursor
// then stands at the start of row 9, where the list begins.
void openReportArea(Screen& screen, std::string_view heading);

// A report line's colour by its cost (thousandths): green up to one `step`,
// then white, yellow, magenta, and red above four steps.
int costColour(std::int64_t cost, std::int64_t step);

// "####" + " kpl".
std::string countField(std::int64_t count);

// On row `row`: the label, the duration text and the amount field, then a
// line break. The duration is written after the label and covers its tail.
void writeValueLine(Screen& screen, int row, std::string_view label, std::int64_t seconds, std::int64_t cost);
// The same with the count field after the label, covering the label's tail.
void writeCountLine(Screen& screen, int row, std::string_view label, std::int64_t count, std::int64_t seconds,
                    std::int64_t cost);

}  // namespace kuplo

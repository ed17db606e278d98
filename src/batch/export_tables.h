// The tables of the exports: the calls, the boxes and the months, with the
// totals the screens show.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "batch/batch_calls.h"
#include "batch/table_output.h"

namespace kuplo {

struct State;
struct Tables;

Table callsTable(const Tables& tables, const std::vector<CallRow>& calls);
// The call table's columns.
const std::vector<std::string>& callColumns();
Table boxesTable(const Tables& tables);
// A row for each month of `months` (a year and a month, or neither for the
// calls without a valid month), then the whole log with neither; the column
// `kind` names each row: "month", "no_valid_month" or "whole_log".
Table monthsTable(const State& st, const std::vector<MonthRow>& months);

// Marks of thousandths, always three decimals: "7.852", "-0.500".
std::string marksText(std::int64_t thousandths);
// YYYY-MM-DD of YY-MM-DD; empty for a text that is no calendar date.
std::string isoDate(std::string_view date);
// HH:MM:SS of seconds after midnight; outside the day, the seconds as they are.
std::string clockText(std::int64_t seconds);

}  // namespace kuplo

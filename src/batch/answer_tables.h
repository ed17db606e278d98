// The selected calls' answers as tables: the totals by keys (CSV, JSON and
// a text report) and the list of calls (sorted, cut to the first rows, as a
// text report). The tables' column names and key values are the same in
// every language; the text reports' headings are the user's.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch_calls.h"
#include "batch/keyed_totals.h"
#include "batch/selection.h"
#include "batch/table_output.h"

namespace kuplo {

// The totals in the order asked, their rows decoded as they are read.
struct TotalsAnswer {
  const Tables* tables = nullptr;
  const KeyedTotals* totals = nullptr;
  std::vector<std::uint32_t> order;  // cut to --top
  TotalSums all;                     // the whole selection
  bool compared = false;             // the columns of --compare
  std::size_t size() const { return order.size(); }
  void row(TotalsRow& into, std::size_t n) const { totalsRow(into, *tables, *totals, order[n]); }
};

// `sort`: key (or empty), cost, calls or seconds.
TotalsAnswer totalsAnswer(const Tables& tables, const KeyedTotals& totals, const std::string& sort, int top,
                          bool compared);
// The answer points into the totals: a temporary would be gone before its rows are read.
TotalsAnswer totalsAnswer(const Tables& tables, KeyedTotals&& totals, const std::string& sort, int top,
                          bool compared) = delete;
// The table's columns, and the table as CSV or JSON (as csvText and jsonText write a Table).
std::vector<std::string> totalsColumns(const std::vector<TotalKey>& keys, bool compared);
// `write` takes the text a piece at a time, on the calling thread; many
// rows are made on up to `threads` threads.
void writeTotalsTable(const std::vector<TotalKey>& keys, const TotalsAnswer& answer, bool json,
                      const std::function<void(std::string_view)>& write, int threads = 1);
// CP437, LF line ends; `selection` as selectionText gives it.
std::string totalsText(const std::vector<TotalKey>& keys, const TotalsAnswer& answer, const std::string& selection);

// `sort`: start (or empty), cost or seconds; the first `top` calls when it is above 0.
void sortCalls(std::vector<CallRow>& calls, const std::string& sort, int top);
// CP437, LF line ends: a line a call, a total line of `all` (the whole selection).
std::string callsText(const Tables& tables, const std::vector<CallRow>& calls, const TotalSums& all,
                      const std::string& selection);

// `numerator / denominator` to `places` decimals, rounded half away from zero; 0 for a denominator of 0.
std::string decimalText(__int128 numerator, __int128 denominator, int places);

}  // namespace kuplo

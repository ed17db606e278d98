// The totals of the selected calls by keys (year, month, box, ...): one row
// for each combination of the keys' values that has calls, in the keys'
// order, and the whole selection. Each stretch of the log adds up its own,
// and the stretches are merged in log order.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/run_events.h"
#include "frame/state.h"

namespace kuplo {

enum class TotalKey { Year, Quarter, Month, Week, Day, Weekday, Hour, Box, Number, Group };

// The keys of "month,box"; nullopt for an unknown or repeated key (its name in `bad`).
std::optional<std::vector<TotalKey>> totalKeysOf(std::string_view list, std::string& bad);
// Its name in the tables' columns: "month".
std::string_view keyName(TotalKey key);

struct TotalSums {
  std::int64_t calls = 0, seconds = 0, cost = 0, costCompared = 0;
  void add(const TotalSums& other);
};

// One stretch's totals, or the whole selection's once merged: an open
// hash table in three arrays, so that a stretch's thousands of rows cost a
// few blocks of memory rather than a node each.
class KeyedTotals {
 public:
  explicit KeyedTotals(const std::vector<TotalKey>& keys) : keys_(keys), fixedWidth_(fixedWidth()), dated_(dated()) {
    smallKeyRows();
  }
  void add(const Tables& tables, const ObservedCall& call, std::int64_t costCompared);
  void merge(const KeyedTotals& other);
  // A row of these values of the keys (each a value's number: 1994 * 12 for
  // January 1994's month), kept with no calls when it has none.
  void addRow(const std::vector<std::int64_t>& numbers);
  const std::vector<TotalKey>& keys() const { return keys_; }
  std::size_t size() const { return sums_.size(); }
  // Row i's keys' values, encoded, and its sums.
  std::string_view key(std::size_t i) const {
    return std::string_view(bytes_).substr(starts_[i], starts_[i + 1] - starts_[i]);
  }
  const TotalSums& sums(std::size_t i) const { return sums_[i]; }

 private:
  static constexpr std::size_t kMostKeys = 10;
  static std::uint32_t hashOf(std::string_view key);
  // No dialled number among the keys: each key is four bytes.
  bool fixedWidth() const;
  // A key of the call's date among them.
  bool dated() const;
  static bool isDateKey(TotalKey key);
  TotalSums& row(std::string_view key, std::uint32_t hash);
  std::size_t rowAt(std::string_view key, std::uint32_t hash);
  void smallKeyRows();

  std::vector<TotalKey> keys_;
  bool fixedWidth_, dated_;
  std::string bytes_;                     // the rows' keys one after another
  std::vector<std::uint32_t> starts_{0};  // where each row's key begins, and the end
  std::vector<TotalSums> sums_;
  std::vector<std::uint32_t> hashes_;  // each row's key's
  std::vector<std::int32_t> slots_;    // row + 1 by hash, 0 for none; a power of two long
  std::string key_;                    // the call's, reused
  // The last call's date and its date keys' numbers (by the keys' places).
  bool haveDate_ = false;
  std::string lastDate_;
  std::array<std::int32_t, kMostKeys> dateNumbers_{}, lastNumbers_{};
  // With one key beside the dates, a box, group or hour: the row + 1 (0 for
  // not yet looked up) of each of its numbers + 1 with the dates' values at hand.
  std::size_t smallKey_ = 0;
  std::vector<std::int32_t> recentRows_;
  // The last call's key without a dialled number, and its row + 1 (0 for none yet).
  std::array<char, kMostKeys * sizeof(std::int32_t)> lastKey_{};
  std::size_t lastRow_ = 0;
};

// A row's value of one key: a number, a text (CP437), or none (a date key of
// a call whose date is not valid).
struct KeyValue {
  std::int64_t number = -1;  // the value's order among the key's values
  std::string text;          // as written: "1994-01", a box's name
  bool empty() const { return number < 0; }
};

struct TotalsRow {
  std::vector<KeyValue> keys;
  TotalSums sums;
};

enum class TotalsOrder { ByKeys, Cost, Calls, Seconds };

// The rows' indexes in order (by the keys, or by a figure, largest first),
// at most `top` of them when it is above 0.
std::vector<std::uint32_t> totalsOrder(const Tables& tables, const KeyedTotals& totals, TotalsOrder order, int top);
// Row i with its keys' values decoded, into `row` (its room used again).
void totalsRow(TotalsRow& row, const Tables& tables, const KeyedTotals& totals, std::size_t i);
// Row i's keys' values undecoded, into `values`: each a number as KeyValue
// has it and, for a dialled number, its text (CP437, pointing into the totals).
struct EncodedValue {
  std::int64_t number = -1;
  std::string_view text;
};
void encodedValues(std::vector<EncodedValue>& values, const KeyedTotals& totals, std::size_t i);
// A value's text as KeyValue has it, of its number (not a dialled number's).
std::string keyValueText(const Tables& tables, TotalKey key, std::int64_t number);
TotalSums sumOf(const KeyedTotals& totals);

}  // namespace kuplo

// Adding up the calls by keys, and the rows they make.
#include "batch/keyed_totals.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <utility>

#include "batch/log_dates.h"
#include "batch/selection.h"
#include "calendar/gregorian.h"
#include "calllog/byte_search.h"
#include "calllog/call_totals.h"
#include "files/tariff_file.h"
#include "platform/ascii_text.h"

namespace kuplo {
namespace {

struct KeyInfo {
  TotalKey key;
  std::string_view name;
};
constexpr KeyInfo kKeys[] = {{TotalKey::Year, "year"},  {TotalKey::Quarter, "quarter"}, {TotalKey::Month, "month"},
                             {TotalKey::Week, "week"},  {TotalKey::Day, "day"},         {TotalKey::Weekday, "weekday"},
                             {TotalKey::Hour, "hour"},  {TotalKey::Box, "box"},         {TotalKey::Number, "number"},
                             {TotalKey::Group, "group"}};

int dayOfYear(int year, int month, int day) {
  for (int m = 1; m < month; ++m) day += daysInMonth(year, m);
  return day;
}

int isoWeeksIn(int year) {
  const int jan1 = weekdayOf(year, 1, 1);  // 0 Monday
  return jan1 == 3 || (jan1 == 2 && isLeapYear(year)) ? 53 : 52;
}

// ISO 8601: the week of the year's first Thursday is its first.
std::pair<int, int> isoWeek(int year, int month, int day) {
  const int week = (dayOfYear(year, month, day) - (weekdayOf(year, month, day) + 1) + 10) / 7;
  if (week < 1) return {year - 1, isoWeeksIn(year - 1)};
  if (week > isoWeeksIn(year)) return {year + 1, 1};
  return {year, week};
}

// The number a key's value is encoded by: its order; -1 for none.
std::int64_t keyNumber(const Tables& tables, TotalKey key, const ObservedCall& call, std::optional<int> day) {
  if (key == TotalKey::Box) return call.box;
  if (key == TotalKey::Group) return tables.boxes[static_cast<std::size_t>(call.box)].firstTariff;
  if (key == TotalKey::Hour) return call.start >= 0 && call.start < 86400 ? call.start / 3600 : -1;
  if (!day) return -1;
  const int y = *day / 10000, m = *day / 100 % 100, d = *day % 100;
  switch (key) {
    case TotalKey::Year: return y;
    case TotalKey::Quarter: return y * 4 + (m - 1) / 3;
    case TotalKey::Month: return y * 12 + m - 1;
    case TotalKey::Week: {
      const auto [wy, w] = isoWeek(y, m, d);
      return wy * 100 + w;
    }
    case TotalKey::Day: return *day;
    case TotalKey::Weekday: return weekdayOf(y, m, d) + 1;
    default: return -1;
  }
}

std::string twoDigits(std::int64_t n) {
  return {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

}  // namespace

std::string keyValueText(const Tables& tables, TotalKey key, std::int64_t n) {
  switch (key) {
    case TotalKey::Quarter: return std::to_string(n / 4) + "-Q" + std::to_string(n % 4 + 1);
    case TotalKey::Month: return std::to_string(n / 12) + "-" + twoDigits(n % 12 + 1);
    case TotalKey::Week: return std::to_string(n / 100) + "-W" + twoDigits(n % 100);
    case TotalKey::Day: return std::to_string(n / 10000) + "-" + twoDigits(n / 100 % 100) + "-" + twoDigits(n % 100);
    case TotalKey::Box: return tables.boxes[static_cast<std::size_t>(n)].boxName.trimmed();
    case TotalKey::Group: return groupNameOf(tables.tariffs, static_cast<int>(n));
    default: return std::to_string(n);
  }
}

namespace {

bool byCost(TotalKey key) { return key == TotalKey::Box || key == TotalKey::Number || key == TotalKey::Group; }

// Two keys' bytes alike: a few keys' numbers compared a word at a time.
bool sameKey(std::string_view a, std::string_view b) {
  return a.size() == b.size() && sameBytes(a.data(), b.data(), a.size());
}

// Four bytes: every key's number fits (a day is YYYYMMDD).
void putNumber(std::string& out, std::int64_t value) {
  const auto n = static_cast<std::int32_t>(value);
  char bytes[sizeof n];
  std::memcpy(bytes, &n, sizeof n);
  out.append(bytes, sizeof n);
}

// Each key's value of an encoded key: f(k, number, text), a dialled
// number's text with the number 0, any other's number with no text.
template <class F>
void eachValue(const std::vector<TotalKey>& keys, std::string_view key, F&& f) {
  std::size_t at = 0;
  for (std::size_t k = 0; k < keys.size(); ++k) {
    if (keys[k] == TotalKey::Number) {
      const std::size_t length = static_cast<unsigned char>(key[at]);
      f(k, std::int64_t{0}, key.substr(at + 1, length));
      at += 1 + length;
    } else {
      std::int32_t n = 0;
      std::memcpy(&n, key.data() + at, sizeof n);
      f(k, std::int64_t{n}, std::string_view{});
      at += sizeof n;
    }
  }
}

}  // namespace

std::optional<std::vector<TotalKey>> totalKeysOf(std::string_view list, std::string& bad) {
  std::vector<TotalKey> keys;
  while (true) {
    const std::size_t comma = list.find(',');
    const std::string_view name = list.substr(0, comma);
    const KeyInfo* found = nullptr;
    for (const KeyInfo& k : kKeys)
      if (k.name == name) found = &k;
    if (!found || std::find(keys.begin(), keys.end(), found->key) != keys.end()) {
      bad = std::string(name);
      return std::nullopt;
    }
    keys.push_back(found->key);
    if (comma == std::string_view::npos) return keys;
    list.remove_prefix(comma + 1);
  }
}

std::string_view keyName(TotalKey key) {
  for (const KeyInfo& k : kKeys)
    if (k.key == key) return k.name;
  return {};
}

void TotalSums::add(const TotalSums& o) {
  addToSum(calls, o.calls);
  addToSum(seconds, o.seconds);
  addToSum(cost, o.cost);
  addToSum(costCompared, o.costCompared);
}

bool KeyedTotals::fixedWidth() const {
  return std::find(keys_.begin(), keys_.end(), TotalKey::Number) == keys_.end() && keys_.size() <= kMostKeys;
}

bool KeyedTotals::isDateKey(TotalKey k) {
  return k != TotalKey::Box && k != TotalKey::Group && k != TotalKey::Hour && k != TotalKey::Number;
}

bool KeyedTotals::dated() const { return std::any_of(keys_.begin(), keys_.end(), isDateKey); }

void KeyedTotals::add(const Tables& tables, const ObservedCall& call, std::int64_t costCompared) {
  // The log's calls come a day at a time: a date's keys are worked out once for its calls.
  if (dated_ && (!haveDate_ || !sameDate(call.date, lastDate_))) {
    const std::optional<int> day = logDay(call.date);
    for (std::size_t k = 0; k < keys_.size(); ++k)
      if (isDateKey(keys_[k])) dateNumbers_[k] = static_cast<std::int32_t>(keyNumber(tables, keys_[k], call, day));
    lastDate_.assign(call.date);
    haveDate_ = true;
    if (dateNumbers_ != lastNumbers_) std::fill(recentRows_.begin(), recentRows_.end(), 0);
    lastNumbers_ = dateNumbers_;
  }
  const auto numberOf = [&](std::size_t k) {
    return isDateKey(keys_[k]) ? dateNumbers_[k]
                               : static_cast<std::int32_t>(keyNumber(tables, keys_[k], call, std::nullopt));
  };
  const TotalSums sums{1, call.seconds, call.cost, costCompared};
  // The one key beside the dates a box, group or hour: its row for the dates' values at hand by its number.
  std::int32_t* recent = nullptr;
  if (!recentRows_.empty()) {
    const auto at = static_cast<std::size_t>(std::int64_t{numberOf(smallKey_)} + 1);
    if (at < recentRows_.size()) recent = &recentRows_[at];
    if (recent && *recent > 0) {
      sums_[static_cast<std::size_t>(*recent - 1)].add(sums);
      return;
    }
  }
  if (fixedWidth_) {  // the usual keys: their numbers side by side, no text
    std::array<char, kMostKeys * sizeof(std::int32_t)> bytes;
    std::size_t at = 0;
    for (std::size_t k = 0; k < keys_.size(); ++k) {
      const std::int32_t n = numberOf(k);
      std::memcpy(bytes.data() + at, &n, sizeof n);
      at += sizeof n;
    }
    const std::string_view key(bytes.data(), at);
    // Calls one after another most often share their keys (a day's calls by month, say): the last row is theirs.
    std::size_t i = lastRow_ - 1;
    if (lastRow_ == 0 || !sameKey(key, {lastKey_.data(), at})) {
      i = rowAt(key, hashOf(key));
      std::memcpy(lastKey_.data(), bytes.data(), at);
      lastRow_ = i + 1;
    }
    sums_[i].add(sums);
    if (recent) *recent = static_cast<std::int32_t>(i + 1);
    return;
  }
  key_.clear();
  for (std::size_t k = 0; k < keys_.size(); ++k) {
    if (keys_[k] == TotalKey::Number) {
      const std::string_view number = trailingBlanksCut(call.number).substr(0, 255);
      key_ += static_cast<char>(number.size());
      key_ += number;
    } else {
      putNumber(key_, numberOf(k));
    }
  }
  row(key_, hashOf(key_)).add(sums);
}

std::uint32_t KeyedTotals::hashOf(std::string_view key) {
  // Keys are a few words long: eight bytes at a time, multiplied and folded.
  std::uint64_t h = 0x9E3779B97F4A7C15u ^ key.size();
  while (key.size() >= 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, key.data(), 8);
    h = (h ^ word) * 0xFF51AFD7ED558CCDu;
    key.remove_prefix(8);
  }
  std::uint64_t tail = 0;
  if (!key.empty()) std::memcpy(&tail, key.data(), key.size());
  h = (h ^ tail) * 0xC4CEB9FE1A85EC53u;
  return static_cast<std::uint32_t>(h >> 32);
}

TotalSums& KeyedTotals::row(std::string_view key, std::uint32_t hash) { return sums_[rowAt(key, hash)]; }

std::size_t KeyedTotals::rowAt(std::string_view key, std::uint32_t hash) {
  if (slots_.empty() || sums_.size() * 2 >= slots_.size()) {
    slots_.assign(slots_.empty() ? 1024 : slots_.size() * 2, 0);
    for (std::size_t i = 0; i < sums_.size(); ++i) {
      std::size_t at = hashes_[i] & (slots_.size() - 1);
      while (slots_[at] != 0) at = (at + 1) & (slots_.size() - 1);
      slots_[at] = static_cast<std::int32_t>(i + 1);
    }
  }
  std::size_t at = hash & (slots_.size() - 1);
  while (slots_[at] != 0) {
    const auto i = static_cast<std::size_t>(slots_[at] - 1);
    if (hashes_[i] == hash && sameKey(this->key(i), key)) return i;
    at = (at + 1) & (slots_.size() - 1);
  }
  slots_[at] = static_cast<std::int32_t>(sums_.size() + 1);
  bytes_ += key;
  starts_.push_back(static_cast<std::uint32_t>(bytes_.size()));
  hashes_.push_back(hash);
  sums_.emplace_back();
  return sums_.size() - 1;
}

void KeyedTotals::smallKeyRows() {
  std::size_t others = 0;
  for (std::size_t k = 0; k < keys_.size(); ++k)
    if (!isDateKey(keys_[k])) {
      ++others;
      smallKey_ = k;
    }
  if (!fixedWidth_ || others != 1) return;
  const TotalKey small = keys_[smallKey_];
  // Room for each number from -1 (none) up.
  if (small == TotalKey::Box) recentRows_.assign(kMaxBoxes + 2, 0);
  if (small == TotalKey::Group) recentRows_.assign(kMaxTariffs + 2, 0);
  if (small == TotalKey::Hour) recentRows_.assign(25, 0);
}

void KeyedTotals::addRow(const std::vector<std::int64_t>& numbers) {
  key_.clear();
  for (std::int64_t n : numbers) putNumber(key_, n);
  row(key_, hashOf(key_));
}

void KeyedTotals::merge(const KeyedTotals& other) {
  // A large table's slots are far apart in memory: those of the rows a few on are asked for early.
  constexpr std::size_t kAhead = 8;
  for (std::size_t i = 0; i < other.size(); ++i) {
    if (i + kAhead < other.size() && !slots_.empty())
      __builtin_prefetch(&slots_[other.hashes_[i + kAhead] & (slots_.size() - 1)]);
    row(other.key(i), other.hashes_[i]).add(other.sums(i));
  }
}

TotalSums sumOf(const KeyedTotals& totals) {
  TotalSums all;
  for (std::size_t i = 0; i < totals.size(); ++i) all.add(totals.sums(i));
  return all;
}

void encodedValues(std::vector<EncodedValue>& values, const KeyedTotals& totals, std::size_t i) {
  values.resize(totals.keys().size());
  eachValue(totals.keys(), totals.key(i), [&](std::size_t k, std::int64_t number, std::string_view text) {
    values[k] = {number, text};
  });
}

// Into `row`, whose texts' room is used again.
void totalsRow(TotalsRow& row, const Tables& tables, const KeyedTotals& totals, std::size_t i) {
  const std::vector<TotalKey>& keys = totals.keys();
  row.sums = totals.sums(i);
  row.keys.resize(keys.size());
  eachValue(keys, totals.key(i), [&](std::size_t k, std::int64_t number, std::string_view text) {
    KeyValue& v = row.keys[k];
    v.number = number;
    if (keys[k] == TotalKey::Number)
      v.text.assign(text);
    else if (v.empty())
      v.text.clear();
    else
      v.text = keyValueText(tables, keys[k], number);
  });
}

namespace {

// A column of the rows' sort keys: each row's value, ascending or
// descending; the rows are ordered by the columns in turn.
struct SortColumn {
  std::vector<std::int64_t> values;
  bool descending = false;
};

// The rank of each of `names` among them all (equal names one rank).
std::vector<std::int64_t> nameRanks(const std::vector<std::string_view>& names) {
  std::vector<std::uint32_t> order(names.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint32_t>(i);
  std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return names[a] < names[b]; });
  std::vector<std::int64_t> ranks(names.size());
  std::int64_t rank = 0;
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (k > 0 && names[order[k]] != names[order[k - 1]]) ++rank;
    ranks[order[k]] = rank;
  }
  return ranks;
}

// Where each level's value begins in a row's encoded key, and the key's end, into at[0, levels].
void levelStarts(const std::vector<TotalKey>& keys, std::string_view key, std::uint32_t* at) {
  at[0] = 0;
  for (std::size_t k = 0; k < keys.size(); ++k)
    at[k + 1] = static_cast<std::uint32_t>(
        at[k] + (keys[k] == TotalKey::Number ? 1 + static_cast<unsigned char>(key[at[k]]) : sizeof(std::int32_t)));
}

// The names that boxes and groups sort by among rows of the same cost, as ranks.
std::vector<std::int64_t> nameRanksOf(const Tables& tables, TotalKey key) {
  std::vector<std::string> texts(static_cast<std::size_t>(key == TotalKey::Box ? kMaxBoxes : kMaxTariffs) + 1);
  const int last = key == TotalKey::Box ? tables.boxCount : kMaxTariffs;
  for (int n = 1; n <= last; ++n) texts[static_cast<std::size_t>(n)] = keyValueText(tables, key, n);
  return nameRanks({texts.begin(), texts.end()});
}

// Each number's place by its name's rank, then by the number itself.
std::vector<std::int64_t> placesByName(const std::vector<std::int64_t>& ranks) {
  std::vector<std::uint32_t> numbers(ranks.size());
  for (std::size_t n = 0; n < numbers.size(); ++n) numbers[n] = static_cast<std::uint32_t>(n);
  std::sort(numbers.begin(), numbers.end(),
            [&](std::uint32_t a, std::uint32_t b) { return ranks[a] != ranks[b] ? ranks[a] < ranks[b] : a < b; });
  std::vector<std::int64_t> places(ranks.size());
  for (std::size_t k = 0; k < numbers.size(); ++k) places[numbers[k]] = static_cast<std::int64_t>(k);
  return places;
}

// Each level's columns: a date's, hour's or the like its value, a date key's
// empty value last; a box's, number's or group's its cost within the keys
// before it (dearest first), its name and its number (which tells apart two
// boxes of one name), the two as one place where every number is a box's or group's.
std::vector<SortColumn> levelColumns(const Tables& tables, const KeyedTotals& totals) {
  const std::vector<TotalKey>& keys = totals.keys();
  const std::size_t rows = totals.size(), levels = keys.size();
  // Without a dialled number every level's value stands at the same place in every key.
  const bool fixed = std::find(keys.begin(), keys.end(), TotalKey::Number) == keys.end();
  std::vector<std::uint32_t> startsOf(fixed ? levels + 1 : rows * (levels + 1));
  if (fixed)
    for (std::size_t level = 0; level <= levels; ++level) startsOf[level] = static_cast<std::uint32_t>(level * 4);
  else
    for (std::size_t i = 0; i < rows; ++i) levelStarts(keys, totals.key(i), startsOf.data() + i * (levels + 1));
  auto starts = [&](std::size_t i) { return startsOf.data() + (fixed ? 0 : i * (levels + 1)); };
  std::vector<SortColumn> columns;
  for (std::size_t level = 0; level < levels; ++level) {
    const TotalKey key = keys[level];
    std::vector<std::int64_t> numbers;
    if (key == TotalKey::Number) {
      std::vector<std::string_view> texts(rows);
      for (std::size_t i = 0; i < rows; ++i)
        texts[i] = totals.key(i).substr(starts(i)[level] + 1, starts(i)[level + 1] - starts(i)[level] - 1);
      numbers = nameRanks(texts);
    } else {
      numbers.reserve(rows);
      for (std::size_t i = 0; i < rows; ++i) {
        std::int32_t n = 0;
        std::memcpy(&n, totals.key(i).data() + starts(i)[level], sizeof n);
        numbers.push_back(n);
      }
    }
    if (!byCost(key)) {
      std::int64_t top = 0;
      for (std::int64_t n : numbers) top = std::max(top, n);
      for (std::int64_t& n : numbers)
        if (n < 0) n = top + 1;
      columns.push_back({std::move(numbers), false});
      continue;
    }
    std::vector<std::int64_t> cost;
    cost.reserve(rows);
    if (level + 1 == levels) {
      for (std::size_t i = 0; i < rows; ++i) cost.push_back(totals.sums(i).cost);
    } else {
      cost.resize(rows);
      std::unordered_map<std::string_view, std::int64_t> sums;
      sums.reserve(rows);
      auto prefix = [&](std::size_t i) { return totals.key(i).substr(0, starts(i)[level + 1]); };
      for (std::size_t i = 0; i < rows; ++i) addToSum(sums[prefix(i)], totals.sums(i).cost);
      for (std::size_t i = 0; i < rows; ++i) cost[i] = sums[prefix(i)];
    }
    columns.push_back({std::move(cost), true});
    if (key == TotalKey::Number) {
      columns.push_back({std::move(numbers), false});
      continue;
    }
    const std::vector<std::int64_t> ranks = nameRanksOf(tables, key);
    std::vector<std::int64_t> names;
    names.reserve(rows);
    const int most = key == TotalKey::Box ? kMaxBoxes : kMaxTariffs;
    const bool known = std::all_of(numbers.begin(), numbers.end(), [&](std::int64_t n) { return n >= 0 && n <= most; });
    if (known) {  // the name and the number in one column: one digit fewer to sort by
      const std::vector<std::int64_t> places = placesByName(ranks);
      for (std::int64_t n : numbers) names.push_back(places[static_cast<std::size_t>(n)]);
      columns.push_back({std::move(names), false});
      continue;
    }
    for (std::size_t i = 0; i < rows; ++i)
      names.push_back(ranks[static_cast<std::size_t>(std::clamp<std::int64_t>(numbers[i], 0, most))]);
    columns.push_back({std::move(names), false});
    columns.push_back({std::move(numbers), false});
  }
  return columns;
}

// The rows in the columns' order, when their values packed side by side
// with the row's index fit in 64 bits (as a few keys' do): one integer a
// row to sort by. The columns are let go then.
std::optional<std::vector<std::uint32_t>> packedOrder(std::vector<SortColumn>& columns, std::size_t rows) {
  struct Span {
    std::uint64_t from;
    int bits;
  };
  std::vector<Span> spans;
  const int indexBits = static_cast<int>(std::bit_width(rows));
  int bits = 0;
  for (const SortColumn& c : columns) {
    std::int64_t low = INT64_MAX, high = INT64_MIN;
    for (std::int64_t v : c.values) {
      low = std::min(low, v);
      high = std::max(high, v);
    }
    const std::uint64_t width = rows ? static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) : 0;
    spans.push_back({static_cast<std::uint64_t>(c.descending ? high : low), static_cast<int>(std::bit_width(width))});
    bits += spans.back().bits;
  }
  if (bits + indexBits > 64) return std::nullopt;
  // The columns' values side by side and the row's index last; each column let go once packed.
  // Both buffers are written whole before they are read.
  auto packed = std::make_unique_for_overwrite<std::uint64_t[]>(rows);
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const Span span = spans[c];
    const bool descending = columns[c].descending;
    for (std::size_t i = 0; i < rows; ++i) {
      const auto v = static_cast<std::uint64_t>(columns[c].values[i]);
      const std::uint64_t shifted = c > 0 && span.bits < 64 ? packed[i] << span.bits : 0;
      packed[i] = shifted | (descending ? span.from - v : v - span.from);
    }
    std::vector<std::int64_t>().swap(columns[c].values);
  }
  for (std::size_t i = 0; i < rows; ++i)
    packed[i] = (indexBits < 64 && !columns.empty() ? packed[i] << indexBits : 0) | i;
  // By the values, a digit of 11 bits at a time from the last (no two rows' values are alike).
  constexpr int kDigit = 11;
  constexpr std::size_t kBuckets = std::size_t{1} << kDigit;
  auto other = std::make_unique_for_overwrite<std::uint64_t[]>(rows);
  std::vector<std::uint32_t> counts(kBuckets);
  for (int shift = indexBits; shift < indexBits + bits; shift += kDigit) {
    std::fill(counts.begin(), counts.end(), 0);
    for (std::size_t i = 0; i < rows; ++i) ++counts[packed[i] >> shift & (kBuckets - 1)];
    std::uint32_t at = 0;
    for (std::uint32_t& c : counts) at += std::exchange(c, at);
    for (std::size_t i = 0; i < rows; ++i) other[counts[packed[i] >> shift & (kBuckets - 1)]++] = packed[i];
    std::swap(packed, other);
  }
  other.reset();
  const std::uint64_t index = indexBits < 64 ? (std::uint64_t{1} << indexBits) - 1 : ~std::uint64_t{0};
  std::vector<std::uint32_t> order;
  order.reserve(rows);
  for (std::size_t i = 0; i < rows; ++i) order.push_back(static_cast<std::uint32_t>(packed[i] & index));
  return order;
}

}  // namespace

std::vector<std::uint32_t> totalsOrder(const Tables& tables, const KeyedTotals& totals, TotalsOrder order, int top) {
  const std::size_t rows = totals.size();
  std::vector<SortColumn> columns;
  if (order != TotalsOrder::ByKeys) {
    std::vector<std::int64_t> figures(rows);
    for (std::size_t i = 0; i < rows; ++i) {
      const TotalSums& s = totals.sums(i);
      figures[i] = order == TotalsOrder::Cost ? s.cost : order == TotalsOrder::Calls ? s.calls : s.seconds;
    }
    columns.push_back({std::move(figures), true});
  }
  for (SortColumn& c : levelColumns(tables, totals)) columns.push_back(std::move(c));
  std::optional<std::vector<std::uint32_t>> picked = packedOrder(columns, rows);
  if (!picked) {
    picked.emplace(rows);
    for (std::size_t i = 0; i < rows; ++i) (*picked)[i] = static_cast<std::uint32_t>(i);
    std::sort(picked->begin(), picked->end(), [&](std::uint32_t a, std::uint32_t b) {
      for (const SortColumn& c : columns)
        if (c.values[a] != c.values[b]) return c.descending ? c.values[a] > c.values[b] : c.values[a] < c.values[b];
      return false;
    });
  }
  if (top > 0 && picked->size() > static_cast<std::size_t>(top)) picked->resize(static_cast<std::size_t>(top));
  return std::move(*picked);
}

}  // namespace kuplo

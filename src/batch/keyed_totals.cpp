// Adding up the calls by keys, and the rows they make.
#include "batch/keyed_totals.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#include "batch/selection.h"
#include "calendar/gregorian.h"
#include "calllog/call_totals.h"
#include "files/tariff_file.h"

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
  char text[8];
  std::snprintf(text, sizeof text, "%02d", static_cast<int>(n));
  return text;
}

std::string valueText(const Tables& tables, TotalKey key, std::int64_t n) {
  switch (key) {
    case TotalKey::Quarter: return std::to_string(n / 4) + "-Q" + std::to_string(n % 4 + 1);
    case TotalKey::Month: return std::to_string(n / 12) + "-" + twoDigits(n % 12 + 1);
    case TotalKey::Week: return std::to_string(n / 100) + "-W" + twoDigits(n % 100);
    case TotalKey::Day: return dayText(static_cast<int>(n));
    case TotalKey::Box: return tables.boxes[static_cast<std::size_t>(n)].boxName.trimmed();
    case TotalKey::Group: return groupNameOf(tables.tariffs, static_cast<int>(n));
    default: return std::to_string(n);
  }
}

bool byCost(TotalKey key) { return key == TotalKey::Box || key == TotalKey::Number || key == TotalKey::Group; }

void putNumber(std::string& out, std::int64_t n) {
  char bytes[sizeof n];
  std::memcpy(bytes, &n, sizeof n);
  out.append(bytes, sizeof n);
}

// The rows' key values decoded.
TotalsRow decoded(const Tables& tables, const std::vector<TotalKey>& keys, const std::string& key,
                  const TotalSums& sums) {
  TotalsRow row{{}, sums};
  std::size_t at = 0;
  for (TotalKey k : keys) {
    KeyValue v;
    if (k == TotalKey::Number) {
      const std::size_t length = static_cast<unsigned char>(key[at]);
      v.text = key.substr(at + 1, length);
      v.number = 0;
      at += 1 + length;
    } else {
      std::memcpy(&v.number, key.data() + at, sizeof v.number);
      at += sizeof v.number;
      if (!v.empty()) v.text = valueText(tables, k, v.number);
    }
    row.keys.push_back(std::move(v));
  }
  return row;
}

// The prefix of a row's keys up to and with `level`, as one text.
std::string prefixOf(const TotalsRow& row, std::size_t level) {
  std::string out;
  for (std::size_t i = 0; i <= level; ++i) {
    putNumber(out, row.keys[i].number);
    out += row.keys[i].text;
    out += '\0';
  }
  return out;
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

bool isDateKey(TotalKey key) { return key != TotalKey::Hour && !byCost(key); }

void TotalSums::add(const TotalSums& o) {
  addToSum(calls, o.calls);
  addToSum(seconds, o.seconds);
  addToSum(cost, o.cost);
  addToSum(costCompared, o.costCompared);
}

void KeyedTotals::add(const Tables& tables, const ObservedCall& call, std::int64_t costCompared) {
  key_.clear();
  const std::optional<int> day = logDay(call.date);
  for (TotalKey k : keys_) {
    if (k == TotalKey::Number) {
      std::string_view number = call.number;
      while (!number.empty() && number.back() == ' ') number.remove_suffix(1);
      number = number.substr(0, 255);
      key_ += static_cast<char>(number.size());
      key_ += number;
    } else {
      putNumber(key_, keyNumber(tables, k, call, day));
    }
  }
  sums_[key_].add({1, call.seconds, call.cost, costCompared});
}

void KeyedTotals::merge(const KeyedTotals& other) {
  for (const auto& [key, sums] : other.sums_) sums_[key].add(sums);
}

TotalSums sumOf(const KeyedTotals& totals) {
  TotalSums all;
  for (const auto& [key, sums] : totals.sums()) all.add(sums);
  return all;
}

std::vector<TotalsRow> totalsRows(const Tables& tables, const KeyedTotals& totals, TotalsOrder order, int top) {
  std::vector<TotalsRow> rows;
  for (const auto& [key, sums] : totals.sums()) rows.push_back(decoded(tables, totals.keys(), key, sums));
  const std::vector<TotalKey>& keys = totals.keys();
  // The cost of each box, number or group within the keys before it, for dearest first.
  std::vector<std::map<std::string, std::int64_t>> prefixCost(keys.size());
  for (std::size_t level = 0; level < keys.size(); ++level)
    if (byCost(keys[level]))
      for (const TotalsRow& r : rows) addToSum(prefixCost[level][prefixOf(r, level)], r.sums.cost);
  auto keyOrder = [&](const TotalsRow& a, const TotalsRow& b) {
    for (std::size_t level = 0; level < keys.size(); ++level) {
      const KeyValue &x = a.keys[level], &y = b.keys[level];
      if (x.empty() != y.empty()) return y.empty();  // a date key's empty value last
      if (byCost(keys[level])) {
        const std::int64_t cx = prefixCost[level][prefixOf(a, level)], cy = prefixCost[level][prefixOf(b, level)];
        if (cx != cy) return cx > cy;
        if (x.text != y.text) return x.text < y.text;
      }
      if (x.number != y.number) return x.number < y.number;
    }
    return false;
  };
  auto figure = [order](const TotalsRow& r) {
    switch (order) {
      case TotalsOrder::Cost: return r.sums.cost;
      case TotalsOrder::Calls: return r.sums.calls;
      case TotalsOrder::Seconds: return r.sums.seconds;
      case TotalsOrder::ByKeys: break;
    }
    return std::int64_t{0};
  };
  std::sort(rows.begin(), rows.end(), [&](const TotalsRow& a, const TotalsRow& b) {
    if (figure(a) != figure(b)) return figure(a) > figure(b);
    return keyOrder(a, b);
  });
  if (top > 0 && rows.size() > static_cast<std::size_t>(top)) rows.resize(static_cast<std::size_t>(top));
  return rows;
}

}  // namespace kuplo

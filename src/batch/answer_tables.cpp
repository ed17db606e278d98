// Writing the totals and the list of calls.
#include "batch/answer_tables.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "batch/export_tables.h"
#include "platform/cp437.h"
#include "platform/ordered_jobs.h"
#include "platform/translation.h"

namespace kuplo {
namespace {

constexpr std::size_t kPiece = std::size_t{1} << 16;  // the table is written in pieces of about this size

// A sort text other than the three named ones, an empty one included, gives the order by keys.
TotalsOrder orderOf(const std::string& sort) {
  if (sort == "cost") return TotalsOrder::Cost;
  if (sort == "calls") return TotalsOrder::Calls;
  if (sort == "seconds") return TotalsOrder::Seconds;
  return TotalsOrder::ByKeys;
}

// value / 10^places with `places` decimals, written at the end of `text`:
// marksText's form, without a format string.
std::string_view fixedDigits(std::array<char, 32>& text, std::int64_t value, int places) {
  // The digits go in from the back, since their count is known only at the end. An int64 takes at
  // most 19 digits, so with a point and a sign it fits the 32 places easily at the few decimals
  // used here.
  const bool negative = value < 0;
  // The negation is done in unsigned arithmetic because the smallest int64 has no positive
  // counterpart.
  std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  char* const end = text.data() + text.size();
  char* at = end;
  // At least places + 1 digits are written, so a small value keeps its zeros: 5 with 3 places
  // gives 0.005, -12340 gives -12.340, and 0 with no places gives 0.
  for (int i = 0; i < places || magnitude > 0 || i <= places; ++i) {
    if (i == places && places > 0) *--at = '.';
    *--at = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  }
  if (negative) *--at = '-';
  // The view points into the caller's array, not necessarily at its start, and is good only as
  // long as that array lives and is unchanged.
  return {at, static_cast<std::size_t>(end - at)};
}

std::string fixedText(std::int64_t value, int places) {
  std::array<char, 32> text;
  return std::string(fixedDigits(text, value, places));
}

// Text gathered in a block of its own and appended to `out` a block at a
// time: a table's many short fields cost one copy each, no growth of `out`.
class TextBuffer {
 public:
  explicit TextBuffer(std::string& out) : out_(out) {}
  // What was added last reaches the string only here or at a flush, so the string must outlive the
  // buffer and must not be read before the buffer is gone.
  ~TextBuffer() { flush(); }
  // A copy would hold the same unflushed text and append it a second time.
  TextBuffer(const TextBuffer&) = delete;
  TextBuffer& operator=(const TextBuffer&) = delete;
  void add(std::string_view text) {
    // size_ never exceeds kRoom, so the subtraction cannot wrap. A text that does not fit sends
    // the block out first, which keeps the order; one longer than the whole block then goes
    // straight to the string.
    if (text.size() > kRoom - size_) {
      flush();
      if (text.size() > kRoom) {
        out_ += text;
        return;
      }
    }
    std::memcpy(block_.data() + size_, text.data(), text.size());
    size_ += text.size();
  }
  // Room for `n` bytes (at most kRoom), taken with used().
  char* room(std::size_t n) {
    // The pointer is good until the next add, room or flush. The caller may write up to n bytes
    // there and then reports with used() how many it really wrote.
    if (n > kRoom - size_) flush();
    return block_.data() + size_;
  }
  void used(std::size_t n) { size_ += n; }
  void flush() {
    out_.append(block_.data(), size_);
    size_ = 0;
  }

 private:
  static constexpr std::size_t kRoom = 4096;
  std::string& out_;
  std::array<char, kRoom> block_;
  std::size_t size_ = 0;
};

// fixedText's text appended to `out`.
void appendFixed(TextBuffer& out, std::int64_t value, int places) {
  std::array<char, 32> text;
  const std::string_view digits = fixedDigits(text, value, places);
  // Room is asked for the whole 32-byte array but only the digits are taken, so the block may be
  // flushed a little before it is full.
  std::memcpy(out.room(text.size()), digits.data(), digits.size());
  out.used(digits.size());
}

// decimalText's text appended to `out`, the usual figures without a string of their own.
void appendDecimal(TextBuffer& out, __int128 numerator, __int128 denominator, int places) {
  // The bounds and the rounding must stay the same as in decimalText, or the CSV and JSON tables
  // would differ from the text table in the last decimal.
  constexpr __int128 kSmall = std::int64_t{1} << 40;
  if (denominator > 0 && numerator >= 0 && numerator < kSmall && denominator < kSmall && places <= 3) {
    std::int64_t scale = 1;
    for (int i = 0; i < places; ++i) scale *= 10;
    const auto n = static_cast<std::int64_t>(numerator), d = static_cast<std::int64_t>(denominator);
    appendFixed(out, (n * scale * 2 + d) / (d * 2), places);
    return;
  }
  // Zero or negative denominators, negative numerators and large figures take the general way.
  out.add(decimalText(numerator, denominator, places));
}

// The figures after a row's keys, each after its column's `names`, as figures() gives them.
void appendFigures(TextBuffer& out, const std::string* names, const TotalSums& s, const TotalSums& all, bool compared) {
  // names holds one entry per figure, six without a comparison and eight with it. The order must
  // match figureColumns and figures, as nothing here checks a name against its value.
  out.add(names[0]);
  appendFixed(out, s.calls, 0);
  out.add(names[1]);
  appendFixed(out, s.seconds, 0);
  out.add(names[2]);
  // Costs are whole thousandths of a mark, so 12340 is written as 12.340.
  appendFixed(out, s.cost, 3);
  std::size_t c = 3;
  if (compared) {
    out.add(names[c++]);
    appendFixed(out, s.costCompared, 3);
    out.add(names[c++]);
    appendFixed(out, s.costCompared - s.cost, 3);
  }
  out.add(names[c++]);
  appendDecimal(out, s.seconds, s.calls, 1);
  out.add(names[c++]);
  // Thousandths per second become marks per minute: a cost of 12340 over 120 seconds is 740400 /
  // 120000, written 6.170. The factors are widened before multiplying so that large sums don't
  // overflow 64 bits.
  appendDecimal(out, static_cast<__int128>(s.cost) * 60, static_cast<__int128>(s.seconds) * 1000, 3);
  out.add(names[c]);
  // The share is of the whole answer's cost; if that is zero, the division gives 0.00.
  appendDecimal(out, static_cast<__int128>(s.cost) * 100, all.cost, 2);
}

// The figures after a row's keys, as the table writes them.
std::vector<std::string> figures(const TotalSums& s, const TotalSums& all, bool compared) {
  std::vector<std::string> out;
  out.reserve(8);
  out.insert(out.end(), {std::to_string(s.calls), std::to_string(s.seconds), fixedText(s.cost, 3)});
  if (compared) {
    out.push_back(fixedText(s.costCompared, 3));
    out.push_back(fixedText(s.costCompared - s.cost, 3));
  }
  out.push_back(decimalText(s.seconds, s.calls, 1));
  out.push_back(decimalText(static_cast<__int128>(s.cost) * 60, static_cast<__int128>(s.seconds) * 1000, 3));
  out.push_back(decimalText(static_cast<__int128>(s.cost) * 100, all.cost, 2));
  return out;
}

// These names stand in the order in which figures and appendFigures give the values; a new figure
// has to be added to all three.
std::vector<std::string> figureColumns(bool compared) {
  std::vector<std::string> c{"calls", "seconds", "cost"};
  if (compared) c.insert(c.end(), {"cost_compared", "difference"});
  c.insert(c.end(), {"average_seconds", "cost_per_minute", "share_percent"});
  return c;
}

// Years, weekdays and hours are numbers in JSON; the other keys texts.
bool numericKey(TotalKey key) { return key == TotalKey::Year || key == TotalKey::Weekday || key == TotalKey::Hour; }

// A text table: columns padded to their widest cell, figures to the right.
struct TextTable {
  // Each column needs a head and an entry in right, and no row may have more cells than there are
  // heads, because the widths are indexed by the row's own columns.
  std::vector<std::string> heads;
  std::vector<bool> right;
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> total;

  std::string text() const {
    std::vector<std::size_t> width(heads.size(), 0);
    auto measure = [&](const std::vector<std::string>& row) {
      for (std::size_t c = 0; c < row.size(); ++c) width[c] = std::max(width[c], row[c].size());
    };
    measure(heads);
    for (const auto& r : rows) measure(r);
    measure(total);
    auto line = [&](const std::vector<std::string>& row) {
      std::string out;
      for (std::size_t c = 0; c < row.size(); ++c) {
        const std::string pad(width[c] - row[c].size(), ' ');
        // A left-aligned last cell gets no padding, and the blanks an empty last cell leaves
        // behind are taken off afterwards, so no line ends in spaces.
        out += (c ? "  " : "") + (right[c] ? pad + row[c] : row[c] + (c + 1 < row.size() ? pad : ""));
      }
      while (!out.empty() && out.back() == ' ') out.pop_back();
      return out + "\n";
    };
    // The rule is as long as a full line: widths 5, 3 and 4 add up to 18 with two blanks after
    // each, less the last two makes 16.
    std::size_t all = 0;
    for (std::size_t w : width) all += w + 2;
    const std::string rule = std::string(all > 2 ? all - 2 : 0, '-') + "\n";
    std::string out = line(heads) + rule;
    for (const auto& r : rows) out += line(r);
    return out + rule + line(total);
  }
};

std::string keyHeading(TotalKey key) {
  switch (key) {
    case TotalKey::Year: return L_("vuosi");
    case TotalKey::Quarter: return L_("neljännes");
    case TotalKey::Month: return L_("kuukausi");
    case TotalKey::Week: return L_("viikko");
    case TotalKey::Day: return L_("päivä");
    case TotalKey::Weekday: return L_("viikonpäivä");
    case TotalKey::Hour: return L_("tunti");
    case TotalKey::Box: return L_("boxi");
    case TotalKey::Number: return L_("numero");
    case TotalKey::Group: return L_("tariffiryhmä");
  }
  // Reached only by a value outside the enumeration; the switch has no default, so a compiler can
  // warn when a new key lacks its heading.
  return {};
}

// H:MM:SS of seconds, the hours as many as there are.
std::string durationText(std::int64_t seconds) {
  char text[40];
  // 3661 seconds give 1:01:01 and 360000 give 100:00:00, as the hours are not folded into days.
  std::snprintf(text, sizeof text, "%lld:%02d:%02d", static_cast<long long>(seconds / 3600),
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return text;
}

// The selection gets a line only when there is one; an empty line always parts the heading from
// the table.
std::string headingLines(const std::string& title, const std::string& selection) {
  return title + "\n" + (selection.empty() ? "" : selection + "\n") + "\n";
}

}  // namespace

// Gives numerator / denominator rounded to `places` decimals, halves away from zero; a zero
// denominator gives zero, so averages over no calls need no check by the caller. Doubling both
// sides and adding the denominator does the rounding in whole numbers: 1/4 to one place is (1 * 10
// * 2 + 4) / 8 = 3, written 0.3.
std::string decimalText(__int128 numerator, __int128 denominator, int places) {
  // The usual figures fit in 64 bits with room for the scale: that division is the cheaper.
  constexpr __int128 kSmall = std::int64_t{1} << 40;
  // Below 2^40 and with a scale of at most 1000, the doubled product stays near 2^51, far inside
  // an int64. Raising either limit needs this sum done again.
  if (denominator > 0 && numerator >= 0 && numerator < kSmall && denominator < kSmall && places <= 3) {
    std::int64_t scale = 1;
    for (int i = 0; i < places; ++i) scale *= 10;
    const auto n = static_cast<std::int64_t>(numerator), d = static_cast<std::int64_t>(denominator);
    return fixedText((n * scale * 2 + d) / (d * 2), places);
  }
  __int128 scale = 1;
  for (int i = 0; i < places; ++i) scale *= 10;
  __int128 q = 0;
  if (denominator != 0) {
    const bool negative = (numerator < 0) != (denominator < 0);
    // The division is done on magnitudes and the sign put back after it, so that -1/4 rounds to
    // -0.3 just as 1/4 rounds to 0.3.
    const __int128 n = numerator < 0 ? -numerator : numerator, d = denominator < 0 ? -denominator : denominator;
    q = (n * scale * 2 + d) / (d * 2);
    if (negative) q = -q;
  }
  // The sign is taken from the rounded value, so a small negative figure that rounds to zero is
  // written without a minus.
  const bool negative = q < 0;
  const __int128 magnitude = negative ? -q : q;
  // The digits from the last, the point after `places` of them.
  std::string digits;
  __int128 rest = magnitude;
  for (int i = 0; i < places || rest > 0 || i <= places; ++i) {
    if (i == places && places > 0) digits += '.';
    digits += static_cast<char>('0' + static_cast<int>(rest % 10));
    rest /= 10;
  }
  if (negative) digits += '-';
  return {digits.rbegin(), digits.rend()};
}

// The answer keeps pointers to tables and totals, which must outlive it. `top` limits only the
// order; the sum is taken over all the totals, so the total row and the shares also count rows
// that were cut off.
TotalsAnswer totalsAnswer(const Tables& tables, const KeyedTotals& totals, const std::string& sort, int top,
                          bool compared) {
  return {&tables, &totals, totalsOrder(tables, totals, orderOf(sort), top), sumOf(totals), compared};
}

std::vector<std::string> totalsColumns(const std::vector<TotalKey>& keys, bool compared) {
  std::vector<std::string> columns;
  // Nine more than the keys: at most eight figures and the closing kind column, which tells a row
  // from the total.
  columns.reserve(keys.size() + 9);
  for (TotalKey k : keys) columns.emplace_back(keyName(k));
  for (const std::string& c : figureColumns(compared)) columns.push_back(c);
  columns.emplace_back("kind");
  return columns;
}

namespace {

// The totals table's rows in text, each key value's field worked out once
// for its many rows: by the value's number, a dialled number's by its text,
// the last one at hand.
class TotalsRowsText {
 public:
  // keys, answer and names are kept as references and must outlive the object. names has an entry
  // for each key, then each figure, then kind, already with its separator. The caches fill as rows
  // are written, so one object must not be used by two threads at once.
  TotalsRowsText(const std::vector<TotalKey>& keys, const TotalsAnswer& answer, bool json,
                 const std::vector<std::string>& names)
      : keys_(keys),
        answer_(answer),
        json_(json),
        names_(names),
        byNumber_(keys.size()),
        lastNumber_(keys.size(), -1),
        lastField_(keys.size(), nullptr),
        rowEnd_(json ? names.back() + "\"row\"}" : names.back() + "row\r\n") {}

  // Rows [from, to) of the answer's order, each after its separator.
  void append(std::string& text, std::size_t from, std::size_t to) {
    // Being local, the buffer is flushed on return, so text then holds the whole chunk.
    TextBuffer out(text);
    for (std::size_t n = from; n < to; ++n) {
      // n counts from the start of the whole answer, so a chunk that begins at row 512 starts with
      // a separator and the chunks can be joined as they are.
      if (json_ && n > 0) out.add(kJsonBetween);
      encodedValues(values_, *answer_.totals, answer_.order[n]);
      for (std::size_t k = 0; k < keys_.size(); ++k) {
        out.add(names_[k]);
        // A negative number marks a key without a value: null in JSON, an empty field in CSV.
        if (values_[k].number < 0)
          out.add(json_ ? "null" : "");
        else
          out.add(field(k, values_[k]));
      }
      appendFigures(out, names_.data() + keys_.size(), answer_.totals->sums(answer_.order[n]), answer_.all,
                    answer_.compared);
      out.add(rowEnd_);
    }
  }

 private:
  // Key texts are in CP437 and the table is in UTF-8, so they are converted before quoting;
  // numeric keys are plain digits and go out unquoted.
  std::string fieldOf(TotalKey key, const std::string& text) const {
    if (numericKey(key)) return text;
    return json_ ? jsonString(cp437ToUtf8(text)) : csvField(textCell(cp437ToUtf8(text)));
  }

  const std::string& field(std::size_t k, const EncodedValue& v) {
    // Dialled numbers are looked up by their text. The map keeps a view, not a copy, so the
    // characters behind v.text must last as long as this object.
    if (keys_[k] == TotalKey::Number) {
      auto [at, made] = byText_.try_emplace(v.text);
      if (made) at->second = fieldOf(keys_[k], std::string(v.text));
      return at->second;
    }
    // Neighbouring rows often share a key value, and then even the map lookup is saved.
    if (lastField_[k] && lastNumber_[k] == v.number) return *lastField_[k];
    auto [at, made] = byNumber_[k].try_emplace(v.number);
    if (made) at->second = fieldOf(keys_[k], keyValueText(*answer_.tables, keys_[k], v.number));
    lastNumber_[k] = v.number;
    // An unordered_map's elements stay where they are when it grows, so this pointer and the
    // returned references remain good.
    lastField_[k] = &at->second;
    return at->second;
  }

  const std::vector<TotalKey>& keys_;
  const TotalsAnswer& answer_;
  const bool json_;
  const std::vector<std::string>& names_;
  // One map per key, since the same number means different things under different keys.
  std::vector<std::unordered_map<std::int64_t, std::string>> byNumber_;
  std::unordered_map<std::string_view, std::string> byText_;
  std::vector<std::int64_t> lastNumber_;
  std::vector<const std::string*> lastField_;
  const std::string rowEnd_;
  std::vector<EncodedValue> values_;
};

constexpr std::size_t kChunkRows = 512;  // the rows a thread writes at a time
// Beyond eight, a thread held back on a shared machine holds up the chunks
// after its own for no gain: 90k rows need no more.
constexpr int kMostWriters = 8;

}  // namespace

// Writes the column names or the JSON start, then the rows in the answer's order, then the total
// row. `write` is called only on the calling thread, with pieces that make up the table when put
// end to end, whatever the number of threads.
void writeTotalsTable(const std::vector<TotalKey>& keys, const TotalsAnswer& answer, bool json,
                      const std::function<void(std::string_view)>& write, int threads) {
  const std::vector<std::string> columns = totalsColumns(keys, answer.compared);
  std::vector<std::string> names;  // each column with what stands before it
  for (std::size_t c = 0; c < columns.size(); ++c)
    names.push_back(json ? (c ? "," : "\n{") + jsonString(columns[c]) + ":" : std::string(c ? "," : ""));
  std::string out(json ? kJsonStart : std::string_view{});
  if (!json) appendCsvRecord(out, columns);
  // The division rounds up: 1000 rows make 2 chunks, 512 make 1 and no rows make 0. With fewer
  // than two chunks no threads are started.
  const std::size_t rows = answer.size(), chunks = (rows + kChunkRows - 1) / kChunkRows;
  // Many rows are written on threads, a chunk each at a time, and handed on in order.
  threads = chunks > 1 ? std::clamp(threads, 1, std::min(kMostWriters, static_cast<int>(chunks))) : 1;
  if (threads > 1) {
    // The start must go out before any rows; `out` is then free to collect the total row.
    write(out);
    out.clear();
    std::vector<TotalsRowsText> writers;
    // One writer for each thread and one for the caller, so no cache is shared. All are made
    // before the jobs start, because growing the vector moves them.
    for (int t = 0; t <= threads; ++t) writers.emplace_back(keys, answer, json, names);
    std::vector<std::string> texts(chunks);
    // Each job writes only its own element of texts, which never changes size. jobs is declared
    // after writers and texts and so is destroyed before them.
    OrderedJobs jobs(threads, static_cast<int>(chunks), 2 * threads, [&](int k, int worker) {
      const auto c = static_cast<std::size_t>(k);
      // Writer 0 belongs to the calling thread, which may run a job itself; worker 0 uses writer
      // 1, and so on.
      TotalsRowsText& writer = writers[worker == OrderedJobs::kCaller ? 0 : static_cast<std::size_t>(worker) + 1];
      writer.append(texts[c], c * kChunkRows, std::min(rows, (c + 1) * kChunkRows));
    });
    for (std::string& text : texts) {
      while (!jobs.collect(10)) {
      }
      write(text);
      // Swapping with an empty string gives the chunk's memory back at once, where clear would
      // keep it until the end.
      std::string().swap(text);
    }
  } else {
    TotalsRowsText writer(keys, answer, json, names);
    out.reserve(kPiece + 4096);
    for (std::size_t from = 0; from < rows; from += kChunkRows) {
      writer.append(out, from, std::min(rows, from + kChunkRows));
      // Less than a full piece stays in `out` and goes out with later rows or with the total.
      if (out.size() < kPiece) continue;
      write(out);
      out.clear();
    }
  }
  {
    // The block ends the buffer's life before the last write, which would otherwise miss the text
    // still held in it.
    TextBuffer total(out);
    // With no rows the total is the first record and has no separator before it.
    if (json && rows > 0) total.add(kJsonBetween);
    for (std::size_t k = 0; k < keys.size(); ++k) {
      total.add(names[k]);
      total.add(json ? "null" : "");
    }
    // The total is measured against itself, so its share is 100.00, or 0.00 when the cost is zero.
    appendFigures(total, names.data() + keys.size(), answer.all, answer.all, answer.compared);
    total.add(names.back());
    total.add(json ? "\"total\"}" : "total\r\n");
    if (json) total.add(kJsonEnd);
  }
  write(out);
}

std::string totalsText(const std::vector<TotalKey>& keys, const TotalsAnswer& answer, const std::string& selection) {
  TextTable t;
  std::string named;
  for (TotalKey k : keys) {
    named += (named.empty() ? "" : ", ") + keyHeading(k);
    t.heads.push_back(keyHeading(k));
    t.right.push_back(numericKey(k));
  }
  std::vector<std::string> heads{L_("puhelut"), L_("sekunnit"), L_("hinta mk")};
  if (answer.compared) heads.insert(heads.end(), {L_("vertailu mk"), L_("erotus mk")});
  heads.insert(heads.end(), {L_("keskim. s"), L_("mk/min"), L_("osuus %")});
  for (std::string& h : heads) {
    t.heads.push_back(std::move(h));
    t.right.push_back(true);
  }
  // The one row object is filled anew on each round.
  TotalsRow r;
  for (std::size_t n = 0; n < answer.size(); ++n) {
    answer.row(r, n);
    std::vector<std::string> row;
    for (const KeyValue& v : r.keys) row.push_back(v.text);
    for (std::string& f : figures(r.sums, answer.all, answer.compared)) row.push_back(std::move(f));
    t.rows.push_back(std::move(row));
  }
  t.total.assign(keys.size(), "");
  // The label takes the first key's cell, so there must be at least one key.
  t.total[0] = L_("Yhteensä");
  for (std::string& f : figures(answer.all, answer.all, answer.compared)) t.total.push_back(std::move(f));
  return headingLines(fill(L_("KUPLO: yhteenveto, avaimet %s"), {named}), selection) + t.text();
}

void sortCalls(std::vector<CallRow>& calls, const std::string& sort, int top) {
  auto startOf = [](const CallRow& c) {
    const auto day = logDay(c.date);
    return std::pair{day ? *day : 99999999, c.start};  // a call without a valid date after the dated ones
  };
  // Any other sort text orders by start, earliest first, while cost and seconds put the largest
  // first. The sorts are stable, so equal calls keep the order they came in.
  if (sort == "cost")
    std::stable_sort(calls.begin(), calls.end(), [](const CallRow& a, const CallRow& b) { return a.cost > b.cost; });
  else if (sort == "seconds")
    std::stable_sort(calls.begin(), calls.end(),
                     [](const CallRow& a, const CallRow& b) { return a.seconds > b.seconds; });
  else
    std::stable_sort(calls.begin(), calls.end(),
                     [&](const CallRow& a, const CallRow& b) { return startOf(a) < startOf(b); });
  // The cut comes after the sorting, so it keeps the first calls of the chosen order; zero or a
  // negative `top` keeps them all.
  if (top > 0 && calls.size() > static_cast<std::size_t>(top)) calls.resize(static_cast<std::size_t>(top));
}

// The total comes from the caller and is not added up from `calls`, so it can cover more calls
// than are listed. Each call's box must be a valid index into tables.boxes.
std::string callsText(const Tables& tables, const std::vector<CallRow>& calls, const TotalSums& all,
                      const std::string& selection) {
  TextTable t{{L_("päivä"), L_("alku"), L_("loppu"), L_("kesto"), L_("boxi"), L_("numero"), L_("hinta mk")},
              {false, false, false, true, false, false, true},
              {},
              {}};
  for (const CallRow& c : calls)
    t.rows.push_back({isoDate(c.date), clockText(c.start), clockText(c.end), durationText(c.seconds),
                      tables.boxes[static_cast<std::size_t>(c.box)].boxName.trimmed(), c.number, marksText(c.cost)});
  // Seven cells to match the seven heads: the count of calls stands under the box and the empty
  // ones hold the columns without a sum.
  t.total = {
      L_("Yhteensä"),     "", "", durationText(all.seconds), fill(L_("%s puhelua"), {std::to_string(all.calls)}), "",
      marksText(all.cost)};
  return headingLines(L_("KUPLO: puhelut"), selection) + t.text();
}

}  // namespace kuplo

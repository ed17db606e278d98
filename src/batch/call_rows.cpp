// Writing a call's row field by field.
#include "batch/call_rows.h"

#include <array>
#include <charconv>
#include <cstring>

#include "batch/export_tables.h"
#include "batch/log_dates.h"
#include "batch/table_output.h"
#include "files/tariff_file.h"
#include "platform/ascii_text.h"
#include "platform/cp437.h"

namespace kuplo {
namespace {

// Writes at a cursor into room made beforehand.
struct Cursor {
  char* at;
  void put(char c) { *at++ = c; }
  void put(std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    at += text.size();
  }
  template <typename Integer>
  void decimal(Integer value) {
    at = std::to_chars(at, at + 24, value).ptr;
  }
  void twoDigits(std::int64_t value) {
    put(static_cast<char>('0' + value / 10));
    put(static_cast<char>('0' + value % 10));
  }
  // clockText's.
  void clock(std::int64_t seconds) {
    if (seconds < 0 || seconds >= 86400) return decimal(seconds);
    twoDigits(seconds / 3600);
    put(':');
    twoDigits(seconds / 60 % 60);
    put(':');
    twoDigits(seconds % 60);
  }
  // marksText's.
  void marks(std::int64_t thousandths) {
    const std::uint64_t magnitude = thousandths < 0 ? 0 - static_cast<std::uint64_t>(thousandths) : thousandths;
    if (thousandths < 0) put('-');
    decimal(magnitude / 1000);
    put('.');
    const std::uint64_t part = magnitude % 1000;
    put(static_cast<char>('0' + part / 100));
    twoDigits(static_cast<std::int64_t>(part % 100));
  }
};

// The room the fixed fields take at the most: three figures of 20 digits and
// a sign, two clock texts of as many, the date, the day type, the JSON keys.
constexpr std::size_t kFixedRoom = 5 * 24 + 16 + 8 + 128;

// A text field's bytes as they stand: printable ASCII without the bytes
// that its format quotes or escapes.
bool plainText(std::string_view text, bool json) {
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b > 0x7F || c == '"' || (json ? c == '\\' : c == ',')) return false;
  }
  return true;
}

std::string fieldText(const std::string& utf8, bool json) { return json ? jsonString(utf8) : csvField(textCell(utf8)); }

// The JSON keys with what stands before each: the object's brace before the first.
const std::array<std::string, 9>& jsonKeys() {
  static const std::array<std::string, 9> keys = [] {
    std::array<std::string, 9> k;
    for (std::size_t c = 0; c < k.size(); ++c) k[c] = (c ? "," : "\n{") + jsonString(callColumns()[c]) + ":";
    return k;
  }();
  return keys;
}

}  // namespace

CallRows::CallRows(const Tables& tables, bool json) : json_(json) {
  for (const BoxRecord& box : tables.boxes)
    boxes_.push_back({fieldText(cp437ToUtf8(box.boxName.trimmed()), json_),
                      fieldText(cp437ToUtf8(groupNameOf(tables.tariffs, box.firstTariff)), json_)});
}

namespace {

// A row's fields, each with what stands before it (a comma, or its JSON key)
// and, in JSON, a text's quotes.
struct RowFields {
  Cursor& c;
  bool json;
  void field(std::size_t column) {
    if (json)
      c.put(jsonKeys()[column]);
    else if (column > 0)
      c.put(',');
  }
  void quote() {
    if (json) c.put('"');
  }
  void text(std::string_view bytes) {
    quote();
    c.put(bytes);
    quote();
  }
  void clock(std::int64_t seconds) {
    quote();
    c.clock(seconds);
    quote();
  }
  // YYYY-MM-DD from the log's YY-MM-DD and the month's year; empty (null) when the date is none.
  void date(std::string_view logDate, const std::optional<CalendarMonth>& month) {
    if (month && isCalendarDate(logDate)) {
      quote();
      c.decimal(month->year);
      c.put(logDate.substr(2));
      quote();
    } else if (json) {
      c.put("null");
    }
  }
};

}  // namespace

void CallRows::append(std::string& out, const ObservedCall& call, const std::optional<CalendarMonth>& month,
                      int dayType) const {
  const std::string_view number = trailingBlanksCut(call.number);
  std::string quoted;  // the number as its field, when it is not its bytes as they stand
  if (!plainText(number, json_)) quoted = fieldText(cp437ToUtf8(number), json_);
  const BoxTexts& box = boxes_[static_cast<std::size_t>(call.box)];
  const std::size_t before = out.size();
  out.resize(before + kFixedRoom + box.name.size() + box.group.size() + number.size() + quoted.size());
  Cursor c{out.data() + before};
  RowFields row{c, json_};
  if (json_) c.put(kJsonBetween);
  row.field(0);
  row.date(call.date, month);
  row.field(1);
  row.clock(call.start);
  row.field(2);
  row.clock(call.end);
  row.field(3);
  c.decimal(call.seconds);
  row.field(4);
  c.put(box.name);
  row.field(5);
  if (quoted.empty())
    row.text(number);
  else
    c.put(quoted);
  row.field(6);
  c.put(box.group);
  row.field(7);
  c.decimal(dayType);
  row.field(8);
  c.marks(call.cost);
  c.put(json_ ? "}" : "\r\n");
  out.resize(static_cast<std::size_t>(c.at - out.data()));
}

}  // namespace kuplo

// CSV and JSON of a table.
#include "batch/table_output.h"

#include <cstdio>

#include "platform/cp437.h"

namespace kuplo {
namespace {

// A control byte out of a data file shows as its glyph, as in the reports:
// the table may well be read at a terminal, which would obey it.
std::string withoutControlBytes(const std::string& utf8) {
  std::string out;
  for (char c : utf8) {
    // Bytes of a multi-byte UTF-8 character are 0x80 or above and pass unchanged. Without the cast
    // they would be negative where char is signed, and count as below 0x20.
    const auto b = static_cast<unsigned char>(c);
    out += b < 0x20 ? encodeUtf8(cp437ToUnicode(b)) : std::string(1, c);
  }
  return out;
}

}  // namespace

std::string csvField(const TableCell& cell) {
  std::string value = withoutControlBytes(cell.value);
  // Line ends have already become glyphs here, so only a comma or a quote can call for quoting.
  if (value.find_first_of(",\"") == std::string::npos) return value;
  std::string quoted = "\"";
  // A quote inside the field is doubled: a"b becomes "a""b".
  for (char c : value) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string jsonString(const std::string& utf8) {
  std::string out = "\"";
  for (char c : utf8) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (b < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", b);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

namespace {

std::string jsonValue(const TableCell& cell) {
  switch (cell.kind) {
    case TableCell::Kind::Text: return jsonString(cell.value);
    // Written bare, so the value must already be a valid JSON number.
    case TableCell::Kind::Number: return cell.value;
    case TableCell::Kind::Empty: break;
  }
  return "null";
}

}  // namespace

TableCell textCell(std::string utf8) { return {TableCell::Kind::Text, std::move(utf8)}; }
TableCell numberCell(std::string digits) { return {TableCell::Kind::Number, std::move(digits)}; }
TableCell numberCell(long long value) { return numberCell(std::to_string(value)); }

void appendCsvRecord(std::string& out, const std::vector<std::string>& columns) {
  // Column names pass as text cells, so a comma in a name is quoted just as in a row.
  for (std::size_t c = 0; c < columns.size(); ++c) out += (c ? "," : "") + csvField(textCell(columns[c]));
  out += "\r\n";
}

void appendCsvRecord(std::string& out, const std::vector<TableCell>& row) {
  for (std::size_t c = 0; c < row.size(); ++c) out += (c ? "," : "") + csvField(row[c]);
  out += "\r\n";
}

void appendJsonObject(std::string& out, const std::vector<std::string>& columns, const std::vector<TableCell>& row) {
  // The line break comes first, so a separator written before the object ends the previous
  // object's line.
  out += "\n{";
  // Stops at the shorter of the two: surplus cells are dropped, and columns without a cell are
  // left out of the object.
  for (std::size_t c = 0; c < columns.size() && c < row.size(); ++c)
    out += (c ? "," : "") + jsonString(columns[c]) + ":" + jsonValue(row[c]);
  out += "}";
}

std::string csvText(const Table& table) {
  std::string out;
  appendCsvRecord(out, table.columns);
  for (const auto& row : table.rows) appendCsvRecord(out, row);
  return out;
}

std::string jsonText(const Table& table) {
  std::string out(kJsonStart);
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    // No separator before the first row; a table without rows still gives a complete, empty array.
    if (r) out += kJsonBetween;
    appendJsonObject(out, table.columns, table.rows[r]);
  }
  return out += kJsonEnd;
}

}  // namespace kuplo

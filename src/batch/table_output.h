// A table of named columns written as CSV (RFC 4180: comma, CR LF, fields
// quoted where needed) or as a JSON array of objects. Texts are UTF-8; in
// CSV a control byte within a text is its CP437 glyph, in JSON escaped.
#pragma once

#include <string>
#include <vector>

namespace kuplo {

struct TableCell {
  enum class Kind { Text, Number, Empty };
  Kind kind = Kind::Empty;
  std::string value;  // a number as it is to be written: "7.852"
};

struct Table {
  std::vector<std::string> columns;
  std::vector<std::vector<TableCell>> rows;
};

TableCell textCell(std::string utf8);
TableCell numberCell(std::string digits);
TableCell numberCell(long long value);

std::string csvText(const Table& table);
// One object a line, an empty cell as null.
std::string jsonText(const Table& table);

// The pieces of those texts, for a table written as its rows come: a CSV
// field, the CSV header, a CSV record, a JSON string, and one JSON object
// (no separator before it).
std::string csvField(const TableCell& cell);
std::string jsonString(const std::string& utf8);
void appendCsvRecord(std::string& out, const std::vector<std::string>& columns);
void appendCsvRecord(std::string& out, const std::vector<TableCell>& row);
void appendJsonObject(std::string& out, const std::vector<std::string>& columns, const std::vector<TableCell>& row);
// What jsonText writes before the first row, between two rows and after the last.
inline constexpr std::string_view kJsonStart = "[", kJsonBetween = ",", kJsonEnd = "\n]\n";

}  // namespace kuplo

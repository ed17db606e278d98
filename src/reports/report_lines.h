// The 64-character lines of the printed report tables and their fields.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kuplo {

// The widths of a table's figures. The printer gets these; a report for a
// script widens a column to its widest figure instead of cutting it.
struct FigureWidths {
  std::size_t count = 4;
  std::size_t hours = 2;
  std::size_t amount = 8;
  // The widths grown to hold the figures of one line whole.
  void fit(std::int64_t count, std::int64_t seconds, std::int64_t cost);
  // How much wider than the printer's the table's lines are.
  std::size_t extra() const;
};

// Right-aligned in four characters (or `width`); only the last four digits of a larger count.
std::string printedCount(std::int64_t count, std::size_t width = 4);
// Marks with two decimals in the shortest form (".50", "0.00", "4140495.39").
// A cost that is not whole hundredths is first rounded to them, halves up, as on the screen.
std::string wholeAmount(std::int64_t thousandths);
// That right-aligned in eight characters (or `width`); only the last eight of a longer text.
std::string printedAmount(std::int64_t thousandths, std::size_t width = 8);
// `text` cut or padded with blanks to `width` characters: a translated text
// keeps the cells its place has.
std::string textField(std::string_view text, std::size_t width);
// The label, cut or padded to 20 characters.
inline std::string labelField(std::string_view label) { return textField(label, 20); }

// Label, count, " kpl    ", duration, amount, " mk".
std::string reportLine(std::string_view label, std::int64_t count, std::int64_t seconds, std::int64_t cost,
                       const FigureWidths& widths = {});
// The same with the count and " kpl" left blank.
std::string dayLine(std::string_view label, std::int64_t seconds, std::int64_t cost, const FigureWidths& widths = {});
// A table's column heading moved along with its widened columns.
std::string widenedHeader(std::string_view header, const FigureWidths& widths);

}  // namespace kuplo

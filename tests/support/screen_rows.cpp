// Expected screens as text: parsing, comparing, dumping; rows of shown screens.
#include "support/screen_rows.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "platform/cp437.h"

namespace kuplo::test {
namespace {

// Reads expected screens from text, brings shown screens into the same shape of characters and
// attributes by row, and compares the two cell by cell. parseScreen splits the text, gathers ids
// and decodes each row; rowsAre and matchesFixture then place a block by its top and left and hand
// it to screenMatches, which writes differing rows back in the same format. Screen rows and
// columns count from 1 while the vectors count from 0, hence the subtractions of top, left or 1.
// An attribute of -1 accepts any attribute when wanted and means "outside a run" when written.
std::u32string decodeUtf8(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many bytes follow and how many of its own bits count: 0xC3 is below
    // 0xE0, so one follows and the mask 0x1F leaves 3; with 0xA9 next, 3 << 6 | 0x29 gives U+00E9.
    const int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
    char32_t ch = extra == 0 ? b : b & (0x3F >> extra);
    // The size check keeps a sequence cut off at the end of the text from reading past it.
    for (int k = 1; k <= extra && i + k < s.size(); ++k) ch = ch << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out += ch;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::string utf8Of(std::u32string_view s) {
  std::string out;
  for (char32_t c : s) out += encodeUtf8(c);
  return out;
}

std::string hexByte(unsigned value) {
  // Room for two digits and the NUL; the mask below keeps the value to two digits.
  char text[3];
  std::snprintf(text, sizeof text, "%02x", value & 0xFF);
  return text;
}

std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    // A last line without a newline makes find return npos, which min turns into the rest of the
    // text.
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    // Without this a row from a CR LF file would not end in "|".
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    // After an unterminated last line end + 1 lies past the text, and remove_prefix must not go
    // beyond it. A final newline adds no empty line.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

// "N: hh"
bool idLine(std::string_view line, int& id, unsigned& attr) {
  std::size_t i = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  const std::size_t digits = i;
  while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
  if (i == digits || i >= line.size() || line[i] != ':') return false;
  const std::string rest(line.substr(i + 1));
  std::size_t used = 0;
  try {
    // Blanks before the number are skipped, so "7: 0f" gives attribute 15. No digits or a value
    // out of range throws, which makes the line no id line.
    attr = static_cast<unsigned>(std::stoul(rest, &used, 16));
  } catch (const std::exception&) {
    return false;
  }
  // Only blanks may follow the number, and it must fit a byte: "7: 1ff" is refused. By now attr is
  // already overwritten, so callers may use it only after true.
  if (rest.find_first_not_of(' ', used) != std::string::npos || attr > 0xFF) return false;
  id = std::stoi(std::string(line.substr(digits, i - digits)));
  return true;
}

// Id of `attr` in `ids`, a new one after the others when it has none.
int idOf(AttrIds& ids, unsigned attr) {
  for (const auto& [id, a] : ids)
    if (a == attr) return id;
  // The map is sorted, so rbegin has the highest id: ids 0 and 4 give 5. A new id is at least 1,
  // because 0 is kept for text outside runs.
  const int id = ids.empty() ? 1 : std::max(1, ids.rbegin()->first + 1);
  ids[id] = attr;
  return id;
}

// One row in the text format; attr -1 is written as text outside a run.
std::string formatRow(const std::u32string& chars, const std::vector<int>& attrs, AttrIds& ids) {
  // Stays valid while idOf adds ids below, since inserting into a std::map moves no element.
  const auto plain = ids.find(0);
  std::string out;
  int open = -2;  // the attribute of the run being written; -1 outside runs
  for (std::size_t c = 0; c < chars.size(); ++c) {
    int attr = attrs[c];
    if (plain != ids.end() && attr == static_cast<int>(plain->second)) attr = -1;
    // A run is closed before the next one opens, so runs never nest. With id 0 as 07, cells "ab"
    // in 07 and 0f become "a{1:b}|" when no other id is defined.
    if (attr != open) {
      if (open >= 0) out += '}';
      if (attr >= 0) out += "{" + std::to_string(idOf(ids, static_cast<unsigned>(attr))) + ":";
      open = attr;
    }
    const char32_t ch = chars[c];
    // Escaped so that parseScreen reads them back as characters. A "|" needs no escape, as only
    // the last one of a line is taken as the edge.
    if (ch == U'{' || ch == U'}' || ch == U'\\') out += '\\';
    out += encodeUtf8(ch);
  }
  if (open >= 0) out += '}';
  return out + "|";
}

std::string idLines(const AttrIds& ids) {
  std::string out;
  for (const auto& [id, attr] : ids) out += std::to_string(id) + ": " + hexByte(attr) + "\n";
  return out;
}

}  // namespace

Glyphs glyphsOf(const Screen& screen) { return glyphsOf(screen.cells()); }

Glyphs glyphsOf(const CellGrid& cells) {
  Glyphs rows(kRows, std::vector<Glyph>(kColumns));
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c) {
      const Cell cell = cells[cellIndex(r, c)];
      rows[r - 1][c - 1] = {cp437ToUnicode(cell.ch), cell.attr};
    }
  return rows;
}

ExpectedScreen::ExpectedScreen(int rows, int columns, unsigned attr)
    : chars(rows, std::u32string(columns, U' ')), attrs(rows, std::vector<int>(columns, static_cast<int>(attr))) {}

void ExpectedScreen::put(int row, int column, std::u32string_view text, unsigned attr) {
  // A row outside the block throws here, before the unchecked attrs access below.
  std::u32string& line = chars.at(row - top);
  for (std::size_t k = 0; k < text.size(); ++k) {
    // A column left of the block wraps to a huge value, so the check below drops the whole text;
    // past the right edge only the rest is dropped.
    const std::size_t c = static_cast<std::size_t>(column - left) + k;
    if (c >= line.size()) break;
    line[c] = text[k];
    attrs[row - top][c] = static_cast<int>(attr);
  }
}

// Unlike put, a column outside the block throws; from > to paints nothing.
void ExpectedScreen::paint(int row, int from, int to, unsigned attr) {
  for (int c = from; c <= to; ++c) attrs.at(row - top).at(c - left) = static_cast<int>(attr);
}

std::string ExpectedScreen::rowText(int row) const { return utf8Of(chars.at(row - top)); }

ExpectedScreen parseScreen(std::string_view text, const AttrIds& given) {
  // Ids in the text replace given ones of the same number.
  AttrIds ids = given;
  std::vector<std::string_view> rows;
  // All lines are gathered before any row is read, so an id may be defined below the rows that use
  // it. Blank lines are skipped, such as the one after the opening of a raw string.
  for (std::string_view line : linesOf(text)) {
    int id;
    unsigned attr;
    if (!line.empty() && line.back() == '|')
      rows.push_back(line.substr(0, line.size() - 1));
    else if (idLine(line, id, attr))
      ids[id] = attr;
    else if (line.find_first_not_of(' ') != std::string_view::npos)
      throw std::invalid_argument("not a row (no \"|\" at its end) nor an id: " + std::string(line));
  }
  ExpectedScreen e(0, 0);
  e.ids = ids;
  const auto plain = ids.find(0);
  const int outside = plain == ids.end() ? -1 : static_cast<int>(plain->second);
  for (std::string_view row : rows) {
    // Decoded first, so that one element is one cell; chars and attrs then grow together and stay
    // equally long.
    const std::u32string cells = decodeUtf8(row);
    std::u32string chars;
    std::vector<int> attrs;
    int attr = outside;
    bool inRun = false;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const char32_t ch = cells[i];
      // The next character is taken as it is. A backslash at the very end of a row stands for
      // itself.
      if (ch == U'\\' && i + 1 < cells.size()) {
        chars += cells[++i];
        attrs.push_back(attr);
      } else if (ch == U'{' && !inRun) {
        std::size_t j = i + 1;
        while (j < cells.size() && cells[j] >= U'0' && cells[j] <= U'9') ++j;
        if (j == i + 1 || j >= cells.size() || cells[j] != U':')
          throw std::invalid_argument("a \"{\" that starts no run (write \\{): " + std::string(row));
        // For "{12:ab}" at i = 0, j stops at 3, the colon, and the id is the two characters from
        // 1. Setting i to j lets the loop go on with "a".
        const int id = std::stoi(utf8Of(cells.substr(i + 1, j - i - 1)));
        if (!ids.count(id)) throw std::invalid_argument("attribute id " + std::to_string(id) + " is not defined");
        attr = static_cast<int>(ids.at(id));
        inRun = true;
        i = j;
      } else if (ch == U'}' && inRun) {
        attr = outside;
        inRun = false;
      } else {
        // Also takes a "{" inside a run and a "}" outside one as plain characters.
        chars += ch;
        attrs.push_back(attr);
      }
    }
    if (inRun) throw std::invalid_argument("a run without its \"}\": " + std::string(row));
    e.chars.push_back(chars);
    e.attrs.push_back(attrs);
  }
  return e;
}

ExpectedScreen loadScreen(const std::string& path) {
  EXPECT_TRUE(std::filesystem::exists(path)) << "missing screen " << path;
  return parseScreen(readWholeFile(path));
}

::testing::AssertionResult screenMatches(const Glyphs& shown, const ExpectedScreen& expected,
                                         const std::vector<int>& rows) {
  std::vector<int> which = rows;
  if (which.empty())
    for (std::size_t i = 0; i < expected.chars.size(); ++i) which.push_back(expected.top + static_cast<int>(i));
  // A copy, shared by all rows reported, so that an attribute without an id gets one number
  // throughout the message.
  AttrIds ids = expected.ids;
  std::ostringstream diff;
  for (int row : which) {
    const std::size_t i = static_cast<std::size_t>(row - expected.top);
    const std::u32string& want = expected.chars.at(i);
    const std::vector<int>& wantAttrs = expected.attrs.at(i);
    std::u32string got;
    std::vector<int> gotAttrs;
    // A row off the screen skips both loops below and leaves got empty.
    bool same = row >= 1 && row <= static_cast<int>(shown.size());
    for (std::size_t k = 0; k < want.size() && same; ++k) {
      const std::size_t c = static_cast<std::size_t>(expected.left - 1) + k;
      // Leaves got shorter than want, which is reported below as not on the screen.
      if (c >= shown[row - 1].size()) break;
      const Glyph g = shown[row - 1][c];
      got += g.ch;
      gotAttrs.push_back(static_cast<int>(g.attr));
    }
    for (std::size_t k = 0; k < got.size() && same; ++k)
      same = got[k] == want[k] && (wantAttrs[k] < 0 || wantAttrs[k] == gotAttrs[k]);
    if (same && got.size() == want.size()) continue;
    if (got.size() == want.size()) {
      // Formatted before the shown row because formatRow adds ids: new attributes of the wanted
      // row are numbered first.
      const std::string wanted = formatRow(want, wantAttrs, ids);
      diff << "row " << row << "\n  want " << wanted << "\n  got  " << formatRow(got, gotAttrs, ids) << "\n";
    } else {
      diff << "row " << row << " is not on the shown screen\n";
    }
  }
  if (diff.str().empty()) return ::testing::AssertionSuccess();
  const int last = expected.top + static_cast<int>(expected.chars.size()) - 1;
  const int width = expected.chars.empty() ? 0 : static_cast<int>(expected.chars[0].size());
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  // Just the ids numbered here are listed; the test already has its own.
  AttrIds added;
  for (const auto& [id, attr] : ids)
    if (!expected.ids.count(id)) added[id] = attr;
  failure << diff.str() << idLines(added);
  if (expected.top >= 1 && last <= static_cast<int>(shown.size()) && width > 0)
    failure << "shown:\n"
            << dumpScreen(shown, expected.top, last, expected.left, expected.left + width - 1, expected.ids);
  return failure;
}

bool sameCells(const Glyphs& shown, const ExpectedScreen& expected, const std::vector<int>& rows) {
  return static_cast<bool>(screenMatches(shown, expected, rows));
}

::testing::AssertionResult rowsAre(const Screen& screen, int row, int column, std::string_view expected,
                                   const AttrIds& ids) {
  ExpectedScreen e = parseScreen(expected, ids);
  e.top = row;
  e.left = column;
  return screenMatches(glyphsOf(screen), e);
}

::testing::AssertionResult matchesFixture(const Screen& screen, const ExpectedScreen& fixture, int first, int last,
                                          int from, int to) {
  // Checked first because the rows are indexed without a check below.
  if (static_cast<int>(fixture.chars.size()) < last)
    return ::testing::AssertionFailure() << "the fixture screen has fewer than " << last << " rows";
  ExpectedScreen block(0, 0);
  block.ids = fixture.ids;
  block.top = first;
  block.left = from;
  for (int r = first; r <= last; ++r) {
    const std::size_t i = static_cast<std::size_t>(r - 1);
    // Columns 3 to 5 become substr(2, 3) here and the attributes from index 2 up to, not
    // including, 5: the same three cells.
    block.chars.push_back(
        fixture.chars[i].substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1)));
    block.attrs.push_back({fixture.attrs[i].begin() + (from - 1), fixture.attrs[i].begin() + to});
  }
  return screenMatches(glyphsOf(screen), block);
}

std::string dumpScreen(const Glyphs& shown, int first, int last, int from, int to, const AttrIds& given) {
  AttrIds ids = given;
  if (ids.empty()) {  // the commonest attribute is the one outside runs
    std::map<unsigned, int> uses;
    for (int r = first; r <= last; ++r)
      for (int c = from; c <= to; ++c) ++uses[shown[r - 1][c - 1].attr];
    // max_element keeps the first of equals and the map is sorted, so a tie goes to the lowest
    // attribute.
    if (!uses.empty())
      ids[0] = std::max_element(uses.begin(), uses.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
  }
  std::string rows;
  for (int r = first; r <= last; ++r) {
    std::u32string chars;
    std::vector<int> attrs;
    for (int c = from; c <= to; ++c) {
      chars += shown[r - 1][c - 1].ch;
      attrs.push_back(static_cast<int>(shown[r - 1][c - 1].attr));
    }
    rows += formatRow(chars, attrs, ids) + "\n";
  }
  AttrIds added;
  for (const auto& [id, attr] : ids)
    if (!given.count(id)) added[id] = attr;
  // A raw string literal, so the backslashes of escaped characters need no doubling in a test.
  return "R\"(\n" + rows + idLines(added) + ")\"\n";
}

std::string dumpScreen(const Glyphs& shown, const AttrIds& ids) {
  const int rows = static_cast<int>(shown.size());
  // Without rows there is no shown[0] to measure; last = 0 then keeps the loops from running.
  return dumpScreen(shown, 1, rows, 1, rows == 0 ? 0 : static_cast<int>(shown[0].size()), ids);
}

std::string rowChars(const Screen& screen, int row, int first, int last) {
  std::string out;
  for (int c = first; c <= last; ++c) out += encodeUtf8(cp437ToUnicode(screen.readCell(row, c).ch));
  return out;
}

Screen screenOf(const CellGrid& cells) {
  Screen shown;
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c) shown.putCell(r, c, cells[cellIndex(r, c)]);
  return shown;
}

std::vector<std::string> rowTexts(const CellGrid& cells) {
  const Screen shown = screenOf(cells);
  std::vector<std::string> rows;
  for (int r = 1; r <= kRows; ++r) rows.push_back(rowChars(shown, r));
  return rows;
}

std::vector<std::string> rowsAtWaits(const MemoryPlatform& pf) {
  std::vector<std::string> rows;
  // The vector from rowTexts is a temporary that lives through the inner loop, so its strings can
  // be moved out.
  for (const MemoryPlatform::Wait& wait : pf.waits)
    for (std::string& row : rowTexts(wait.shown)) rows.push_back(std::move(row));
  return rows;
}

std::string rowOf(const CellGrid& cells, int row, int from, int to) {
  std::string out;
  // The bytes are not converted, so unlike in rowChars a NUL stays a NUL.
  for (int c = from; c <= to; ++c) out += static_cast<char>(cells[cellIndex(row, c)].ch);
  return out;
}

}  // namespace kuplo::test

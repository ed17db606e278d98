// Reordering kuplo.box at the end of a run: the blocks of the boxes called
// most come first, the user's own lines kept.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "files/box_file.h"
#include "files/file_access.h"
#include "frame/command_line.h"
#include "platform/translation.h"

namespace kuplo {
namespace {

// The lines after one box separator up to the next, and that next separator
// (none for the file's last block).
struct Block {
  std::vector<std::string> lines;
  std::optional<std::string> closing;
  bool placed = false;
};

struct Layout {
  std::vector<std::string> head;  // up to and including the first separator
  std::vector<Block> blocks;
};

// Non-empty lines with their trailing blanks removed, cut into the head and the blocks.
Layout layoutOf(const std::vector<std::string>& raw) {
  Layout layout;
  bool inHead = true;
  for (const auto& line : raw) {
    std::string text = withoutTrailingBlanks(line);
    if (text.empty()) continue;
    const bool separator = beginsWith(text, kBoxSeparator);
    if (inHead) {
      layout.head.push_back(std::move(text));
      if (separator) {
        inHead = false;
        layout.blocks.emplace_back();
      }
      continue;
    }
    Block& block = layout.blocks.back();
    if (separator) {
      block.closing = std::move(text);
      layout.blocks.emplace_back();
      continue;
    }
    // A block end right after another (or after the separator) is dropped.
    const bool afterEnd = block.lines.empty() || beginsWith(block.lines.back(), kBlockEnd);
    if (beginsWith(text, kBlockEnd) && afterEnd) continue;
    block.lines.push_back(std::move(text));
  }
  return layout;
}

// The table holds a name's first 26 characters, so a longer name in the file
// is matched by those.
bool holdsBox(const Block& block, const std::string& name) {
  if (block.placed || block.lines.empty() || name.empty()) return false;
  const std::string& line = block.lines.front();
  return withoutTrailingBlanks(std::string_view(line).substr(0, BoxRecord{}.boxName.width())) == name;
}

void appendBlock(std::string& text, const Block& block) {
  for (const auto& line : block.lines) appendLine(text, line);
}

// The next box by calls (the lowest index on a tie), its count used up; 0 when none is left.
int takeMostCalled(Tables& tables) {
  BoxTable& boxes = tables.boxes;
  int best = 0;
  const int count = std::clamp(tables.boxCount, 0, kMaxBoxes);
  for (int i = 1; i <= count; ++i)
    if (boxes[static_cast<std::size_t>(i)].callCount > (best ? boxes[static_cast<std::size_t>(best)].callCount : 0))
      best = i;
  if (best) boxes[static_cast<std::size_t>(best)].callCount = 0;
  return best;
}

std::string reordered(State& st, Layout& layout) {
  std::string text;
  for (const auto& line : layout.head) appendLine(text, line);
  while (int box = takeMostCalled(st)) {
    const std::string name = st.boxes[static_cast<std::size_t>(box)].boxName.trimmed();
    auto it =
        std::find_if(layout.blocks.begin(), layout.blocks.end(), [&](const Block& b) { return holdsBox(b, name); });
    if (it == layout.blocks.end()) continue;
    it->placed = true;
    appendBlock(text, *it);
    // The next block needs a separator before it, also where this one had none
    // or ended with a short dash line.
    appendLine(text, it->closing ? *it->closing : kWrittenSeparator);
  }
  // A box whose calls lay in the part of the log not read had calls all the same.
  if (hasOption(st.commandLine, "/DELBOX") && st.logReadWhole) return text;
  for (const auto& block : layout.blocks) {
    if (block.placed || block.lines.empty()) continue;
    appendBlock(text, block);
    if (block.closing) appendLine(text, *block.closing);
  }
  return text;
}

}  // namespace

void reorderBoxFile(State& st) {
  auto found = st.files.findFile("KUPLO.BOX");
  if (!found) return;
  if (st.boxFileIncomplete) {
    tellFileTrouble(st, fill(_("Tiedostoa %s ei järjestetty: sitä ei voitu lukea kokonaan"), {*found}));
    return;
  }
  std::vector<std::string> raw;
  if (readAllLines(st.files, *found, raw) != FileReading::Read) {
    tellFileTrouble(st, fill(_("Tiedostoa %s ei voi lukea, järjestys ennallaan"), {*found}));
    return;
  }
  Layout layout = layoutOf(raw);
  replaceFile(st, *found, reordered(st, layout));
}

}  // namespace kuplo

// Files held in memory, and the message row passed to standard error.
#include "batch/batch_platform.h"

#include <algorithm>

#include "platform/ascii_text.h"

namespace kuplo {
namespace {

// What a held file's readers share: its bytes and how far they are read.
struct HeldFile {
  std::string bytes_;
  // HeldLines may leave this one past the end, after a last line without a line feed; HeldBytes
  // keeps it at most at the size, which its subtraction relies on.
  std::size_t at_ = 0;
};

class HeldLines final : public LineReader, private HeldFile {
 public:
  // The reader owns a copy of the bytes, so a later write to the held file does not disturb a
  // reading under way.
  explicit HeldLines(std::string bytes) : HeldFile{std::move(bytes)} {}
  bool atEnd() override { return at_ >= bytes_.size(); }
  bool readLine(std::string& line) override {
    line.clear();
    if (atEnd()) return false;
    // With no line feed left, the line runs to the end of the bytes. "A\r\nB" gives "A" and moves
    // at_ to 3, then gives "B" and moves it to 5, past the size of 4. A final line feed adds no
    // empty line.
    const std::size_t lf = std::min(bytes_.find('\n', at_), bytes_.size());
    std::size_t end = lf;
    // The test against at_ keeps an empty line from looking at the byte before its own start.
    if (end > at_ && bytes_[end - 1] == '\r') --end;
    line.assign(bytes_, at_, end - at_);
    at_ = lf + 1;
    return true;
  }
  bool ok() const override { return true; }
};

class HeldBytes final : public ByteReader, private HeldFile {
 public:
  explicit HeldBytes(std::string bytes) : HeldFile{std::move(bytes)} {}
  std::size_t read(char* into, std::size_t max) override {
    const std::size_t n = std::min(max, bytes_.size() - at_);
    std::copy_n(bytes_.data() + at_, n, into);
    at_ += n;
    return n;
  }
  bool ok() const override { return true; }
};

// Text gathers in the writer and reaches the map only at commit(), so a writer dropped earlier
// leaves the held file as it was. It refers to the platform's map and must not outlive it.
class HeldWriter final : public FileWriter {
 public:
  HeldWriter(std::map<std::string, std::string>& held, std::string path) : held_(held), path_(std::move(path)) {}
  bool write(std::string_view bytes) override {
    bytes_ += bytes;
    return true;
  }
  bool commit() override {
    held_[path_] = bytes_;
    return true;
  }

 private:
  std::map<std::string, std::string>& held_;
  std::string path_, bytes_;
};

}  // namespace

// Loading and file messages stand on row 23 while the screen is shown; each
// is passed on once and then wiped, so that the next one is read whole.
void BatchPlatform::present(const CellGrid& cells, CursorState) {
  std::string row;
  for (int c = 1; c <= kColumns; ++c) row += static_cast<char>(cells[cellIndex(23, c)].ch);
  if (withoutOuterBlanks(row).empty()) return;
  lastMessage_ = withoutOuterBlanks(row);
  real_.writeStderr(lastMessage_ + "\n");
  // Only the characters are blanked; each cell keeps its attribute.
  if (screen_)
    for (int c = 1; c <= kColumns; ++c) screen_->putCell(23, c, Cell{' ', screen_->readCell(23, c).attr});
}

// Held files come before real ones. Only the held name is put in upper case here, so upperName
// must be in upper case already; the name is returned as it was held.
std::optional<std::string> BatchPlatform::findFile(std::string_view upperName) {
  for (const auto& [name, bytes] : held_)
    if (name.find('/') == std::string::npos && upperAscii(name) == upperName) return name;
  return real_.findFile(upperName);
}

std::unique_ptr<LineReader> BatchPlatform::openForReading(const std::string& path) {
  if (auto it = held_.find(path); it != held_.end()) return std::make_unique<HeldLines>(it->second);
  return real_.openForReading(path);
}

std::unique_ptr<ByteReader> BatchPlatform::openBytes(const std::string& path) {
  if (auto it = held_.find(path); it != held_.end()) return std::make_unique<HeldBytes>(it->second);
  return real_.openBytes(path);
}

std::unique_ptr<FileWriter> BatchPlatform::createReplacing(const std::string& path) {
  return std::make_unique<HeldWriter>(held_, path);
}

bool BatchPlatform::appendToFile(const std::string& path, std::string_view bytes) {
  held_[path] += bytes;
  return true;
}

bool BatchPlatform::renameOver(const std::string& from, const std::string& to) {
  auto it = held_.find(from);
  if (it == held_.end()) return false;
  // Inserting into a std::map leaves its iterators valid, so `it` still holds after held_[to]
  // makes a new entry. A file already held under that name is replaced.
  held_[to] = std::move(it->second);
  held_.erase(from);
  return true;
}

}  // namespace kuplo

// Block-wise line scanning. The buffer holds the current line (or the line
// being searched) and one block after it, so it grows only with the longest line.
#include "calllog/log_scanner.h"

#include <algorithm>
#include <cstring>

#include "calllog/byte_search.h"

namespace kuplo {
namespace {

// Large enough to make reading cheap, small enough to stay in the cache.
constexpr std::size_t kBlock = 1 << 17;

std::size_t minus(std::size_t offset, std::size_t shift) { return offset >= shift ? offset - shift : 0; }

// The first character is known to match; the second only to match one of the words.
bool sameAt(const char* at, std::string_view word) { return sameBytes(at + 1, word.data() + 1, word.size() - 1); }

}  // namespace

LogScanner::LogScanner(ByteReader& file, std::function<void()> afterBlock)
    : file_(file), afterBlock_(std::move(afterBlock)) {}

std::size_t LogScanner::fill(std::size_t keepFrom) {
  const std::size_t kept = size_ - keepFrom;
  if (keepFrom > 0) std::memmove(buffer_.data(), buffer_.data() + keepFrom, kept);
  size_ = kept;
  begin_ = minus(begin_, keepFrom);
  contentEnd_ = minus(contentEnd_, keepFrom);
  previousBegin_ = minus(previousBegin_, keepFrom);
  previousEnd_ = minus(previousEnd_, keepFrom);
  next_ = minus(next_, keepFrom);
  if (buffer_.size() < kept + kBlock) buffer_.resize(kept + kBlock);
  const std::size_t n = file_.read(buffer_.data() + size_, kBlock);
  if (n == 0) eof_ = true;
  size_ += n;
  if (afterBlock_) afterBlock_();
  return keepFrom;
}

bool LogScanner::atEnd() {
  while (next_ >= size_ && !eof_) fill(std::min(previousBegin_, next_));
  return next_ >= size_;
}

void LogScanner::nextLine() {
  previousBegin_ = begin_;
  previousEnd_ = contentEnd_;
  lineFrom(next_, next_, begin_);
}

void LogScanner::lineFrom(std::size_t start, std::size_t scan, std::size_t keepFrom) {
  begin_ = start;
  for (;;) {
    const char* nl = findByte(data() + scan, data() + size_, '\n');
    if (nl != data() + size_) {
      const std::size_t at = static_cast<std::size_t>(nl - data());
      next_ = at + 1;
      contentEnd_ = (at > begin_ && buffer_[at - 1] == '\r') ? at - 1 : at;
      return;
    }
    if (eof_) {  // the last line without a line end keeps all it has
      contentEnd_ = next_ = size_;
      return;
    }
    const std::size_t searched = size_;
    scan = searched - fill(std::min(keepFrom, begin_));
  }
}

bool LogScanner::matchesAt(std::size_t at, std::string_view word) const {
  return word.size() >= 2 && at + word.size() <= size_ && sameAt(data() + at, word);
}

void LogScanner::advanceToLineWith(std::string_view a, std::string_view b) {
  const char first = a[0];
  const char second1 = a[1];
  const char second2 = b.empty() ? a[1] : b[1];
  const std::size_t longest = std::max(a.size(), b.size());
  // The search starts in the current line, so that it is tested first.
  std::size_t scan = begin_;       // searched up to here
  std::size_t lineStart = begin_;  // a line start at or before `scan`
  for (;;) {
    // Without the end of the file in the buffer, a word must fit before its end.
    const std::size_t limit = eof_ ? size_ : std::max(scan, size_ - std::min(size_, longest - 1));
    // A pair is looked for only where its second character is held.
    const char* const pairsEnd = data() + std::min(limit + 1, size_);
    while (scan < limit) {
      const char* hit = findPair(data() + scan, pairsEnd, first, second1, second2);
      const std::size_t at = static_cast<std::size_t>(hit - data());
      if (at >= limit) {
        scan = limit;
        break;
      }
      if (matchesAt(at, a) || matchesAt(at, b)) {
        const char* nl = findLastByte(data() + lineStart, hit, '\n');
        lineFrom(nl ? static_cast<std::size_t>(nl - data()) + 1 : lineStart, at, lineStart);
        forgetPrevious();
        return;
      }
      scan = at + 1;
    }
    if (eof_) {  // no line holds a word: the last line becomes the current one
      const char* nl = findLastByte(data() + lineStart, data() + size_ - 1, '\n');
      const std::size_t start = nl ? static_cast<std::size_t>(nl - data()) + 1 : lineStart;
      lineFrom(start, start, start);
      forgetPrevious();
      return;
    }
    // Keep every byte not yet searched, from the start of its line.
    if (const char* nl = findLastByte(data() + lineStart, data() + scan, '\n'))
      lineStart = static_cast<std::size_t>(nl - data()) + 1;
    const std::size_t shift = fill(lineStart);
    scan -= shift;
    lineStart -= shift;
  }
}

}  // namespace kuplo

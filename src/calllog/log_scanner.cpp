// Block-wise line scanning. The buffer holds the previous and the current line
// (or the line being searched) and one block after it; a line's kept part is
// short enough for them to fit in front of a block, so the buffer never grows.
// A second one takes the next block meanwhile.
#include "calllog/log_scanner.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "calllog/byte_search.h"

namespace kuplo {
namespace {

std::size_t minus(std::size_t offset, std::size_t shift) { return offset >= shift ? offset - shift : 0; }

}  // namespace

LogScanner::LogScanner(ByteReader& file, std::function<void()> afterBlock, std::size_t blockSize, bool readAhead)
    : afterBlock_(std::move(afterBlock)),
      blockSize_(blockSize),
      buffer_(kBlockAt + blockSize + kPadding),
      spare_(buffer_.size()),
      ahead_(file, readAhead) {
  startReading();
}

void LogScanner::startReading() {
  ahead_.start(spare_.data() + kBlockAt, blockSize_);
  reading_ = true;
}

std::size_t LogScanner::fill(std::size_t keepFrom) {
  const std::size_t kept = size_ - keepFrom;
  const std::size_t n = reading_ ? ahead_.wait() : 0;
  reading_ = false;
  if (kept <= kHeadroom) {
    std::memcpy(spare_.data() + kBlockAt - kept, data() + keepFrom, kept);
    std::swap(buffer_, spare_);
    start_ = kBlockAt - kept;
  } else {  // more than the room in front of a block (not while lines are cut): the block joins it here
    if (keepFrom > 0) std::memmove(bytes(), bytes() + keepFrom, kept);
    if (buffer_.size() < start_ + kept + n + kPadding) buffer_.resize(start_ + kept + n + kPadding);
    std::memcpy(bytes() + kept, spare_.data() + kBlockAt, n);
  }
  size_ = kept + n;
  dropped_ += static_cast<std::int64_t>(keepFrom);
  begin_ = minus(begin_, keepFrom);
  contentEnd_ = minus(contentEnd_, keepFrom);
  previousBegin_ = minus(previousBegin_, keepFrom);
  previousEnd_ = minus(previousEnd_, keepFrom);
  next_ = minus(next_, keepFrom);
  if (n == 0)
    eof_ = true;
  else
    startReading();
  if (afterBlock_) afterBlock_();
  return keepFrom;
}

bool LogScanner::atEndAfterReading() {
  while (next_ >= size_ && !eof_) {
    // Lines held whole beyond their kept part would not fit in front of the block.
    if (size_ - std::min(previousBegin_, next_) > kHeadroom) currentAside();
    fill(std::min(previousBegin_, next_));
  }
  return next_ >= size_;
}

bool LogScanner::currentCut() const {
  if (currentAside_) return currentAsideCut_;
  std::size_t end = next_;
  if (end > begin_ && data()[end - 1] == '\n') {
    --end;
    if (end > begin_ && data()[end - 1] == '\r') --end;
  }
  return end > contentEnd_;
}

void LogScanner::previousAside() {
  if (!previousAside_) previousLine_.assign(previous());
  previousAside_ = true;
  previousBegin_ = previousEnd_ = begin_;
}

void LogScanner::currentAside() {
  previousAside();
  if (!currentAside_) {
    currentAsideCut_ = currentCut();
    currentLine_.assign(current());
    currentOffset_ = currentOffset();
    currentAside_ = true;
  }
  previousBegin_ = previousEnd_ = begin_ = contentEnd_ = next_;
}

void LogScanner::dropTo(std::size_t to) {
  start_ += to;
  size_ -= to;
  dropped_ += static_cast<std::int64_t>(to);
  begin_ = contentEnd_ = next_ = previousBegin_ = previousEnd_ = 0;
}

void LogScanner::skipLongLine(std::size_t scan) {
  previousAside();
  currentLine_.assign(data() + begin_, kLineCap);
  currentOffset_ = dropped_ + static_cast<std::int64_t>(begin_);
  currentAside_ = currentAsideCut_ = true;
  for (;;) {
    const char* nl = firstLineFeed(scan);
    if (nl != data() + size_) return dropTo(static_cast<std::size_t>(nl - data()) + 1);
    if (eof_) return dropTo(size_);
    fill(size_);
    scan = 0;
  }
}

const char* LogScanner::firstLineFeed(std::size_t from) const {
  const std::size_t held = size_ - from;
  std::uint64_t m = byteMask64(data() + from, '\n');  // the padding holds the bytes past the end
  if (held < 64) m &= (std::uint64_t{1} << held) - 1;
  if (m != 0) return data() + from + std::countr_zero(m);
  return held > 64 ? findByte(data() + from + 64, data() + size_, '\n') : data() + size_;
}

void LogScanner::lineFromAnywhere(std::size_t start, std::size_t scan, std::size_t keepFrom) {
  begin_ = start;
  for (;;) {
    const char* nl = firstLineFeed(scan);
    if (nl != data() + size_) {
      setLine(begin_, static_cast<std::size_t>(nl - data()));
      return;
    }
    if (eof_) {  // the last line without a line end keeps all it has, up to the cap
      next_ = size_;
      contentEnd_ = std::min(size_, begin_ + kLineCap);
      return;
    }
    if (size_ - begin_ > kLineCap + 1) return skipLongLine(size_);  // longer than kept, even without a CR
    if (begin_ - std::min(keepFrom, begin_) > kLineCap + 2) {  // the previous line, held whole
      previousAside();
      keepFrom = begin_;
    }
    const std::size_t searched = size_;
    const std::size_t shift = fill(std::min(keepFrom, begin_));
    scan = searched - shift;
    keepFrom = minus(keepFrom, shift);  // a line longer than a block must not cost the one before it
  }
}

// No line holds a word: the last line becomes the current one.
void LogScanner::toLastLine() {
  if (size_ == 0 && currentAside_) return forgetPrevious();  // nothing after the current line
  currentAside_ = false;
  // The buffer always begins at a line start, and the last line may end in a line feed.
  const char* nl = size_ > 1 ? findLastByte(data(), data() + size_ - 1, '\n') : nullptr;
  const std::size_t start = nl ? static_cast<std::size_t>(nl - data()) + 1 : 0;
  lineFrom(start, start, start);
  forgetPrevious();
}

bool LogScanner::readOnInSearch(SearchPlace& place) {
  // Keep every byte not yet searched, from the start of its line.
  if (const char* nl = findLastByte(data() + place.known, data() + place.scan, '\n'))
    place.lineStart = static_cast<std::size_t>(nl - data()) + 1;
  place.known = place.scan;
  if (place.scan - place.lineStart > kLineCap + 1) {
    // Its kept part holds no word: the line is read past, in case it is the last.
    currentAside_ = false;
    begin_ = place.lineStart;
    forgetPrevious();
    skipLongLine(place.scan);
    if (eof_ && size_ == 0) return false;
    place = {0, 0, 0};
    return true;
  }
  const std::size_t shift = fill(place.lineStart);
  place.scan -= shift;
  place.lineStart -= shift;
  place.known -= shift;
  return true;
}

}  // namespace kuplo

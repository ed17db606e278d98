// Block-wise line scanning. The buffer holds the current line (or the line
// being searched) and one block after it, so it grows only with the longest
// line; a second one takes the next block meanwhile.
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
  } else {  // a line longer than the room in front of a block: the block joins it here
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
  while (next_ >= size_ && !eof_) fill(std::min(previousBegin_, next_));
  return next_ >= size_;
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
    if (eof_) {  // the last line without a line end keeps all it has
      contentEnd_ = next_ = size_;
      return;
    }
    const std::size_t searched = size_;
    const std::size_t shift = fill(std::min(keepFrom, begin_));
    scan = searched - shift;
    keepFrom = minus(keepFrom, shift);  // a line longer than a block must not cost the one before it
  }
}

// No line holds a word: the last line becomes the current one.
void LogScanner::toLastLine() {
  // The buffer always begins at a line start, and the last line may end in a line feed.
  const char* nl = size_ > 1 ? findLastByte(data(), data() + size_ - 1, '\n') : nullptr;
  const std::size_t start = nl ? static_cast<std::size_t>(nl - data()) + 1 : 0;
  lineFrom(start, start, start);
  forgetPrevious();
}

void LogScanner::readOnInSearch(SearchPlace& place) {
  // Keep every byte not yet searched, from the start of its line.
  if (const char* nl = findLastByte(data() + place.known, data() + place.scan, '\n'))
    place.lineStart = static_cast<std::size_t>(nl - data()) + 1;
  place.known = place.scan;
  const std::size_t shift = fill(place.lineStart);
  place.scan -= shift;
  place.lineStart -= shift;
  place.known -= shift;
}

}  // namespace kuplo

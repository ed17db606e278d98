// Block-wise line scanning. The buffer holds the previous and the current line
// (or the line being searched) and one block after it. Of a long line only its
// kept part stays, moved in front of the next line with a CR LF of its own, so
// that what a refill keeps always fits in front of a block and the buffers
// never grow. A second buffer takes the next block meanwhile.
#include "calllog/log_scanner.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "calllog/byte_search.h"

namespace kuplo {
namespace {

std::size_t minus(std::size_t offset, std::size_t shift) { return offset >= shift ? offset - shift : 0; }

}  // namespace

namespace {

// At least `size` bytes, without clearing what is there already.
std::vector<char> takenAtLeast(std::vector<char>* from, std::size_t size) {
  std::vector<char> v = from ? std::move(*from) : std::vector<char>();
  if (v.size() < size) v.resize(size);
  return v;
}

}  // namespace

LogScanner::LogScanner(ByteReader& file, std::function<void()> afterBlock, std::size_t blockSize, bool readAhead,
                       ScanBuffers* lent)
    : afterBlock_(std::move(afterBlock)),
      blockSize_(blockSize),
      lent_(lent),
      buffer_(takenAtLeast(lent ? &lent->buffer : nullptr, kBlockAt + blockSize + kPadding)),
      spare_(takenAtLeast(lent ? &lent->spare : nullptr, buffer_.size())),
      ahead_(file, readAhead) {
  startReading();
}

// A read under way goes on into the same memory: the buffers are lent again
// only once the scanner has gone.
LogScanner::~LogScanner() {
  if (!lent_) return;
  lent_->buffer = std::move(buffer_);
  lent_->spare = std::move(spare_);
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
  } else {  // more than the room in front of a block (not while long lines are cut): the block joins it here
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
    if (size_ - std::min(previousBegin_, next_) > kHeadroom) {  // long lines, held whole
      previousLine_.assign(previous());
      currentLine_.assign(current());
      placeLinesBefore(next_, currentOffset(), currentCut());
    }
    fill(std::min(previousBegin_, next_));
  }
  return next_ >= size_;
}

bool LogScanner::currentCut() const {
  if (dropped_ + static_cast<std::int64_t>(begin_) == movedAt_) return movedCut_;
  std::size_t end = next_;
  if (end > begin_ && data()[end - 1] == '\n') {
    --end;
    if (end > begin_ && data()[end - 1] == '\r') --end;
  }
  return end > contentEnd_;
}

void LogScanner::skipLongLine(std::size_t scan) {
  const std::int64_t from = dropped_ + static_cast<std::int64_t>(begin_);
  previousLine_.assign(previous());
  currentLine_.assign(data() + begin_, kLineCap);
  for (;;) {
    const char* nl = firstLineFeed(scan);
    if (nl != data() + size_) return placeLinesBefore(static_cast<std::size_t>(nl - data()) + 1, from, true);
    if (eof_) return placeLinesBefore(size_, from, true);
    fill(size_);
    scan = 0;
  }
}

// There is room: before `to` lie the two lines themselves (each longer by
// more than its line end), or the room in front of a block that was just read.
void LogScanner::placeLinesBefore(std::size_t to, std::int64_t from, bool cut) {
  const std::size_t p = previousLine_.size(), c = currentLine_.size();
  const std::size_t placed = p + 2 + c + 2;
  const std::int64_t after = dropped_ + static_cast<std::int64_t>(to);
  start_ = start_ + to - placed;
  size_ = size_ - to + placed;
  dropped_ = after - static_cast<std::int64_t>(placed);
  char* at = bytes();
  std::memcpy(at, previousLine_.data(), p);
  std::memcpy(at + p, "\r\n", 2);
  std::memcpy(at + p + 2, currentLine_.data(), c);
  std::memcpy(at + p + 2 + c, "\r\n", 2);
  previousBegin_ = 0;
  previousEnd_ = p;
  begin_ = p + 2;
  contentEnd_ = begin_ + c;
  next_ = placed;
  movedAt_ = dropped_ + static_cast<std::int64_t>(begin_);
  movedFrom_ = from;
  movedCut_ = cut;
}

void LogScanner::movePreviousUp() {
  const std::size_t p = previousEnd_ - previousBegin_;
  const std::size_t at = begin_ - p - 2;
  std::memmove(bytes() + at, data() + previousBegin_, p);
  std::memcpy(bytes() + at + p, "\r\n", 2);
  previousBegin_ = at;
  previousEnd_ = at + p;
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
      contentEnd_ = std::min(contentEnd_, begin_ + kLineCap);
      return;
    }
    if (eof_) {  // the last line without a line end keeps all it has, up to the cap
      next_ = size_;
      contentEnd_ = std::min(size_, begin_ + kLineCap);
      return;
    }
    if (size_ - begin_ > kLineCap + 1) return skipLongLine(size_);  // longer than kept, even without a CR
    if (keepFrom < begin_ && begin_ - keepFrom > kLineCap + 2) {    // the previous line, held whole
      movePreviousUp();
      keepFrom = previousBegin_;
    }
    const std::size_t searched = size_;
    const std::size_t shift = fill(std::min(keepFrom, begin_));
    scan = searched - shift;
    keepFrom = minus(keepFrom, shift);  // a line longer than a block must not cost the one before it
  }
}

void LogScanner::toLongLine(std::size_t start, std::size_t at) {
  lineFrom(start, at, start);
  contentEnd_ = std::min(contentEnd_, begin_ + kLineCap);
  forgetPrevious();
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
  if (place.scan - place.lineStart > kLineCap + 1) {  // its kept part holds no word: read past the rest
    begin_ = place.lineStart;
    forgetPrevious();
    skipLongLine(place.scan);
    place = {begin_, begin_, begin_};  // searched again, so that it is kept while it may be the last line
    return;
  }
  const std::size_t shift = fill(place.lineStart);
  place.scan -= shift;
  place.lineStart -= shift;
  place.known -= shift;
}

}  // namespace kuplo

// The usage log as lines, scanned in large blocks: the lines between calls are
// skipped by searching the block for the next word, not read one by one.
// Lines end at CR LF or a lone LF, exactly as the platform's line reader has them.
// Of a line only its first kLineCap bytes are kept: the rest up to its line end
// is read past, neither held nor searched, so a word beyond them is not seen.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calllog/byte_search.h"
#include "platform/platform.h"
#include "platform/read_ahead.h"

namespace kuplo {

// A scanner's two buffers, lent to it and given back when it goes, so that a
// thread reading range after range allocates and clears them once.
struct ScanBuffers {
  std::vector<char> buffer, spare;
};

class LogScanner {
 public:
  // Large: every block costs the reading thread a wake-up and this one a
  // hand-over, and a few hundred KiB make them rare.
  static constexpr std::size_t kBlock = 1 << 19;
  // What a line keeps. A log line's use is its first hundred bytes or so; a
  // log ending in hundreds of megabytes without a line end must not be held.
  static constexpr std::size_t kLineCap = 1 << 14;
  // `afterBlock` runs after every block read (the busy poll).
  // `readAhead` false: the blocks are read when needed, on this thread.
  LogScanner(ByteReader& file, std::function<void()> afterBlock, std::size_t blockSize = kBlock, bool readAhead = true,
             ScanBuffers* lent = nullptr);
  ~LogScanner();
  LogScanner(const LogScanner&) = delete;
  LogScanner& operator=(const LogScanner&) = delete;

  // No line after the current one (before the first line: the file is empty).
  bool atEnd() { return next_ < size_ ? false : atEndAfterReading(); }
  // The next line becomes the current one.
  void nextLine() {
    previousBegin_ = begin_;
    previousEnd_ = contentEnd_;
    lineFrom(next_, next_, begin_);
  }
  // Bytes after any line's view that may be read (they belong to the buffer).
  static constexpr std::size_t kSlack = 64;
  // Where the current line and the next one begin, counted from the first byte read.
  std::int64_t currentOffset() const {
    const std::int64_t at = dropped_ + static_cast<std::int64_t>(begin_);
    return at == movedAt_ ? movedFrom_ : at;
  }
  std::int64_t nextOffset() const { return dropped_ + static_cast<std::int64_t>(next_); }
  // The current line without its line end, at most kLineCap bytes of it;
  // valid until the next move.
  std::string_view current() const { return {data() + begin_, contentEnd_ - begin_}; }
  // The current line is longer than current().
  bool currentCut() const;
  // After nextLine: the line that was current before it, kept in the buffer
  // until the next move so that it need not be copied.
  std::string_view previous() const { return {data() + previousBegin_, previousEnd_ - previousBegin_}; }
  // The current line if it holds `a` or `b`, else the first later line that
  // does, else the last line. Both words begin with the same character and
  // have at least two. A word counts only within a line's kept part.
  // Inline, so that the words of a call are constants where it is called.
  [[gnu::always_inline]] void advanceToLineWith(std::string_view a, std::string_view b = {}) {
    const PairFinder finder(a[0], a[1], b.empty() ? a[1] : b[1]);
    const std::size_t longest = std::max(a.size(), b.size());
    // The search starts in the current line, so that it is tested first.
    SearchPlace place{begin_, begin_, begin_};
    for (;;) {
      // Without the end of the file in the buffer, a word must fit before its end.
      const std::size_t limit = eof_ ? size_ : std::max(place.scan, size_ - std::min(size_, longest - 1));
      for (; place.scan < limit; place.scan += 64) {
        std::uint64_t pairs = finder.pairs(data() + place.scan);  // the padding holds the bytes past `limit`
        if (pairs == 0) continue;
        if (limit - place.scan < 64) pairs &= (std::uint64_t{1} << (limit - place.scan)) - 1;
        for (; pairs != 0; pairs &= pairs - 1) {
          const std::size_t at = place.scan + static_cast<unsigned>(std::countr_zero(pairs));
          if (!matchesAt(at, a) && !matchesAt(at, b)) continue;
          const char* nl = findLastByte(data() + place.known, data() + at, '\n');
          const std::size_t start = nl ? static_cast<std::size_t>(nl - data()) + 1 : place.lineStart;
          if (at + 64 - start > kLineCap) [[unlikely]] {  // far into its line: perhaps past the part kept
            if (!fitsInLine(at, start, a) && !fitsInLine(at, start, b)) {
              place.lineStart = start;
              place.known = at;
              continue;
            }
            return toLongLine(start, at);
          }
          lineFrom(start, at, start);
          forgetPrevious();
          return;
        }
      }
      place.scan = limit;
      if (eof_) return toLastLine();
      readOnInSearch(place);
    }
  }

 private:
  // Reads one more block, keeping the bytes from `keepFrom` on at the front;
  // returns how far they moved.
  std::size_t fill(std::size_t keepFrom);
  void startReading();
  // The first character is known to match; the second only to match one of the words.
  bool matchesAt(std::size_t at, std::string_view word) const {
    if (word.size() < 2 || at + word.size() > size_) return false;
    // A word of four, as "Elap": one compare of the whole word rather than three of bytes.
    if (word.size() == 4) return sameBytes(data() + at, word.data(), 4);
    return sameBytes(data() + at + 1, word.data() + 1, word.size() - 1);
  }
  // Where a search stands: searched up to `scan`; the line that holds
  // `known` starts at `lineStart`, and no line feed lies between them (line
  // starts are looked for only when needed).
  struct SearchPlace {
    std::size_t scan, lineStart, known;
  };
  // The line from `start`, with a word at `at`, becomes the current one, cut.
  void toLongLine(std::size_t start, std::size_t at);
  bool fitsInLine(std::size_t at, std::size_t start, std::string_view word) const {
    return at + word.size() - start <= kLineCap && matchesAt(at, word);
  }
  void readOnInSearch(SearchPlace& place);
  // The current line, from begin_, holds more than kLineCap bytes up to
  // `scan` and no line feed: the rest of it is read past, and its kept part
  // and the previous line's are moved in front of the next line.
  void skipLongLine(std::size_t scan);
  // The kept parts in previousLine_ and currentLine_, each ended by CR LF,
  // take the place of the bytes before `to` (where the next line starts);
  // the current line really starts at `from`.
  void placeLinesBefore(std::size_t to, std::int64_t from, bool cut);
  // The previous line's kept part moves up to the current line.
  void movePreviousUp();
  void toLastLine();
  // The first line feed held from `from` on, or the end of the bytes held.
  const char* firstLineFeed(std::size_t from) const;
  // The line that starts at `start` becomes the current one; its end is
  // looked for from `scan` on, and a refill keeps the bytes from `keepFrom`.
  // A line whose end is found within 64 bytes of `scan` is not cut to
  // kLineCap here: a caller whose `scan` lies far into it cuts it itself.
  void lineFrom(std::size_t start, std::size_t scan, std::size_t keepFrom) {
    // Most lines end within 64 bytes of where the search starts.
    if (size_ - scan >= 64) {
      if (const std::uint64_t m = byteMask64(data() + scan, '\n')) {
        setLine(start, scan + static_cast<unsigned>(std::countr_zero(m)));
        return;
      }
    }
    lineFromAnywhere(start, scan, keepFrom);
  }
  void lineFromAnywhere(std::size_t start, std::size_t scan, std::size_t keepFrom);
  bool atEndAfterReading();
  // The line from `start` to the line feed at `lineFeed` becomes the current one, whole.
  void setLine(std::size_t start, std::size_t lineFeed) {
    begin_ = start;
    next_ = lineFeed + 1;
    contentEnd_ = (lineFeed > begin_ && data()[lineFeed - 1] == '\r') ? lineFeed - 1 : lineFeed;
  }
  void forgetPrevious() { previousBegin_ = previousEnd_ = begin_; }
  // Room before and after the bytes held, for the searches' whole windows.
  static constexpr std::size_t kPadding = 128;
  static_assert(kPadding >= kSlack);
  // Room in front of a block for the bytes still needed from the one before
  // (the previous and the current line's kept parts, with their line ends);
  // where a block is read into a buffer.
  static constexpr std::size_t kHeadroom = 2 * kLineCap + 64;
  static constexpr std::size_t kBlockAt = kPadding + kHeadroom;
  // The bytes held.
  const char* data() const { return buffer_.data() + start_; }
  char* bytes() { return buffer_.data() + start_; }

  std::function<void()> afterBlock_;
  std::size_t blockSize_;
  ScanBuffers* lent_;
  // Two buffers change places at every block: the next block is read into
  // the spare one while this one is scanned, and the bytes still needed are
  // put in front of it.
  std::vector<char> buffer_, spare_;
  std::size_t start_ = kPadding;  // where the bytes held begin in buffer_
  bool reading_ = false;          // a read into spare_ is under way
  std::size_t size_ = 0;          // bytes held
  bool eof_ = false;
  std::size_t begin_ = 0, contentEnd_ = 0, next_ = 0;  // the current line, and where the next one starts
  std::size_t previousBegin_ = 0, previousEnd_ = 0;    // never after begin_
  std::int64_t dropped_ = 0;                           // bytes read before the ones held
  // The last line moved in front of the next one: where its offset would be
  // by its place in the buffer, where it really starts, and whether it was cut.
  std::int64_t movedAt_ = -1, movedFrom_ = 0;
  bool movedCut_ = false;
  std::string previousLine_, currentLine_;  // kept parts on their way
  ReadAhead ahead_;                         // last: gone before the buffers it reads into
};

}  // namespace kuplo

// "/O": the trimmed copy of the usage log, and its taking the log's place
// with whatever the log gained while it was read.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "frame/state.h"

namespace kuplo {

// The trimmed copy as the reading writes it, in large blocks.
class TrimmedLog {
 public:
  explicit TrimmedLog(FileWriter* writer) : writer_(writer), failed_(writer == nullptr) {}
  TrimmedLog(const TrimmedLog&) = delete;
  TrimmedLog& operator=(const TrimmedLog&) = delete;
  // Whatever way the run ends, every line given so far reaches the file.
  ~TrimmedLog() { flush(); }

  // One line of the log; the copy ends it with CR LF. A line `cut` short of
  // its end would lose the rest: the copy can then no longer replace the log.
  void add(std::string_view line, bool cut) {
    lostBytes_ = lostBytes_ || cut;
    buffer_.append(line);
    buffer_.append("\r\n");
    if (buffer_.size() >= kBlock) flush();
  }
  // Bytes of the log taken as they stand.
  void addUnchanged(std::string_view bytes) {
    buffer_.append(bytes);
    if (buffer_.size() >= kBlock) flush();
  }
  bool lostBytes() const { return lostBytes_; }
  void flush();
  // True when everything reached the disk; nothing more is written after it.
  bool finish();

 private:
  static constexpr std::size_t kBlock = 1 << 16;
  FileWriter* writer_;
  bool failed_;
  bool lostBytes_ = false;
  std::string buffer_;
};

// Under "/O", before the log is read: opens the trimmed copy ("newuse", or a
// temporary file when the log is newuse itself). When the log is one of the
// program's own data files, nothing is opened: that file's name, for the run
// to refuse with.
std::optional<std::string> openTrimmedLog(State& st, const std::optional<std::string>& logOnDisk);

// What the reading leaves under "/O": the trimmed copy, and the log's reader,
// read to its end and still open (none where the log could not be opened).
struct ReadLog {
  std::unique_ptr<TrimmedLog> trimmed;
  std::unique_ptr<ByteReader> log;
};

// After the reading: the trimmed copy, with what the log gained since,
// replaces the log; a failure, or a line copied without all of it, leaves
// the log as it is and says so on row 23.
void replaceLog(State& st, ReadLog read);

// What reached the replaced log through a descriptor kept open on it is added
// to the new log; at every ending too.
bool moveLateLogLines(State& st);

}  // namespace kuplo

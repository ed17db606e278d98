// Reading a data file's lines and replacing a data file in one step, with the
// one-line messages of their failures, told through the run's events.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/state.h"
#include "platform/ascii_text.h"

namespace kuplo {

// The most a data file may hold. These files are a few kilobytes; a larger
// one (a file of zeros, a log saved under a data file's name) is no data file,
// and reading it whole would cost its size many times over.
constexpr std::int64_t kMaxDataFileBytes = std::int64_t{1} << 20;

enum class FileReading { Read, Unreadable, TooLarge };

// Every line of `name`, line ends (CR LF or LF) removed, read in bounded
// memory: a file of more than kMaxDataFileBytes is not read. Unless Read,
// `lines` is not to be trusted.
FileReading readAllLines(Files& files, const std::string& name, std::vector<std::string>& lines);
// "Tiedostoa NAME ei voi lukea!", or that the file is too large to be a data file.
std::string unreadableFile(FileReading reading, const std::string& name);

// Writes `content` as the whole new file. On failure the old file stays whole,
// the user is told, and the result is false. A write-protected file, and a
// name that leads to no regular file (a link to /dev/null, a FIFO, a
// directory), are not replaced, and the user is told once in the run.
bool replaceFile(State& st, const std::string& name, std::string_view content);
// The word that `name` is write-protected and was not updated, the first
// time in the run only.
void tellWriteProtected(State& st, const std::string& name);
// True when `name` leads to something that is no regular file, which is never
// replaced; the user is told so the first time in the run.
bool tellNoFileKept(State& st, const std::string& name);

// A file's trouble (Weight::trouble: a beep and a pause of one second that
// a key ends early on the screen).
void tellFileTrouble(State& st, std::string_view message);
// A loading error: the trouble's beep and pause, then another beep.
void tellLoadingError(State& st, std::string_view message);
// A message of `weight` that ends the run, left standing.
[[noreturn]] void haltOnFileError(State& st, Weight weight, const std::string& message);
// A loading error that ends the run.
[[noreturn]] inline void haltOnLoadingError(State& st, const std::string& message) {
  haltOnFileError(st, Weight::loadingError, message);
}

// Lines in order, with the line number of the last one taken; past the end
// every read gives an empty line.
class LineSource {
 public:
  explicit LineSource(const std::vector<std::string>& lines) : lines_(lines) {}
  bool atEnd() const { return next_ >= lines_.size(); }
  std::string read() { return atEnd() ? std::string() : lines_[next_++]; }
  // 1 for the first line; 0 before any line has been taken.
  std::size_t lineNumber() const { return next_; }

 private:
  const std::vector<std::string>& lines_;
  std::size_t next_ = 0;
};

// Moves on to the line that opens the next block (kept in `current`: the
// current line is looked at first), then takes the first line after it that
// is not blank as the block's name. False when the file ends first: a name on
// the last line opens nothing.
bool nextBlockName(LineSource& src, std::string& current, std::string& name);

// Shared text helpers of the data files (the blanks' in platform/ascii_text.h).
bool beginsWith(std::string_view text, std::string_view head);
// Adds the line and its CR LF, as the data files end their lines.
void appendLine(std::string& text, std::string_view line);
constexpr std::string_view kBoxSeparator = "----------";  // opens a block
constexpr std::string_view kBlockEnd = "-----";
inline const std::string kWrittenSeparator(43, '-');

}  // namespace kuplo

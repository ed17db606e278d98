// Reading a data file's lines and replacing a data file in one step, with the
// one-line messages of their failures, told through the run's events.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "frame/state.h"
#include "platform/ascii_text.h"

namespace kuplo {

// Every line of `name`, line ends removed; false when the file cannot be
// opened or read to its end (then `lines` is not to be trusted).
bool readAllLines(Files& files, const std::string& name, std::vector<std::string>& lines);

// Writes `content` as the whole new file. On failure the old file stays whole,
// the user is told, and the result is false. A write-protected file is not
// replaced, and the user is told once in the run.
bool replaceFile(State& st, const std::string& name, std::string_view content);
// The word that `name` is write-protected and was not updated, the first
// time in the run only.
void tellWriteProtected(State& st, const std::string& name);

// A file's trouble (Weight::trouble: a beep and a pause of one second that
// a key ends early on the screen).
void tellFileTrouble(State& st, std::string_view message);
// The same for the usage log, cut to 78 characters: its name comes from the
// command line and may be of any length.
void tellLogTrouble(State& st, std::string_view message);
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

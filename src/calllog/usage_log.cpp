// The usage-log reader. It streams: one line in hand (and the call's connect
// line), totals, and the number index; nothing grows with the log.
#include "calllog/usage_log.h"

#include <memory>
#include <string>
#include <string_view>

#include "calendar/clock.h"
#include "calllog/log_fields.h"
#include "calllog/number_index.h"
#include "calllog/pricing.h"
#include "calllog/unknown_number.h"
#include "files/history_file.h"
#include "frame/numbers.h"

namespace kuplo {
namespace {

bool contains(std::string_view line, std::string_view word) { return line.find(word) != std::string_view::npos; }
bool endsCall(std::string_view line) { return contains(line, "Elap") || contains(line, "Exit"); }

// "newuse" under "/O", written in large blocks.
class TrimmedLog {
 public:
  explicit TrimmedLog(FileWriter* writer) : writer_(writer), failed_(writer == nullptr) {}
  void add(std::string_view line) {
    buffer_.append(line);
    buffer_.append("\r\n");
    if (buffer_.size() >= kBlock) flush();
  }
  // True when everything reached the disk.
  bool finish() {
    flush();
    return !failed_ && writer_->commit();
  }
  void flush() {
    if (!failed_ && !buffer_.empty() && !writer_->write(buffer_)) failed_ = true;
    buffer_.clear();
  }
 private:
  static constexpr std::size_t kBlock = 1 << 16;
  FileWriter* writer_;
  bool failed_;
  std::string buffer_;
};

class LogReading {
 public:
  LogReading(State& st, LineReader& log) : st_(st), log_(log) {
    if (st.optionO) trimmed_ = std::make_unique<TrimmedLog>(st.newuse.get());
    index_.rebuild(st);
  }

  void run() {
    if (!log_.atEnd()) {
      readLine(st_.firstLogLine);
      copy(st_.firstLogLine);
    }
    while (!log_.atEnd()) {
      while (!contains(line_, "Connected") && !log_.atEnd()) readLine(line_);
      if (log_.atEnd()) break;
      connect_.swap(line_);
      copy(connect_);
      readLine(line_);
      copy(line_);
      const int box = boxOf(line_);
      while (!endsCall(line_) && !log_.atEnd()) readLine(line_);
      copy(line_);
      st_.lastEndLine = line_;
      shownCost_ = st_.logCost;  // the progress shows the calls before this one
      progressPending_ = true;
      count(box);
    }
    showProgress();
  }

  // False when "newuse" could not be written whole.
  bool finishTrimmed() { return trimmed_ && trimmed_->finish(); }

 private:
  void readLine(std::string& into) {
    log_.readLine(into);
    bytesSincePoll_ += into.size();
    if (++linesSincePoll_ >= 256 || bytesSincePoll_ >= (8u << 20)) poll();
  }

  // Keeps the view fresh and notices F10; the progress text is written only
  // when it can be seen, as the last call's figure would have left it.
  void poll() {
    linesSincePoll_ = 0;
    bytesSincePoll_ = 0;
    if (st_.platform.monotonicMs() - st_.console.lastShownMs < 50) return;
    showProgress();
    if (trimmed_) trimmed_->flush();  // what F10 leaves of "newuse" is all the calls so far
    whileBusy(st_.console);
  }

  void showProgress() {
    if (!progressPending_) return;
    progressPending_ = false;
    st_.screen.moveCursor(22, 43);
    st_.screen.writeText(patternFieldScaled(shownCost_, 3, 5, 0) + " mk");
    st_.screen.lineBreak();
  }

  void copy(std::string_view line) {
    if (trimmed_) trimmed_->add(line);
  }

  int boxOf(const std::string& numberLine) {
    if (int box = index_.find(st_, dialledNumber(numberLine))) return box;
    showProgress();
    const int box = chooseBoxForNumber(st_, connect_, numberLine);
    index_.rebuild(st_);
    return box;
  }

  void count(int boxIndex) {
    const std::int64_t start = clockSeconds(charactersOf(connect_, 11, 8));
    const std::int64_t end = clockSeconds(charactersOf(line_, 11, 8));
    const std::int64_t duration = start > end ? end - start + 86400 : end - start;
    BoxRecord& box = st_.boxes[boxIndex];
    const std::int64_t cost = priceCall(st_, connect_, start, duration, box.firstTariff, box.lastTariff);

    st_.logSeconds += duration;
    st_.logCost += cost;
    box.callCount += 1;
    box.totalSeconds += duration;
    box.totalCost += cost;
    if (charactersOf(connect_, 1, 8) == st_.today) {
      st_.todayTotalSeconds += duration;
      st_.todayTotalCost += cost;
      box.todaySeconds += duration;
      box.todayCost += cost;
    }
    // A damaged month field outside 0..12 keeps the call out of the month table only.
    const std::int64_t month = roundHalfEven(readNumber(charactersOf(connect_, 4, 2)));
    if (month >= 0 && month <= 12) {
      MonthRecord& m = st_.months[month];
      m.callCount += 1;
      m.totalSeconds += duration;
      m.totalCost += cost;
    }
    st_.lastBox = boxIndex;
    st_.lastSeconds = duration;
    st_.lastCost = cost;
  }

  State& st_;
  LineReader& log_;
  std::unique_ptr<TrimmedLog> trimmed_;
  NumberIndex index_;
  std::string line_, connect_;
  std::int64_t shownCost_ = 0;
  bool progressPending_ = false;
  int linesSincePoll_ = 0;
  std::size_t bytesSincePoll_ = 0;
};

void resetResults(State& st) {
  st.firstLogLine.clear();
  st.lastEndLine.clear();
  st.logSeconds = st.logCost = 0;
  st.todayTotalSeconds = st.todayTotalCost = 0;
  st.lastBox = 0;
  st.lastSeconds = st.lastCost = 0;
}

void tellFailure(State& st, const std::string& message) {
  st.screen.printCentred(23, message.substr(0, 78));
  st.platform.beep();
  pauseOrKey(st.console, 1000);
}

// "newuse" takes the log's place in one step, so there is never a moment without a log.
void replaceLog(State& st, LogReading* reading, bool logReadWhole) {
  const std::string newuse = nameForWriting(st.platform, "NEWUSE");
  const bool written = reading && reading->finishTrimmed();
  st.newuse.reset();
  if (!logReadWhole) return;  // already told; the log stays as it is
  if (!written) {
    tellFailure(st, "Tiedostoa " + newuse + " ei voitu kirjoittaa, " + st.logFileName + " j\x84i ennalleen");
  } else if (!st.platform.renameOver(newuse, st.logFileOnDisk)) {
    tellFailure(st, newuse + " ei korvannut tiedostoa " + st.logFileName + ", se j\x84i ennalleen");
  }
}

}  // namespace

std::int64_t billingPeriodForecast(const State& st) {
  const std::int64_t m = roundHalfEven(readNumber(charactersOf(st.today, 4, 2)));
  const std::int64_t d = roundHalfEven(readNumber(charactersOf(st.today, 7, 2)));
  if (m < 1 || m > 12) return 0;
  if (m == st.periodFirstMonth) return divideRoundHalfEven(st.months[m].totalCost * 61, d);
  return divideRoundHalfEven((st.months[m - 1].totalCost + st.months[m].totalCost) * 61, d + 31);
}

void readUsageLog(State& st) {
  st.screen.setColour(15);
  st.screen.printCentred(22, "   Luen logia.               ");
  resetResults(st);

  std::unique_ptr<LineReader> log = st.platform.openForReading(st.logFileOnDisk);
  bool readWhole = false;
  std::unique_ptr<LogReading> reading;
  if (log) {
    reading = std::make_unique<LogReading>(st, *log);
    reading->run();
    readWhole = log->ok();
  }
  if (!readWhole) tellFailure(st, "Tiedostoa " + st.logFileName + " ei voitu lukea loppuun");
  log.reset();
  if (st.optionO) replaceLog(st, reading.get(), readWhole);

  const std::int64_t forecast = billingPeriodForecast(st);
  updateHistory(st, forecast);
  st.periodForecast = forecast;
}

}  // namespace kuplo

// The usage-log reader. It streams: the block in hand, the call's lines, the
// totals and the number index; nothing grows with the log.
#include "calllog/usage_log.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calllog/call_search.h"
#include "calllog/call_totals.h"
#include "calllog/log_fields.h"
#include "calllog/log_scanner.h"
#include "calllog/number_index.h"
#include "calllog/parallel_log.h"
#include "calllog/pricing.h"
#include "calllog/trimmed_log.h"
#include "files/box_file.h"
#include "files/file_access.h"
#include "files/holiday_file.h"
#include "files/tariff_file.h"
#include "frame/numbers.h"
#include "platform/translation.h"

namespace kuplo {
namespace {

// The reading in one go. It hears of each step of the call search
// (call_search.h); every line copied under "/O" is the current one.
class LogReading {
 public:
  LogReading(State& st, ByteReader& log, std::size_t blockSize)
      : st_(st),
        log_(
            log, [this] { poll(); }, blockSize),
        tariffs_(st.tariffs),
        recorder_(st.calls.recorder(st)) {
    if (st.optionO) trimmed_ = std::make_unique<TrimmedLog>(st.newuse.get());
    rebuildIndex();
  }

  void run() {
    if (log_.atEnd()) return;
    log_.nextLine();
    st_.firstLogLine.assign(log_.current());
    copy(log_.current());
    if (!log_.atEnd()) {  // the first line is never looked at for a call
      log_.nextLine();
      searchCalls(log_, *this);
    }
    showProgress();
    handOver();
  }

  std::unique_ptr<TrimmedLog> takeTrimmed() { return std::move(trimmed_); }

  void opens(const LogScanner& log) {
    readCallStart(log.current(), st_.today, call_);
    connectAt_ = log.currentOffset();
    copy(log.current());
  }
  bool dials(const LogScanner& log) {
    copy(log.current());
    box_ = boxOf(log.previous(), log.current(), log.currentOffset());
    if (recorder_) dialled_.assign(dialledNumberWithSlack(log.current()));
    return true;
  }
  void ends(const LogScanner& log) {
    const std::string_view end = log.current();
    copy(end);
    st_.lastEndLine.assign(end);
    shownCost_ = st_.logCost;  // the progress shows the calls before this one
    progressPending_ = true;
    if (box_ != 0) count(lineSeconds(end));
  }
  void runsOut(const LogScanner& log) { ends(log); }  // the log's last line ends the call
  void opensLast(const LogScanner&) {}                // never priced

 private:
  // After every block read: keeps the view fresh and notices F10. The progress
  // text is written only when it can be seen, as the last call would have left it.
  void poll() {
    if (!st_.events.progressDue()) return;
    showProgress();
    if (trimmed_) trimmed_->flush();  // what F10 leaves of "newuse" is all the calls so far
    st_.events.busy();
  }

  void showProgress() {
    if (!progressPending_) return;
    progressPending_ = false;
    st_.events.progress(shownCost_);
  }

  void copy(std::string_view line) {
    if (trimmed_) trimmed_->add(line, log_.currentCut());
  }

  int boxOf(std::string_view connectLine, std::string_view numberLine, std::int64_t numberAt) {
    if (int box = index_.findWithSlack(dialledNumberWithSlack(numberLine))) return box;
    showProgress();
    const int box = st_.events.unknownNumber({connectLine, numberLine, numberAt});
    if (st_.events.answersChangeTables()) rebuildIndex();
    return box;
  }

  // The boxes' tariff rows beside the index, so that pricing a call reads
  // a few bytes rather than its box's record.
  void rebuildIndex() {
    index_.rebuild(st_.boxes, st_.boxCount);
    spans_.resize(st_.boxes.size());
    for (std::size_t i = 0; i < st_.boxes.size(); ++i) spans_[i] = {st_.boxes[i].firstTariff, st_.boxes[i].lastTariff};
  }

  void count(std::int64_t end) {
    const CountedCall counted =
        priceOf(st_, st_.dayTypeMemory, tariffs_, box_, spans_[static_cast<std::size_t>(box_)], call_, end);
    countCall(st_, counted);
    if (!recorder_) return;
    recorder_->counted(
        {box_, call_.dateText(), dialled_, call_.seconds, end, counted.duration, counted.cost, connectAt_});
    if (++recorded_ == kCallsPerRecord) handOver();
  }

  // The calls recorded so far go on to the run, a stretch at a time.
  void handOver() {
    if (!recorder_) return;
    settleRecord(std::move(recorder_));
    recorder_ = st_.calls.recorder(st_);
    recorded_ = 0;
  }
  static constexpr int kCallsPerRecord = 4096;

  State& st_;
  LogScanner log_;
  std::unique_ptr<TrimmedLog> trimmed_;
  NumberIndex index_;
  std::vector<TariffSpan> spans_;  // by box number
  const QuickTariffs tariffs_;
  std::unique_ptr<CallRecorder> recorder_;
  int recorded_ = 0;
  // The call under way.
  CallStart call_;
  std::int64_t connectAt_ = 0;
  int box_ = 0;
  std::string dialled_;
  std::int64_t shownCost_ = 0;
  bool progressPending_ = false;
};

// A small log needs no more of a block than its size: the buffers are
// cleared when made. One that grows as it is read is read on in blocks.
std::size_t blockFor(std::int64_t logSize) {
  constexpr std::size_t kLeast = std::size_t{1} << 14;
  if (logSize <= 0) return LogScanner::kBlock;
  return std::clamp(std::bit_ceil(static_cast<std::size_t>(logSize)), kLeast, LogScanner::kBlock);
}

void resetResults(State& st) {
  st.firstLogLine.clear();
  st.lastEndLine.clear();
  st.logSeconds = st.logCost = 0;
  st.todayTotalSeconds = st.todayTotalCost = 0;
  st.lastBox = 0;
  st.lastSeconds = st.lastCost = 0;
}

}  // namespace

std::int64_t billingPeriodForecast(const State& st) {
  const std::int64_t m = twoDigitField(st.today, 4);
  const std::int64_t d = twoDigitField(st.today, 7);
  if (m < 1 || m > 12) return 0;
  if (m == st.periodFirstMonth) return scaledQuotient(st.months[m].totalCost, 61, d);
  return scaledQuotient(saturatingAdd(st.months[m - 1].totalCost, st.months[m].totalCost), 61, d + 31);
}

ReadLog readDataAndLog(State& st) {
  readTariffFile(st);
  readHolidayFile(st);
  readBoxFile(st);
  return readUsageLog(st);
}

ReadLog readUsageLog(State& st) {
  st.events.readingLog();
  resetResults(st);

  std::unique_ptr<ByteReader> log;
  bool readWhole = false;
  std::unique_ptr<LogReading> reading;
  if (!readUsageLogInRanges(st, readWhole)) {
    log = st.files.openBytes(st.logFileOnDisk);
    if (log) {
      reading = std::make_unique<LogReading>(st, *log, blockFor(st.files.sizeOf(st.logFileOnDisk)));
      reading->run();
      readWhole = log->ok();
    }
  }
  st.logReadWhole = readWhole;
  // A forecast of part of the log would stand in the history as the day's own.
  if (!readWhole)
    tellFileTrouble(st, st.writesFiles
                            ? fill(_("Tiedostoa %s ei voitu lukea loppuun, historiaa ei päivitetty"), {st.logFileName})
                            : fill(L_("Tiedostoa %s ei voitu lukea loppuun"), {st.logFileName}));
  ReadLog read;
  if (st.optionO) read = {reading ? reading->takeTrimmed() : nullptr, std::move(log)};
  reading.reset();
  log.reset();

  st.periodForecast = billingPeriodForecast(st);
  return read;
}

}  // namespace kuplo

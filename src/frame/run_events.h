// What a run tells its user while the data files and the log are read, and
// what it asks: the readers raise these events and never draw. The run
// with the screen shows them on rows 22 and 23 and answers with its dialogs
// (dialogs/screen_events.h); a run without the screen writes them to
// standard error (batch/batch_events.h). Apart from them, the sink that a
// run without the screen keeps the counted calls in (batch/kept_calls.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace kuplo {

struct State;

// A call whose dialled number no box holds.
struct UnknownNumber {
  std::string_view connectLine, numberLine;
  std::int64_t numberOffset = 0;  // where the number line begins in the log
};

// A call counted into the totals, as a record of the calls takes it. The
// texts are valid only while the call is handed over.
struct ObservedCall {
  int box = 0;
  std::string_view date;            // YY-MM-DD, as the connect line begins
  std::string_view number;          // as dialled
  std::int64_t start = 0, end = 0;  // seconds after midnight
  std::int64_t seconds = 0;
  std::int64_t cost = 0;           // thousandths of a mark
  std::int64_t connectOffset = 0;  // where the connect line begins in the log
};

// The counted calls of one stretch of the log, kept as the run needs them
// (an export's rows, say). It is filled on the thread that reads the stretch.
class CallRecorder {
 public:
  virtual ~CallRecorder() = default;
  virtual void counted(const ObservedCall& call) = 0;
  // Handed back in log order, every stretch once, on the run's own thread:
  // what the record holds goes on to the run that made it.
  virtual void settle() = 0;
};

// A stretch's record settled and gone.
inline void settleRecord(std::unique_ptr<CallRecorder> record) { record->settle(); }

// Where the counted calls go besides the totals. The plain sink keeps none.
class CallSink {
 public:
  virtual ~CallSink() = default;
  // A record for the counted calls of a stretch of the log, or nullptr when
  // the run keeps none. Called on the threads that read, at once.
  virtual std::unique_ptr<CallRecorder> recorder(const State&) { return nullptr; }
  // True when those records hold a row for each call (an export), which
  // bounds how much of the log a record may cover before it is handed back.
  virtual bool keepsCallRows() const { return false; }
};

// How a word about a file is told: `shown` only stands on row 23, a
// `notice` stays a second (a key ends the wait early), a `trouble` beeps
// first, and a `loadingError` beeps once more after the wait.
enum class Weight { shown, notice, trouble, loadingError };

class RunEvents {
 public:
  virtual ~RunEvents() = default;

  // A data file is read now: `what` in the words of row 22.
  virtual void reading(std::string_view what) = 0;
  // The usage log is read now.
  virtual void readingLog() = 0;
  // The cost of the calls counted so far, in thousandths of a mark.
  virtual void progress(std::int64_t cost) = 0;
  // True when a progress given now would be seen: it is not worth working
  // out more often.
  virtual bool progressDue() = 0;
  // Long work goes on: called often. F10 may end the run here.
  virtual void busy() = 0;

  // A word about a data file or the log.
  virtual void told(Weight weight, std::string_view message) = 0;
  // The run ends now; the last word told is its message.
  virtual void ending() = 0;

  // The box that now holds the call's number, or 0 to leave the call out of
  // every total. Called in log order.
  virtual int unknownNumber(const UnknownNumber& call) = 0;
  // False when every answer is 0 and the tables stay as they are: the log's
  // reading then goes on past an unknown number without waiting for it.
  virtual bool answersChangeTables() const = 0;
};

}  // namespace kuplo

// The one state object of a run, in sections by who writes them: the run's
// options and names, the tables, what reading the log found, the data files'
// and the trimmed log's bookkeeping, the menus' state; and the events through
// which the readers tell the user (frame/run_events.h).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/day_type_memory.h"
#include "frame/run_events.h"
#include "frame/tables.h"
#include "platform/platform.h"
#include "platform/reading_knobs.h"

namespace kuplo {

// Written once at the start, by the run sequence (or the batch run) from the
// command line and the clock.
struct RunOptions {
  std::string commandLine;
  bool optionO = false;
  std::string logFileName;    // upper case, as given
  std::string logFileOnDisk;  // the same file's name in the directory
  // The log's name as given holds a character that CP437 lacks ("?" in logFileName).
  bool logNameUnshowable = false;
  // False in a run without the screen, which never writes a file.
  bool writesFiles = true;
  std::string today;  // YY-MM-DD
  int currentMonth = 0;
  int periodFirstMonth = 0;
  // How the log is read: in one go unless the run says otherwise.
  ReadingKnobs knobs;
};

// Written by the readers of kuplo.tar, kuplo.ap and kuplo.box and by the
// unknown-number dialog (its new boxes and numbers); the log reader adds each
// box's calls to its record, and the reordering of kuplo.box uses the counts up.
struct Tables {
  int maxBoxes = kMaxBoxes;  // the capacities in use, never above the tables'
  int maxTariffs = kMaxTariffs;
  int boxCount = 0;
  BoxTable boxes{};
  TariffTable tariffs{};
  HolidayTable holidays{};
  // The holidays' answer for the date last asked, kept by whoever asks.
  DayTypeMemory dayTypeMemory;
};

// Written only by the log reader.
struct LogResults {
  MonthTable months{};
  std::string firstLogLine;
  std::string lastEndLine;
  std::int64_t logSeconds = 0;
  std::int64_t logCost = 0;
  std::int64_t todayTotalSeconds = 0;
  std::int64_t todayTotalCost = 0;
  int lastBox = 0;
  std::int64_t lastSeconds = 0;
  std::int64_t lastCost = 0;
  std::int64_t periodForecast = 0;
  // False when the log could not be read to its end: every total then lacks
  // the calls of the part not read.
  bool logReadWhole = true;
};

// Written by the data files' code (files/) and by the unknown-number dialog.
struct DataFileState {
  bool boxFileRewritten = false;
  // Set when kuplo.box could not be read whole (unreadable, more boxes than
  // the table holds, or not understood): rewriting or reordering it would
  // lose boxes.
  bool boxFileIncomplete = false;
  // Files already named on row 23 in this run as not written (write-protected,
  // or no regular file).
  std::vector<std::string> toldNotWritten;
  // The days of kuplo.his as this run made it, in a run that writes no file:
  // the graph takes them instead of the file's.
  std::optional<std::vector<HistoryDay>> unwrittenHistory;
};

// Written by the trimming of the log under "/O" (calllog/trimmed_log); the
// run sequence closes "newuse" when the program ends.
struct LogTrimming {
  // "newuse" under "/O", open from the command line until the log is read.
  std::unique_ptr<FileWriter> newuse;
  // Its name as it was chosen, so that the end replaces the file written.
  std::string newuseName;
  // Set when the log is "newuse" itself: the trimmed copy is then a
  // temporary file that its commit renames over the log.
  bool newuseIsTemporary = false;
  // The replaced log, still open: a writer that kept it open writes there,
  // and what it wrote is moved on into the new log.
  std::unique_ptr<ByteReader> replacedLog;
};

// The reports of the report area, by the letters that choose them.
enum class Report : char { None = '\0', Day = 'P', Month = 'K', Box = 'B', Graph = 'G' };

// Written by the menus and the reports they show.
struct MenuState {
  Report shownReport = Report::None;
  int currentMenuItem = 4;
  int boxListOffset = 0;
  // The list of the tariff chooser (of the unknown-number dialog).
  ScratchLines scratch{};
};

// The platform's roles as the readers of the data files and the log, and
// the frame about them, have them: no display and no printer, which only
// the console and the layers above it reach (screen/screen_state.h).
struct State : RunOptions, Tables, LogResults, DataFileState, LogTrimming, MenuState {
  State(Files& f, Clock& c, Process& p, RunEvents& e, CallSink& k = noCallsKept())
      : files(f), clock(c), process(p), events(e), calls(k) {}
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  Files& files;
  Clock& clock;
  Process& process;
  RunEvents& events;
  CallSink& calls;

  // The sink of a run that keeps no calls besides the totals: it holds nothing.
  static CallSink& noCallsKept() {
    static CallSink none;
    return none;
  }
};

}  // namespace kuplo

// The one state object of a run: the tables, the module-wide values, the
// results of reading the log, the menus' state, and the console.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/tables.h"
#include "platform/platform.h"
#include "screen/console.h"

namespace kuplo {

class CallObserver;  // a run without the screen hears of each call through it

struct DayTypeMemory {
  std::string date;  // empty until the first request
  int dayType = 0;
};

struct State {
  explicit State(Platform& p) : platform(p), console(p) {}
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  Platform& platform;
  Console console;
  Screen& screen = console.screen;

  // Module-wide values.
  std::string commandLine;
  bool optionO = false;
  std::string logFileName;  // upper case, as given
  std::string logFileOnDisk;  // the same file's name in the directory
  std::string today;        // YY-MM-DD
  int currentMonth = 0;
  int periodFirstMonth = 0;
  int maxBoxes = kMaxBoxes;
  int maxTariffs = kMaxTariffs;
  int boxCount = 0;
  std::int64_t todayTotalCost = 0;
  std::int64_t periodForecast = 0;
  bool boxFileRewritten = false;
  // Set when kuplo.box could not be read whole (unreadable, more boxes than
  // the table holds, or not understood): rewriting or reordering it would
  // lose boxes.
  bool boxFileIncomplete = false;
  // "newuse" under "/O", open from the command line until the log is read.
  std::unique_ptr<FileWriter> newuse;
  // Set when the log is "newuse" itself: the trimmed copy is then a
  // temporary file that its commit renames over the log.
  bool newuseIsTemporary = false;
  // The replaced log, still open: a writer that kept it open writes there,
  // and what it wrote is moved on into the new log.
  std::unique_ptr<ByteReader> replacedLog;
  // Write-protected files already named on row 23 in this run.
  std::vector<std::string> toldWriteProtected;
  // Set by a run without the screen; the interactive run has none.
  CallObserver* callObserver = nullptr;

  // Tables.
  BoxTable boxes{};
  TariffTable tariffs{};
  MonthTable months{};
  HolidayTable holidays{};
  ScratchLines scratch{};
  DayTypeMemory dayTypeMemory;

  // What reading the log found.
  std::string firstLogLine;
  std::string lastEndLine;
  std::int64_t logSeconds = 0;
  std::int64_t logCost = 0;
  std::int64_t todayTotalSeconds = 0;
  int lastBox = 0;
  std::int64_t lastSeconds = 0;
  std::int64_t lastCost = 0;

  // Menus and reports.
  char shownReport = '\0';  // 'P', 'K', 'B' or 'G'
  int currentMenuItem = 4;
  int boxListOffset = 0;
  bool allReportsFlag = false;
};

}  // namespace kuplo

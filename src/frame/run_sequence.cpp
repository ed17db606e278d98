// The run sequence.
#include "frame/run_sequence.h"

#include <optional>

#include "batch/batch_options.h"
#include "batch/batch_run.h"
#include "frame/command_line.h"
#include "frame/current_date.h"
#include "calllog/usage_log.h"
#include "files/box_file.h"
#include "files/holiday_file.h"
#include "files/tariff_file.h"
#include "frame/numbers.h"
#include "reports/main_menu.h"
#include "reports/summary_screen.h"
#include "screen/pictures.h"

namespace kuplo {
namespace {

// Runs the program from its arguments to its exit status. runProgram hands a batch run over with
// the platform alone; otherwise it reads the command line and the date into the shared State
// before the screen starts, so a missing log is reported on plain standard output. runSteps then
// fills State from the tariff, holiday, box and log files, in that order, before the summary and
// the menu use it. A ProgramExit thrown along the way ends up in runProgram's catch.
bool hasWildcard(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

// Steps 1 to 4; false when the log is missing (the message is written).
bool readCommandLine(State& st, const std::vector<std::string>& args) {
  st.commandLine = commandLineOf(args);
  st.optionO = hasOption(st.commandLine, "/O");
  if (st.optionO) st.newuse = st.platform.createPlain(nameForWriting(st.platform, "NEWUSE"));
  st.logFileName = logFileNameOf(st.commandLine);
  // A name with "*" or "?" is never looked up: it counts as not found, gets the same message, and
  // runProgram returns 0.
  auto found = hasWildcard(st.logFileName) ? std::nullopt : st.platform.findFile(st.logFileName);
  if (!found) {
    st.platform.writeStdout("Tiedostoa " + st.logFileName + " ei l\x94ydy\n");
    return false;
  }
  st.logFileOnDisk = *found;
  return true;
}

void runSteps(State& st) {
  Console& con = st.console;
  con.f10Armed = true;
  showTitleScreen(con);
  st.screen.moveCursor(23, 1);
  st.screen.setColour(11);
  con.windows = WindowStack{};
  readTariffFile(st);
  readHolidayFile(st);
  readBoxFile(st);
  readUsageLog(st);
  showSummaryScreen(st);
  runMainMenu(st);
  con.f10Armed = false;
  if (!st.boxFileRewritten) reorderBoxFile(st);
  endProgram(con);
}

}  // namespace

void takeToday(State& st) {
  st.today = currentDate(st.platform);
  st.currentMonth = static_cast<int>(readNumber(st.today.substr(3, 2)));
  // Periods are two months long and begin in odd months: "95-08-14" gives month 8 and first month
  // 7, while month 7 gives 7 itself.
  st.periodFirstMonth = st.currentMonth % 2 == 1 ? st.currentMonth : st.currentMonth - 1;
}

int runProgram(State& st, const std::vector<std::string>& args) {
  if (isBatchRun(args)) return runBatch(st.platform, args);
  if (!readCommandLine(st, args)) return 0;
  takeToday(st);
  if (!st.platform.startScreen()) {
    st.platform.writeStderr("kuplo: t\x84m\x84 ohjelma tarvitsee p\x84\x84tteen (vakiosy\x94te ja -tuloste)\n");
    return 1;
  }
  int status = 0;
  try {
    runSteps(st);
  } catch (const ProgramExit& exit) {
    // The caller owns the State, so unwinding does not close this file; the reset does.
    st.newuse.reset();
    st.platform.stopScreen();
    if (!exit.message.empty()) st.platform.writeStderr(exit.message + "\n");
    status = exit.status;
  }
  return status;
}

}  // namespace kuplo

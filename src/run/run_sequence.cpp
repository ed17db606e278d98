// The run sequence.
#include "run/run_sequence.h"

#include <new>
#include <optional>

#include "batch/batch_options.h"
#include "batch/batch_run.h"
#include "calllog/trimmed_log.h"
#include "calllog/usage_log.h"
#include "files/box_file.h"
#include "files/history_file.h"
#include "frame/command_line.h"
#include "frame/current_date.h"
#include "frame/directory_lock.h"
#include "frame/numbers.h"
#include "platform/out_of_memory.h"
#include "platform/reading_knobs.h"
#include "platform/translation.h"
#include "reports/main_menu.h"
#include "reports/summary_screen.h"
#include "run/long_options.h"
#include "run/screen_run.h"
#include "screen/pictures.h"
#include "screen/screen_state.h"

namespace kuplo {
namespace {

// The files of the directory that the run may replace; a link among them
// leads to a directory that another run may be writing in.
std::vector<std::string> filesReplaced(State& st, const std::optional<std::string>& log) {
  std::vector<std::string> files = {nameForWriting(st.files, "KUPLO.BOX"), nameForWriting(st.files, "KUPLO.HIS")};
  if (st.optionO && log) files.push_back(*log);
  return files;
}

// Steps 2 to 4 once the command line is read; the exit status when the run
// ends here (the message is written).
std::optional<int> openLog(State& st, const std::optional<std::string>& found) {
  // "newuse" is made before the log's absence is told, but only once it is known not to be the log.
  if (st.optionO) {
    if (const auto own = openTrimmedLog(st, found)) {
      st.process.writeStderr(
          "kuplo: " + fill(L_("%s on KUPLOn oma tiedosto %s, sitä ei lyhennetä lokina (/O)"), {st.logFileName, *own}) +
          "\n");
      return 1;
    }
  }
  if (!found) {
    st.process.writeStdout(logNotFound(st) + "\n");
    return 0;
  }
  st.logFileOnDisk = *found;
  return std::nullopt;
}

void runSteps(ScreenState& st) {
  Console& con = st.console;
  con.f10Armed = true;
  showTitleScreen(con);
  st.screen.moveCursor(23, 1);
  st.screen.setColour(11);
  con.windows = WindowStack{};
  ReadLog read = readDataAndLog(st);
  if (st.optionO) replaceLog(st, std::move(read));
  // A forecast of part of the log would stand in the history as the day's own (the reader said so).
  if (st.logReadWhole) updateHistory(st, st.periodForecast);
  showSummaryScreen(st);
  runMainMenu(st);
  con.f10Armed = false;
  if (!st.boxFileRewritten) reorderBoxFile(st);
  endProgram(con);
}

// The ending of a run whose answer is what it wrote to standard output: an
// answer that did not get out is a failure, whatever the run made of it.
int afterOutput(Process& process, int status) {
  const std::string why = process.closeStdout();
  if (why.empty()) return status;
  process.writeStderr("kuplo: " + fill(L_("vakiotulosteeseen kirjoittaminen epäonnistui: %s"), {why}) + "\n");
  return 1;
}

// Every ending before the run's own end: "newuse" closed with what it holds,
// the terminal restored, the message on standard error. Replaced files were
// written beside their old ones, so each is whole, old or new.
void endEarly(ScreenState& st, std::string_view message) {
  st.newuse.reset();
  moveLateLogLines(st);
  st.console.display.stopScreen();
  if (!message.empty()) st.process.writeStderr(message);
}

int runChosen(ScreenState& st, const std::vector<std::string>& args, const std::vector<std::string>& asGiven) {
  if (auto status = answerHelpOrVersion(st.process, args, batchUsageText())) return afterOutput(st.process, *status);
  if (isBatchRun(args)) return afterOutput(st.process, runBatch(st.platform, args, asGiven, st.knobs));
  if (auto status = refuseUnknownOption(st.process, args)) return *status;
  if (const std::string error = commandLineError(commandLineOf(args)); !error.empty()) {
    st.process.writeStderr("kuplo: " + error + "\n");
    return 2;
  }
  const auto found = takeCommandLine(st, args, asGiven);
  st.optionO = hasOption(st.commandLine, "/O");
  // One run at a time in a directory: two would write over each other's files.
  const DirectoryLock held(st.files, st.process, DirectoryLock::Kind::Exclusive, filesReplaced(st, found),
                           lockingWanted(args));
  if (!held.goOn()) return 1;
  st.files.removeStaleTemporaries();
  if (const auto ended = openLog(st, found)) return *ended;
  takeToday(st);
  if (!st.console.display.startScreen()) {
    const std::string why = st.console.display.screenFailure();
    st.process.writeStderr(
        "kuplo: " + (why.empty() ? L_("tämä ohjelma tarvitsee päätteen (vakiosyöte ja -tuloste)") : why) + "\n");
    return 1;
  }
  int status = 0;
  try {
    runSteps(st);
  } catch (const ProgramExit& exit) {
    endEarly(st, exit.message.empty() ? "" : exit.message + "\n");
    status = exit.status;
  }
  return status;
}

}  // namespace

int runKuplo(Platform& platform, const std::vector<std::string>& args, const std::vector<std::string>& asGiven) {
  const ReadingKnobs knobs = readingKnobsOfProcess();
  try {
    if (auto status = answerHelpOrVersion(platform, args, batchUsageText())) return afterOutput(platform, *status);
    if (isBatchRun(args)) return afterOutput(platform, runBatch(platform, args, asGiven, knobs));
  } catch (const std::bad_alloc&) {
    platform.writeStderr(tr(kOutOfMemoryText));
    return 1;
  }
  ScreenRun run(platform);
  run.st.knobs = knobs;
  return runProgram(run.st, args, asGiven);
}

int runProgram(ScreenState& st, const std::vector<std::string>& args, const std::vector<std::string>& asGiven) {
  try {
    return runChosen(st, args, asGiven);
  } catch (const std::bad_alloc&) {
    endEarly(st, tr(kOutOfMemoryText));
    return 1;
  }
}

}  // namespace kuplo

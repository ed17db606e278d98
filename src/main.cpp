// KUPLO's entry point: the user's language, the real platform and a fresh
// state, then the run.
#include "dialogs/screen_events.h"
#include "platform/file_names.h"
#include "platform/reading_knobs.h"
#include "platform/terminal_platform.h"
#include "platform/translation.h"
#include "run/run_sequence.h"

int main(int argc, char** argv) {
  kuplo::chooseLanguage(kuplo::catalogDirectory(KUPLO_BUILD_DIR, KUPLO_LOCALEDIR));
  kuplo::TerminalPlatform platform;
  kuplo::ScreenRun run(platform);
  run.st.knobs = kuplo::readingKnobsOfProcess();
  return kuplo::runProgram(run.st, kuplo::argumentsInCp437(argc, argv), kuplo::argumentsAsGiven(argc, argv));
}

// KUPLO's entry point: the user's language and the real platform, then the
// run that the command line chooses.
#include "platform/file_names.h"
#include "platform/terminal_platform.h"
#include "platform/translation.h"
#include "run/run_sequence.h"

int main(int argc, char** argv) {
  kuplo::chooseLanguage(kuplo::catalogDirectory(KUPLO_BUILD_DIR, KUPLO_LOCALEDIR));
  kuplo::TerminalPlatform platform;
  return kuplo::runKuplo(platform, kuplo::argumentsInCp437(argc, argv), kuplo::argumentsAsGiven(argc, argv));
}

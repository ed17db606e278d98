// --help, --version and unknown "--" options.
#include "frame/long_options.h"

namespace kuplo {

#ifndef KUPLO_VERSION
// Answers the options that end a run at once, with a version text that the build may define
// beforehand. runLongOptions goes through the arguments in order, and the first one that it
// answers or refuses decides. Help and version go to standard output with status 0, a refusal to
// standard error with status 2.
#define KUPLO_VERSION "1.1"
#endif

std::string usageText() {
  return "Usage: kuplo [/O] [/FILE name] [/DELBOX]\n"
         "       kuplo --help | -h | --version\n"
         "Prices the bulletin-board calls of a Telix usage log and shows them in\n"
         "a full-screen terminal (at least 80 x 25).\n"
         "\n"
         "Options (anywhere on the line, in any letter case):\n"
         "  /O           trim the usage log to its priced calls\n"
         "  /FILE name   read the usage log name instead of TELIX.USE\n"
         "  /DELBOX      drop boxes without calls from kuplo.box at the end\n"
         "  -h, --help   print this text and exit\n"
         "  --version    print the version and exit\n"
         "\n"
         "Files, in the current directory (code page 437, any letter case):\n"
         "  TELIX.USE    the usage log\n"
         "  kuplo.tar    tariff groups (needed)\n"
         "  kuplo.ap     public holidays (needed)\n"
         "  kuplo.box    boxes and their telephone numbers\n"
         "  kuplo.his    forecasts of the billing period, written by kuplo\n"
         "  kuplo.prn    printer set-up (optional)\n"
         "  kuplo.prt    print jobs the printer did not take\n"
         "\n"
         "Keys: B box report (Up/Down page it), K month report, P day report,\n"
         "G graph, T print menu, Q or Esc quit, F10 or Ctrl-C end at once.\n"
         "\n"
         "The manual: man kuplo (doc/kuplo.1 in the source).\n";
}

std::string versionText() { return std::string("kuplo ") + KUPLO_VERSION + "\n"; }

std::optional<int> runLongOptions(Platform& platform, const std::vector<std::string>& args) {
  for (const auto& arg : args) {
    // Compared letter for letter, unlike the slash options: "--HELP" is not help and ends in the
    // refusal below.
    if (arg == "--help" || arg == "-h") {
      platform.writeStdout(usageText());
      return 0;
    }
    if (arg == "--version") {
      platform.writeStdout(versionText());
      return 0;
    }
    // Stands after the tests above, since "--help" and "--version" begin the same way. Arguments
    // such as "/O" or a plain file name pass through untouched.
    if (arg.starts_with("--")) {
      platform.writeStderr("kuplo: tuntematon valitsin " + arg + " (kuplo --help kertoo valitsimet)\n");
      return 2;
    }
  }
  return std::nullopt;
}

}  // namespace kuplo

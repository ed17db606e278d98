// Small helpers shared by the data-file tests.
#pragma once

#include <string>
#include <string_view>

#include "frame/program_exit.h"
#include "screen/screen_state.h"

namespace kuplo::test {

inline bool rowShows(const ScreenState& st, int row, std::string_view text) {
  return st.screen.rowText(row).find(text) != std::string::npos;
}

// Runs `work`, which must end the program; gives the message it ends with.
template <typename Work>
std::string haltMessage(Work work) {
  try {
    work();
  } catch (const ProgramExit& exit) {
    return exit.message;
  }
  return "(the program went on)";
}

}  // namespace kuplo::test

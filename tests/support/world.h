// A fresh world for one test: its own directory with the data files written
// in, the in-memory platform (faults on order) and the state of a run with
// the screen that has taken the platform's date (94-01-14, a Friday) as a run
// does; the events that the readers raise are recorded as they pass.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "dialogs/screen_events.h"
#include "frame/current_date.h"
#include "screen/console.h"
#include "screen/screen_state.h"
#include "support/fault_platform.h"
#include "support/fixtures.h"
#include "support/recording_events.h"
#include "support/temp_dir.h"

namespace kuplo::test {

// PlatformType: a FaultPlatform, or a test's own kind of one.
template <typename PlatformType = FaultPlatform>
struct BasicWorld {
  TempDir dir;
  PlatformType pf{dir.path()};
  // A run with the screen (run/screen_run.h) whose events are recorded on their way.
  Console con{pf, pf};
  ScreenEvents screenEvents{con, st};
  RecordingEvents events{screenEvents};
  ScreenState st{pf, events, con};
  Screen& s = st.screen;

  BasicWorld() { takeToday(st); }
  // Today on the platform and in the state, with its month and billing period.
  BasicWorld& today(LocalDate date) {
    pf.date = date;
    takeToday(st);
    return *this;
  }
  BasicWorld& today(std::string_view yymmdd) {
    auto number = [&](std::size_t at) { return std::stoi(std::string(yymmdd.substr(at, 2))); };
    return today({fullYear(number(0)), number(3), number(6)});
  }
  // Files written into the directory byte for byte.
  BasicWorld& files(std::initializer_list<std::pair<std::string, std::string>> files) {
    for (const auto& [name, bytes] : files) dir.write(name, bytes);
    return *this;
  }
  // Every file of a data set of tests/fixtures/, not its sub-folders.
  BasicWorld& fixture(const std::string& name) {
    const std::string folder = fixturesDirectory() + "/" + name;
    EXPECT_TRUE(std::filesystem::is_directory(folder)) << "missing data set " << folder;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (entry.is_regular_file()) dir.write(entry.path().filename().string(), readWholeFile(entry.path().string()));
    return *this;
  }
};

using World = BasicWorld<>;

}  // namespace kuplo::test

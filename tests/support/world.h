// A fresh world for one test: its own directory with the data files written
// in, the in-memory platform (faults on order) and a state.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include "frame/current_date.h"
#include "frame/state.h"
#include "support/fault_platform.h"
#include "support/fixtures.h"
#include "support/temp_dir.h"

namespace kuplo::test {

// PlatformType: a FaultPlatform, or a test's own kind of one.
template <typename PlatformType = FaultPlatform>
struct BasicWorld {
  TempDir dir;
  PlatformType pf{dir.path()};
  State st{pf};
  Console& con = st.console;
  Screen& s = st.screen;

  // Today on the platform and in the state, with its month and billing period.
  BasicWorld& today(LocalDate date) {
    pf.date = date;
    takeToday(st);
    return *this;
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

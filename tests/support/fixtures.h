// The data sets of the tests (tests/fixtures/); a missing file fails the test instead of
// reading as empty.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace kuplo::test {

inline std::string fixturesDirectory() { return KUPLO_FIXTURES; }

inline std::string fixtureFile(const std::string& relative) {
  const std::string path = fixturesDirectory() + "/" + relative;
  EXPECT_TRUE(std::filesystem::exists(path)) << "missing fixture " << path;
  return readWholeFile(path);
}

}  // namespace kuplo::test

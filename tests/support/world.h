// A fresh world for one test: its own directory, the in-memory platform and a state.
#pragma once

#include "frame/state.h"
#include "support/memory_platform.h"
#include "support/temp_dir.h"

namespace kuplo::test {

struct World {
  TempDir dir;
  MemoryPlatform pf{dir.path()};
  State st{pf};
  Console& con = st.console;
  Screen& s = st.screen;
};

}  // namespace kuplo::test

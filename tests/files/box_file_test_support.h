// The tariff table of the box-file tests, and the box table read back from
// the file as texts.
#pragma once

#include <string>
#include <vector>

#include "files/box_file.h"
#include "frame/state.h"
#include "run/screen_run.h"
#include "support/world.h"

namespace kuplo::test {

// Groups "Paikallis" (rows 1-2), "Kauko" (3), "Paikallis" again (4).
inline void threeGroups(State& st) {
  const char* names[] = {"Paikallis", "Paikallis", "Kauko", "Paikallis"};
  for (int r = 1; r <= kMaxTariffs; ++r) st.tariffs[r].groupName.set(r <= 4 ? names[r - 1] : "");
}

// "name|numbers|first-last" of every box in the table.
inline std::vector<std::string> boxesOf(const State& st) {
  std::vector<std::string> boxes;
  for (int i = 1; i <= st.boxCount; ++i) {
    const BoxRecord& b = st.boxes[i];
    boxes.push_back(b.boxName.trimmed() + "|" + b.numbers.trimmed() + "|" + std::to_string(b.firstTariff) + "-" +
                    std::to_string(b.lastTariff));
  }
  return boxes;
}

// The boxes of the file in `dir` as a fresh run reads them.
inline std::vector<std::string> readBack(const TempDir& dir) {
  MemoryPlatform pf(dir.path());
  ScreenRun run(pf);
  State& st = run.st;
  threeGroups(st);
  readBoxFile(st);
  return boxesOf(st);
}

}  // namespace kuplo::test

// The demo's data set: the example files made to look like a user's own on a
// given day (calls up to that day, many boxes, the billing period's history,
// that year's holidays). The same day always gives the same files.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace kuplo {

// What the demo starts from: the example directory's files, CP437.
struct DemoExamples {
  std::string boxFile;      // kuplo.box
  std::string tariffFile;   // kuplo.tar
  std::string printerFile;  // kuplo.prn
};

struct DemoFile {
  std::string name;
  std::string bytes;
};

// TELIX.USE, kuplo.box, kuplo.tar, kuplo.ap, kuplo.his and kuplo.prn for `today`.
std::vector<DemoFile> makeDemoFiles(LocalDate today, const DemoExamples& examples);

}  // namespace kuplo

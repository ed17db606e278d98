// The fixed pictures: the title screen and the two busy boxes.
#pragma once

#include <string>

#include "screen/console.h"

namespace kuplo {

void showTitleScreen(Console& con);
// The wait box shows the drive of `path`, or of the current directory.
void showWaitBox(Console& con, const std::string& path);
void showPrintingBox(Console& con);

}  // namespace kuplo

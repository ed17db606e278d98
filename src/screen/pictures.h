// The fixed pictures: the title screen and the two busy boxes.
#pragma once

#include <string>
#include <string_view>

#include "screen/console.h"

namespace kuplo {

void showTitleScreen(Console& con);
// The wait box shows the drive of `path`, or of the current directory.
void showWaitBox(Console& con, const std::string& path, std::string_view currentDirectory);
void showPrintingBox(Console& con);
// Why a dialog refuses a choice, in a frame over rows 17-19, for five seconds
// or until a key.
void showRefusal(Console& con, std::string_view why);

}  // namespace kuplo

// The one line of a run ended for want of memory (tr() gives it in the
// user's language), and its Finnish text: written by the run and by the
// signal handler of an allocation that failed on another thread.
#pragma once

#include <string_view>

#include "platform/translation.h"

namespace kuplo {

inline constexpr MarkedText kOutOfMemoryText = NL_("kuplo: muisti loppui, ajo keskeytettiin\n");
inline constexpr std::string_view kOutOfMemoryLine = kOutOfMemoryText.cp437;

}  // namespace kuplo

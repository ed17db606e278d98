// The system's words for what went wrong (an errno), as the messages quote
// them.
#pragma once

#include <string>

namespace kuplo {

// The C library's own text for `error`, in its English whatever the locale:
// the locale's language would arrive in the locale's encoding, not in CP437.
std::string systemWords(int error);

}  // namespace kuplo

// Built by ctest twice: as it stands it must compile; with KUPLO_REFUSED set,
// a text holding a character that CP437 lacks must stop the build.
#include "platform/cp437_literal.h"

#include <string_view>

namespace kuplo {

std::string_view accepted() { return "Hinta \u00e4\u00f6 \u2550\u2551"_cp437; }
#ifdef KUPLO_REFUSED
std::string_view refused() { return "Hinta \u20ac"_cp437; }  // the euro sign came after CP437
#endif

}  // namespace kuplo

// What the connect line's "with :" text gives the unknown-number dialog: the
// key that pre-selects a box and the suggested name of a new box.
#pragma once

#include <string>
#include <string_view>

namespace kuplo {

// The first word of the called system's name, its blank or comma kept.
std::string nameKey(std::string_view connectLine);
// The called system's name without speed, "BBS" and what follows; at most 30 characters.
std::string suggestedBoxName(std::string_view connectLine);

}  // namespace kuplo

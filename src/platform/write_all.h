// Writing a whole byte text to a file descriptor.
#pragma once

#include <cstddef>
#include <string_view>

namespace kuplo {

// Writes until every byte is written or write fails for a reason other than a
// signal (a signal's EINTR is always written on through); returns how many
// bytes were written, and errno says why when that is fewer than all.
std::size_t writeAll(int fd, std::string_view bytes);

}  // namespace kuplo

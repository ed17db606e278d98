// Whether kuplo.box was understood: a file whose boxes were not all read
// (another character set, other line ends, other separators) must not be
// rewritten from the table, which would lose the boxes left unread.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "frame/tables.h"

namespace kuplo {

// The file's lines as read (a UTF-8 byte-order mark already taken off the
// first) and the line numbers, from 1, of the box names read from them.
struct BoxFileReading {
  const std::vector<std::string>& lines;
  std::vector<std::size_t> nameLines;
  bool utf8Mark = false;
};

// Empty when the file may be rewritten; otherwise the message for row 23,
// naming the file and why it stays as it is.
std::string boxFileTrouble(const TariffTable& tariffs, const std::string& fileName, const BoxFileReading& reading);

}  // namespace kuplo

// Whether kuplo.box was understood: a file whose boxes were not all read
// (another character set, other line ends, other separators) must not be
// rewritten from the table, which would lose the boxes left unread.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "frame/tables.h"

namespace kuplo {

// The file's lines as read (UTF-8 byte-order marks already taken out) and the line numbers, from 1, of the box names
// read from them.
struct BoxFileReading {
  const std::vector<std::string>& lines;
  std::vector<std::size_t> nameLines;
  std::size_t utf8MarkLine = 0;  // the first line that held a UTF-8 byte-order mark; 0: none
};

// Empty when the file may be rewritten; otherwise the message for row 23,
// naming the file and why it stays as it is.
std::string boxFileTrouble(const TariffTable& tariffs, const std::string& fileName, const BoxFileReading& reading);

}  // namespace kuplo

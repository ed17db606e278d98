// The guard of the files that people write by hand: lines that cannot be
// the file as its writer meant it, for this program reads CP437 with CR LF
// (or LF) line ends. What the file's reader makes of a misread file is the
// reader's: it is never written back from what was read.
#pragma once

#include <string>
#include <vector>

namespace kuplo {

// Takes a UTF-8 byte-order mark off the first line; true when there was one.
bool takeUtf8Mark(std::vector<std::string>& lines);
// Why the lines are not the file as written: a UTF-16 byte-order mark, NUL
// bytes (UTF-16 without one) or a CR inside a line (CR alone as the line
// end); empty when none shows.
std::string foreignEncoding(const std::vector<std::string>& lines);
// The same, or the UTF-8 byte-order mark that was taken off the first line.
std::string foreignText(const std::vector<std::string>& lines, bool utf8Mark);
std::string utf8MarkReason();

}  // namespace kuplo

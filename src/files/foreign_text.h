// The guard of the files that people write by hand: lines that cannot be
// the file as its writer meant it, for this program reads CP437 with CR LF
// (or LF) line ends. What the file's reader makes of a misread file is the
// reader's: it is never written back from what was read.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kuplo {

// Takes every UTF-8 byte-order mark out of the lines: two files joined, the
// second saved with a mark, have one at the start of a line, or within the
// line where the first file did not end its last. The number of the first
// line that held one (from 1), 0 when none did.
std::size_t takeUtf8Marks(std::vector<std::string>& lines);
// Why the lines are not the file as written: a UTF-16 byte-order mark, NUL
// bytes between the characters (UTF-16 without a mark), bytes that are no
// text at all, or a CR inside a line (CR alone as the line end); empty when
// none shows.
std::string foreignEncoding(const std::vector<std::string>& lines);
// The same, or the UTF-8 byte-order mark that was taken off line `markLine`
// (0: none).
std::string foreignText(const std::vector<std::string>& lines, std::size_t markLine);
// The mark, and its line when that is not the first.
std::string utf8MarkReason(std::size_t markLine);

}  // namespace kuplo

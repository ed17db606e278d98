// Names crossing to the file system and from the command line: the user's
// encoding (UTF-8) outside, CP437 inside the program.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kuplo {

// The file system's spelling of a name the program holds in CP437.
std::string nameOnDisk(std::string_view cp437);
// The program's spelling of a directory entry; nullopt when the entry could
// not be reached again through nameOnDisk (not UTF-8, or a character CP437
// lacks).
std::optional<std::string> nameInCp437(std::string_view onDisk);
// The command line's arguments in CP437: a character CP437 lacks, and each
// byte that is not UTF-8, becomes "?".
std::vector<std::string> argumentsInCp437(int argc, char** argv);

}  // namespace kuplo

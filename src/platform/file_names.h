// Names crossing to the file system and from the command line: the user's
// encoding (UTF-8) outside, CP437 inside the program.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kuplo {

// The file system's spelling of a name the program holds in CP437, or of
// one it holds as the file system spells it (see heldAsOnDisk).
std::string nameOnDisk(std::string_view cp437);
// How the program holds a name that CP437 cannot spell: a NUL, which no
// name holds, then the name as the file system spells it. Never shown.
std::string heldAsOnDisk(std::string_view onDisk);
// The program's spelling of a directory entry; nullopt when the entry could
// not be reached again through nameOnDisk (not UTF-8, or a character CP437
// lacks).
std::optional<std::string> nameInCp437(std::string_view onDisk);
// The command line's arguments in CP437: a character CP437 lacks, and each
// byte that is not UTF-8, becomes "?".
std::vector<std::string> argumentsInCp437(int argc, char** argv);
// The same arguments as they were given.
std::vector<std::string> argumentsAsGiven(int argc, char** argv);

}  // namespace kuplo

// File and argument names between UTF-8 and CP437.
#include "platform/file_names.h"

#include "platform/cp437.h"

namespace kuplo {

// Turns names between the disk's UTF-8 and the program's CP437; a leading NUL marks a name kept in
// its disk bytes, which nameOnDisk strips and passes on unconverted.
std::string nameOnDisk(std::string_view cp437) {
  if (!cp437.empty() && cp437[0] == '\0') return std::string(cp437.substr(1));
  return cp437ToUtf8(cp437);
}

std::string heldAsOnDisk(std::string_view onDisk) { return '\0' + std::string(onDisk); }

std::optional<std::string> nameInCp437(std::string_view onDisk) {
  std::string cp437 = utf8ToCp437(onDisk);
  // Only a spelling that converts back to the same bytes is given, since files are later opened
  // through nameOnDisk.
  if (nameOnDisk(cp437) != onDisk) return std::nullopt;
  return cp437;
}

std::vector<std::string> argumentsInCp437(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(utf8ToCp437(argv[i]));
  return args;
}

std::vector<std::string> argumentsAsGiven(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return args;
}

}  // namespace kuplo

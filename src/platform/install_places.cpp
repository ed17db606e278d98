// The program's own folder, from /proc/self/exe, and the example files' place.
#include "platform/install_places.h"

#include <filesystem>
#include <system_error>

namespace kuplo {

// Follows the link /proc/self/exe to the binary's real folder, then tries the example places in
// turn from there; file system errors count as "not here" and never throw.
std::filesystem::path programFolder() {
  std::error_code error;
  const std::filesystem::path binary = std::filesystem::canonical("/proc/self/exe", error);
  return error ? std::filesystem::path() : binary.parent_path();
}

std::string examplesDirectory(const ExamplePlaces& places) {
  namespace fs = std::filesystem;
  std::error_code error;
  auto isDirectory = [&](const fs::path& path) { return !path.empty() && fs::is_directory(path, error); };
  if (const fs::path home = programFolder(); !home.empty()) {
    // A build directory that does not exist makes equivalent() set `error` and give false, so the
    // search goes on.
    if (fs::equivalent(home, places.buildDirectory, error) && isDirectory(places.sources)) return places.sources;
    const fs::path relative(places.relative);
    // From /opt/k/bin, share/doc/kuplo/examples becomes /opt/k/share/doc/kuplo/examples.
    const fs::path beside = relative.is_absolute() ? relative : home.parent_path() / relative;
    if (isDirectory(beside)) return beside.string();
  }
  // Also reached when the program's folder is unknown.
  return isDirectory(places.configured) ? places.configured : std::string();
}

}  // namespace kuplo

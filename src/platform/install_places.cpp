// The example files' place, from /proc/self/exe.
#include "platform/install_places.h"

#include <filesystem>
#include <system_error>

namespace kuplo {

std::string examplesDirectory(const ExamplePlaces& places) {
  namespace fs = std::filesystem;
  std::error_code error;
  auto isDirectory = [&](const fs::path& path) { return !path.empty() && fs::is_directory(path, error); };
  const fs::path binary = fs::canonical("/proc/self/exe", error);
  if (!error) {
    const fs::path home = binary.parent_path();
    if (fs::equivalent(home, places.buildDirectory, error) && isDirectory(places.sources)) return places.sources;
    const fs::path relative(places.relative);
    const fs::path beside = relative.is_absolute() ? relative : home.parent_path() / relative;
    if (isDirectory(beside)) return beside.string();
  }
  return isDirectory(places.configured) ? places.configured : std::string();
}

}  // namespace kuplo

// Where the files installed with the program are, found from the program's
// own place as its catalogs are, so that an install under any prefix (or a
// DESTDIR) names its own.
#pragma once

#include <filesystem>
#include <string>

namespace kuplo {

struct ExamplePlaces {
  std::string buildDirectory;  // where the build makes the program
  std::string sources;         // the examples of the sources that build came from
  std::string relative;        // their place under an install's prefix (share/doc/kuplo/examples)
  std::string configured;      // that place under the prefix the build was configured for
};

// The folder the running program is in; empty when it cannot be told.
std::filesystem::path programFolder();

// The sources' examples for the program that the build made, else those
// under the prefix of the program's own bin/, else the configured place:
// the first that is a directory; empty when none is.
std::string examplesDirectory(const ExamplePlaces& places);

}  // namespace kuplo

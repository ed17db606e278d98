// The file services of the platform, on the POSIX file system: the data files
// live in one directory (the current directory, or a test's own directory).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace kuplo {

class DirectoryPlatform : public Platform {
 public:
  // `directory` is where relative names are resolved; "." is the current one.
  explicit DirectoryPlatform(std::string directory = ".");
  ~DirectoryPlatform() override;
  DirectoryPlatform(const DirectoryPlatform&) = delete;
  DirectoryPlatform& operator=(const DirectoryPlatform&) = delete;

  std::string currentDirectory() override;
  LockOutcome lockDirectory(bool exclusive, const std::vector<std::string>& files) override;
  void unlockDirectory() override;
  void removeStaleTemporaries() override;
  std::optional<std::string> findFile(std::string_view upperName) override;
  std::optional<std::string> findFileAsGiven(std::string_view name) override;
  bool exists(const std::string& path) override;
  std::optional<FileIdentity> identify(const std::string& path) override;
  bool writeProtected(const std::string& path) override;
  FileKind kindOf(const std::string& path) override;
  std::int64_t sizeOf(const std::string& path) override;
  std::optional<std::string> findNonFile(std::string_view upperName) override;
  std::unique_ptr<LineReader> openForReading(const std::string& path) override;
  std::unique_ptr<ByteReader> openBytes(const std::string& path) override;
  std::unique_ptr<PositionalReader> openPositional(const std::string& path) override;
  std::unique_ptr<FileWriter> createReplacing(const std::string& path) override;
  std::unique_ptr<FileWriter> createPlain(const std::string& path) override;
  bool appendToFile(const std::string& path, std::string_view bytes) override;
  bool renameOver(const std::string& from, const std::string& to) override;
  bool removeFile(const std::string& path) override;

  const std::string& directory() const { return directory_; }

 protected:
  std::string resolve(const std::string& path) const;
  // A name as it stands on disk, joined to the directory.
  std::string pathOnDisk(const std::string& path) const;
  // A directory's full name in CP437, for messages.
  std::string nameOfDirectory(const std::string& path);
  // The program's name of the regular file (or, `regular` false, of the
  // entry that is none) among the directory's entries that `nameIfMatching`
  // gives a name for; of several, one that `preferred` picks (both are given
  // the entry's name as it stands on disk).
  std::optional<std::string> findEntry(
      const std::function<std::optional<std::string>(const std::string&)>& nameIfMatching,
      const std::function<bool(const std::string&)>& preferred, bool regular = true);

 private:
  std::optional<std::string> findByUpperName(std::string_view upperName, bool regular);
  std::string directory_;
  std::vector<int> lockFds_;  // the directories locked, open while their locks are held
  bool exclusive_ = false;
};

}  // namespace kuplo

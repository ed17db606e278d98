// The platform of a run without the screen: the real files, clock and output
// of the platform it stands on, no display and no keyboard, and every file the
// run would write kept in memory instead, where the run reads it back.
#pragma once

#include <map>
#include <string>

#include "platform/platform.h"
#include "screen/screen.h"

namespace kuplo {

class BatchPlatform : public Platform {
 public:
  explicit BatchPlatform(Platform& real) : real_(real) {}

  // The screen whose message row (row 23) is passed to standard error.
  void watch(Screen& screen) { screen_ = &screen; }
  // The last message passed on.
  const std::string& lastMessage() const { return lastMessage_; }

  bool startScreen() override { return false; }
  void stopScreen() override {}
  void present(const CellGrid& cells, CursorState cursor) override;
  void beep() override {}
  std::optional<Key> readKey(int) override { return std::nullopt; }
  bool endRequested() override { return false; }

  LocalDate today() override { return real_.today(); }
  std::int64_t monotonicMs() override { return real_.monotonicMs(); }

  std::string currentDirectory() override { return real_.currentDirectory(); }
  LockOutcome lockDirectory(bool exclusive, const std::vector<std::string>& files) override {
    return real_.lockDirectory(exclusive, files);
  }
  void unlockDirectory() override { real_.unlockDirectory(); }
  void removeStaleTemporaries() override {}  // a reader leaves the directory as it is
  std::optional<std::string> findFile(std::string_view upperName) override;
  std::optional<std::string> findFileAsGiven(std::string_view name) override { return real_.findFileAsGiven(name); }
  bool exists(const std::string& path) override { return held_.count(path) || real_.exists(path); }
  std::optional<FileIdentity> identify(const std::string& path) override { return real_.identify(path); }
  bool writeProtected(const std::string&) override { return false; }  // nothing reaches the disk
  std::unique_ptr<LineReader> openForReading(const std::string& path) override;
  std::unique_ptr<ByteReader> openBytes(const std::string& path) override;
  std::unique_ptr<FileWriter> createReplacing(const std::string& path) override;
  std::unique_ptr<FileWriter> createPlain(const std::string& path) override { return createReplacing(path); }
  bool appendToFile(const std::string& path, std::string_view bytes) override;
  bool renameOver(const std::string& from, const std::string& to) override;
  bool removeFile(const std::string& path) override { return held_.erase(path) > 0; }

  bool print(std::string_view, int) override { return false; }

  void writeStdout(std::string_view cp437) override { real_.writeStdout(cp437); }
  void writeStderr(std::string_view cp437) override { real_.writeStderr(cp437); }
  void writeStdoutBytes(std::string_view bytes) override { real_.writeStdoutBytes(bytes); }
  bool localeIsUtf8() override { return real_.localeIsUtf8(); }
  bool stdoutIsTerminal() override { return real_.stdoutIsTerminal(); }

 private:
  Platform& real_;
  Screen* screen_ = nullptr;
  std::map<std::string, std::string> held_;  // name as written -> bytes
  std::string lastMessage_;
};

}  // namespace kuplo

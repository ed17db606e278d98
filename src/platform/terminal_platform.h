// The real platform: the ncursesw terminal view, the keyboard, signals, the
// local clock, the current directory and the printer through lp.
#pragma once

#include <memory>

#include "platform/directory_platform.h"

namespace kuplo {

class TerminalPlatform : public DirectoryPlatform {
 public:
  TerminalPlatform();
  ~TerminalPlatform() override;

  bool startScreen() override;
  void stopScreen() override;
  std::string screenFailure() override;
  void present(const CellGrid& cells, CursorState cursor) override;
  void beep() override;
  std::optional<Key> readKey(int timeoutMs) override;
  bool endRequested() override;
  LocalDate today() override;
  std::int64_t monotonicMs() override;
  bool print(const PrinterJob& job, int pageLength) override;
  void writeStdout(std::string_view cp437) override;
  void writeStderr(std::string_view cp437) override;
  void writeStdoutBytes(std::string_view bytes) override;
  std::string closeStdout() override;
  bool localeIsUtf8() override;
  bool stdoutIsTerminal() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kuplo

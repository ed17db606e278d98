// The one narrow interface to the operating system, by role: display and
// keyboard, clock, files of the current directory, printer, and the process's
// own output.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cells.h"
#include "platform/printer_codes.h"

namespace kuplo {

// A key is the text the program compares: one character, or NUL followed by
// the PC scan-code character for cursor and function keys.
using Key = std::string;

namespace keys {
inline const Key Up{"\0H", 2};
inline const Key Down{"\0P", 2};
inline const Key Left{"\0K", 2};
inline const Key Right{"\0M", 2};
// F10, and Ctrl-C, SIGTERM, SIGHUP and a terminal gone, all arrive as this key.
inline const Key F10{"\0D", 2};
inline const Key Enter{"\r"};
inline const Key Esc{"\x1b"};
inline const Key Backspace{"\b"};
}  // namespace keys

// Which file a name leads to, whatever the name: device and inode.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

// How taking a directory's lock went.
struct LockOutcome {
  enum class Kind { Taken, HeldByAnother, Failed };
  Kind kind = Kind::Taken;
  std::string directory;  // CP437: the directory another run holds, or that could not be locked
  std::string reason;     // Failed: why, in the system's words
  bool taken() const { return kind == Kind::Taken; }
};

// What a name leads to, links followed: no file, a regular file, a
// directory, or something else (a device, a FIFO, a socket).
enum class FileKind { Missing, Regular, Directory, Special };

struct LocalDate {
  int year = 1994;  // four digits
  int month = 1;
  int day = 1;
};

// Lines end at CR LF or a lone LF; the line end is not part of the line.
class LineReader {
 public:
  virtual ~LineReader() = default;
  // True when no line is left to read.
  virtual bool atEnd() = 0;
  // Reads the next line into `line`; false (and `line` empty) at the end.
  virtual bool readLine(std::string& line) = 0;
  // False when the file could not be read to its end (an I/O error).
  virtual bool ok() const = 0;
};

// A file's bytes as they stand, line ends included, for readers that scan
// whole blocks rather than lines.
class ByteReader {
 public:
  virtual ~ByteReader() = default;
  // Up to `max` bytes into `into`; 0 at the end of the file (or on an error).
  virtual std::size_t read(char* into, std::size_t max) = 0;
  // False when the file could not be read to its end (an I/O error).
  virtual bool ok() const = 0;
};

// A file read at given offsets, by several threads at once.
class PositionalReader {
 public:
  virtual ~PositionalReader() = default;
  // The file's size when it was opened.
  virtual std::int64_t size() const = 0;
  // Up to `max` bytes from `offset` into `into`; 0 at the end of the file (or on an error).
  virtual std::size_t readAt(std::int64_t offset, char* into, std::size_t max) = 0;
  // False when some read failed (an I/O error).
  virtual bool ok() const = 0;
};

class FileWriter {
 public:
  virtual ~FileWriter() = default;
  virtual bool write(std::string_view bytes) = 0;
  // Makes the written content the file's content. For a replacing writer the
  // old file stays whole until this succeeds; a writer destroyed without
  // commit leaves the old file (or none) and removes its temporary file.
  virtual bool commit() = 0;
};

// The interface comes in roles, so that code which needs one of them (a file
// reader, the clock's date, the process's output) depends on that one alone;
// a Platform is all of them.

// The screen and the keyboard.
class Display {
 public:
  virtual ~Display() = default;

  // Nothing is drawn before startScreen, which fails (false) when standard
  // input or output is not a terminal; stopScreen restores the terminal and
  // may be called more than once.
  virtual bool startScreen() = 0;
  virtual void stopScreen() = 0;
  // Why startScreen failed, for its one-line error (CP437); empty when the
  // reason is that standard input or output is not a terminal.
  virtual std::string screenFailure() { return {}; }
  // The view is refreshed only when asked.
  virtual void present(const CellGrid& cells, CursorState cursor) = 0;
  virtual void beep() = 0;

  // timeoutMs < 0 waits as long as it takes; nullopt on timeout.
  virtual std::optional<Key> readKey(int timeoutMs) = 0;
  // Looks at pending input without waiting: true when F10 or an ending
  // signal is among it. Other keys stay queued for readKey.
  virtual bool endRequested() = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDate today() = 0;
  virtual std::int64_t monotonicMs() = 0;
};

// The current directory: its files and its lock.
class Files {
 public:
  virtual ~Files() = default;

  virtual std::string currentDirectory() = 0;
  // The advisory lock of the directory and of every directory that a link
  // among `files` (names in it) leads into, held until unlockDirectory or
  // the platform is gone: exclusive for a run that may write, shared for
  // runs that only read. Taken in the order of the directories' device and
  // inode, never waiting, and all or none.
  virtual LockOutcome lockDirectory(bool exclusive, const std::vector<std::string>& files) = 0;
  virtual void unlockDirectory() = 0;
  // Removes the temporary files that runs killed while replacing a file left
  // in the directory; does nothing without the exclusive lock.
  virtual void removeStaleTemporaries() = 0;
  // The name (CP437, as the program spells it) of the directory entry whose upper-cased name equals
  // `upperName`; nullopt when there is none (a name holding "/" is never found).
  virtual std::optional<std::string> findFile(std::string_view upperName) = 0;
  // The same for a name as the user's system spells it (UTF-8), for a name
  // that CP437 cannot spell; the name found may then be held as on disk.
  virtual std::optional<std::string> findFileAsGiven(std::string_view name) = 0;
  // Exact name, as typed by the user (may hold a directory part).
  virtual bool exists(const std::string& path) = 0;
  // The file `path` leads to, links followed; nullopt when there is none.
  virtual std::optional<FileIdentity> identify(const std::string& path) = 0;
  // True when the file exists and its mode does not let this process write it.
  virtual bool writeProtected(const std::string& path) = 0;
  // What `path` leads to, links followed.
  virtual FileKind kindOf(const std::string& path) = 0;
  // The size in bytes of the regular file `path` leads to; -1 for anything else.
  virtual std::int64_t sizeOf(const std::string& path) = 0;
  // As findFile, for an entry that is no regular file (a directory, a device).
  virtual std::optional<std::string> findNonFile(std::string_view upperName) = 0;
  virtual std::unique_ptr<LineReader> openForReading(const std::string& path) = 0;
  virtual std::unique_ptr<ByteReader> openBytes(const std::string& path) = 0;
  // nullptr where the platform has no such reads.
  virtual std::unique_ptr<PositionalReader> openPositional(const std::string&) { return nullptr; }
  // Written to a temporary file beside `path`, renamed over it on commit. A
  // link is left a link: its target is the file replaced. The new file keeps
  // the old one's mode, and its owner where the process may set it. What is
  // no regular file (a device, a FIFO, a directory, through a link too) is
  // never replaced: nullptr.
  virtual std::unique_ptr<FileWriter> createReplacing(const std::string& path) = 0;
  // Created at once and written in place; commit only flushes. Whatever stood
  // under that name (a link too, never its target) is removed first.
  virtual std::unique_ptr<FileWriter> createPlain(const std::string& path) = 0;
  virtual bool appendToFile(const std::string& path, std::string_view bytes) = 0;
  // Replaces `to` by `from` in one step, as createReplacing's commit does: a
  // link's target is replaced, and `from` takes the old file's mode and owner;
  // false, nothing replaced, when `to` leads to no regular file.
  virtual bool renameOver(const std::string& from, const std::string& to) = 0;
  // Removes the name (a link itself, never its target).
  virtual bool removeFile(const std::string& path) = 0;
};

class Printer {
 public:
  virtual ~Printer() = default;
  // The whole job; false when it could not be handed on, or when an ending
  // (see Display::endRequested) came before the printer had taken it.
  // `pageLength` lines make a page where the job is drawn as pages.
  virtual bool print(const PrinterJob& job, int pageLength) = 0;
};

// The process itself: its own output and its locale.
class Process {
 public:
  virtual ~Process() = default;

  // Given in CP437 and written as UTF-8.
  virtual void writeStdout(std::string_view cp437) = 0;
  virtual void writeStderr(std::string_view cp437) = 0;
  // Bytes exactly as given.
  virtual void writeStdoutBytes(std::string_view bytes) = 0;
  // Closes standard output, the last thing a run that wrote there does: why
  // a write or the close failed (the system's words), empty when all went out.
  virtual std::string closeStdout() { return {}; }
  // True when the user's locale writes text in UTF-8.
  virtual bool localeIsUtf8() = 0;
  // True when standard output is a terminal, not a file or a pipe.
  virtual bool stdoutIsTerminal() { return false; }
};

class Platform : public Display, public Clock, public Files, public Printer, public Process {};

// The name a data file is written under: the existing file's own name
// whatever its letter case, else the lower-case name.
std::string nameForWriting(Files& files, std::string_view upperName);

}  // namespace kuplo

// File services on POSIX: case-insensitive lookup, block-wise line reading,
// crash-safe rewriting (temporary file, fsync, rename) that leaves links
// links, and the directory's lock.
#include "platform/directory_platform.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "platform/ascii_text.h"
#include "platform/cp437.h"
#include "platform/descriptor_io.h"
#include "platform/file_names.h"
#include "platform/system_words.h"

namespace kuplo {
namespace {

// A short count from writeAll is failure here, so the callers get one yes or no and the reason is
// still in errno.
bool writeWhole(int fd, std::string_view bytes) { return writeAll(fd, bytes) == bytes.size(); }

std::string parentOf(const std::string& path);

// A rename reaches the disk only with its directory.
void syncDirectoryOf(const std::string& path) {
  // The result is not reported: by now the rename has succeeded, and a directory that cannot be
  // opened for reading just goes without the sync.
  int dir = ::open(parentOf(path).c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

// The directory part of a path, by its text alone: "/data/kuplo.box" gives "/data", "/kuplo.box"
// gives "/", and a bare "kuplo.box" gives ".", so the result can be opened as it is.
std::string parentOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The file a name leads to through links of its last part; a dangling
// link leads to the name its target would have.
std::string followLinks(std::string path) {
  // The bound on hops ends the walk when links lead round in a circle; the name reached by then is
  // returned.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    // Some file systems give a link's size as 0, so PATH_MAX stands in for it. The extra byte
    // shows truncation: a readlink that fills the whole buffer may have cut the target, and the
    // link's own path is then returned.
    std::vector<char> target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) return path;
    std::string next(target.data(), static_cast<std::size_t>(n));
    // A relative target counts from the directory of the link, not from the working directory:
    // "/data/kuplo.box" leading to "old/k.box" becomes "/data/old/k.box". A path without a slash
    // needs no prefix.
    if (next[0] != '/' && path.find('/') != std::string::npos) next.insert(0, parentOf(path) + "/");
    path = std::move(next);
  }
  return path;
}

// Links are followed, so a link has the kind of what it leads to. Every failure of stat reads as
// Missing, a dangling link's among them.
FileKind kindAt(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return FileKind::Missing;
  if (S_ISREG(st.st_mode)) return FileKind::Regular;
  return S_ISDIR(st.st_mode) ? FileKind::Directory : FileKind::Special;
}

// A name that may be replaced: a regular file, or none yet.
bool replaceable(const std::string& path) {
  const FileKind kind = kindAt(path);
  return kind == FileKind::Regular || kind == FileKind::Missing;
}

// The replacement takes over the old file's owner and group where the
// process may give them, then its mode (a change of owner may clear set-id bits).
void takeOverOwnerAndMode(int fd, const std::string& old) {
  struct stat st {};
  // With no old file to copy from, the new one gets 0644, because mkostemp creates its file
  // readable by its owner alone.
  if (::stat(old.c_str(), &st) != 0) {
    ::fchmod(fd, 0644);
    return;
  }
  // When the owner cannot be given away, the group is tried by itself (-1 leaves the owner as it
  // is). A failure of that too is accepted: the file's content matters more than its group.
  if (::fchown(fd, st.st_uid, st.st_gid) != 0) (void)!::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
  ::fchmod(fd, st.st_mode & 07777);
}

// Temporary files are named "." + the file's name + kTempMark + six characters.
constexpr std::string_view kTempMark = ".kuplo-";
// mkostemp demands a template that ends in six X characters, so this count cannot be chosen
// freely. isTemporaryName relies on the same number.
constexpr std::size_t kTempRandom = 6;

// Recognises the names replacingWriterFor makes. The tail is 7 + 6 = 13 characters, and the dot
// and at least one character of the file's name come before it, so the shortest match has 15:
// ".a.kuplo-x1Y2z3".
bool isTemporaryName(std::string_view name) {
  const std::size_t tail = kTempMark.size() + kTempRandom;
  if (name.size() < 2 + tail || name[0] != '.') return false;
  if (name.substr(name.size() - tail, kTempMark.size()) != kTempMark) return false;
  for (char c : name.substr(name.size() - kTempRandom))
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

// A directory opened for locking. The descriptor carries the lock, and the identity tells when two
// paths are one directory.
struct LockedDirectory {
  std::string path;
  int fd = -1;
  FileIdentity identity;
};

// Gives up every descriptor of a failed attempt, and with them the locks already taken:
// lockDirectory ends with all its locks or none.
void closeAll(const std::vector<LockedDirectory>& locks) {
  for (const LockedDirectory& lock : locks) ::close(lock.fd);
}

// Reads lines through a block buffer. Bytes pos_ to size_ of the block are the unread ones; fill()
// brings a new block only when none are left. The reader owns the descriptor.
class BlockLineReader final : public LineReader {
 public:
  explicit BlockLineReader(int fd) : fd_(fd) {}
  ~BlockLineReader() override { ::close(fd_); }

  // Reads ahead when the block is used up, since the end of the file shows only in a read that
  // brings nothing. A failed read also counts as the end, so a caller must ask ok() to tell the
  // two apart.
  bool atEnd() override {
    fill();
    return pos_ >= size_ && eof_;
  }

  // Gathers a line across as many blocks as it spans. From "ab\r\ncd" the calls give "ab", then
  // "cd", then false. After a read error in mid-line the part already read is returned as a line,
  // with ok() false.
  bool readLine(std::string& line) override {
    line.clear();
    if (atEnd()) return false;
    for (;;) {
      const char* start = block_.get() + pos_;
      std::size_t left = size_ - pos_;
      const void* nl = left ? std::memchr(start, '\n', left) : nullptr;
      if (nl) {
        std::size_t len = static_cast<const char*>(nl) - start;
        line.append(start, len);
        pos_ += len + 1;
        // Checked on the gathered line, not on the block: when "\r" ends one block and "\n" begins
        // the next, the "\r" is already in the line and len is 0.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
      }
      line.append(start, left);
      pos_ = size_;
      fill();
      if (pos_ >= size_ && eof_) return true;  // last line without a line end
    }
  }

  bool ok() const override { return !failed_; }

 private:
  void fill() {
    // Unread bytes must not be overwritten, and after the end or an error the descriptor is not
    // read again.
    if (pos_ < size_ || eof_) return;
    pos_ = 0;
    const ssize_t n = readSome(fd_, block_.get(), kBlock);
    if (n <= 0) {
      if (n < 0) failed_ = true;
      eof_ = true;
      // With pos_ back at 0, a size left over from the previous block would hand out its bytes a
      // second time.
      size_ = 0;
    } else {
      size_ = static_cast<std::size_t>(n);
    }
  }

  // Data files are small; the usage log has a reader of its own.
  static constexpr std::size_t kBlock = 1 << 16;
  int fd_;
  // Not initialised: only the first size_ bytes hold anything read.
  std::unique_ptr<char[]> block_ = std::make_unique_for_overwrite<char[]>(kBlock);
  std::size_t size_ = 0;
  std::size_t pos_ = 0;
  bool eof_ = false;
  bool failed_ = false;
};

// Passes reads straight to the descriptor, which it owns. A read of 0 bytes means the end or an
// error, and ok() tells which.
class FileByteReader final : public ByteReader {
 public:
  explicit FileByteReader(int fd) : fd_(fd) {}
  ~FileByteReader() override { ::close(fd_); }
  std::size_t read(char* into, std::size_t max) override {
    const ssize_t n = readSome(fd_, into, max);
    if (n >= 0) return static_cast<std::size_t>(n);
    failed_ = true;
    return 0;
  }
  bool ok() const override { return !failed_; }

 private:
  int fd_;
  bool failed_ = false;
};

// Reads at given offsets without moving a shared file position, and keeps its only changing state
// in an atomic flag, so several threads may read through one object at once. size() is the size at
// opening and does not follow a file that grows.
class FilePositionalReader final : public PositionalReader {
 public:
  FilePositionalReader(int fd, std::int64_t size) : fd_(fd), size_(size) {}
  ~FilePositionalReader() override { ::close(fd_); }
  std::int64_t size() const override { return size_; }
  std::size_t readAt(std::int64_t offset, char* into, std::size_t max) override {
    const ssize_t n = readSomeAt(fd_, into, max, offset);
    if (n >= 0) return static_cast<std::size_t>(n);
    failed_.store(true);
    return 0;
  }
  bool ok() const override { return !failed_.load(); }

 private:
  int fd_;
  std::int64_t size_;
  std::atomic<bool> failed_{false};
};

// Writes a temporary file that takes the target's name at commit(). Until then the target keeps
// its old content, and a writer destroyed without a successful commit removes the temporary file.
class ReplacingWriter final : public FileWriter {
 public:
  ReplacingWriter(std::string target, std::string temp, int fd)
      : target_(std::move(target)), temp_(std::move(temp)), fd_(fd) {}
  ~ReplacingWriter() override {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) ::unlink(temp_.c_str());
  }
  bool write(std::string_view bytes) override {
    // A failure sticks: once one write has failed, later ones report false and commit() refuses,
    // so a file with a gap cannot replace the old one.
    if (fd_ < 0 || !writeWhole(fd_, bytes)) failed_ = true;
    return !failed_;
  }
  bool commit() override {
    if (failed_ || fd_ < 0 || committed_) return false;
    // The content must be on the disk before the rename; otherwise a crash could leave the
    // target's name on a file whose bytes were not yet written. close can report a write error as
    // well, so its result counts too.
    bool good = ::fsync(fd_) == 0;
    good = ::close(fd_) == 0 && good;
    // Marks the descriptor as closed whatever close answered: the destructor must not close a
    // number that may by then belong to another file.
    fd_ = -1;
    if (!good || ::rename(temp_.c_str(), target_.c_str()) != 0) return false;
    // Set only after the rename, so that after any earlier failure the destructor still removes
    // the temporary file.
    committed_ = true;
    syncDirectoryOf(target_);
    return true;
  }

 private:
  std::string target_, temp_;
  int fd_;
  bool failed_ = false;
  bool committed_ = false;
};

// Writes directly into the file it was given. Unlike ReplacingWriter it removes nothing: without
// commit() the file stays with what was written so far.
class PlainWriter final : public FileWriter {
 public:
  explicit PlainWriter(int fd) : fd_(fd) {}
  ~PlainWriter() override {
    if (fd_ >= 0) ::close(fd_);
  }
  bool write(std::string_view bytes) override {
    if (!writeWhole(fd_, bytes)) failed_ = true;
    return !failed_;
  }
  bool commit() override {
    if (failed_ || fd_ < 0) return false;
    bool good = ::fsync(fd_) == 0;
    good = ::close(fd_) == 0 && good;
    // A second commit() finds no descriptor and answers false, and the destructor has nothing left
    // to close.
    fd_ = -1;
    return good;
  }

 private:
  int fd_;
  bool failed_ = false;
};

}  // namespace

DirectoryPlatform::DirectoryPlatform(std::string directory) : directory_(std::move(directory)) {}

DirectoryPlatform::~DirectoryPlatform() { DirectoryPlatform::unlockDirectory(); }

// For names as the program holds them, in CP437. A name that comes straight from the directory
// goes to pathOnDisk instead, or it would be converted twice.
std::string DirectoryPlatform::resolve(const std::string& cp437Path) const { return pathOnDisk(nameOnDisk(cp437Path)); }

// An absolute path stands as it is; others are put under the directory: "/data" and "kuplo.box"
// give "/data/kuplo.box". For "." no prefix is added, so the path may hold no slash at all, which
// parentOf and followLinks allow for.
std::string DirectoryPlatform::pathOnDisk(const std::string& path) const {
  if (!path.empty() && path[0] == '/') return path;
  if (directory_ == ".") return path;
  return directory_ + "/" + path;
}

// The directory as a full path for showing: an absolute one as given, "." as the working
// directory, and a relative "data" under "/home" as "/home/data".
std::string DirectoryPlatform::currentDirectory() {
  if (directory_ != "." && !directory_.empty() && directory_[0] == '/') return utf8ToCp437(directory_);
  char buf[PATH_MAX];
  std::string cwd = ::getcwd(buf, sizeof buf) ? buf : "";
  return utf8ToCp437(directory_ == "." ? cwd : cwd + "/" + directory_);
}

// The lock is flock(2) of the directory itself: no lock file to appear among
// the user's files or to be left behind, and it goes with the process.
LockOutcome DirectoryPlatform::lockDirectory(bool exclusive, const std::vector<std::string>& files) {
  // Locks still held must go first: flock ties a lock to its open descriptor, so a newly opened
  // one would conflict with this run's own earlier lock.
  unlockDirectory();
  std::vector<std::string> directories = {directory_};
  for (const std::string& name : files) {
    const std::string path = resolve(name);
    struct stat st {};
    // A link to a device (kuplo.his to /dev/null) leads to nothing that is ever written.
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && replaceable(path))
      directories.push_back(parentOf(followLinks(path)));
  }
  std::vector<LockedDirectory> locks;
  for (const std::string& directory : directories) {
    LockedDirectory lock{directory, ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), {}};
    struct stat st {};
    if (lock.fd < 0 || ::fstat(lock.fd, &st) != 0) {
      // Saved before the close calls below, which may change errno.
      const int error = errno;
      if (lock.fd >= 0) ::close(lock.fd);
      closeAll(locks);
      return {LockOutcome::Kind::Failed, nameOfDirectory(directory), systemWords(error)};
    }
    lock.identity = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    locks.push_back(std::move(lock));
  }
  // One order for every run, so that two runs sharing directories never each hold one the other needs.
  std::sort(locks.begin(), locks.end(), [](const LockedDirectory& a, const LockedDirectory& b) {
    return std::pair(a.identity.device, a.identity.inode) < std::pair(b.identity.device, b.identity.inode);
  });
  for (std::size_t i = 0; i < locks.size(); ++i) {
    // Sorting has put equal directories side by side. The same directory locked exclusively
    // through a second descriptor would be refused as if another run held it. The spare descriptor
    // stays open and is closed with the others.
    if (i > 0 && locks[i].identity == locks[i - 1].identity) continue;
    int rc;
    // LOCK_NB answers at once instead of waiting for the other run. That refusal is EWOULDBLOCK,
    // told below as HeldByAnother; any other error is Failed.
    do rc = ::flock(locks[i].fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc == 0) continue;
    const int error = errno;
    const std::string name = nameOfDirectory(locks[i].path);
    closeAll(locks);
    if (error == EWOULDBLOCK) return {LockOutcome::Kind::HeldByAnother, name, {}};
    return {LockOutcome::Kind::Failed, name, systemWords(error)};
  }
  // Only now, with every directory locked, do the descriptors pass to the object, to be closed by
  // unlockDirectory.
  for (const LockedDirectory& lock : locks) lockFds_.push_back(lock.fd);
  exclusive_ = exclusive;
  return {};
}

void DirectoryPlatform::unlockDirectory() {
  for (int fd : lockFds_) ::close(fd);  // closing the last descriptor lets the lock go
  lockFds_.clear();
  exclusive_ = false;
}

std::string DirectoryPlatform::nameOfDirectory(const std::string& path) {
  if (path == directory_) return currentDirectory();
  // realpath allocates the result, which must be freed; freeing the null pointer of a failure does
  // nothing, and the path is then shown as it is.
  char* full = ::realpath(path.c_str(), nullptr);
  const std::string name = full ? full : path;
  std::free(full);
  return utf8ToCp437(name);
}

void DirectoryPlatform::removeStaleTemporaries() {
  // Without the exclusive lock, a temporary file found here could belong to a run that is still
  // writing it.
  if (!exclusive_) return;
  DIR* dir = ::opendir(directory_.c_str());
  if (!dir) return;
  while (dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;  // as it is on disk: not converted again
    if (!isTemporaryName(name)) continue;
    const std::string path = pathOnDisk(name);
    struct stat st {};
    // lstat does not follow links, so a link or a directory that happens to bear such a name is
    // left alone.
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
  }
  ::closedir(dir);
}

// Walks the directory for an entry that `nameIfMatching` accepts, and returns the name it gave.
// The first match stands unless a later one is `preferred`. `regular` chooses between regular
// files and everything else.
std::optional<std::string> DirectoryPlatform::findEntry(
    const std::function<std::optional<std::string>(const std::string&)>& nameIfMatching,
    const std::function<bool(const std::string&)>& preferred, bool regular) {
  DIR* dir = ::opendir(directory_.c_str());
  if (!dir) return std::nullopt;
  std::optional<std::string> found;
  while (dirent* entry = ::readdir(dir)) {
    const std::string onDisk = entry->d_name;
    const std::optional<std::string> name = nameIfMatching(onDisk);
    if (!name) continue;
    struct stat st {};
    // The file is looked up through the returned name, not the raw entry, so a name is given only
    // if resolve leads back to something. Links are followed, and a dangling one is passed over.
    if (::stat(resolve(*name).c_str(), &st) != 0 || S_ISREG(st.st_mode) != regular) continue;
    if (!found || preferred(onDisk)) found = name;
  }
  ::closedir(dir);
  return found;
}

// `upperName` must already be in upper case, as it is compared unchanged. "KUPLO.BOX" finds
// "Kuplo.Box", but "kuplo.box" wins when both are there. A name with a slash finds nothing, since
// only the directory's own entries are walked.
std::optional<std::string> DirectoryPlatform::findByUpperName(std::string_view upperName, bool regular) {
  if (upperName.empty() || upperName.find('/') != std::string_view::npos) return std::nullopt;
  const std::string lower = nameOnDisk(lowerAscii(upperName));
  return findEntry(
      [&](const std::string& onDisk) -> std::optional<std::string> {
        auto name = nameInCp437(onDisk);
        if (!name || upperAscii(*name) != upperName) return std::nullopt;
        return name;
      },
      // The lower-case spelling when several letter cases stand side by side.
      [&](const std::string& onDisk) { return onDisk == lower; }, regular);
}

std::optional<std::string> DirectoryPlatform::findFile(std::string_view upperName) {
  return findByUpperName(upperName, true);
}

std::optional<std::string> DirectoryPlatform::findNonFile(std::string_view upperName) {
  return findByUpperName(upperName, false);
}

// Here `name` is compared with the bytes on disk, without conversion to CP437, so a file whose
// name CP437 cannot express is found as well; heldAsOnDisk then supplies the name to return.
std::optional<std::string> DirectoryPlatform::findFileAsGiven(std::string_view name) {
  if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
  return findEntry(
      [&](const std::string& onDisk) -> std::optional<std::string> {
        if (upperAscii(onDisk) != upperAscii(name)) return std::nullopt;
        return nameInCp437(onDisk).value_or(heldAsOnDisk(onDisk));
      },
      // The spelling as given when several letter cases stand side by side.
      [&](const std::string& onDisk) { return onDisk == name; });
}

bool DirectoryPlatform::exists(const std::string& path) {
  struct stat st {};
  return ::stat(resolve(path).c_str(), &st) == 0;
}

// Device and inode together name a file whatever path leads to it, so two names linked to one file
// give equal identities.
std::optional<FileIdentity> DirectoryPlatform::identify(const std::string& path) {
  struct stat st {};
  if (::stat(resolve(path).c_str(), &st) != 0) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

// Root may write any file, so for root a file is protected when its mode
// gives nobody the right to write it, as the user meant by making it so.
bool DirectoryPlatform::writeProtected(const std::string& path) {
  const std::string name = resolve(path);
  struct stat st {};
  // A file that does not exist is not protected.
  if (::stat(name.c_str(), &st) != 0) return false;
  if (::geteuid() == 0) return (st.st_mode & 0222) == 0;
  // AT_EACCESS asks for the effective user, the one that open goes by. Only EACCES counts as
  // protection: a failure for another reason, such as a read-only file system, answers false.
  return ::faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

FileKind DirectoryPlatform::kindOf(const std::string& path) { return kindAt(resolve(path)); }

// -1 for a missing file and for anything but a regular file, so that 0 can only mean an empty
// file.
std::int64_t DirectoryPlatform::sizeOf(const std::string& path) {
  struct stat st {};
  if (::stat(resolve(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<std::int64_t>(st.st_size);
}

std::unique_ptr<LineReader> DirectoryPlatform::openForReading(const std::string& path) {
  int fd = ::open(resolve(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  return std::make_unique<BlockLineReader>(fd);
}

std::unique_ptr<ByteReader> DirectoryPlatform::openBytes(const std::string& path) {
  int fd = ::open(resolve(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  return std::make_unique<FileByteReader>(fd);
}

std::unique_ptr<PositionalReader> DirectoryPlatform::openPositional(const std::string& path) {
  const int fd = ::open(resolve(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  // Asked of the open descriptor, so kind and size belong to the very file that will be read, even
  // if the name is given to another meanwhile. Pipes and devices are refused, having no fixed size
  // to read within.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<FilePositionalReader>(fd, static_cast<std::int64_t>(st.st_size));
}

namespace {

// A replacing writer for `target`, a path with its links already followed.
std::unique_ptr<FileWriter> replacingWriterFor(const std::string& target) {
  auto slash = target.rfind('/');
  std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string dir = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  // The temporary file lies beside its target, because a rename works only within one file system:
  // "/data/kuplo.box" gets "/data/.kuplo.box.kuplo-XXXXXX".
  std::string temp = dir + "." + base + std::string(kTempMark) + std::string(kTempRandom, 'X');
  // mkostemp writes the name it chose over the X characters, so it needs a buffer of its own that
  // ends in NUL.
  std::vector<char> name(temp.begin(), temp.end());
  name.push_back('\0');
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return nullptr;
  takeOverOwnerAndMode(fd, target);
  return std::make_unique<ReplacingWriter>(target, std::string(name.data()), fd);
}

// rename(2) cannot cross file systems: the file is copied beside the target instead.
bool copyOver(const std::string& from, const std::string& target) {
  int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  auto writer = replacingWriterFor(target);
  bool good = writer != nullptr;
  std::vector<char> block(1 << 16);
  for (ssize_t n; good && (n = readSome(in, block.data(), block.size())) != 0;)
    good = n > 0 && writer->write({block.data(), static_cast<std::size_t>(n)});
  ::close(in);
  good = good && writer->commit();
  // The source goes only after the commit, so at least one whole copy exists at every moment.
  if (good) ::unlink(from.c_str());
  return good;
}

}  // namespace

std::unique_ptr<FileWriter> DirectoryPlatform::createReplacing(const std::string& path) {
  // A rename onto a link would replace the link itself, so the file it leads to is made the
  // target.
  const std::string target = followLinks(resolve(path));
  if (!replaceable(target)) return nullptr;
  return replacingWriterFor(target);
}

// An old file of this name is removed first, and O_EXCL then refuses anything that appears there
// in between. The new file is open to its owner alone (0600); nullptr when it cannot be created.
std::unique_ptr<FileWriter> DirectoryPlatform::createPlain(const std::string& path) {
  const std::string name = resolve(path);
  ::unlink(name.c_str());
  // Only the program's own fresh file is written: never through a link, never an old file.
  int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return nullptr;
  return std::make_unique<PlainWriter>(fd);
}

// Creates the file when missing and writes at its end. True means that every byte was written and
// synced; after a failure, a part of the bytes may stay in the file.
bool DirectoryPlatform::appendToFile(const std::string& path, std::string_view bytes) {
  int fd = ::open(resolve(path).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool good = writeWhole(fd, bytes);
  good = ::fsync(fd) == 0 && good;
  // close stands first in the condition so that it runs even when the writing failed.
  return ::close(fd) == 0 && good;
}

bool DirectoryPlatform::renameOver(const std::string& from, const std::string& to) {
  const std::string source = resolve(from);
  const std::string target = followLinks(resolve(to));
  if (!replaceable(target)) return false;
  // Opened only to set the owner and mode before the rename, so the file has them from the moment
  // it bears the target's name. O_NOFOLLOW makes a source that is a link fail.
  int fd = ::open(source.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  takeOverOwnerAndMode(fd, target);
  ::close(fd);
  // EXDEV means that the target lies on another file system, as it can when a link leads there.
  // Any other error is final.
  if (::rename(source.c_str(), target.c_str()) != 0) return errno == EXDEV && copyOver(source, target);
  syncDirectoryOf(target);
  return true;
}

bool DirectoryPlatform::removeFile(const std::string& path) { return ::unlink(resolve(path).c_str()) == 0; }

// An existing file keeps its spelling, so that writing "KUPLO.HIS" beside "Kuplo.His" makes no
// second file; a new one is named in lower case, "kuplo.his".
std::string nameForWriting(Files& files, std::string_view upperName) {
  if (auto found = files.findFile(upperName)) return *found;
  return lowerAscii(upperName);
}

}  // namespace kuplo

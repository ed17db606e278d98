// File services on POSIX: case-insensitive lookup, block-wise line reading and
// crash-safe rewriting (temporary file, fsync, rename).
#include "platform/directory_platform.h"

#include <dirent.h>
#include <sched.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <cstdlib>
#include <vector>

namespace kuplo {
namespace {

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string parentOf(const std::string& path);

// A rename reaches the disk only with its directory.
void syncDirectoryOf(const std::string& path) {
  int dir = ::open(parentOf(path).c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

std::string parentOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

class BlockLineReader final : public LineReader {
 public:
  explicit BlockLineReader(int fd) : fd_(fd) {}
  ~BlockLineReader() override { ::close(fd_); }

  bool atEnd() override {
    fill();
    return pos_ >= size_ && eof_;
  }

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
    if (pos_ < size_ || eof_) return;
    pos_ = 0;
    for (;;) {
      ssize_t n = ::read(fd_, block_.get(), kBlock);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        if (n < 0) failed_ = true;
        eof_ = true;
        size_ = 0;
      } else {
        size_ = static_cast<std::size_t>(n);
      }
      return;
    }
  }

  // Data files are small; the usage log has a reader of its own.
  static constexpr std::size_t kBlock = 1 << 16;
  int fd_;
  std::unique_ptr<char[]> block_ = std::make_unique_for_overwrite<char[]>(kBlock);
  std::size_t size_ = 0;
  std::size_t pos_ = 0;
  bool eof_ = false;
  bool failed_ = false;
};

class FileByteReader final : public ByteReader {
 public:
  explicit FileByteReader(int fd) : fd_(fd) {}
  ~FileByteReader() override { ::close(fd_); }
  std::size_t read(char* into, std::size_t max) override {
    for (;;) {
      ssize_t n = ::read(fd_, into, max);
      if (n >= 0) return static_cast<std::size_t>(n);
      if (errno == EINTR) continue;
      failed_ = true;
      return 0;
    }
  }
  bool ok() const override { return !failed_; }

 private:
  int fd_;
  bool failed_ = false;
};

class FilePositionalReader final : public PositionalReader {
 public:
  FilePositionalReader(int fd, std::int64_t size) : fd_(fd), size_(size) {}
  ~FilePositionalReader() override { ::close(fd_); }
  std::int64_t size() const override { return size_; }
  std::size_t readAt(std::int64_t offset, char* into, std::size_t max) override {
    for (;;) {
      const ssize_t n = ::pread(fd_, into, max, static_cast<off_t>(offset));
      if (n >= 0) return static_cast<std::size_t>(n);
      if (errno == EINTR) continue;
      failed_.store(true);
      return 0;
    }
  }
  bool ok() const override { return !failed_.load(); }

 private:
  int fd_;
  std::int64_t size_;
  std::atomic<bool> failed_{false};
};

class ReplacingWriter final : public FileWriter {
 public:
  ReplacingWriter(std::string target, std::string temp, int fd)
      : target_(std::move(target)), temp_(std::move(temp)), fd_(fd) {}
  ~ReplacingWriter() override {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) ::unlink(temp_.c_str());
  }
  bool write(std::string_view bytes) override {
    if (fd_ < 0 || !writeAll(fd_, bytes)) failed_ = true;
    return !failed_;
  }
  bool commit() override {
    if (failed_ || fd_ < 0 || committed_) return false;
    bool good = ::fsync(fd_) == 0;
    good = ::close(fd_) == 0 && good;
    fd_ = -1;
    if (!good || ::rename(temp_.c_str(), target_.c_str()) != 0) return false;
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

class PlainWriter final : public FileWriter {
 public:
  explicit PlainWriter(int fd) : fd_(fd) {}
  ~PlainWriter() override {
    if (fd_ >= 0) ::close(fd_);
  }
  bool write(std::string_view bytes) override {
    if (!writeAll(fd_, bytes)) failed_ = true;
    return !failed_;
  }
  bool commit() override {
    if (failed_ || fd_ < 0) return false;
    bool good = ::fsync(fd_) == 0;
    good = ::close(fd_) == 0 && good;
    fd_ = -1;
    return good;
  }

 private:
  int fd_;
  bool failed_ = false;
};

}  // namespace

DirectoryPlatform::DirectoryPlatform(std::string directory) : directory_(std::move(directory)) {}

std::string DirectoryPlatform::resolve(const std::string& path) const {
  if (!path.empty() && path[0] == '/') return path;
  if (directory_ == ".") return path;
  return directory_ + "/" + path;
}

std::string DirectoryPlatform::currentDirectory() {
  if (directory_ != "." && !directory_.empty() && directory_[0] == '/') return directory_;
  char buf[PATH_MAX];
  std::string cwd = ::getcwd(buf, sizeof buf) ? buf : "";
  return directory_ == "." ? cwd : cwd + "/" + directory_;
}

std::optional<std::string> DirectoryPlatform::findFile(std::string_view upperName) {
  if (upperName.empty() || upperName.find('/') != std::string_view::npos) return std::nullopt;
  DIR* dir = ::opendir(directory_.c_str());
  if (!dir) return std::nullopt;
  std::optional<std::string> found;
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (upper(name) != upperName) continue;
    struct stat st {};
    if (::stat(resolve(name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    // Prefer the lower-case spelling when several letter cases stand side by side.
    if (!found || name == lower(upperName)) found = name;
  }
  ::closedir(dir);
  return found;
}

bool DirectoryPlatform::exists(const std::string& path) {
  struct stat st {};
  return ::stat(resolve(path).c_str(), &st) == 0;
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
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<FilePositionalReader>(fd, static_cast<std::int64_t>(st.st_size));
}

int DirectoryPlatform::processorCount() {
#if KUPLO_PLAIN
  return 1;
#else
  cpu_set_t set;
  return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
#endif
}

std::int64_t DirectoryPlatform::bytesPerThread() {
  if (const char* text = std::getenv("KUPLO_BYTES_PER_THREAD")) {
    char* end = nullptr;
    const long long n = std::strtoll(text, &end, 10);
    if (end != text && *end == '\0' && n > 0) return n;
  }
  return Platform::bytesPerThread();
}

std::unique_ptr<FileWriter> DirectoryPlatform::createReplacing(const std::string& path) {
  std::string target = resolve(path);
  auto slash = target.rfind('/');
  std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string dir = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  std::string temp = dir + "." + base + ".XXXXXX";
  std::vector<char> name(temp.begin(), temp.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) return nullptr;
  // The new file keeps the permissions of the one it replaces.
  struct stat old {};
  ::fchmod(fd, ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
  return std::make_unique<ReplacingWriter>(target, std::string(name.data()), fd);
}

std::unique_ptr<FileWriter> DirectoryPlatform::createPlain(const std::string& path) {
  int fd = ::open(resolve(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  return std::make_unique<PlainWriter>(fd);
}

bool DirectoryPlatform::appendToFile(const std::string& path, std::string_view bytes) {
  int fd = ::open(resolve(path).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool good = writeAll(fd, bytes);
  good = ::fsync(fd) == 0 && good;
  return ::close(fd) == 0 && good;
}

bool DirectoryPlatform::renameOver(const std::string& from, const std::string& to) {
  if (::rename(resolve(from).c_str(), resolve(to).c_str()) != 0) return false;
  syncDirectoryOf(resolve(to));
  return true;
}

std::string nameForWriting(Platform& platform, std::string_view upperName) {
  if (auto found = platform.findFile(upperName)) return *found;
  return lower(upperName);
}

}  // namespace kuplo

// Test directories and file helpers.
#include "support/temp_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace kuplo::test {

namespace {

// TMPDIR when it is set; else memory (/dev/shm) when there is one, so that the
// many small files that the tests write and sync cost no disk writes.
std::filesystem::path temporaryRoot() {
  const char* chosen = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset. Creating entries in a directory takes both write and search
  // permission.
  if ((!chosen || !*chosen) && ::access("/dev/shm", W_OK | X_OK) == 0) return "/dev/shm";
  // A TMPDIR that is set takes effect here, as temp_directory_path consults it itself.
  return std::filesystem::temp_directory_path();
}

}  // namespace

TempDir::TempDir() {
  std::string pattern = (temporaryRoot() / "kuplo-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so it needs a writable buffer with a NUL at its end.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
  path_ = buf.data();
}

TempDir::~TempDir() {
  // The overloads with an error code report failure without throwing, which a destructor must not
  // do.
  std::error_code ec;
  // A test may have made the directory read-only; without owner rights its entries could not be
  // removed.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

void TempDir::write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string TempDir::read(const std::string& name) const { return readWholeFile(file(name)); }

bool TempDir::exists(const std::string& name) const { return std::filesystem::exists(file(name)); }

std::map<std::string, std::string> TempDir::snapshot() const {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(path_)) {
    const std::string name = e.path().filename();
    // symlink_status does not follow the link, so a link is recorded by its target even when that
    // does not exist.
    out[name] = fs::is_symlink(e.symlink_status()) ? "-> " + fs::read_symlink(e.path()).string() : read(name);
  }
  return out;
}

std::string crlf(std::initializer_list<std::string> lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

std::string readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A missing or empty file inserts nothing, so the result is "".
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace kuplo::test

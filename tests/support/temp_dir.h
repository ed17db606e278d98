// A fresh directory for one test, removed afterwards, and small file helpers.
#pragma once

#include <initializer_list>
#include <map>
#include <string>

namespace kuplo::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  void write(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const;  // "" when missing
  bool exists(const std::string& name) const;
  // Every entry with its bytes (a link as "-> target").
  std::map<std::string, std::string> snapshot() const;

 private:
  std::string path_;
};

// Joins lines with CR LF after each.
std::string crlf(std::initializer_list<std::string> lines);
std::string readWholeFile(const std::string& path);

}  // namespace kuplo::test

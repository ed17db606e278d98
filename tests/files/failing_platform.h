// A test platform whose file writing or reading can be made to fail, to show
// that a failure leaves the old file whole.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "support/memory_platform.h"

namespace kuplo::test {

enum class Failure { None, Create, Write, Commit, Read };

class FailingPlatform : public MemoryPlatform {
 public:
  using MemoryPlatform::MemoryPlatform;
  Failure failure = Failure::None;

  std::unique_ptr<FileWriter> createReplacing(const std::string& path) override {
    if (failure == Failure::Create) return nullptr;
    auto real = MemoryPlatform::createReplacing(path);
    if (failure != Failure::Write && failure != Failure::Commit) return real;
    return std::make_unique<BrokenWriter>(std::move(real), failure);
  }

  std::unique_ptr<LineReader> openForReading(const std::string& path) override {
    auto real = MemoryPlatform::openForReading(path);
    if (failure != Failure::Read || !real) return real;
    return std::make_unique<BrokenReader>(std::move(real));
  }

 private:
  // Writes the first half of what it is given, then fails; or fails to commit.
  class BrokenWriter : public FileWriter {
   public:
    BrokenWriter(std::unique_ptr<FileWriter> real, Failure f) : real_(std::move(real)), failure_(f) {}
    bool write(std::string_view bytes) override {
      if (failure_ == Failure::Commit) return real_->write(bytes);
      real_->write(bytes.substr(0, bytes.size() / 2));
      return false;
    }
    bool commit() override { return false; }

   private:
    std::unique_ptr<FileWriter> real_;
    Failure failure_;
  };

  // Gives the first line, then reports an I/O error.
  class BrokenReader : public LineReader {
   public:
    explicit BrokenReader(std::unique_ptr<LineReader> real) : real_(std::move(real)) {}
    bool atEnd() override { return given_ || real_->atEnd(); }
    bool readLine(std::string& line) override {
      if (given_) {
        line.clear();
        return false;
      }
      given_ = true;
      return real_->readLine(line);
    }
    bool ok() const override { return false; }

   private:
    std::unique_ptr<LineReader> real_;
    bool given_ = false;
  };
};

}  // namespace kuplo::test

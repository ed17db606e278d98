// Faults on order.
#include "support/fault_platform.h"

#include <algorithm>

namespace kuplo::test {
namespace {

// Once `goodLines` lines are given, the reader is at its end and not ok.
class BreakingLineReader final : public LineReader {
 public:
  BreakingLineReader(std::unique_ptr<LineReader> inner, std::size_t goodLines)
      : inner_(std::move(inner)), left_(goodLines) {}
  bool atEnd() override { return left_ == 0 || inner_->atEnd(); }
  bool readLine(std::string& line) override {
    line.clear();
    if (left_ == 0) return false;
    // The count drops before the inner read, so an attempt that gets no line also uses one up.
    --left_;
    return inner_->readLine(line);
  }
  // Turns false as soon as the last good line is handed out, even when the file ends there: with
  // `keep` 3, a file of three lines gives all three and still counts as failed.
  bool ok() const override { return left_ > 0 && inner_->ok(); }

 private:
  std::unique_ptr<LineReader> inner_;
  std::size_t left_;
};

class BreakingByteReader final : public ByteReader {
 public:
  BreakingByteReader(std::unique_ptr<ByteReader> inner, std::size_t goodBytes)
      : inner_(std::move(inner)), left_(goodBytes) {}
  // Reads are cut to what is left, and the failure shows only at the next read. With 10 good bytes
  // and a 4096-byte request, at most 10 come back with ok() still true; once all 10 are taken, the
  // next read gives 0 and ok() is false.
  std::size_t read(char* into, std::size_t max) override {
    if (left_ == 0) {
      broken_ = true;
      return 0;
    }
    const std::size_t n = inner_->read(into, std::min(max, left_));
    left_ -= n;
    return n;
  }
  bool ok() const override { return !broken_ && inner_->ok(); }

 private:
  std::unique_ptr<ByteReader> inner_;
  std::size_t left_;
  bool broken_ = false;
};

// The first `room` bytes reach the file; then every write and the commit fail.
// With `commitOnly`, every write passes and only the commit fails.
class BreakingWriter final : public FileWriter {
 public:
  BreakingWriter(std::unique_ptr<FileWriter> inner, std::size_t room, bool commitOnly)
      : inner_(std::move(inner)), room_(room), commitOnly_(commitOnly) {}
  bool write(std::string_view bytes) override {
    if (commitOnly_) return inner_->write(bytes);
    // A write that crosses the limit is split: with room for 5, a write of 3 passes, then a write
    // of 4 puts 2 bytes in the file and returns false, as do all later ones.
    const std::size_t fits = std::min(room_, bytes.size());
    room_ -= fits;
    if (fits) inner_->write(bytes.substr(0, fits));
    broken_ = broken_ || fits < bytes.size();
    return !broken_;
  }
  bool commit() override { return false; }

 private:
  std::unique_ptr<FileWriter> inner_;
  std::size_t room_;
  bool commitOnly_;
  bool broken_ = false;
};

}  // namespace

// The pointer leads into faults_, so it must be used before another fail() can move the vector's
// contents.
const Fault* FaultPlatform::hit(Op op, const std::string& path) {
  const Fault* met = nullptr;
  for (Armed& armed : faults_) {
    if (armed.fault.op != op || (!armed.fault.path.empty() && armed.fault.path != path)) continue;
    // Every matching fault counts the call, even after one has been met. Faults armed for the 1st
    // and 2nd call therefore fire on calls 1 and 2; stopping at the first match would delay the
    // second fault to call 3.
    ++armed.calls;
    if (!met && (armed.fault.nth == 0 || armed.fault.nth == armed.calls)) met = &armed.fault;
  }
  return met;
}

// An opening fault returns before the real open runs. A reading fault is counted once for each
// reader opened, not for each read, so its `nth` means the n-th successful opening.
template <typename Breaking, typename Open>
auto FaultPlatform::reader(Op opening, Op reading, const std::string& path, Open open) -> decltype(open()) {
  if (hit(opening, path)) return nullptr;
  auto real = open();
  const Fault* broken = real ? hit(reading, path) : nullptr;
  if (broken) return std::make_unique<Breaking>(std::move(real), broken->keep);
  return real;
}

std::unique_ptr<LineReader> FaultPlatform::openForReading(const std::string& path) {
  return reader<BreakingLineReader>(Op::OpenLines, Op::ReadLines, path,
                                    [&] { return MemoryPlatform::openForReading(path); });
}

std::unique_ptr<ByteReader> FaultPlatform::openBytes(const std::string& path) {
  return reader<BreakingByteReader>(Op::OpenBytes, Op::ReadBytes, path,
                                    [&] { return MemoryPlatform::openBytes(path); });
}

// Like reading faults, write and commit faults count writers, not calls on them. A writer that
// meets a write fault is not counted for commit faults, and a null writer counts for neither.
std::unique_ptr<FileWriter> FaultPlatform::faulty(std::unique_ptr<FileWriter> writer, const std::string& path) {
  if (!writer) return writer;
  if (const Fault* f = hit(Op::Write, path)) return std::make_unique<BreakingWriter>(std::move(writer), f->keep, false);
  if (hit(Op::Commit, path)) return std::make_unique<BreakingWriter>(std::move(writer), 0, true);
  return writer;
}

std::unique_ptr<FileWriter> FaultPlatform::createReplacing(const std::string& path) {
  // Checked before the real call, so a refused creation leaves the directory as it was; both
  // create functions share the same count.
  if (hit(Op::Create, path)) return nullptr;
  return faulty(MemoryPlatform::createReplacing(path), path);
}

std::unique_ptr<FileWriter> FaultPlatform::createPlain(const std::string& path) {
  if (hit(Op::Create, path)) return nullptr;
  return faulty(MemoryPlatform::createPlain(path), path);
}

bool FaultPlatform::appendToFile(const std::string& path, std::string_view bytes) {
  return !hit(Op::Append, path) && MemoryPlatform::appendToFile(path, bytes);
}

// The fault is matched on the new name, not the old one.
bool FaultPlatform::renameOver(const std::string& from, const std::string& to) {
  return !hit(Op::Rename, to) && MemoryPlatform::renameOver(from, to);
}

bool FaultPlatform::removeFile(const std::string& path) {
  return !hit(Op::Remove, path) && MemoryPlatform::removeFile(path);
}

}  // namespace kuplo::test

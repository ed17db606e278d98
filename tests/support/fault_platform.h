// The test platform with faults to order: the n-th opening, reading, writing,
// commit, append, rename or removal of a file fails, as a bad disk, a full
// disk or a read-only directory would make it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/memory_platform.h"

namespace kuplo::test {

enum class Op {
  OpenLines,  // openForReading gives no reader, as for a file that cannot be opened
  ReadLines,  // its reader fails after `keep` lines, as at a bad sector
  OpenBytes,  // openBytes gives no reader
  ReadBytes,  // its reader fails after `keep` bytes
  Create,     // createReplacing and createPlain give no writer
  Write,      // the writer takes `keep` bytes, then every write and the commit fail
  Commit,     // the writes pass, the commit fails
  Append,     // appendToFile fails
  Rename,     // renameOver fails
  Remove,     // removeFile fails
};

struct Fault {
  Fault(Op what, std::string name = {}, int which = 0, std::size_t kept = 0)
      : op(what), path(std::move(name)), nth(which), keep(kept) {}
  Op op;
  std::string path;  // calls on this name only (as the program gives it); empty: any
  int nth;           // the n-th such call only, from 1; 0: every one
  std::size_t keep;  // what passes before a reader or writer fails
};

class FaultPlatform : public MemoryPlatform {
 public:
  using MemoryPlatform::MemoryPlatform;

  void fail(Fault fault) { faults_.push_back({std::move(fault), 0}); }

  std::unique_ptr<LineReader> openForReading(const std::string& path) override;
  std::unique_ptr<ByteReader> openBytes(const std::string& path) override;
  std::unique_ptr<FileWriter> createReplacing(const std::string& path) override;
  std::unique_ptr<FileWriter> createPlain(const std::string& path) override;
  bool appendToFile(const std::string& path, std::string_view bytes) override;
  bool renameOver(const std::string& from, const std::string& to) override;
  bool removeFile(const std::string& path) override;

 private:
  struct Armed {
    Fault fault;
    int calls;
  };
  // The fault that this call of `op` on `path` meets, if any.
  const Fault* hit(Op op, const std::string& path);
  // The reader `open` gives, unless a fault stops the opening or breaks the reading.
  template <typename Breaking, typename Open>
  auto reader(Op opening, Op reading, const std::string& path, Open open) -> decltype(open());
  std::unique_ptr<FileWriter> faulty(std::unique_ptr<FileWriter> writer, const std::string& path);
  std::vector<Armed> faults_;
};

}  // namespace kuplo::test

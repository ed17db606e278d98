// A table written to standard output as its rows come, in CSV or JSON. The
// rows are held back until they pass kHeldBytes: the table of a small log is
// written whole or not at all, and a large one costs no more memory than that.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace kuplo {

class TableStream {
 public:
  static constexpr std::size_t kHeldBytes = std::size_t{1} << 20;

  TableStream(Process& process, const std::vector<std::string>& columns, bool json);
  // Rows as appendCallRow writes them.
  void add(std::string_view rows);
  // The table's end, and whatever is held, written.
  void finish();
  // Nothing more is written, and what is held is dropped; false when rows
  // had already been written. A CSV table already begun then ends in one
  // record of `mark`, so that it cannot pass for a whole one (JSON's array is
  // left open, which no reader takes for whole).
  bool abandon(std::string_view mark);

 private:
  void pass(std::string_view bytes);

  Process& process_;
  bool json_;
  bool noRowYet_ = true;
  bool streaming_ = false;
  bool ended_ = false;
  std::string held_;
};

}  // namespace kuplo

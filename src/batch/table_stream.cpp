// Holding back, then streaming, a table's rows.
#include "batch/table_stream.h"

#include "batch/batch_calls.h"
#include "batch/table_output.h"

namespace kuplo {

TableStream::TableStream(Process& process, const std::vector<std::string>& columns, bool json)
    : process_(process), json_(json), held_(json ? kJsonStart : std::string_view{}) {
  // Room for the limit and one more piece, so that the piece that crosses the limit need not move
  // the text.
  held_.reserve(kHeldBytes + RowPieces::kPiece);
  if (!json_) appendCsvRecord(held_, columns);
}

void TableStream::add(std::string_view rows) {
  // Empty rows must not use up noRowYet_, or the first real object would keep its separator.
  if (ended_ || rows.empty()) return;
  // The first JSON object has no separator before it.
  if (json_ && noRowYet_) rows.remove_prefix(kJsonBetween.size());
  noRowYet_ = false;
  pass(rows);
}

void TableStream::pass(std::string_view bytes) {
  // From here on held_ stays empty until the end is written.
  if (streaming_) return process_.writeStdoutBytes(bytes);
  held_ += bytes;
  if (held_.size() < kHeldBytes) return;
  streaming_ = true;
  process_.writeStdoutBytes(held_);
  held_ = std::string();  // its memory too
}

void TableStream::finish() {
  if (ended_) return;
  // When streaming, held_ now holds the closing alone; otherwise it holds the whole table, written
  // in one go.
  if (json_) held_ += kJsonEnd;
  process_.writeStdoutBytes(held_);
  held_.clear();
  ended_ = true;
}

bool TableStream::abandon(std::string_view mark) {
  held_.clear();
  // If nothing was streamed, no output has begun and no mark is needed.
  if (streaming_ && !json_ && !ended_) {
    std::string record;
    appendCsvRecord(record, std::vector<std::string>{std::string(mark)});
    process_.writeStdoutBytes(record);
  }
  ended_ = true;
  return !streaming_;
}

}  // namespace kuplo

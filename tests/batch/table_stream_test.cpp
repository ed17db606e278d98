// A streamed table: a small one is written whole at its end or not at all,
// a large one as its rows come once past what is held back, the same bytes
// either way.
#include "batch/table_stream.h"

#include <gtest/gtest.h>

#include "batch/table_output.h"
#include "support/world.h"

namespace kuplo {
namespace {

const std::vector<std::string> kColumns = {"a", "b"};

TEST(TableStream, HeldBackUntilLargeThenWrittenAsItComes) {
  const std::string csvRow = "1,2\r\n", jsonRow = ",\n{\"a\":1,\"b\":2}";
  for (const bool json : {false, true}) {
    SCOPED_TRACE(json ? "JSON" : "CSV");
    const std::string& row = json ? jsonRow : csvRow;
    Table table{kColumns, {}};
    test::World w;
    {
      TableStream small(w.pf, kColumns, json);
      small.add(row);
      EXPECT_EQ(w.pf.outBytes, "");
      EXPECT_TRUE(small.abandon("cut")) << "nothing had been written";
      small.finish();
      EXPECT_EQ(w.pf.outBytes, "") << "an abandoned table was written";
    }
    TableStream large(w.pf, kColumns, json);
    std::size_t rows = 0;
    while (w.pf.outBytes.empty()) {
      large.add(row);
      table.rows.push_back({numberCell(1), numberCell(2)});
      ASSERT_LT(++rows * row.size(), 2 * TableStream::kHeldBytes) << "never written before its end";
    }
    EXPECT_GE(rows * row.size(), TableStream::kHeldBytes - row.size());
    large.add(row);
    table.rows.push_back({numberCell(1), numberCell(2)});
    large.finish();
    EXPECT_FALSE(large.abandon("cut")) << "rows had been written";
    EXPECT_TRUE(w.pf.outBytes == (json ? jsonText(table) : csvText(table)));
  }
}

}  // namespace
}  // namespace kuplo

// Every line classifier this processor runs marks the same places as the
// plain one.
#include "calllog/line_masks.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace kuplo {
namespace {

bool operator==(const LineMasks& a, const LineMasks& b) { return a.lineFeeds == b.lineFeeds && a.pairs == b.pairs; }

TEST(LineMasks, EveryVersionAsThePlainOne) {
  std::mt19937 random(17);
  const std::string alphabet = "CoEExlx\n\r a\xC7";
  const std::vector<LineClassifier> versions = lineClassifiers();
  EXPECT_EQ(versions.front(), &plain::classifyLines);
  for (int round = 0; round < 300; ++round) {
    const std::size_t words = 1 + random() % 5;
    // Exactly the bytes read, so that a read past them is an error under a sanitizer.
    std::string text(words * 64 + 1, ' ');
    for (char& c : text) c = alphabet[random() % (round % 4 ? alphabet.size() : 3)];
    std::vector<LineMasks> expected(words);
    plain::classifyLines(text.data(), words, expected.data());
    for (const LineClassifier classify : versions) {
      std::vector<LineMasks> got(words);
      classify(text.data(), words, got.data());
      for (std::size_t i = 0; i < words; ++i) ASSERT_TRUE(got[i] == expected[i]) << round << " " << i;
    }
  }
  // The plain one itself: a pair across a word's end, and its byte after the last word.
  const std::string edge = std::string(63, ' ') + "C" + "o" + std::string(62, ' ') + "E" + "x";
  LineMasks two[2];
  plain::classifyLines(edge.data(), 2, two);
  EXPECT_EQ(two[0].pairs[0], std::uint64_t{1} << 63);
  EXPECT_EQ(two[1].pairs[1], std::uint64_t{1} << 63);
  EXPECT_EQ(two[0].lineFeeds | two[1].lineFeeds | two[0].pairs[1] | two[1].pairs[0], 0u);
}

}  // namespace
}  // namespace kuplo

// The quick searches agree with the plain byte loops at every start, end and
// alignment.
#include "calllog/byte_search.h"
#include "platform/cp437_literal.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace kuplo {
namespace {

TEST(ByteSearch, SameAnswersAsPlainLoops) {
  std::mt19937 random(11);
  const std::string alphabet = "CoEaxl\n\rÇ\u00a0"_cp437;
  for (int round = 0; round < 200; ++round) {
    // Exactly as long as the text, so that a read past either end is an error under a sanitizer.
    const std::size_t size = random() % 80;
    std::string text(size, ' ');
    for (char& c : text) c = alphabet[random() % (round % 2 ? 3 : alphabet.size())];
    const char* base = text.data();
    for (std::size_t from = 0; from <= size; ++from) {
      for (std::size_t to = from; to <= size; ++to) {
        const char *p = base + from, *end = base + to;
        ASSERT_EQ(findByte(p, end, '\n'), plain::findByte(p, end, '\n')) << round << " " << from << " " << to;
        ASSERT_EQ(findLastByte(p, end, '\n'), plain::findLastByte(p, end, '\n'));
      }
    }
  }
}

TEST(ByteSearch, PairFinderAndByteMaskMarkEveryPlace) {
  std::mt19937 random(5);
  const std::string alphabet = "EElx\n\na";
  const PairFinder finder('E', 'l', 'x');
  for (int round = 0; round < 500; ++round) {
    std::string text(65, ' ');
    // Some windows without a pair, to cover the early answer.
    for (char& c : text) c = alphabet[random() % (round % 3 ? alphabet.size() : 2 + round % 2)];
    if (round % 3 == 0) text[64] = 'x';
    std::uint64_t pairs = 0, lineFeeds = 0;
    for (int k = 0; k < 64; ++k) {
      if (text[k] == 'E' && (text[k + 1] == 'l' || text[k + 1] == 'x')) pairs |= std::uint64_t{1} << k;
      if (text[k] == '\n') lineFeeds |= std::uint64_t{1} << k;
    }
    ASSERT_EQ(finder.pairs(text.data()), pairs) << text;
    ASSERT_EQ(byteMask64(text.data(), '\n'), lineFeeds) << text;
  }
}

TEST(ByteSearch, SameBytesAtEveryLength) {
  const std::string a = "Connected with : 0123456789abcdef";
  for (std::size_t n = 0; n <= a.size(); ++n) {
    std::string b = a;
    EXPECT_TRUE(sameBytes(a.data(), b.data(), n)) << n;
    for (std::size_t k = 0; k < n; ++k) {
      b = a;
      b[k] ^= 0x40;
      EXPECT_FALSE(sameBytes(a.data(), b.data(), n)) << n << " " << k;
    }
  }
}

}  // namespace
}  // namespace kuplo

// Searches over log lines that run several times per call, sixteen bytes at a
// time and inline: most of them end after a few dozen bytes.
#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kuplo {

// Plain versions; the tests hold the quick ones to them.
namespace plain {

inline const char* findByte(const char* p, const char* end, char c) {
  for (; p < end; ++p)
    if (*p == c) return p;
  return end;
}

// The last c in [begin, end), or nullptr.
inline const char* findLastByte(const char* begin, const char* end, char c) {
  while (end > begin)
    if (*--end == c) return end;
  return nullptr;
}

}  // namespace plain

inline const char* findByte(const char* p, const char* end, char c) {
#if defined(__SSE2__)
  const __m128i want = _mm_set1_epi8(c);
  for (; end - p >= 16; p += 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    if (const int m = _mm_movemask_epi8(_mm_cmpeq_epi8(x, want))) return p + __builtin_ctz(static_cast<unsigned>(m));
  }
#endif
  return plain::findByte(p, end, c);
}

inline const char* findLastByte(const char* begin, const char* end, char c) {
#if defined(__SSE2__)
  const __m128i want = _mm_set1_epi8(c);
  for (; end - begin >= 16; end -= 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(end - 16));
    if (const int m = _mm_movemask_epi8(_mm_cmpeq_epi8(x, want)))
      return end - 16 + (31 - __builtin_clz(static_cast<unsigned>(m)));
  }
#endif
  return plain::findLastByte(begin, end, c);
}

// One pass finds both a word's likely places and the line ends around them:
// for the sixteen bytes from p, bit k of `pairs` is set when p[k] == a and
// p[k + 1] is b1 or b2, bit k of `lineEnds` when p[k] is a line feed.
// Reads p[0..16].
struct ChunkMarks {
  unsigned pairs, lineEnds;
};

class PairFinder {
 public:
  PairFinder(char a, char b1, char b2)
#if defined(__SSE2__)
      : a_(_mm_set1_epi8(a)), b1_(_mm_set1_epi8(b1)), b2_(_mm_set1_epi8(b2)), lf_(_mm_set1_epi8('\n'))
#else
      : a_(a), b1_(b1), b2_(b2)
#endif
  {
  }

  ChunkMarks at(const char* p) const {
#if defined(__SSE2__)
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
    const __m128i second = _mm_or_si128(_mm_cmpeq_epi8(y, b1_), _mm_cmpeq_epi8(y, b2_));
    return {static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(x, a_), second))),
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, lf_)))};
#else
    ChunkMarks m{0, 0};
    for (int k = 0; k < 16; ++k) {
      if (p[k] == a_ && (p[k + 1] == b1_ || p[k + 1] == b2_)) m.pairs |= 1u << k;
      if (p[k] == '\n') m.lineEnds |= 1u << k;
    }
    return m;
#endif
  }

 private:
#if defined(__SSE2__)
  __m128i a_, b1_, b2_, lf_;
#else
  char a_, b1_, b2_;
#endif
};

// Short texts compared eight or four bytes at a time (overlapping at the end):
// a word of a log line or a dialled number, too short for the library call.
inline bool sameBytes(const char* a, const char* b, std::size_t n) {
  auto same = [&](std::size_t at, auto word) {
    decltype(word) x, y;
    std::memcpy(&x, a + at, sizeof x);
    std::memcpy(&y, b + at, sizeof y);
    return x == y;
  };
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8)
      if (!same(i, std::uint64_t{})) return false;
    return same(n - 8, std::uint64_t{});
  }
  if (n >= 4) return same(0, std::uint32_t{}) && same(n - 4, std::uint32_t{});
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

}  // namespace kuplo

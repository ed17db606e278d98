// Searches over log lines that run several times per call, sixteen bytes at a
// time and inline: most of them end after a few dozen bytes.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

// A build with KUPLO_PLAIN has only the plain versions.
#if defined(__SSE2__) && !KUPLO_PLAIN
#define KUPLO_SSE2_SEARCH 1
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
#if KUPLO_SSE2_SEARCH
  const __m128i want = _mm_set1_epi8(c);
  for (; end - p >= 16; p += 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    if (const int m = _mm_movemask_epi8(_mm_cmpeq_epi8(x, want))) return p + std::countr_zero(static_cast<unsigned>(m));
  }
#endif
  return plain::findByte(p, end, c);
}

inline const char* findLastByte(const char* begin, const char* end, char c) {
#if KUPLO_SSE2_SEARCH
  const __m128i want = _mm_set1_epi8(c);
  for (; end - begin >= 16; end -= 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(end - 16));
    if (const int m = _mm_movemask_epi8(_mm_cmpeq_epi8(x, want)))
      return end - 16 + (31 - std::countl_zero(static_cast<unsigned>(m)));
  }
#endif
  return plain::findLastByte(begin, end, c);
}

// Bit k set when p[k] is c, for the 64 bytes from p: a line's end is most
// often found in one step, without a loop whose end the processor must guess.
inline std::uint64_t byteMask64(const char* p, char c) {
#if KUPLO_SSE2_SEARCH
  const __m128i want = _mm_set1_epi8(c);
  auto mask = [&](int at) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at));
    return std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, want)))} << at;
  };
  return mask(0) | mask(16) | mask(32) | mask(48);
#else
  std::uint64_t m = 0;
  for (int k = 0; k < 64; ++k)
    if (p[k] == c) m |= std::uint64_t{1} << k;
  return m;
#endif
}

// Finds a word's likely places: bit k of pairs(p) is set when p[k] == a and
// p[k + 1] is b1 or b2, for the 64 bytes from p. Reads p[0..64].
class PairFinder {
 public:
  PairFinder(char a, char b1, char b2)
#if KUPLO_SSE2_SEARCH
      : a_(_mm_set1_epi8(a)),
        b1_(_mm_set1_epi8(b1)),
        b2_(_mm_set1_epi8(b2))
#else
      : a_(a),
        b1_(b1),
        b2_(b2)
#endif
  {
  }

  std::uint64_t pairs(const char* p) const {
#if KUPLO_SSE2_SEARCH
    // Most windows do not even hold the first character: they are told apart with one compare a chunk.
    const __m128i f0 = first(p), f1 = first(p + 16), f2 = first(p + 32), f3 = first(p + 48);
    if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(f0, f1), _mm_or_si128(f2, f3))) == 0) return 0;
    const __m128i m0 = pair(f0, p), m1 = pair(f1, p + 16), m2 = pair(f2, p + 32), m3 = pair(f3, p + 48);
    return mask(m0) | mask(m1) << 16 | mask(m2) << 32 | mask(m3) << 48;
#else
    std::uint64_t m = 0;
    for (int k = 0; k < 64; ++k)
      if (p[k] == a_ && (p[k + 1] == b1_ || p[k + 1] == b2_)) m |= std::uint64_t{1} << k;
    return m;
#endif
  }

 private:
#if KUPLO_SSE2_SEARCH
  __m128i first(const char* p) const {
    return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), a_);
  }
  // The chunk's pairs, given where its first characters are.
  __m128i pair(__m128i firsts, const char* p) const {
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
    return _mm_and_si128(firsts, _mm_or_si128(_mm_cmpeq_epi8(y, b1_), _mm_cmpeq_epi8(y, b2_)));
  }
  static std::uint64_t mask(__m128i m) { return static_cast<unsigned>(_mm_movemask_epi8(m)); }
  __m128i a_, b1_, b2_;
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

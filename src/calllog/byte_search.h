// Searches over a line buffer that run several times per call: inline and
// sixteen bytes at a time, since most of them end after a few dozen bytes.
#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kuplo {

// Portable versions; the tests hold the quick ones to them.
namespace plain {

inline const char* findByte(const char* p, const char* end, char c) {
  for (; p < end; ++p)
    if (*p == c) return p;
  return end;
}

// The first p[i] == a with p[i + 1] == b1 or b2, both inside [p, end); else end.
inline const char* findPair(const char* p, const char* end, char a, char b1, char b2) {
  for (; p + 1 < end; ++p)
    if (p[0] == a && (p[1] == b1 || p[1] == b2)) return p;
  return end;
}

inline const char* findLastByte(const char* begin, const char* end, char c) {
  while (end > begin)
    if (*--end == c) return end;
  return nullptr;
}

}  // namespace plain

#if defined(__SSE2__)

inline const char* findByte(const char* p, const char* end, char c) {
  const __m128i want = _mm_set1_epi8(c);
  for (; end - p >= 16; p += 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    if (const int m = _mm_movemask_epi8(_mm_cmpeq_epi8(x, want))) return p + __builtin_ctz(static_cast<unsigned>(m));
  }
  return plain::findByte(p, end, c);
}

inline const char* findPair(const char* p, const char* end, char a, char b1, char b2) {
  const __m128i wantA = _mm_set1_epi8(a), wantB1 = _mm_set1_epi8(b1), wantB2 = _mm_set1_epi8(b2);
  for (; end - p >= 17; p += 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
    const __m128i second = _mm_or_si128(_mm_cmpeq_epi8(y, wantB1), _mm_cmpeq_epi8(y, wantB2));
    if (const int m = _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(x, wantA), second)))
      return p + __builtin_ctz(static_cast<unsigned>(m));
  }
  return plain::findPair(p, end, a, b1, b2);
}

#else

inline const char* findByte(const char* p, const char* end, char c) {
  const void* hit = std::memchr(p, c, static_cast<std::size_t>(end - p));
  return hit ? static_cast<const char*>(hit) : end;
}
inline const char* findPair(const char* p, const char* end, char a, char b1, char b2) {
  return plain::findPair(p, end, a, b1, b2);
}

#endif

#if defined(__SSE2__)

// The last c in [begin, end), or nullptr.
inline const char* findLastByte(const char* begin, const char* end, char c) {
  const __m128i want = _mm_set1_epi8(c);
  for (; end - begin >= 16; end -= 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(end - 16));
    if (const int m = _mm_movemask_epi8(_mm_cmpeq_epi8(x, want)))
      return end - 16 + (31 - __builtin_clz(static_cast<unsigned>(m)));
  }
  return plain::findLastByte(begin, end, c);
}

#else

inline const char* findLastByte(const char* begin, const char* end, char c) {
  if (end <= begin) return nullptr;
  return static_cast<const char*>(memrchr(begin, c, static_cast<std::size_t>(end - begin)));
}

#endif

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

// The line classifier's versions: plain bytes, SSE2 (every x86-64) and AVX2,
// the last chosen at run time so that one build runs on any x86-64.
#include "calllog/line_masks.h"

#if defined(__SSE2__) && !KUPLO_PLAIN
#define KUPLO_SSE2_LINES 1
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && !KUPLO_PLAIN && (defined(__GNUC__) || defined(__clang__))
#define KUPLO_AVX2_LINES 1
#include <immintrin.h>
#endif

namespace kuplo {

void plain::classifyLines(const char* p, std::size_t count, LineMasks* out) {
  for (std::size_t i = 0; i < count; ++i, p += 64) {
    LineMasks m;
    for (int k = 0; k < 64; ++k) {
      const std::uint64_t bit = std::uint64_t{1} << k;
      if (p[k] == '\n') m.lineFeeds |= bit;
      for (std::size_t s = 0; s < kMaskedPairs.size(); ++s) {
        const MaskedPair& pair = kMaskedPairs[s];
        if (p[k] == pair.first && (p[k + 1] == pair.second || p[k + 1] == pair.otherSecond)) m.pairs[s] |= bit;
      }
    }
    out[i] = m;
  }
}

namespace {

#if KUPLO_SSE2_LINES
void classifySse2(const char* p, std::size_t count, LineMasks* out) {
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i c = _mm_set1_epi8(kMaskedPairs[0].first), o = _mm_set1_epi8(kMaskedPairs[0].second);
  const __m128i e = _mm_set1_epi8(kMaskedPairs[1].first), l = _mm_set1_epi8(kMaskedPairs[1].second),
                x = _mm_set1_epi8(kMaskedPairs[1].otherSecond);
  static_assert(kMaskedPairs[0].second == kMaskedPairs[0].otherSecond, "the first pair has one second");
  for (std::size_t i = 0; i < count; ++i, p += 64) {
    LineMasks m;
    for (int at = 0; at < 64; at += 16) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at + 1));
      auto bits = [&](__m128i v) { return std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(v))} << at; };
      m.lineFeeds |= bits(_mm_cmpeq_epi8(a, lf));
      m.pairs[0] |= bits(_mm_and_si128(_mm_cmpeq_epi8(a, c), _mm_cmpeq_epi8(b, o)));
      m.pairs[1] |= bits(_mm_and_si128(_mm_cmpeq_epi8(a, e), _mm_or_si128(_mm_cmpeq_epi8(b, l), _mm_cmpeq_epi8(b, x))));
    }
    out[i] = m;
  }
}
#endif

#if KUPLO_AVX2_LINES
// Thirty-two bytes' bits; inline only into a function that may use AVX2.
[[gnu::target("avx2"), gnu::always_inline]] inline std::uint64_t bits32(__m256i v) {
  return std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(v))};
}

[[gnu::target("avx2")]] void classifyAvx2(const char* p, std::size_t count, LineMasks* out) {
  const __m256i lf = _mm256_set1_epi8('\n');
  const __m256i c = _mm256_set1_epi8(kMaskedPairs[0].first), o = _mm256_set1_epi8(kMaskedPairs[0].second);
  const __m256i e = _mm256_set1_epi8(kMaskedPairs[1].first), l = _mm256_set1_epi8(kMaskedPairs[1].second),
                x = _mm256_set1_epi8(kMaskedPairs[1].otherSecond);
  for (std::size_t i = 0; i < count; ++i, p += 64) {
    const __m256i a0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i b0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 1));
    const __m256i a1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
    const __m256i b1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 33));
    LineMasks m;
    m.lineFeeds = bits32(_mm256_cmpeq_epi8(a0, lf)) | bits32(_mm256_cmpeq_epi8(a1, lf)) << 32;
    m.pairs[0] = bits32(_mm256_and_si256(_mm256_cmpeq_epi8(a0, c), _mm256_cmpeq_epi8(b0, o))) |
                 bits32(_mm256_and_si256(_mm256_cmpeq_epi8(a1, c), _mm256_cmpeq_epi8(b1, o))) << 32;
    m.pairs[1] = bits32(_mm256_and_si256(_mm256_cmpeq_epi8(a0, e),
                                         _mm256_or_si256(_mm256_cmpeq_epi8(b0, l), _mm256_cmpeq_epi8(b0, x)))) |
                 bits32(_mm256_and_si256(_mm256_cmpeq_epi8(a1, e),
                                         _mm256_or_si256(_mm256_cmpeq_epi8(b1, l), _mm256_cmpeq_epi8(b1, x))))
                     << 32;
    out[i] = m;
  }
}

[[gnu::target("avx512bw,avx512f")]] void classifyAvx512(const char* p, std::size_t count, LineMasks* out) {
  const __m512i lf = _mm512_set1_epi8('\n');
  const __m512i c = _mm512_set1_epi8(kMaskedPairs[0].first), o = _mm512_set1_epi8(kMaskedPairs[0].second);
  const __m512i e = _mm512_set1_epi8(kMaskedPairs[1].first), l = _mm512_set1_epi8(kMaskedPairs[1].second),
                x = _mm512_set1_epi8(kMaskedPairs[1].otherSecond);
  for (std::size_t i = 0; i < count; ++i, p += 64) {
    const __m512i a = _mm512_loadu_si512(p), b = _mm512_loadu_si512(p + 1);
    const __mmask64 es = _mm512_cmpeq_epi8_mask(a, e);
    out[i].lineFeeds = _mm512_cmpeq_epi8_mask(a, lf);
    out[i].pairs[0] = _mm512_mask_cmpeq_epi8_mask(_mm512_cmpeq_epi8_mask(a, c), b, o);
    out[i].pairs[1] = _mm512_mask_cmpeq_epi8_mask(es, b, l) | _mm512_mask_cmpeq_epi8_mask(es, b, x);
  }
}

bool hasAvx2() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}
#endif

}  // namespace

LineClassifier lineClassifier() {
#if KUPLO_AVX2_LINES
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx512bw")) return classifyAvx512;
  if (hasAvx2()) return classifyAvx2;
#endif
#if KUPLO_SSE2_LINES
  return classifySse2;
#else
  return plain::classifyLines;
#endif
}

std::vector<LineClassifier> lineClassifiers() {
  std::vector<LineClassifier> all{plain::classifyLines};
#if KUPLO_SSE2_LINES
  all.push_back(classifySse2);
#endif
#if KUPLO_AVX2_LINES
  if (hasAvx2()) all.push_back(classifyAvx2);
#endif
  return all;
}

}  // namespace kuplo

// The line classifier's versions: plain bytes, AVX2 and AVX-512, the wide
// ones chosen at run time so that one build runs on any x86-64.
#include "calllog/line_masks.h"

#if defined(__x86_64__) && !KUPLO_PLAIN && (defined(__GNUC__) || defined(__clang__))
// Set only where the target attributes and the processor queries below exist; without it
// lineClassifier() returns null and the plain version is the only one listed.
#define KUPLO_WIDE_LINES 1
#include <immintrin.h>
#endif

namespace kuplo {

// Bit 63 of a word depends on the byte after its 64, so a pair split between two words is marked
// where its first character stands: 'C' at byte 63 and 'o' at byte 64 set bit 63 of word 0. For
// the last word that byte is p[64 * count], which must be readable.
void plain::classifyLines(const char* p, std::size_t count, LineMasks* out) {
  for (std::size_t i = 0; i < count; ++i, p += 64) {
    LineMasks m;
    for (int k = 0; k < 64; ++k) {
      const std::uint64_t bit = std::uint64_t{1} << k;
      if (p[k] == '\n') m.lineFeeds |= bit;
      for (std::size_t s = 0; s < kMaskedPairs.size(); ++s) {
        const MaskedPair& pair = kMaskedPairs[s];
        // An "Ex" at byte 70 sets bit 6 of pairs[1] in word 1.
        if (p[k] == pair.first && (p[k + 1] == pair.second || p[k + 1] == pair.otherSecond)) m.pairs[s] |= bit;
      }
    }
    out[i] = m;
  }
}

namespace {

#if KUPLO_WIDE_LINES
// Were the two to differ, the wide versions would miss places that the plain one marks.
static_assert(kMaskedPairs[0].second == kMaskedPairs[0].otherSecond, "the wide versions take one second for the first");

// Thirty-two bytes' bits; inline only into a function that may use AVX2.
[[gnu::target("avx2"), gnu::always_inline]] inline std::uint64_t bits32(__m256i v) {
  // The mask comes as an int whose sign bit is byte 31. Widened directly, a set sign bit would
  // fill the upper 32 bits and spoil the other half's result, hence the unsigned step.
  return std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(v))};
}

// Each 64-byte word is done in two halves. A second load one byte further on puts every byte's
// follower in the same position, so a plain AND joins first and second characters; the last load,
// from p + 33, takes in p[64].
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

// The comparisons give 64-bit masks directly, so no halves need joining. The masked ones set a bit
// only where the first character was already found.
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

#endif

}  // namespace

LineClassifier lineClassifier() {
#if KUPLO_WIDE_LINES
  __builtin_cpu_init();
  // Asked before AVX2, since a processor with AVX-512 has both and would otherwise get the
  // narrower version.
  if (__builtin_cpu_supports("avx512bw")) return classifyAvx512;
  if (__builtin_cpu_supports("avx2")) return classifyAvx2;
#endif
  // Null is an ordinary answer here, so test the pointer before calling through it.
  return nullptr;
}

std::vector<LineClassifier> lineClassifiers() {
  // Unlike lineClassifier(), this collects versions instead of choosing one, so the list is never
  // empty; with AVX-512 it holds three.
  std::vector<LineClassifier> all{plain::classifyLines};
#if KUPLO_WIDE_LINES
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2")) all.push_back(classifyAvx2);
  if (__builtin_cpu_supports("avx512bw")) all.push_back(classifyAvx512);
#endif
  return all;
}

}  // namespace kuplo

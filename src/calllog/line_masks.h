// Where the held bytes' line feeds and the call search's words may be, a
// word of bits for every 64 bytes: the bytes are classified once, and a
// call's lines are then found by counting bits, not by searching each line
// again. The widest vectors the processor has are chosen when it runs; with
// sixteen-byte ones only, the masks cost more than they save.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kuplo {

// Bit k stands for byte 64 * i + k of the bytes classified, in word i.
struct LineMasks {
  std::uint64_t lineFeeds = 0;
  // Set where a pair of kMaskedPairs begins.
  std::array<std::uint64_t, 2> pairs{};
};

// A word's likely place: its first character followed by either second one.
struct MaskedPair {
  char first, second, otherSecond;
};
// "Connected", and "Elap" or "Exit": the words the call search looks for.
inline constexpr std::array<MaskedPair, 2> kMaskedPairs{{{'C', 'o', 'o'}, {'E', 'l', 'x'}}};

// Classifies `count` words of bytes from p into out[0 .. count); reads the
// byte after them too.
using LineClassifier = void (*)(const char* p, std::size_t count, LineMasks* out);

namespace plain {
void classifyLines(const char* p, std::size_t count, LineMasks* out);
}  // namespace plain

// The quickest version this processor can run, when it is quicker than the
// search without masks (AVX2 or AVX-512); else null, as in a plain build.
LineClassifier lineClassifier();
// Every version this build has that the processor can run, the plain one first.
std::vector<LineClassifier> lineClassifiers();

}  // namespace kuplo

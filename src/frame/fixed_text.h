// A text field of fixed width: a longer text is cut, a shorter one padded
// with blanks. A field never written holds NUL characters, which no
// comparison treats as blank.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/ascii_text.h"

namespace kuplo {

template <std::size_t N>
class FixedText {
 public:
  FixedText() = default;
  explicit FixedText(std::string_view text) { set(text); }

  void set(std::string_view text) {
    for (std::size_t i = 0; i < N; ++i) chars_[i] = i < text.size() ? text[i] : ' ';
  }
  void clear() { chars_.fill('\0'); }

  // All N characters.
  std::string_view raw() const { return {chars_.data(), N}; }
  // Trailing blanks removed, leading blanks kept: how names are compared and shown.
  std::string trimmed() const { return withoutTrailingBlanks(raw()); }
  // The same without a copy, valid while the field is.
  std::string_view trimmedView() const { return trailingBlanksCut(raw()); }
  // Empty once leading blanks are removed (a field of NULs is not blank).
  bool isBlank() const {
    for (char c : chars_)
      if (c != ' ') return false;
    return true;
  }
  char first() const { return N ? chars_[0] : '\0'; }
  static constexpr std::size_t width() { return N; }

  bool operator==(const FixedText&) const = default;

 private:
  std::array<char, N> chars_{};
};

}  // namespace kuplo

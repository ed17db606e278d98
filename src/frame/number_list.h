// A box's telephone numbers as one text, "/" + number + "/" + number + "/" ...,
// as long as its numbers need: none is ever cut off.
#pragma once

#include <string>
#include <string_view>

#include "platform/ascii_text.h"

namespace kuplo {

class NumberList {
 public:
  void set(std::string_view text) { text_.assign(text); }
  // The whole list as stored.
  std::string_view raw() const { return text_; }
  // Trailing blanks removed.
  std::string trimmed() const { return withoutTrailingBlanks(text_); }
  // NUL for a list never written, as a fresh table entry holds.
  char first() const { return text_.empty() ? '\0' : text_[0]; }

 private:
  std::string text_;
};

}  // namespace kuplo

// A copy of a log line or a field of one that is made again for every call:
// most are short, and are copied into room of their own without the general
// path of a string's assignment.
#pragma once

#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace kuplo {

class LineCopy {
 public:
  void assign(std::string_view text) {
    size_ = text.size();
    if (size_ <= kInline) {
      if (size_ > 0) std::memcpy(inline_.data(), text.data(), size_);  // an empty view may point nowhere
      return;
    }
    long_.assign(text);
  }
  std::string_view view() const { return size_ <= kInline ? std::string_view(inline_.data(), size_) : long_; }

 private:
  static constexpr std::size_t kInline = 120;
  std::size_t size_ = 0;
  std::array<char, kInline> inline_;
  std::string long_;  // a longer one
};

}  // namespace kuplo

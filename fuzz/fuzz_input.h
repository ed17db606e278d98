// The layout of a fuzz input that stands for several files: parts separated
// by one marker line. Shared by the targets and the seed builder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kuplo::fuzz {

inline constexpr std::string_view kPartMarker = "\n%%%%\n";

// The parts in order; missing parts read as empty.
class Parts {
 public:
  Parts(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    for (;;) {
      const auto at = rest.find(kPartMarker);
      parts_.emplace_back(rest.substr(0, at));
      if (at == std::string_view::npos) break;
      rest.remove_prefix(at + kPartMarker.size());
    }
  }
  std::string operator[](std::size_t i) const { return i < parts_.size() ? parts_[i] : std::string(); }
  bool has(std::size_t i) const { return i < parts_.size(); }

 private:
  std::vector<std::string> parts_;
};

inline std::string joinParts(const std::vector<std::string>& parts) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out += kPartMarker;
    out += parts[i];
  }
  return out;
}

// The leading control part: the date and option bits, as the seeds write it.
struct Control {
  int year = 1994, month = 1, day = 14;
  bool optionO = false, optionDelbox = false;
};

inline std::string controlPart(int year, int month, int day, bool optionO = false, bool delbox = false) {
  return {static_cast<char>(year - 1980), static_cast<char>(month - 1), static_cast<char>(day - 1),
          static_cast<char>((optionO ? 1 : 0) | (delbox ? 2 : 0))};
}

inline Control controlOf(std::string_view part) {
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  Control c;
  auto byte = [&](std::size_t i) { return i < part.size() ? static_cast<unsigned char>(part[i]) : 0u; };
  if (part.size() >= 3) {
    c.year = 1980 + static_cast<int>(byte(0) % 40);
    c.month = 1 + static_cast<int>(byte(1) % 12);
    int days = kDays[c.month - 1];
    if (c.month == 2 && c.year % 4 != 0) days = 28;
    c.day = 1 + static_cast<int>(byte(2) % static_cast<unsigned>(days));
  }
  c.optionO = byte(3) & 1;
  c.optionDelbox = byte(3) & 2;
  return c;
}

}  // namespace kuplo::fuzz

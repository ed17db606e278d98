// Usage-log fields by position and by marker.
#include "calllog/log_fields.h"

namespace kuplo {

std::string_view charactersOf(std::string_view line, std::size_t first, std::size_t count) {
  if (first == 0 || first > line.size()) return {};
  return line.substr(first - 1, count);
}

std::string_view textAfter(std::string_view line, std::string_view marker, std::size_t skip) {
  const std::size_t at = line.find(marker);
  const std::size_t start = at == std::string_view::npos ? skip - 1 : at + skip;
  return start >= line.size() ? std::string_view{} : line.substr(start);
}

}  // namespace kuplo

// Byte-order marks, UTF-16 and CR-only line ends in a data file's lines.
#include "files/foreign_text.h"

#include <algorithm>

#include "files/file_access.h"
#include "platform/translation.h"

namespace kuplo {
namespace {

bool anyLineHas(const std::vector<std::string>& lines, char c) {
  return std::any_of(lines.begin(), lines.end(), [c](const std::string& l) { return l.find(c) != std::string::npos; });
}

}  // namespace

bool takeUtf8Mark(std::vector<std::string>& lines) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  if (lines.empty() || !beginsWith(lines.front(), kMark)) return false;
  lines.front().erase(0, kMark.size());
  return true;
}

std::string foreignEncoding(const std::vector<std::string>& lines) {
  const std::string first = lines.empty() ? std::string() : lines.front();
  if (beginsWith(first, "\xFF\xFE") || beginsWith(first, "\xFE\xFF")) return _("UTF-16-tavujärjestysmerkki");
  if (anyLineHas(lines, '\0')) return "UTF-16?";
  // Lines end at CR LF or LF, so a CR left inside a line stood alone.
  if (anyLineHas(lines, '\r')) return _("rivinvaihtoina pelkkä CR");
  return {};
}

std::string foreignText(const std::vector<std::string>& lines, bool utf8Mark) {
  std::string why = foreignEncoding(lines);
  if (why.empty() && utf8Mark) why = utf8MarkReason();
  return why;
}

std::string utf8MarkReason() { return _("UTF-8-tavujärjestysmerkki"); }

}  // namespace kuplo

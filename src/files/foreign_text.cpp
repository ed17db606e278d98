// Byte-order marks, UTF-16, bytes that are no text and CR-only line ends in
// a data file's lines.
#include "files/foreign_text.h"

#include <algorithm>
#include <string_view>

#include "files/file_access.h"
#include "platform/translation.h"

namespace kuplo {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool anyLineHas(const std::vector<std::string>& lines, char c) {
  return std::any_of(lines.begin(), lines.end(), [c](const std::string& l) { return l.find(c) != std::string::npos; });
}

bool isTextByte(unsigned char c) { return (c >= 0x20 && c < 0x7F) || c == '\t' || c == '\r'; }

// UTF-16 of the letters and digits these files hold has a NUL beside every
// character; bytes of no text (random bytes, zeros) have none or nothing else.
bool looksLikeUtf16(const std::vector<std::string>& lines) {
  std::size_t nuls = 0, text = 0, other = 0;
  for (const std::string& line : lines)
    for (const char c : line) {
      if (c == '\0')
        ++nuls;
      else if (isTextByte(static_cast<unsigned char>(c)))
        ++text;
      else
        ++other;
    }
  return text > 0 && nuls * 3 >= (text + other) * 2 && other * 10 <= text;
}

}  // namespace

std::size_t takeUtf8Marks(std::vector<std::string>& lines) {
  std::size_t first = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string& line = lines[i];
    for (auto at = line.find(kUtf8Mark); at != std::string::npos; at = line.find(kUtf8Mark, at)) {
      line.erase(at, kUtf8Mark.size());
      if (first == 0) first = i + 1;
    }
  }
  return first;
}

std::string foreignEncoding(const std::vector<std::string>& lines) {
  const std::string first = lines.empty() ? std::string() : lines.front();
  if (beginsWith(first, "\xFF\xFE") || beginsWith(first, "\xFE\xFF")) return _("UTF-16-tavujärjestysmerkki");
  if (anyLineHas(lines, '\0')) return looksLikeUtf16(lines) ? "UTF-16?" : _("ei tekstiä");
  // Lines end at CR LF or LF, so a CR left inside a line stood alone.
  if (anyLineHas(lines, '\r')) return _("rivinvaihtoina pelkkä CR");
  return {};
}

std::string foreignText(const std::vector<std::string>& lines, std::size_t markLine) {
  std::string why = foreignEncoding(lines);
  if (why.empty() && markLine > 0) why = utf8MarkReason(markLine);
  return why;
}

std::string utf8MarkReason(std::size_t markLine) {
  if (markLine <= 1) return _("UTF-8-tavujärjestysmerkki");
  return fill(_("UTF-8-tavujärjestysmerkki rivillä %s"), {std::to_string(markLine)});
}

}  // namespace kuplo

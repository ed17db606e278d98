// Telling a box file that was read whole from one that was not.
#include "files/box_file_check.h"

#include <algorithm>
#include <optional>

#include "files/file_access.h"
#include "files/foreign_text.h"
#include "platform/translation.h"

namespace kuplo {
namespace {

// The tariff groups' names as a tariff line must give them.
std::vector<std::string> groupNames(const TariffTable& tariffs) {
  std::vector<std::string> names;
  for (int r = 1; r <= kMaxTariffs; ++r) {
    const auto& group = tariffs[static_cast<std::size_t>(r)].groupName;
    if (group.isBlank()) break;
    if (!group.trimmed().empty()) names.push_back(group.trimmed());
  }
  return names;
}

bool isBlankLine(std::string_view line) { return line.find_first_not_of(' ') == std::string_view::npos; }

// Five dashes after any leading blanks.
bool isDashLine(std::string_view line) {
  const auto text = line.find_first_not_of(' ');
  return text != std::string_view::npos && beginsWith(line.substr(text), kBlockEnd);
}

// The line number of the first dash line that the reader took for no box
// separator although a name and a tariff line follow it, as in a box block.
std::optional<std::size_t> skippedBlock(const TariffTable& tariffs, const BoxFileReading& r) {
  const auto& lines = r.lines;
  const std::vector<std::string> groups = groupNames(tariffs);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!isDashLine(lines[i]) || beginsWith(lines[i], kBoxSeparator)) continue;
    std::size_t name = i + 1;
    while (name < lines.size() && isBlankLine(lines[name])) ++name;
    if (name + 1 >= lines.size() || isDashLine(lines[name])) continue;
    if (std::find(groups.begin(), groups.end(), lines[name + 1]) == groups.end()) continue;
    // The names read stand in file order.
    if (!std::binary_search(r.nameLines.begin(), r.nameLines.end(), name + 1)) return i + 1;
  }
  return std::nullopt;
}

// The line number of the first line whose lone CR hides a dash line, or
// follows one: the blocks there would be read as one line.
std::optional<std::size_t> hiddenByCR(const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    for (auto cr = line.find('\r'); cr != std::string_view::npos; cr = line.find('\r', cr + 1))
      if (isDashLine(line) || isDashLine(line.substr(cr + 1))) return i + 1;
  }
  return std::nullopt;
}

// Something besides blanks and dashes: a file with boxes to lose.
bool holdsText(const std::vector<std::string>& lines) {
  return std::any_of(lines.begin(), lines.end(),
                     [](const std::string& l) { return l.find_first_not_of(" -") != std::string::npos; });
}

// What most likely kept every box from being read; empty when nothing shows.
std::string whyNoBox(const TariffTable& tariffs, const BoxFileReading& r) {
  if (std::string why = foreignEncoding(r.lines); !why.empty()) return why;
  if (skippedBlock(tariffs, r)) return _("erotin ei ala 10 viivalla");
  if (r.utf8MarkLine > 0) return utf8MarkReason(r.utf8MarkLine);
  return {};
}

}  // namespace

std::string boxFileTrouble(const TariffTable& tariffs, const std::string& fileName, const BoxFileReading& reading) {
  if (reading.nameLines.empty()) {
    if (reading.utf8MarkLine == 0 && !holdsText(reading.lines)) return {};
    const std::string why = whyNoBox(tariffs, reading);
    if (why.empty()) return fill(_("%s: yhtään boxia ei löytynyt, ei muuteta"), {fileName});
    return fill(_("%s: yhtään boxia ei löytynyt (%s), ei muuteta"), {fileName, why});
  }
  if (auto line = skippedBlock(tariffs, reading))
    return fill(_("%s rivi %s: boxi ohitettu (erotin ei ala 10 viivalla), ei muuteta"),
                {fileName, std::to_string(*line)});
  if (auto line = hiddenByCR(reading.lines))
    return fill(_("%s rivi %s: rivinvaihtona pelkkä CR, ei muuteta"), {fileName, std::to_string(*line)});
  if (reading.utf8MarkLine > 0) return fill(_("%s: %s, ei muuteta"), {fileName, utf8MarkReason(reading.utf8MarkLine)});
  return {};
}

}  // namespace kuplo

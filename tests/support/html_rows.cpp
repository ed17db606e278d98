// Reading table rows out of a page and out of a text report.
#include "support/html_rows.h"

#include <utility>

namespace kuplo::test {
namespace {

// A blank is kept only after a character that is not one, so "  a  b " becomes "a b". Tabs and
// line ends stay.
std::string collapsed(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The search resumes after the inserted text, so a replacement holding `part` is not replaced
// again; `part` must not be empty.
void replaceAll(std::string& text, const std::string& part, const std::string& with) {
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + with.size()))
    text.replace(at, part.size(), with);
}

}  // namespace

std::string htmlUnescaped(std::string html) {
  // "&amp;" comes last, so that "&amp;lt;" ends as "&lt;" and is not read twice.
  for (const auto& [reference, c] :
       {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", " "}, {"&amp;", "&"}})
    replaceAll(html, reference, c);
  return html;
}

std::vector<std::string> htmlTableRows(const std::string& html) {
  std::vector<std::string> rows;
  for (auto at = html.find("<tr>"); at != std::string::npos; at = html.find("<tr>", at + 1)) {
    const std::string row = html.substr(at, html.find("</tr>", at) - at);
    if (row.find("<td") == std::string::npos) continue;
    std::string cells;
    // Starting at 1 skips the row's own "<tr>"; "<t" finds both td and th cells. A cell's text
    // ends at the first "</", so markup nested in it would cut it short.
    for (auto open = row.find("<t", 1); open != std::string::npos; open = row.find("<t", open + 1)) {
      const auto from = row.find('>', open) + 1;
      cells += " " + htmlUnescaped(row.substr(from, row.find("</", from) - from));
    }
    rows.push_back(collapsed(cells));
  }
  return rows;
}

std::vector<std::string> textReportRows(const std::string& text, const std::string& countUnit) {
  std::vector<std::string> rows;
  for (std::size_t at = 0; at < text.size();) {
    const auto end = text.find('\n', at);
    // Without a final line end the length is huge and substr stops at the end of the text.
    std::string line = text.substr(at, end - at);
    at = end == std::string::npos ? text.size() : end + 1;
    if (!line.ends_with(" mk")) continue;
    line.resize(line.size() - 3);
    // "Sauna 12 kpl 0:10 mk" gives "Sauna 12 0 10".
    replaceAll(line, " " + countUnit + " ", " ");
    replaceAll(line, ":", " ");
    rows.push_back(collapsed(line));
  }
  return rows;
}

}  // namespace kuplo::test

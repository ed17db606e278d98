// Laying out the HTML page.
#include "batch/html_page.h"

#include <string_view>
#include <vector>

#include "batch/html_text.h"
#include "batch/selection.h"
#include "batch/svg_charts.h"
#include "calendar/clock.h"
#include "calendar/day_type.h"
#include "calendar/month_names.h"
#include "platform/translation.h"
#include "reports/report_lines.h"
#include "reports/report_tables.h"
#include "screen/screen_state.h"

namespace kuplo {
namespace {

// Browsers and print dialogs: figures right-aligned in columns of even
// digits, the charts as wide as the page allows, a table never split
// across an A4 page.
constexpr std::string_view kStyle =
    R"(body{font-family:"DejaVu Sans",sans-serif;color:#111;background:#fff;margin:2em;max-width:52em}
h1{font-size:1.4em;margin-bottom:.2em}
h2{font-size:1.1em;margin:1.6em 0 .4em}
p.date{margin-top:0;color:#444}
table{border-collapse:collapse}
th,td{padding:.2em .9em;border-bottom:1px solid #ccc;text-align:left}
thead th{border-bottom:2px solid #333}
.n{text-align:right;white-space:pre;font-variant-numeric:tabular-nums}
tfoot th,tfoot td{font-weight:bold;border-top:2px solid #333;border-bottom:none}
figure{margin:1.6em 0}
svg{display:block;max-width:100%;height:auto}
@page{size:A4;margin:15mm}
@media print{body{margin:0;max-width:none;font-size:10pt}section,figure{break-inside:avoid}h2{break-after:avoid}th,td{padding:.15em .6em}svg{width:100%}}
)";

// YYYY-MM-DD of a log line's date, or nothing where it holds none.
std::optional<std::string> isoDateOf(std::string_view line) {
  const std::optional<int> day = logDay(line.substr(0, 8));
  return day ? std::optional(dayText(*day)) : std::nullopt;
}

std::string trimmed(std::string_view text, std::string_view cut = " ") {
  const auto end = text.find_last_not_of(cut);
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

// The column names of a heading line, which stand two blanks or more apart.
std::vector<std::string> columnNames(std::string_view header) {
  std::vector<std::string> names;
  for (std::size_t at = header.find_first_not_of(' '); at != std::string_view::npos;
       at = header.find_first_not_of(' ', at)) {
    std::size_t end = header.find("  ", at);
    if (end == std::string_view::npos) end = header.size();
    names.push_back(trimmed(header.substr(at, end - at)));
    at = end;
  }
  return names;
}

// A month's row and the totals name them without the text report's colon
// ("Tammikuu :", "Kaikki yhteensä:"); a box's name is as it is.
std::string rowLabel(const ReportTable& table, const ReportRow& row, bool totals) {
  return trimmed(row.label, totals || table.kind == ReportTable::Kind::Month ? " :" : " ");
}

// `tag` may carry attributes: the element closes with its first word.
std::string cell(std::string_view tag, std::string_view cp437, bool figure) {
  const std::string_view name = tag.substr(0, tag.find(' '));
  return "<" + std::string(tag) + (figure ? " class=\"n\">" : ">") + htmlText(cp437) + "</" + std::string(name) + ">";
}

// The figures as the text report writes them, none cut.
std::string tableRow(const ReportTable& table, const ReportRow& row, bool totals) {
  std::string html = "<tr>" + cell(totals ? "th scope=\"row\"" : "td", rowLabel(table, row, totals), false);
  if (table.counted()) html += cell("td", std::to_string(row.count), true);
  html += cell("td", durationText(row.seconds, durationHoursWidth(row.seconds)), true) +
          cell("td", wholeAmount(row.cost), true);
  return html + "</tr>\n";
}

std::string htmlTable(const ReportTable& table) {
  std::string html = "<section>\n<h2>" + htmlText(trimmed(table.name)) + "</h2>\n<table>\n<thead><tr>";
  const std::vector<std::string> names = columnNames(table.header);
  for (std::size_t i = 0; i < names.size(); ++i)
    html += "<th scope=\"col\"" + std::string(i > 0 ? " class=\"n\">" : ">") + htmlText(names[i]) + "</th>";
  html += "</tr></thead>\n<tbody>\n";
  for (const ReportRow& row : table.rows) html += tableRow(table, row, false);
  html += "</tbody>\n";
  if (table.totals) html += "<tfoot>\n" + tableRow(table, *table.totals, true) + "</tfoot>\n";
  return html + "</table>\n</section>\n";
}

std::string figure(const std::string& svg) { return "<figure>\n" + inlineSvg(svg) + "</figure>\n"; }

std::string charts(ScreenState& st, PrintedReport report, const std::optional<HtmlSelection>& selection) {
  std::string html;
  if (report == PrintedReport::Month || report == PrintedReport::All)
    html += figure(selection ? selection->monthChart : monthSvg(st));
  if (report == PrintedReport::Graph || report == PrintedReport::All) html += figure(graphSvg(st));
  return html;
}

}  // namespace

std::string pageHeading(const State& st, const std::optional<std::string>& selection) {
  const auto first = isoDateOf(st.firstLogLine), last = isoDateOf(st.lastEndLine);
  std::string heading = first && last ? fill(L_("Loki %s, %s - %s"), {st.logFileName, *first, *last})
                                      : fill(L_("Loki %s"), {st.logFileName});
  if (selection) heading += "; " + *selection;
  return heading;
}

std::string htmlPage(ScreenState& st, PrintedReport report, const std::optional<HtmlSelection>& selection) {
  const std::string heading =
      htmlText(pageHeading(st, selection ? std::optional<std::string>(selection->text) : std::nullopt));
  // TRANSLATORS: the language code of the HTML page (its lang attribute), as BCP 47 names it.
  std::string html = "<!DOCTYPE html>\n<html lang=\"" + htmlText(L_("fi")) + "\">\n<head>\n<meta charset=\"utf-8\">\n";
  html += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  html += "<title>KUPLO: " + heading + "</title>\n<style>\n" + std::string(kStyle) + "</style>\n</head>\n<body>\n";
  html += "<header>\n<h1>" + heading + "</h1>\n<p class=\"date\">" + htmlText(trimmed(weekdayHeading(st))) +
          "</p>\n</header>\n";
  for (ReportTable& table : reportTables(st, report)) {
    if (selection && table.kind == ReportTable::Kind::Month) table.rows = selection->months;
    html += htmlTable(table);
  }
  html += charts(st, report, selection);
  return html + "</body>\n</html>\n";
}

}  // namespace kuplo

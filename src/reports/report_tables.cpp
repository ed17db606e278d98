// Which tables each report holds, with their rows and totals.
#include "reports/report_tables.h"

#include <cstdint>
#include <utility>

#include "frame/state.h"
#include "platform/translation.h"

namespace kuplo {
namespace {

// Assembles the printed reports as data, without laying anything out. Each of the three makers
// starts from this function for kind, name and heading, then fills in its rows and, where wanted,
// its totals. reportTables picks the makers and their order.
ReportTable table(ReportTable::Kind kind, std::string name, std::string header) {
  ReportTable t;
  t.kind = kind;
  t.name = std::move(name);
  t.header = std::move(header);
  return t;
}

void addTotals(const State& st, ReportTable& t, std::int64_t calls) {
  // Time and cost are the whole log's, whatever rows the table has; only the calls are the
  // caller's. The label is set afterwards because logTotals leaves it empty.
  t.totals = logTotals(st, calls);
  t.totals->label = _("Kaikki yhteensä:");
}

ReportTable boxTable(const State& st, bool allReportsFlag) {
  ReportTable t = table(ReportTable::Kind::Box, _("BOXI - RAPORTTI      "),
                        _("Boxi                 Soittoja    Aika yhteensä            Mk"));
  t.rows = boxRows(st);
  // The rows must be in place before this, as the calls are counted from them.
  if (!allReportsFlag) addTotals(st, t, callSum(t.rows));
  return t;
}

// This takes no flag: the month table keeps its totals in the job of all reports too, where it
// comes last.
ReportTable monthTable(const State& st) {
  ReportTable t = table(ReportTable::Kind::Month, _("KUUKAUSIRAPORTTI     "),
                        _("Kuukausi             Soittoja    Aika yhteensä            Mk"));
  t.rows = monthRows(st.months);
  addTotals(st, t, callSum(t.rows));
  return t;
}

ReportTable dayTable(const State& st, bool allReportsFlag) {
  ReportTable t = table(ReportTable::Kind::Day, _("PÄIVÄ - RAPORTTI     "),
                        _("Boxi                             Aika yhteensä            Mk"));
  t.rows = todayRows(st);
  // Today's rows carry no calls, hence the 0. The time and cost added here are those of the whole
  // log, not the sum of today's rows.
  if (!allReportsFlag) addTotals(st, t, 0);
  return t;
}

}  // namespace

std::vector<ReportTable> reportTables(State& st, PrintedReport report) {
  switch (report) {
    case PrintedReport::Box: return {boxTable(st, /*allReportsFlag=*/false)};
    case PrintedReport::Month: return {monthTable(st)};
    case PrintedReport::Day: return {dayTable(st, /*allReportsFlag=*/false)};
    case PrintedReport::All:
      return {dayTable(st, /*allReportsFlag=*/true), boxTable(st, /*allReportsFlag=*/true), monthTable(st)};
    case PrintedReport::Graph: break;
  }
  return {};
}

}  // namespace kuplo

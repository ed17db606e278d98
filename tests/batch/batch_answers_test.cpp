// The batch side's answers about a selection of calls: the totals by keys
// and the selections held against the calls export added up here, the bad
// inputs in one table, and another tariff against kuplo.tar's doubled.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "platform/cp437_literal.h"
#include "support/world.h"

namespace kuplo {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Box names as the command line gives them, CP437.
const std::string kPolloBbs = "Pöllö BBS"_cp437;
const std::string kYoHq = "Yö HQ"_cp437;

Rows parseCsv(const std::string& text) {
  Rows rows(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted && c == '"' && i + 1 < text.size() && text[i + 1] == '"')
      rows.back().back() += text[++i];
    else if (c == '"')
      quoted = !quoted;
    else if (!quoted && c == ',')
      rows.back().emplace_back();
    else if (!quoted && c == '\r' && i + 1 < text.size() && text[i + 1] == '\n' && ++i)
      rows.emplace_back(1);
    else
      rows.back().back() += c;
  }
  rows.pop_back();
  return rows;
}

long long thousandths(const std::string& marks) {
  const bool negative = marks[0] == '-';
  const std::string digits = marks.substr(negative ? 1 : 0);
  const auto point = digits.find('.');
  const long long value = std::stoll(digits.substr(0, point)) * 1000 + std::stoll(digits.substr(point + 1));
  return negative ? -value : value;
}

struct Answer {
  int status = 0;
  std::string out, err;
};

Answer run(test::World& w, const std::vector<std::string>& args) {
  w.pf.outBytes.clear();
  w.pf.err.clear();
  const int status = runBatch(w.pf, args, {}, w.st.knobs);
  return {status, w.pf.outBytes, w.pf.err};
}

// A call of the calls export, with the key values worked out here from its
// date and start by the standard library's calendar.
struct Call {
  std::vector<std::string> row;  // date, start, end, seconds, box, number, tariff_group, day_type, cost
  std::string key(const std::string& name) const {
    const std::string& date = row[0];
    if (name == "box") return row[4];
    if (name == "number") return row[5];
    if (name == "group") return row[6];
    if (name == "hour") return std::to_string(std::stoi(row[1].substr(0, 2)));
    if (date.empty()) return "";
    using namespace std::chrono;
    const year_month_day ymd{year{std::stoi(date.substr(0, 4))}, month{unsigned(std::stoi(date.substr(5, 2)))},
                             day{unsigned(std::stoi(date.substr(8, 2)))}};
    const sys_days days{ymd};
    const unsigned iso = weekday{days}.iso_encoding();
    if (name == "year") return date.substr(0, 4);
    if (name == "quarter") return date.substr(0, 4) + "-Q" + std::to_string((std::stoi(date.substr(5, 2)) + 2) / 3);
    if (name == "month") return date.substr(0, 7);
    if (name == "day") return date;
    if (name == "weekday") return std::to_string(iso);
    if (name == "week") {
      const sys_days thursday = days - std::chrono::days{iso - 1} + std::chrono::days{3};
      const year isoYear = year_month_day{thursday}.year();
      const long week = (thursday - sys_days{isoYear / January / 1}).count() / 7 + 1;
      char text[32];
      std::snprintf(text, sizeof text, "%d-W%02ld", int(isoYear), week);
      return text;
    }
    return "?";
  }
};

std::vector<Call> allCalls(test::World& w) {
  const Answer r = run(w, {"--export", "calls"});
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<Call> calls;
  const Rows rows = parseCsv(r.out);
  for (std::size_t i = 1; i < rows.size(); ++i) calls.push_back({rows[i]});
  return calls;
}

std::vector<std::string> split(const std::string& list) {
  std::vector<std::string> out(1);
  for (char c : list) {
    if (c == ',')
      out.emplace_back();
    else
      out.back().push_back(c);
  }
  return out;
}

struct Sums {
  long long calls = 0, seconds = 0, cost = 0;
};

TEST(BatchTotals, EveryRowIsTheSelectedCallsOfTheExportAddedUpByItsKeys) {
  test::World w;
  w.fixture("realistic-1");
  w.st.knobs = test::rangedReading(4, 8192);  // the stretches of several threads merged
  const std::vector<Call> calls = allCalls(w);
  ASSERT_EQ(calls.size(), 1503u);
  using Pass = std::function<bool(const Call&)>;
  struct Case {
    std::string keys;
    std::vector<std::string> selection;
    Pass pass;
  };
  const Pass all = [](const Call&) { return true; };
  const std::vector<Case> cases = {
      {"year,quarter,month", {}, all},
      {"week,weekday", {"--period", "1993-Q4"}, [](const Call& c) { return c.key("quarter") == "1993-Q4"; }},
      {"week,day,hour",  // 1994-01-01 is in 1993-W52
       {"--from", "1993-12-20", "--to", "1994-01"},
       [](const Call& c) { return c.row[0] >= "1993-12-20" && c.row[0] <= "1994-01-31"; }},
      {"box,number",
       {"--box", "Ilta BBS", "--box", "Otso System"},
       [](const Call& c) { return c.row[4] == "Ilta BBS" || c.row[4] == "Otso System"; }},
      {"group,box",
       {"--number", "734 7280", "--period", "1993-05"},
       [](const Call& c) { return c.row[5] == "734 7280" && c.key("month") == "1993-05"; }},
      {"month,box", {"--from", "1993", "--box", kPolloBbs}, [](const Call& c) { return c.row[4] == "Pöllö BBS"; }},
      {"hour", {"--period", "1993-06-15"}, [](const Call& c) { return c.row[0] == "1993-06-15"; }},
      // One key beside the dates: its rows found anew as the dates' values change.
      {"month,box", {}, all},
      {"weekday,hour", {}, all},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.keys);
    const std::vector<std::string> keys = split(k.keys);
    std::map<std::vector<std::string>, Sums> expected;
    Sums total;
    for (const Call& c : calls) {
      if (!k.pass(c)) continue;
      std::vector<std::string> values;
      for (const std::string& key : keys) values.push_back(c.key(key));
      for (Sums* s : {&expected[values], &total}) {
        ++s->calls;
        s->seconds += std::stoll(c.row[3]);
        s->cost += thousandths(c.row[8]);
      }
    }
    std::vector<std::string> args{"--export", "totals", "--by", k.keys};
    args.insert(args.end(), k.selection.begin(), k.selection.end());
    const Answer r = run(w, args);
    ASSERT_EQ(r.status, 0) << r.err;
    const Rows rows = parseCsv(r.out);
    std::vector<std::string> head = keys;
    head.insert(head.end(),
                {"calls", "seconds", "cost", "average_seconds", "cost_per_minute", "share_percent", "kind"});
    ASSERT_EQ(rows[0], head);
    ASSERT_EQ(rows.size(), expected.size() + 2);
    const std::size_t n = keys.size();
    for (std::size_t i = 1; i + 1 < rows.size(); ++i) {
      const std::vector<std::string> values(rows[i].begin(), rows[i].begin() + static_cast<long>(n));
      ASSERT_TRUE(expected.count(values)) << rows[i][0];
      const Sums& s = expected[values];
      EXPECT_EQ(rows[i][n], std::to_string(s.calls));
      EXPECT_EQ(rows[i][n + 1], std::to_string(s.seconds));
      EXPECT_EQ(thousandths(rows[i][n + 2]), s.cost);
      EXPECT_EQ(rows[i].back(), "row");
    }
    const auto& last = rows.back();
    EXPECT_EQ(last[n], std::to_string(total.calls));
    EXPECT_EQ(last[n + 1], std::to_string(total.seconds));
    EXPECT_EQ(thousandths(last[n + 2]), total.cost);
    EXPECT_EQ(last.back(), "total");
    EXPECT_EQ(last[n + 5], "100.00");
    // The calls export takes the same selection.
    std::vector<std::string> selected{"--export", "calls"};
    selected.insert(selected.end(), k.selection.begin(), k.selection.end());
    EXPECT_EQ(parseCsv(run(w, selected).out).size(), static_cast<std::size_t>(total.calls) + 1);
  }
}

TEST(BatchTotals, RowsInTimeOrderAndTheDearestFirstWithTheirFigures) {
  test::World w;
  w.fixture("realistic-1");
  const Rows rows = parseCsv(run(w, {"--export", "totals", "--by", "quarter,box"}).out);
  // Quarters in time order; within a quarter the boxes by cost, dearest first.
  for (std::size_t i = 2; i + 1 < rows.size(); ++i) {
    EXPECT_LE(rows[i - 1][0], rows[i][0]);
    if (rows[i - 1][0] == rows[i][0]) {
      EXPECT_GE(thousandths(rows[i - 1][4]), thousandths(rows[i][4]));
    }
  }
  EXPECT_EQ(rows[1][0], "1993-Q1");
  EXPECT_EQ(rows[rows.size() - 2][0], "1994-Q1");
  // 1503 calls, 583221 s, 2885.660 mk: 388.0 s a call, 2885660 * 60 / 583221 / 1000 = 0.2969 mk a minute.
  EXPECT_EQ(rows.back(),
            (std::vector<std::string>{"", "", "1503", "583221", "2885.660", "388.0", "0.297", "100.00", "total"}));
  // Weekdays from Monday; by cost largest first with --sort, and --top keeps the total whole.
  const Rows weekdays = parseCsv(run(w, {"--export", "totals", "--by", "weekday"}).out);
  ASSERT_EQ(weekdays.size(), 9u);
  for (std::size_t i = 1; i <= 7; ++i) EXPECT_EQ(weekdays[i][0], std::to_string(i));
  const Rows top = parseCsv(run(w, {"--export", "totals", "--by", "weekday", "--sort", "cost", "--top", "2"}).out);
  ASSERT_EQ(top.size(), 4u);
  for (std::size_t i = 1; i <= 7; ++i) EXPECT_LE(thousandths(weekdays[i][3]), thousandths(top[1][3]));
  EXPECT_GE(thousandths(top[1][3]), thousandths(top[2][3]));
  EXPECT_EQ(top.back(), weekdays.back());
}

TEST(BatchTotals, ManyRowsWrittenOnThreadsAndSortedByManyKeysAsOnOne) {
  test::World w;
  w.fixture("realistic-1");
  // Some 1500 rows: the table is written a chunk of rows a thread; the
  // keys with the cost first are too many to sort by one packed integer.
  const std::vector<std::vector<std::string>> runs = {
      {"--export", "totals", "--by", "day,hour,box,number"},
      {"--export", "totals", "--by", "day,hour,box,number", "--json"},
      {"--export", "totals", "--by", "day,hour,box,number,group", "--sort", "cost"}};
  for (const auto& args : runs) {
    SCOPED_TRACE(args.back());
    w.st.knobs.processors = 1;
    const Answer one = run(w, args);
    w.st.knobs.processors = 4;
    const Answer four = run(w, args);
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_GT(std::count(one.out.begin(), one.out.end(), '\n'), 1400);
    EXPECT_EQ(four.out, one.out);
  }
  const Rows rows = parseCsv(run(w, runs[2]).out);
  for (std::size_t i = 2; i + 1 < rows.size(); ++i) {
    const long long before = thousandths(rows[i - 1][7]), cost = thousandths(rows[i][7]);
    EXPECT_GE(before, cost);
    if (before == cost) {
      EXPECT_LE(rows[i - 1][0], rows[i][0]);  // then by day
    }
  }
}

// Boxes of one cost stand by name, and boxes of one name by their place in kuplo.box.
TEST(BatchTotals, BoxesOfOneCostByNameThenByTheirPlace) {
  test::World w;
  w.fixture("realistic-1");
  std::string box = test::fixtureFile("realistic-1/kuplo.box");
  for (const auto& [name, number] : std::vector<std::pair<std::string, std::string>>{
           {"Beta", "111"}, {"Alfa", "222"}, {"Gamma", "333"}, {"Alfa", "444"}})
    box += test::crlf({name, "Paikallispuhelu", number, "-------------------------------------------"});
  w.dir.write("kuplo.box", box);
  std::string log = test::fixtureFile("realistic-1/TELIX.USE");
  log += "94-01-14  21:30:00  Elapsed time 0:09:31\r\n";  // the fixture's last call ends
  for (const std::string number : {"444", "333", "222", "111"})
    log += test::crlf({"94-01-15  10:00:00  Connected with : X, 2400", "94-01-15  10:00:00  Number #  : " + number,
                       "94-01-15  10:05:00  Elapsed time 0:05:00"});
  w.dir.write("TELIX.USE", log);
  for (const std::string keys : {"box", "month,box"}) {
    const Answer r = run(w, {"--export", "totals", "--by", keys, "--period", "1994-01-15"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Rows rows = parseCsv(r.out);
    ASSERT_EQ(rows.size(), 6u) << r.out;
    const std::size_t at = keys == "box" ? 0 : 1;
    std::vector<std::string> names;
    for (std::size_t i = 1; i <= 4; ++i) names.push_back(rows[i][at]);
    EXPECT_EQ(names, (std::vector<std::string>{"Alfa", "Alfa", "Beta", "Gamma"})) << keys;
  }
  // Of the two named alike the one written first in kuplo.box is first: its number's calls alone.
  const Answer first = run(w, {"--export", "totals", "--by", "box,number", "--period", "1994-01-15"});
  const Rows rows = parseCsv(first.out);
  ASSERT_GE(rows.size(), 3u) << first.out;
  EXPECT_EQ(rows[1][1], "222");
  EXPECT_EQ(rows[2][1], "444");
}

TEST(BatchTotals, ADamagedDateStaysCountedInARowOfItsOwn) {
  test::World w;
  w.fixture("realistic-1");
  std::string log = test::fixtureFile("realistic-1/TELIX.USE");
  log += "94-01-14  21:30:00  Elapsed time 0:09:31\r\n";  // the fixture's last call ends
  const std::string connectLine = "93-13-05  20:00:00  Connected with : Yö Helle, 2400"_cp437;
  log += test::crlf({connectLine, "93-13-05  20:00:00  Number #  : 90-4524132", "93-13-05  20:10:00  Elapsed time"});
  w.dir.write("TELIX.USE", log);
  const Answer r = run(w, {"--export", "totals", "--by", "month,box"});
  ASSERT_EQ(r.status, 0) << r.err;
  const Rows rows = parseCsv(r.out);
  const auto& dateless = rows[rows.size() - 2];
  EXPECT_EQ(dateless[0], "");
  EXPECT_EQ(dateless[1], "Yö Helle");
  EXPECT_EQ(dateless[2], "1");
  EXPECT_EQ(rows.back()[2], "1504");
  // A selection by date leaves it out.
  EXPECT_EQ(parseCsv(run(w, {"--export", "totals", "--by", "box", "--from", "1990"}).out).back()[1], "1503");
}

TEST(BatchCalls, SortedAndCutListsAndTheTextReportsTotalLine) {
  test::World w;
  w.fixture("realistic-1");
  std::vector<Call> calls = allCalls(w);
  std::stable_sort(calls.begin(), calls.end(),
                   [](const Call& a, const Call& b) { return thousandths(a.row[8]) > thousandths(b.row[8]); });
  const Rows dearest = parseCsv(run(w, {"--export", "calls", "--sort", "cost", "--top", "3"}).out);
  ASSERT_EQ(dearest.size(), 4u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(dearest[i + 1], calls[i].row);
  const Rows longest = parseCsv(run(w, {"--export", "calls", "--sort", "seconds"}).out);
  for (std::size_t i = 2; i < longest.size(); ++i) EXPECT_GE(std::stoll(longest[i - 1][3]), std::stoll(longest[i][3]));

  const Answer text = run(w, {"--report", "calls", "--box", kYoHq, "--sort", "cost", "--top", "2"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out.rfind("KUPLO: puhelut\nValinta: boxi Yö HQ\n\n", 0), 0u) << text.out;
  // Two calls listed; the total line is the box's 36 calls, 11377 s (3:09:37), 148.700 mk.
  EXPECT_EQ(std::count(text.out.begin(), text.out.end(), '\n'), 3 + 2 + 2 + 2) << text.out;
  const std::string last = text.out.substr(text.out.rfind('\n', text.out.size() - 2) + 1);
  EXPECT_NE(last.find("3:09:37  36 puhelua"), std::string::npos) << last;
  EXPECT_NE(last.find("148.700"), std::string::npos) << last;
}

TEST(BatchTotals, AnEmptySelectionIsTheHeadAndATotalOfZeros) {
  test::World w;
  w.fixture("realistic-1");
  const Answer r = run(w, {"--export", "totals", "--by", "month", "--period", "1999"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "month,calls,seconds,cost,average_seconds,cost_per_minute,share_percent,kind\r\n"
            ",0,0,0.000,0.0,0.000,0.00,total\r\n");
  const Answer json = run(w, {"--export", "totals", "--by", "box", "--number", "000", "--json"});
  EXPECT_EQ(json.out,
            "[\n{\"box\":null,\"calls\":0,\"seconds\":0,\"cost\":0.000,\"average_seconds\":0.0,"
            "\"cost_per_minute\":0.000,\"share_percent\":0.00,\"kind\":\"total\"}\n]\n");
  const Answer text = run(w, {"--report", "calls", "--period", "1999"});
  EXPECT_EQ(text.status, 0);
  EXPECT_NE(text.out.find("0 puhelua"), std::string::npos) << text.out;
}

// Prices of kuplo.tar, every opening fee and price a minute doubled.
std::string doubledTariffs() {
  std::string tar = test::fixtureFile("realistic-1/kuplo.tar");
  std::string out;
  std::size_t at = 0;
  while (at < tar.size()) {
    std::size_t end = tar.find('\n', at);
    end = end == std::string::npos ? tar.size() : end + 1;
    std::string line = tar.substr(at, end - at);
    const std::size_t plus = line.find('+');
    const std::size_t space = line.rfind(' ', plus);
    if (plus != std::string::npos && space != std::string::npos && line[0] >= '0' && line[0] <= '9') {
      auto twice = [](std::string marks) {
        if (marks.find('.') == std::string::npos) marks += ".";
        while (marks.size() - marks.find('.') < 4) marks += "0";
        const long long t = thousandths(marks) * 2;
        char text[32];
        std::snprintf(text, sizeof text, "%lld.%03lld", t / 1000, t % 1000);
        return std::string(text);
      };
      const std::size_t stop = line.find_first_of(" \r\n", plus);
      line = line.substr(0, space + 1) + twice(line.substr(space + 1, plus - space - 1)) + "+" +
             twice(line.substr(plus + 1, stop - plus - 1)) + line.substr(stop);
    }
    out += line;
    at = end;
  }
  return out;
}

TEST(BatchTariff, ComparedWithDoubledPricesEveryRowCostsTwiceAndItsDifferenceIsItsCost) {
  test::World w;
  w.fixture("realistic-1");
  w.dir.write("double.tar", doubledTariffs());
  const Answer r = run(w, {"--export", "totals", "--by", "group,month", "--compare", "double.tar"});
  ASSERT_EQ(r.status, 0) << r.err;
  const Rows rows = parseCsv(r.out);
  ASSERT_EQ(rows[0],
            (std::vector<std::string>{"group", "month", "calls", "seconds", "cost", "cost_compared", "difference",
                                      "average_seconds", "cost_per_minute", "share_percent", "kind"}));
  for (std::size_t i = 1; i < rows.size(); ++i) {
    EXPECT_EQ(thousandths(rows[i][5]), 2 * thousandths(rows[i][4])) << rows[i][0] << rows[i][1];
    EXPECT_EQ(rows[i][6], rows[i][4]);
  }
  EXPECT_EQ(rows.back()[5], "5771.320");
  // The text report has the two columns too.
  const Answer text = run(w, {"--report", "totals", "--by", "group", "--compare", "double.tar"});
  EXPECT_NE(text.out.find("5771.320"), std::string::npos) << text.out;

  // Priced with the doubled file instead of kuplo.tar, every table doubles; nothing is written.
  const Answer priced = run(w, {"--export", "months", "--tariff", "double.tar"});
  ASSERT_EQ(priced.status, 0) << priced.err;
  EXPECT_EQ(parseCsv(priced.out).back()[4], "5771.320");
  EXPECT_EQ(test::readWholeFile(w.dir.file("kuplo.tar")), test::fixtureFile("realistic-1/kuplo.tar"));

  // A group that the file lacks: one line naming the box and the group, nothing on standard output.
  std::string lacking = doubledTariffs();
  lacking.replace(lacking.find("Paikallispuhelu"), 15, "Lähipuhelu"_cp437);
  w.dir.write("lacking.tar", lacking);
  for (const char* option : {"--tariff", "--compare"}) {
    const Answer refused = run(w, {"--export", "totals", "--by", "box", option, "lacking.tar"});
    EXPECT_EQ(refused.status, kBatchFailed);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find("Paikallispuhelu"), std::string::npos) << refused.err;
    EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1) << refused.err;
  }
}

TEST(BatchOptions, BadInputIsOneLineOnStandardErrorNothingOnStandardOutputAndStatusTwo) {
  const std::vector<std::vector<std::string>> bad = {
      {"--export", "calls", "--from", "1993-13-01"},
      {"--export", "calls", "--to", "1993-02-30"},
      {"--export", "calls", "--period", "1993-Q5"},
      {"--export", "calls", "--period", "93"},
      {"--export", "calls", "--from", "1993-2"},
      {"--export", "calls", "--from", "1994", "--to", "1993-12"},
      {"--export", "calls", "--period", "1993", "--from", "1993-01"},
      {"--export", "totals", "--by", "month,colour"},
      {"--export", "totals", "--by", "month,month"},
      {"--export", "totals", "--by", "box", "--sort", "start"},
      {"--export", "calls", "--sort", "key"},
      {"--export", "calls", "--box", "No Such BBS"},
      {"--export", "calls", "--top", "0"},
      {"--report", "calls", "--top", "many"},
      {"--export", "calls", "--by", "month"},
      {"--export", "totals"},
      {"--report", "totals"},
      {"--export", "boxes", "--compare", "kuplo.tar"},
      {"--export", "totals", "--by", "box", "--compare", "missing.tar"},
      {"--report", "box", "--tariff", "missing.tar"},
      {"--export", "boxes", "--sort", "cost"},
      {"--report", "graph", "--period", "1993"},
      {"--report", "graph", "--svg", "--box", "Ilta BBS"},
      {"--holidays", "1994", "--period", "1994"},
      {"--period", "1994"},
      {"--export", "calls", "--from"},
  };
  for (const auto& args : bad) {
    test::World w;
    w.fixture("realistic-1");
    const Answer r = run(w, args);
    std::string line;
    for (const auto& a : args) line += a + " ";
    EXPECT_EQ(r.status, kBatchRefused) << line;
    EXPECT_EQ(r.out, "") << line;
    EXPECT_EQ(r.err.rfind("kuplo: ", 0), 0u) << line << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << line << r.err;
  }
}

TEST(BatchReports, ASelectedReportNamesItsSelectionAndTheMonthReportLeavesTheForecastsOut) {
  test::World w;
  w.fixture("realistic-1");
  const Answer box = run(w, {"--report", "box", "--box", "Ilta BBS", "--period", "1993-Q3"});
  ASSERT_EQ(box.status, 0) << box.err;
  EXPECT_EQ(box.out.rfind("Valinta: 1993-07-01 - 1993-09-30; boxi Ilta BBS\n", 0), 0u) << box.out;
  const Rows oracle =
      parseCsv(run(w, {"--export", "totals", "--by", "box", "--box", "Ilta BBS", "--period", "1993-Q3"}).out);
  const Rows boxes = parseCsv(run(w, {"--export", "boxes", "--box", "Ilta BBS", "--period", "1993-Q3"}).out);
  for (const auto& row : boxes)
    if (row[0] == "Ilta BBS") {
      EXPECT_EQ(row[4], oracle[1][3]);
    }
  const Answer month = run(w, {"--report", "month", "--from", "1993-11"});
  ASSERT_EQ(month.status, 0) << month.err;
  for (const char* shown : {"1993-11", "1993-12", "1994-01", "Valinta: 1993-11-01 alkaen", "Ennusteet jätetty pois"})
    EXPECT_NE(month.out.find(shown), std::string::npos) << shown << "\n" << month.out;
  EXPECT_EQ(month.out.find("1993-10"), std::string::npos) << month.out;
  // Every month of the selection, one without calls too (Yö HQ has none in June 1993).
  const Answer quarter = run(w, {"--report", "month", "--box", kYoHq, "--period", "1993-Q2"});
  for (const char* shown : {"\n1993-04         1", "\n1993-05         5", "\n1993-06         0         0     0.000"})
    EXPECT_NE(quarter.out.find(shown), std::string::npos) << shown << "\n" << quarter.out;
  // As a chart, a bar for each month of the selection, the selection under the title.
  const Answer chart = run(w, {"--report", "month", "--svg", "--box", "Ilta BBS", "--from", "1993-06"});
  ASSERT_EQ(chart.status, 0) << chart.err;
  for (const char* shown :
       {">Valinta: 1993-06-01 alkaen; boxi Ilta BBS<", ">1993-06<", ">1994-01<", ">Kaikki yhteensä: "})
    EXPECT_NE(chart.out.find(shown), std::string::npos) << shown << "\n" << chart.out;
  EXPECT_EQ(chart.out.find(">1993-05<"), std::string::npos);
  // As a PDF page, the selected report and the lists are their own text, not another report.
  w.pf.isTerminal = false;
  for (const char* what : {"calls", "month"}) {
    const Answer pdf = run(w, {"--report", what, "--period", "1993-Q3", "--pdf"});
    EXPECT_EQ(pdf.status, 0) << pdf.err;
    EXPECT_EQ(pdf.out.rfind("%PDF", 0), 0u) << what;
  }
}

}  // namespace
}  // namespace kuplo

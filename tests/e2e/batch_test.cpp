// The real binary run from a script: no terminal, standard output to a file,
// the date fixed. Reports against the expected print jobs, the tables read
// back by Python's csv and json modules, the charts by an XML parser and
// rsvg-convert, the exit statuses, and a directory that stays as it was.
#include <fcntl.h>
#include <iconv.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "e2e/endings_support.h"
#include "e2e/expected_screen.h"
#include "e2e/pdf_text.h"
#include "e2e/script_run.h"
#include "e2e/session.h"
#include "platform/cp437.h"
#include "platform/cp437_literal.h"
#include "support/temp_dir.h"

namespace kuplo::e2e {
namespace {

namespace fs = std::filesystem;

const std::string kFixture = std::string(KUPLO_FIXTURES) + "/realistic-1";

// The realistic data set in a directory of its own.
struct DataDir {
  test::TempDir dir;
  DataDir() { writeFiles(dir.path(), realisticFiles()); }
  Result run(const std::vector<std::string>& args, const std::string& lang = "C.UTF-8") const {
    return runIn(dir.path(), args, {.lang = lang});
  }
};

std::string cp437ToUtf8ByIconv(const std::string& cp437) {
  iconv_t cd = ::iconv_open("UTF-8", "CP437");
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
  std::string out(cp437.size() * 4, '\0');
  char* in = const_cast<char*>(cp437.data());
  char* to = out.data();
  std::size_t inLeft = cp437.size(), outLeft = out.size();
  EXPECT_NE(::iconv(cd, &in, &inLeft, &to, &outLeft), static_cast<std::size_t>(-1));
  ::iconv_close(cd);
  out.resize(out.size() - outLeft);
  return out;
}

// A print job of the fixture's kuplo.prn as the report reads without a printer:
// the heading control bytes, the 8-character margin and the page fill gone,
// LF line ends, UTF-8.
std::string withoutPrinter(std::string job) {
  for (const std::string& control : {std::string("\x1bW\x01"), std::string("\x1bW\0", 3),
                                     std::string("\x1b"
                                                 "E"),
                                     std::string("\x1b"
                                                 "F")})
    for (auto at = job.find(control); at != std::string::npos; at = job.find(control)) job.erase(at, control.size());
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < job.size();) {
    const auto end = job.find("\r\n", at);
    std::string line = job.substr(at, end - at);
    if (!line.empty()) {
      EXPECT_EQ(line.substr(0, 8), std::string(8, ' ')) << line;
      line.erase(0, 8);
    }
    lines.push_back(line);
    at = end + 2;
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return cp437ToUtf8ByIconv(text);
}

std::string withoutBlanksAndDashes(std::string text) {
  std::erase(text, ' ');
  std::erase(text, '-');
  return text;
}

// A report is its print job without the printer, but that a figure the
// printer cuts (the total's 162 h, printed "62 h") stands whole in a column
// widened to hold it.
TEST(BatchReports, EachReportIsItsPrintJobWithoutThePrinterAndNoFigureCut) {
  const DataDir data;
  for (auto [report, job] : {std::pair{"box", "B"}, {"month", "K"}, {"day", "P"}, {"all", "A"}, {"graph", "G"}}) {
    SCOPED_TRACE(report);
    const Result r = data.run({"--report", report});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    std::string printed = withoutPrinter(readWholeFile(kFixture + "/expected/print_" + job + ".bin"));
    const std::string cut = "  62 h   0 min  21 sek", whole = " 162 h   0 min  21 sek";
    const bool widened = printed.find(cut) != std::string::npos;
    if (!widened) {
      EXPECT_EQ(r.out, printed);
      continue;
    }
    EXPECT_EQ(r.out, readWholeFile(kFixture + "/expected/report_" + report + ".txt"));
    printed.replace(printed.find(cut), cut.size(), whole);
    EXPECT_EQ(withoutBlanksAndDashes(r.out), withoutBlanksAndDashes(printed));
  }
}

TEST(BatchReports, PlainAsciiInALocaleThatIsNotUtf8) {
  const DataDir data;
  const Result r = data.run({"--report", "all"}, "C");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("\nKaikki yhteensa:    1503 kpl"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\nPAIVA - RAPORTTI"), std::string::npos) << r.out;
  for (char c : r.out) ASSERT_LT(static_cast<unsigned char>(c), 0x80) << r.out;
}

// Python reads the tables: its csv and json modules, and the sums of the cost
// column per box and over all, in thousandths.
const char* const kTableCheck = R"(
import csv, io, json, sys
def read(name):
    text = open(name, encoding='utf-8', newline='').read()
    return json.loads(text) if name.endswith('.json') else list(csv.DictReader(io.StringIO(text, newline='')))
calls, boxes, months = (read(n) for n in sys.argv[1:4])
mills = lambda v: round(float(v) * 1000)
per_box = {}
for c in calls:
    b = per_box.setdefault(c['box'], [0, 0, 0])
    b[0] += 1; b[1] += int(c['seconds']); b[2] += mills(c['cost'])
for b in boxes:
    assert per_box.get(b['box'], [0, 0, 0]) == [int(b['calls']), int(b['seconds']), mills(b['cost'])], b
total = months[-1]
assert total['month'] in ('', None) and total['year'] in ('', None) and total['kind'] == 'whole_log', total
assert sum(mills(m['cost']) for m in months[:-1]) == mills(total['cost'])
assert sum(int(m['calls']) for m in months[:-1]) == int(total['calls'])
print(len(calls), sum(mills(c['cost']) for c in calls), mills(total['cost']), int(total['calls']))
)";

std::string runPython(const test::TempDir& dir, const std::vector<std::string>& files) {
  dir.write("check.py", kTableCheck);
  std::string command = "python3 " + dir.file("check.py");
  for (const auto& f : files) command += " " + dir.file(f);
  std::string output;
  if (FILE* p = ::popen((command + " 2>&1").c_str(), "r")) {
    std::array<char, 4096> buf{};
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), p)) output.append(buf.data(), n);
    EXPECT_EQ(::pclose(p), 0) << output;
  }
  return output;
}

TEST(BatchExports, CsvAndJsonReadBackWithTheSameTotalsAsTheScreens) {
  const DataDir data;
  test::TempDir tables;
  for (const char* suffix : {"csv", "json"}) {
    SCOPED_TRACE(suffix);
    std::vector<std::string> names;
    for (const char* table : {"calls", "boxes", "months"}) {
      std::vector<std::string> args = {"--export", table};
      if (std::string(suffix) == "json") args.push_back("--json");
      const Result r = data.run(args);
      EXPECT_EQ(r.status, 0) << r.err;
      names.push_back(std::string(table) + "." + suffix);
      tables.write(names.back(), r.out);
    }
    // 1503 calls in the log; 2885.66 mk as the reports' totals line says.
    EXPECT_EQ(runPython(tables, names), "1503 2885660 2885660 1503\n");
  }
}

const char* const kSvgCheck = R"(
import sys, xml.etree.ElementTree as ET
ns = '{http://www.w3.org/2000/svg}'
root = ET.parse(sys.argv[1]).getroot()
assert root.tag == ns + 'svg', root.tag
texts = [t.text for t in root.iter(ns + 'text')]
print(root.get('width'), root.get('height'), len(list(root.iter(ns + 'rect'))))
print('|'.join(texts))
)";

TEST(BatchCharts, SvgParsesAsXmlWithRealTextAndRendersToPng) {
  const DataDir data;
  test::TempDir out;
  out.write("svg.py", kSvgCheck);
  struct {
    const char* report;
    const char* text;  // among the image's texts
  } cases[] = {{"graph", "|tammikuu - helmikuu 1994|0|50|100|"}, {"month", "|318.24|Touko|"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    const Result r = data.run({"--report", c.report, "--svg"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string svg = out.file(std::string(c.report) + ".svg"), png = out.file(std::string(c.report) + ".png");
    out.write(std::string(c.report) + ".svg", r.out);
    std::string parsed;
    if (FILE* p = ::popen(("python3 " + out.file("svg.py") + " " + svg + " 2>&1").c_str(), "r")) {
      std::array<char, 8192> buf{};
      while (std::size_t n = std::fread(buf.data(), 1, buf.size(), p)) parsed.append(buf.data(), n);
      EXPECT_EQ(::pclose(p), 0) << parsed;
    }
    EXPECT_TRUE(parsed.starts_with("720 420 ")) << parsed;
    EXPECT_NE(parsed.find(c.text), std::string::npos) << parsed;
    ASSERT_EQ(std::system(("rsvg-convert -o " + png + " " + svg).c_str()), 0) << "rsvg-convert (librsvg2-bin)";
    const std::string image = readWholeFile(png);
    ASSERT_GT(image.size(), 24u);
    EXPECT_EQ(image.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(image.substr(16, 8), std::string("\0\0\x02\xd0\0\0\x01\xa4", 8));  // 720 x 420
  }
}

// The page a printer with a driver would get: the print job's own lines
// (kuplo.prn's margin and codes, its 66-line page) on A4, as real text.
TEST(BatchCharts, PdfIsThePrintJobOnA4AsRealText) {
  const DataDir data;
  const struct {
    const char* report;
    const char* job;
  } cases[] = {{"month", "print_K.bin"}, {"graph", "print_G.bin"}, {"all", "print_A.bin"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    const Result r = data.run({"--report", c.report, "--pdf"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    ASSERT_TRUE(r.out.starts_with("%PDF-")) << r.out.substr(0, 40);
    const PdfReading pdf = readPdf(r.out);
    EXPECT_NE(pdf.info.find("Pages:           1\n"), std::string::npos) << pdf.info;
    EXPECT_NE(pdf.info.find("Page size:       595.276 x 841.89 pts (A4)"), std::string::npos) << pdf.info;
    EXPECT_EQ(inkedLines(pdf.text), jobInkedLines(fixtureFile(std::string("expected/") + c.job))) << pdf.text;
  }
}

// Box names holding ESC D and ESC B, which a printer takes for tab stops up
// to a NUL: on the page they are text, each ESC its glyph, and every row of
// the report is there.
TEST(BatchCharts, PdfShowsControlBytesOfABoxNameAsTextAndLosesNoRow) {
  test::TempDir dir;
  auto files = realisticFiles();
  for (auto& [name, bytes] : files)
    if (name == "kuplo.box") {
      bytes.replace(bytes.find("Otso System"), 11,
                    "Otso\x1b"
                    "DSystem");
      bytes.replace(bytes.find("Ilta BBS"), 8,
                    "Ilta\x1b"
                    "BBBS");
    }
  writeFiles(dir.path(), files);
  const Result r = runIn(dir.path(), {"--report", "box", "--pdf"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> expected = jobInkedLines(fixtureFile("expected/print_B.bin"));
  for (std::string& line : expected) {
    if (line.starts_with("OtsoSystem")) line.replace(0, 10, "Otso←DSystem");
    if (line.starts_with("IltaBBS")) line.replace(0, 7, "Ilta←BBBS");
  }
  EXPECT_EQ(inkedLines(readPdf(r.out).text), expected) << readPdf(r.out).text;
}

TEST(BatchRules, RefusalsAndExitStatuses) {
  const std::string unknownCall =
      "93-02-03  00:01:00  Connected with : X BBS, 2400\r\n93-02-03  00:01:00  Number #  : 734 5555\r\n"
      "93-02-03  00:05:00  Elapsed time 0:04:00\r\n";
  struct {
    std::vector<std::string> args;
    const char* change;  // "": the data set as it is
    int status;
    bool output;
    std::string err;  // the start of standard error
  } cases[] = {
      {{"--report", "box"}, "", 0, true, ""},
      {{"--holidays", "2024"}, "", 0, true, ""},
      {{"--report", "box", "/O"}, "", 2, false, "kuplo: /O ei käy"},
      {{"/delbox", "--export", "boxes"}, "", 2, false, "kuplo: /DELBOX ei käy"},
      {{"--report", "week"}, "", 2, false, "kuplo: --report week: "},
      {{"--export", "calls", "--svg"}, "", 2, false, "kuplo: --svg "},
      {{"--export", "calls", "--pdf"}, "", 2, false, "kuplo: --pdf "},
      {{"--holidays", "2092"}, "", 2, false, "kuplo: --holidays 2092: "},
      {{"--export", "calls"}, "unknown", 3, true, "kuplo: TELIX.USE rivi 3: tuntematon numero 734 5555\n"},
      {{"--report", "month"}, "group", 1, false, "kuplo: Ilta BBS:  määrittelemätön tariffi!!!\n"},
      {{"--report", "month", "/FILE", "none.use"}, "", 1, false, "kuplo: Tiedostoa NONE.USE ei löydy\n"},
      {{"--report", "month", "/FILE"}, "", 2, false, "kuplo: /FILE ilman tiedoston nimeä"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1] + " " + c.change);
    const DataDir data;
    if (std::string(c.change) == "unknown") {
      std::string log = readWholeFile(data.dir.file("TELIX.USE"));
      log.insert(log.find('\n') + 1, unknownCall);
      data.dir.write("TELIX.USE", log);
    }
    if (std::string(c.change) == "group") {
      std::string boxes = readWholeFile(data.dir.file("kuplo.box"));
      boxes.replace(boxes.find("Paikallispuhelu"), 15, "Kaukopuhelu 9");
      data.dir.write("kuplo.box", boxes);
    }
    const Result r = data.run(c.args);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(!r.out.empty(), c.output) << r.out;
    EXPECT_TRUE(r.err.starts_with(c.err)) << r.err;
    EXPECT_EQ(r.err.empty(), c.err.empty()) << r.err;
  }
}

// Into a file (> kuplo.ap) the holiday file's own bytes; on a terminal the
// same lines in its encoding (the pty turns each LF into CR LF).
TEST(BatchRules, HolidaysAreTheHolidayFileToAFileAndReadableOnATerminal) {
  const Result r = runIn(test::TempDir().path(), {"--holidays", "2024"});
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 15);
  for (const char* line : {"24-03-29 Pitkäperjantai\r\n"_cp437, "24-05-09 Helatorstai\r\n",
                           "24-06-21 Juhannusaatto\r\n", "24-11-02 Pyhäinpäivä\r\n"_cp437})
    EXPECT_NE(r.out.find(line), std::string::npos) << line;

  for (const auto& [locale, line] :
       {std::pair{"C.UTF-8", "24-11-02 Pyhäinpäivä\r\n"}, {"C", "24-11-02 Pyhainpaiva\r\n"}}) {
    SCOPED_TRACE(locale);
    SessionOptions o;
    o.args = {"--holidays", "2024"};
    o.environment = {std::string("LC_ALL=") + locale};
    Session session(o);
    EXPECT_EQ(session.waitForExit(), 0);
    const std::string& shown = session.output();
    EXPECT_NE(shown.find(line), std::string::npos) << shown;
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 15);
    EXPECT_EQ(shown.find("\r\r"), std::string::npos) << shown;
    for (char c : shown) ASSERT_TRUE(c != '\x84' && c != '\x94') << shown;  // no CP437 byte
  }
}

// A full disk under standard output: the answer did not get out, and the run says so.
TEST(BatchRules, AnOutputThatDidNotGetOutIsAFailure) {
  const DataDir data;
  for (std::vector<std::string> args : {std::vector<std::string>{"--holidays", "2027"},
                                        {"--export", "calls"},
                                        {"--export", "months", "--json"},
                                        {"--report", "month"},
                                        {"--report", "graph", "--svg"},
                                        {"--help"}}) {
    SCOPED_TRACE(args[0]);
    const Result r = runIn(data.dir.path(), args, {.stdoutTo = "/dev/full"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "kuplo: vakiotulosteeseen kirjoittaminen epäonnistui: No space left on device\n");
  }
  // A table written as its rows come goes through the same check.
  test::TempDir large;
  writeFiles(large.path(), realisticFiles(20));
  const Result r = runIn(large.path(), {"--export", "calls"}, {.stdoutTo = "/dev/full"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "kuplo: vakiotulosteeseen kirjoittaminen epäonnistui: No space left on device\n");
}

// In 64 MiB of address space the report and the table of 90 000 calls both
// fit, the table written as its rows come; a box file of a million empty
// lines (within the bound of a data file) does not, and the run ends as a
// fatal error does, not with an abort.
TEST(BatchRules, RunningOutOfMemoryEndsWithOneLineAndStatusOne) {
  test::TempDir dir;
  writeFiles(dir.path(), realisticFiles(60));
  const rlim_t limit = rlim_t{64} << 20;
  const Result report = runIn(dir.path(), {"--report", "month"}, {.memoryLimit = limit});
  EXPECT_EQ(report.status, 0) << report.err;
  const Result table = runIn(dir.path(), {"--export", "calls"}, {.memoryLimit = limit});
  EXPECT_EQ(table.status, 0) << table.err;
  EXPECT_GT(table.out.size(), std::size_t{7} << 20);
  EXPECT_TRUE(table.out == runIn(dir.path(), {"--export", "calls"}).out) << "not the table of a run without the limit";
  dir.write("kuplo.box", std::string(1 << 20, '\n'));
  const Result tooMuch = runIn(dir.path(), {"--report", "month"}, {.memoryLimit = limit});
  EXPECT_EQ(tooMuch.status, 1);
  EXPECT_EQ(tooMuch.err, "kuplo: muisti loppui, ajo keskeytettiin\n");
  EXPECT_EQ(tooMuch.out, "");
}

// A data file of 3 GiB (sparse: no disk, no time) is refused before a byte of
// it is read, with one line naming it, in the memory of any other run.
TEST(BatchRules, ADataFileOfGigabytesIsRefusedWithOneLine) {
  const std::string tooLarge = " on liian suuri (yli 1 MiB), sitä ei lueta\n";
  const struct {
    const char* file;
    std::vector<std::string> args;  // a run that reads the file
    int status;
    std::string refusal;
  } cases[] = {
      {"kuplo.tar", {"--report", "graph"}, 1, "kuplo: Tiedosto kuplo.tar" + tooLarge},
      {"kuplo.ap", {"--report", "graph"}, 0, "kuplo: Tiedosto kuplo.ap" + tooLarge},
      {"kuplo.box", {"--report", "graph"}, 3, "kuplo: Tiedosto kuplo.box" + tooLarge},
      {"kuplo.his", {"--report", "graph"}, 0, "kuplo: Tiedosto kuplo.his" + tooLarge},
      {"kuplo.prn", {"--report", "month", "--pdf"}, 0, "kuplo: kuplo.prn: yli 1 MiB, ei lueta; oletukset käytössä\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const DataDir data;
    const std::string path = data.dir.file(c.file);
    { std::ofstream(path, std::ios::trunc).flush(); }
    ASSERT_EQ(::truncate(path.c_str(), std::int64_t{3} << 30), 0);
    const Result r = runIn(data.dir.path(), c.args, {.memoryLimit = rlim_t{64} << 20});
    EXPECT_EQ(r.status, c.status) << r.err;
    const std::size_t at = r.err.find(c.refusal);
    EXPECT_NE(at, std::string::npos) << r.err;
    EXPECT_EQ(r.err.find(c.refusal, at + 1), std::string::npos) << "told twice: " << r.err;
  }
}

std::map<std::string, std::pair<std::string, fs::file_time_type>> snapshot(const std::string& directory) {
  std::map<std::string, std::pair<std::string, fs::file_time_type>> files;
  for (const auto& e : fs::directory_iterator(directory))
    files[e.path().filename().string()] = {readWholeFile(e.path().string()), e.last_write_time()};
  return files;
}

// As root a read-only directory does not stop a write, so the directory is
// compared whole, times included.
TEST(BatchRules, ARunInAReadOnlyDirectoryLeavesEveryFileAsItWas) {
  const DataDir data;
  fs::remove(data.dir.file("kuplo.his"));  // a run would create it
  const auto before = snapshot(data.dir.path());
  fs::permissions(data.dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  for (std::vector<std::string> args : {std::vector<std::string>{"--report", "all"},
                                        {"--report", "graph", "--svg"},
                                        {"--export", "calls"},
                                        {"--export", "months", "--json"}}) {
    EXPECT_EQ(data.run(args).status, 0) << args[1];
    EXPECT_EQ(snapshot(data.dir.path()), before) << args[1];
  }
  fs::permissions(data.dir.path(), fs::perms::owner_all);
}

TEST(BatchRules, OnATerminalTheModesAndTheScreenAreLeftAlone) {
  SessionOptions o;
  o.args = {"--report", "box"};
  o.files = realisticFiles();
  Session session(o);
  EXPECT_EQ(session.waitForExit(), 0);
  EXPECT_TRUE(sameModes(session.modesNow(), session.modesBefore()));
  EXPECT_NE(session.output().find("Kaikki yhteensä:    1503 kpl"), std::string::npos) << session.output();
  EXPECT_EQ(session.output().find('\x1b'), std::string::npos) << "a terminal control sequence was written";
}

// A PDF file or an HTML page is never written onto a terminal; the screen is left as it was.
TEST(BatchRules, APdfOrAnHtmlPageIsRefusedOnATerminal) {
  struct Refusal {
    const char* option;
    const char* message;
    const char* mark;  // what the page would begin with
  };
  for (const Refusal& r :
       {Refusal{"--pdf",
                "kuplo: --pdf kirjoittaa PDF-tiedoston, ei päätteelle: ohjaa tuloste tiedostoon (> raportti.pdf)\n",
                "%PDF"},
        Refusal{"--html",
                "kuplo: --html kirjoittaa HTML-sivun, ei päätteelle: ohjaa tuloste tiedostoon (> raportti.html)\n",
                "<!DOCTYPE"}}) {
    SessionOptions o;
    o.args = {"--report", "box", r.option};
    o.files = realisticFiles();
    o.captureStderr = true;
    Session session(o);
    EXPECT_EQ(session.waitForExit(), 2) << r.option;
    EXPECT_EQ(session.stderrText(), r.message);
    EXPECT_EQ(session.output().find(r.mark), std::string::npos) << session.output();
    EXPECT_TRUE(sameModes(session.modesNow(), session.modesBefore())) << r.option;
  }
}

// The English, Swedish and Finnish faces, as the locale chooses: every locale
// without a catalog of its language gives the Finnish face byte for byte.
struct Face {
  std::string lang;
  std::vector<std::string> more;  // more of the environment
  std::string name() const { return "LANG=" + lang + (more.empty() ? "" : " " + more.front()); }
};
const std::vector<Face> kFinnishFaces = {
    {"C.UTF-8", {}}, {"fi_FI.UTF-8", {}}, {"C", {}}, {"POSIX", {}}, {"fi_FI.UTF-8", {"LANGUAGE=de"}}};
const std::vector<Face> kEnglishFaces = {{"en_GB.UTF-8", {}},
                                         {"en_US.UTF-8", {}},
                                         {"fi_FI.UTF-8", {"LANGUAGE=en"}},
                                         {"fi_FI.UTF-8", {"LC_ALL=en_GB.UTF-8"}}};
const std::vector<Face> kSwedishFaces = {
    {"sv_FI.UTF-8", {}}, {"sv_SE.UTF-8", {}}, {"fi_FI.UTF-8", {"LANGUAGE=sv"}}, {"fi_FI.UTF-8", {"LANGUAGE=de:sv"}}};

Result runInFace(const std::string& directory, const std::vector<std::string>& args, const Face& face) {
  return runIn(directory, args, {.lang = face.lang, .more = face.more});
}

// What every face of `faces` gives, which must be one answer; a report's
// standard output is plain ASCII where the locale is not UTF-8, so only
// `withOutput` compares it.
Result oneAnswer(const std::string& directory, const std::vector<std::string>& args, const std::vector<Face>& faces,
                 bool withOutput = true) {
  const Result first = runInFace(directory, args, faces.front());
  for (auto face = faces.begin() + 1; face != faces.end(); ++face) {
    const Result r = runInFace(directory, args, *face);
    EXPECT_EQ(r.status, first.status) << face->name();
    if (withOutput) {
      EXPECT_EQ(r.out, first.out) << face->name();
    }
    EXPECT_EQ(r.err, first.err) << face->name();
  }
  return first;
}

TEST(BatchFaces, HelpRefusalsAndAMissingLogInTheLocalesLanguage) {
  if (!faceLocalesMade())
    GTEST_SKIP() << "an English, a Swedish or the Finnish locale is missing (scripts/deps.sh makes them)";
  const test::TempDir dir;
  const struct {
    std::vector<std::string> args;
    int status;
    std::string english, swedish, finnish;  // standard error; for --help the start of standard output
  } cases[] = {
      {{"--help"},
       0,
       "Usage: kuplo [/O] [/FILE name] [/DELBOX]\n",
       "Användning: kuplo [/O] [/FILE namn] [/DELBOX]\n",
       "Käyttö: kuplo [/O] [/FILE nimi] [/DELBOX]\n"},
      {{"--xyz"},
       2,
       "kuplo: unknown option --xyz (kuplo --help lists the options)\n",
       "kuplo: okänd flagga --xyz (kuplo --help listar flaggorna)\n",
       "kuplo: tuntematon valitsin --xyz (kuplo --help kertoo valitsimet)\n"},
      {{"--report", "week"},
       2,
       "kuplo: --report week: the report must be box, month, day, graph, all, calls or totals\n",
       "kuplo: --report week: rapporten ska vara box, month, day, graph, all, calls eller totals\n",
       "kuplo: --report week: raportti on box, month, day, graph, all, calls tai totals\n"},
      {{"--report", "box", "/O"},
       2,
       "kuplo: /O does not work with --report, --export or --holidays\n",
       "kuplo: /O fungerar inte med --report, --export eller --holidays\n",
       "kuplo: /O ei käy yhdessä valitsimen --report, --export tai --holidays kanssa\n"},
      {{"--report", "box", "/FILE", "none.use"},
       1,
       "kuplo: File NONE.USE not found\n",
       "kuplo: Filen NONE.USE finns inte\n",
       "kuplo: Tiedostoa NONE.USE ei löydy\n"},
  };
  std::string help, swedishHelp;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    const Result english = oneAnswer(dir.path(), c.args, kEnglishFaces);
    const Result swedish = oneAnswer(dir.path(), c.args, kSwedishFaces);
    const Result finnish = oneAnswer(dir.path(), c.args, kFinnishFaces);
    EXPECT_EQ(english.status, c.status);
    EXPECT_EQ(swedish.status, c.status);
    EXPECT_EQ(finnish.status, c.status);
    if (c.args.front() == "--help") {
      help = english.out;
      swedishHelp = swedish.out;
      EXPECT_TRUE(english.out.starts_with(c.english)) << english.out;
      EXPECT_TRUE(swedish.out.starts_with(c.swedish)) << swedish.out;
      EXPECT_TRUE(finnish.out.starts_with(c.finnish)) << finnish.out;
    } else {
      EXPECT_EQ(english.err, c.english);
      EXPECT_EQ(swedish.err, c.swedish);
      EXPECT_EQ(finnish.err, c.finnish);
    }
  }
  EXPECT_NE(swedishHelp.find("\nUtan skärm, för skript:\n  --report box|month|day|graph|all [/FILE namn]\n"),
            std::string::npos)
      << swedishHelp;
  EXPECT_EQ(swedishHelp.find(" \n"), std::string::npos) << "a line ends in a blank:\n" << swedishHelp;
  for (const char* word : {"Valitsimet", "Tiedostot", "Ohje", "raportti", "tulostaa", "Paluuarvo"})
    EXPECT_EQ(swedishHelp.find(word), std::string::npos) << word << " in\n" << swedishHelp;
  // The help of the batch side and the examples' place are in the English text too, and no Finnish is left.
  EXPECT_NE(help.find("\nWithout the screen, for scripts:\n  --report box|month|day|graph|all [/FILE name]\n"),
            std::string::npos)
      << help;
  // The program the build made names the sources' examples, which are there.
  EXPECT_NE(help.find("\n  " KUPLO_EXAMPLES " (in the source, examples/)\n"), std::string::npos) << help;
  for (const char* word : {"ä", "ö", "Valitsimet", "Tiedostot", "Ohje", "raportti", "tulostaa", "Paluuarvo"})
    EXPECT_EQ(help.find(word), std::string::npos) << word << " in\n" << help;
}

// The lines of a text, a character a byte (as CP437).
std::vector<std::string> textLines(const std::string& utf8Text) {
  std::vector<std::string> lines(1);
  for (char c : utf8ToCp437(utf8Text)) {
    if (c == '\n')
      lines.emplace_back();
    else
      lines.back() += c;
  }
  return lines;
}

// The English report is the Finnish one in other words: each line as wide,
// each figure in its place. The names' lines go on with the weekday, whose
// name differs in width.
void expectLaidOutAlike(const std::string& english, const std::string& finnish) {
  const auto en = textLines(english), fi = textLines(finnish);
  ASSERT_EQ(en.size(), fi.size()) << english;
  for (std::size_t i = 0; i < fi.size(); ++i) {
    const std::string both = cp437ToUtf8(en[i]) + "\n" + cp437ToUtf8(fi[i]);
    if (fi[i].find("RAPORTTI") != std::string::npos || fi[i].find("TULOSTUS") != std::string::npos) continue;
    EXPECT_EQ(en[i].size(), fi[i].size()) << both;
    for (std::size_t k = 0; k < fi[i].size() && k < en[i].size(); ++k)
      if (fi[i][k] >= '0' && fi[i][k] <= '9') {
        EXPECT_EQ(en[i][k], fi[i][k]) << both;
      }
  }
}

// The English and the Swedish reports and their headings, laid out as the
// Finnish one, with no Finnish word left; the Finnish face is the C locale's.
TEST(BatchFaces, AReportInAnotherFaceHasEveryFigureWhereTheFinnishHasIt) {
  if (!faceLocalesMade())
    GTEST_SKIP() << "an English, a Swedish or the Finnish locale is missing (scripts/deps.sh makes them)";
  const DataDir data;
  const Face fi{"fi_FI.UTF-8", {}}, c{"C.UTF-8", {}};
  const Result finnish = runInFace(data.dir.path(), {"--report", "all"}, fi);
  EXPECT_EQ(finnish.out, runInFace(data.dir.path(), {"--report", "all"}, c).out) << "fi_FI.UTF-8 and C.UTF-8 differ";
  const std::string finnishGraph = runInFace(data.dir.path(), {"--report", "graph"}, fi).out;
  const struct {
    Face face;
    std::vector<const char*> lines;
    const char* graphHeading;
  } faces[] = {
      {{"en_GB.UTF-8", {}},
       {"\nDAY REPORT           ", "\nBOX REPORT           ", "\nMONTH REPORT         ",
        "\nBox                              Total time               Mk\n",
        "\nBox                  Calls       Total time               Mk\n",
        // widened by one for the total's 162 h
        "\nMonth                Calls       Total time                Mk\n", "\nIlta BBS             166 calls  ",
        "\nAll calls:          1503 calls  "},
       "\nGRAPH PRINTOUT       "},
      {{"sv_FI.UTF-8", {}},
       {"\nDAGSRAPPORT          ", "\nBOXRAPPORT           ", "\nMÅNADSRAPPORT        ",
        "\nBox                              Total tid                Mk\n",
        "\nBox                  Samtal      Total tid                Mk\n",
        "\nMånad                Samtal      Total tid                 Mk\n", "\nIlta BBS             166 samtal 18 h",
        "\nAlla samtal:        1503 samtal 162 h"},
       "\nGRAFUTSKRIFT         "},
  };
  for (const auto& f : faces) {
    SCOPED_TRACE(f.face.lang);
    const Result other = runInFace(data.dir.path(), {"--report", "all"}, f.face);
    EXPECT_EQ(other.status, 0) << other.err;
    expectLaidOutAlike(other.out, finnish.out);
    for (const char* line : f.lines) EXPECT_NE(other.out.find(line), std::string::npos) << line << " in\n" << other.out;
    for (const char* word : {"kpl", "Kaikki", "Soittoja", "yhteensä", "RAPORTTI"})
      EXPECT_EQ(other.out.find(word), std::string::npos) << word << " in\n" << other.out;
    const Result graph = runInFace(data.dir.path(), {"--report", "graph"}, f.face);
    EXPECT_NE(graph.out.find(f.graphHeading), std::string::npos) << graph.out;
    expectLaidOutAlike(graph.out, finnishGraph);
  }
}

// The tables' column names and key values are the same in both faces; the
// text reports' headings and the refusals are the face's.
TEST(BatchFaces, TotalsTablesAlikeInEveryFaceAndTheirTextInTheFacesLanguage) {
  if (!faceLocalesMade())
    GTEST_SKIP() << "an English, a Swedish or the Finnish locale is missing (scripts/deps.sh makes them)";
  const DataDir data;
  const Face en{"en_GB.UTF-8", {}}, sv{"sv_FI.UTF-8", {}}, fi{"fi_FI.UTF-8", {}};
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--export", "totals", "--by", "quarter,weekday,group", "--json"},
        {"--export", "totals", "--by", "week,box", "--period", "1993-Q4"}}) {
    const Result english = runInFace(data.dir.path(), args, en);
    EXPECT_EQ(english.status, 0) << english.err;
    const std::string finnish = runInFace(data.dir.path(), args, fi).out;
    EXPECT_EQ(english.out, finnish);
    EXPECT_EQ(runInFace(data.dir.path(), args, sv).out, finnish);
  }
  const std::vector<std::string> text{"--report", "totals", "--by", "box", "--box", "Ilta BBS", "--period", "1993-12"};
  const Result english = runInFace(data.dir.path(), text, en);
  const Result finnish = runInFace(data.dir.path(), text, fi);
  EXPECT_TRUE(english.out.starts_with("KUPLO: totals by box\nSelection: 1993-12-01 - 1993-12-31; box Ilta BBS\n"))
      << english.out;
  EXPECT_TRUE(
      finnish.out.starts_with("KUPLO: yhteenveto, avaimet boxi\nValinta: 1993-12-01 - 1993-12-31; boxi Ilta BBS\n"))
      << finnish.out;
  // A box named in the terminal's UTF-8, as the user types it.
  const Result named = runInFace(data.dir.path(), {"--export", "totals", "--by", "box", "--box", "Pöllö BBS"}, en);
  EXPECT_EQ(named.status, 0) << named.err;
  EXPECT_TRUE(named.out.find("\r\nPöllö BBS,216,") != std::string::npos) << named.out;
  const Result refused = runInFace(data.dir.path(), {"--export", "calls", "--period", "1993-Q5"}, en);
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err, "kuplo: --period 1993-Q5: the period must be YYYY, YYYY-Qn, YYYY-MM or YYYY-MM-DD\n");
}

TEST(BatchFaces, DataFileTroubleOnStandardErrorInTheLocalesLanguage) {
  if (!faceLocalesMade())
    GTEST_SKIP() << "an English, a Swedish or the Finnish locale is missing (scripts/deps.sh makes them)";
  const struct {
    const char* name;
    const char *file, *from, *to;
    int status;
    std::string english, swedish, finnish;
  } cases[] = {
      {"a tariff row that cannot be read", "kuplo.tar", "12345 00:00:00 07:59:59 0.27+0.09", "12345 halfway", 1,
       "kuplo: kuplo.tar line 6: invalid tariff row\n", "kuplo: kuplo.tar rad 6: felaktig taxerad\n",
       "kuplo: kuplo.tar rivi 6: virheellinen tariffirivi\n"},
      {"a box of a tariff group that is not there", "kuplo.box", "Paikallispuhelu", "Kaukopuhelu 9", 1,
       "kuplo: Ilta BBS:  undefined tariff group!!!\n", "kuplo: Ilta BBS:  odefinierad taxegrupp!!!\n",
       "kuplo: Ilta BBS:  määrittelemätön tariffi!!!\n"},
      {"a number that no box holds", "TELIX.USE", "Number #  : 2", "Number #  : 734 5555\r\n9", 3,
       "kuplo: TELIX.USE line ", "kuplo: TELIX.USE rad ", "kuplo: TELIX.USE rivi "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DataDir data;
    std::string bytes = readWholeFile(data.dir.file(c.file));
    ASSERT_NE(bytes.find(c.from), std::string::npos);
    bytes.replace(bytes.find(c.from), std::string_view(c.from).size(), c.to);
    data.dir.write(c.file, bytes);
    const Result english = oneAnswer(data.dir.path(), {"--report", "box"}, kEnglishFaces);
    const Result swedish = oneAnswer(data.dir.path(), {"--report", "box"}, kSwedishFaces);
    const Result finnish = oneAnswer(data.dir.path(), {"--report", "box"}, kFinnishFaces, false);
    EXPECT_EQ(english.status, c.status);
    EXPECT_EQ(swedish.status, c.status);
    EXPECT_EQ(finnish.status, c.status);
    EXPECT_TRUE(english.err.starts_with(c.english)) << english.err;
    EXPECT_TRUE(swedish.err.starts_with(c.swedish)) << swedish.err;
    EXPECT_TRUE(finnish.err.starts_with(c.finnish)) << finnish.err;
    if (c.status == 3) {
      EXPECT_NE(english.err.find(": unknown number 734 5555\n"), std::string::npos) << english.err;
      EXPECT_NE(swedish.err.find(": okänt nummer 734 5555\n"), std::string::npos) << swedish.err;
      EXPECT_NE(finnish.err.find(": tuntematon numero 734 5555\n"), std::string::npos) << finnish.err;
    }
  }
}

// The system's reason stays the C library's English in every face: a Finnish
// locale's would come in UTF-8 into a CP437 line.
TEST(BatchFaces, AnOutputThatDidNotGetOutIsToldWithTheSystemsReason) {
  if (!faceLocalesMade())
    GTEST_SKIP() << "an English, a Swedish or the Finnish locale is missing (scripts/deps.sh makes them)";
  const DataDir data;
  for (const auto& [lang, line] :
       {std::pair{"fi_FI.UTF-8", "kuplo: vakiotulosteeseen kirjoittaminen epäonnistui: No space left on device\n"},
        {"en_GB.UTF-8", "kuplo: writing to standard output failed: No space left on device\n"}}) {
    const Result r = runIn(data.dir.path(), {"--report", "box"}, {.lang = lang, .stdoutTo = "/dev/full"});
    EXPECT_EQ(r.status, 1) << lang;
    EXPECT_EQ(r.err, line) << lang;
  }
}

// The line is made in the user's language at the start, while there is memory for it.
TEST(BatchFaces, RunningOutOfMemoryIsToldInEnglish) {
  if (!faceLocalesMade())
    GTEST_SKIP() << "an English, a Swedish or the Finnish locale is missing (scripts/deps.sh makes them)";
  test::TempDir dir;
  writeFiles(dir.path(), realisticFiles());
  dir.write("kuplo.box", std::string(1 << 20, '\n'));
  const Result r = runIn(dir.path(), {"--report", "month"}, {.lang = "en_GB.UTF-8", .memoryLimit = rlim_t{64} << 20});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "kuplo: out of memory, the run was stopped\n");
}

}  // namespace
}  // namespace kuplo::e2e

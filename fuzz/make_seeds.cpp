// Builds the fuzz targets' seed corpus from the data sets given on the
// command line: make_seeds OUTDIR DATADIR... (each DATADIR holds the files
// of one run; a missing file is left out of the seeds that need it).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_input.h"

namespace fs = std::filesystem;
using kuplo::fuzz::controlPart;
using kuplo::fuzz::joinParts;

namespace {

struct DataSet {
  std::string name, tariffs, holidays, boxes, history, printer, log;
};

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A data set's own files; the groups of `before` where it has none,
// so its box file is read against groups it names.
DataSet load(const fs::path& dir, const DataSet& before) {
  DataSet d;
  d.name = dir.filename().string();
  d.tariffs = readFile(dir / "kuplo.tar");
  d.holidays = readFile(dir / "kuplo.ap");
  d.boxes = readFile(dir / "kuplo.box");
  d.history = readFile(dir / "kuplo.his");
  d.printer = readFile(dir / "kuplo.prn");
  d.log = readFile(dir / "TELIX.USE");
  if (d.tariffs.empty()) d.tariffs = before.tariffs;
  return d;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
  return lines;
}

// Lines from..from+count of the log, always behind its first line, so a seed
// stays small enough for quick runs.
std::string logPiece(const std::vector<std::string>& lines, std::size_t from, std::size_t count) {
  if (lines.empty()) return "";
  std::string piece = lines[0];
  for (std::size_t i = std::max<std::size_t>(from, 1); i < lines.size() && i < from + count; ++i) piece += lines[i];
  return piece;
}

// The box file without its first box block, so that box's calls meet the dialog.
std::string withoutFirstBox(const std::string& boxes) {
  const auto first = boxes.find("----------");
  if (first == std::string::npos) return boxes;
  const auto start = boxes.find('\n', first);
  const auto next = boxes.find("----------", start);
  if (start == std::string::npos || next == std::string::npos) return boxes;
  return boxes.substr(0, start + 1) + boxes.substr(boxes.find('\n', next) + 1);
}

class Writer {
 public:
  explicit Writer(fs::path root) : root_(std::move(root)) {}
  void seed(const std::string& target, const std::string& name, const std::string& bytes) {
    fs::create_directories(root_ / target);
    std::ofstream(root_ / target / name, std::ios::binary) << bytes;
  }

 private:
  fs::path root_;
};

void writeSeeds(Writer& out, const DataSet& d) {
  const std::string& n = d.name;
  const std::string today = controlPart(1994, 1, 14);
  if (!d.tariffs.empty()) out.seed("tariff_file", n, d.tariffs);
  if (!d.holidays.empty()) out.seed("holiday_file", n, d.holidays);
  if (!d.printer.empty()) out.seed("printer_setup", n, d.printer);
  if (!d.boxes.empty()) {
    out.seed("box_file", n, joinParts({d.boxes, d.tariffs}));
    out.seed("box_reorder", n, joinParts({today, d.boxes, d.tariffs, "\x03\x01\x07\x00\x05\x02\x09"}));
    out.seed("box_reorder", n + "-delbox",
             joinParts({controlPart(1994, 1, 14, false, true), d.boxes, d.tariffs, "\x00\x04"}));
  }
  if (!d.history.empty()) {
    out.seed("history_graph", n, joinParts({today, d.history, std::string("\0\0\x0d\x0c\0\x06\xc6\xb0", 8)}));
    out.seed("history_update", n, joinParts({today, d.history, std::string("\0\0\0\0\0\x06\xc6\xb0", 8)}));
    out.seed("history_update", n + "-next-period", joinParts({controlPart(1994, 3, 1), d.history, "\x01"}));
  }
  const auto lines = linesOf(d.log);
  if (lines.empty()) return;
  // The log's own first date, so its calls fall in the period of "today".
  int yy = 94, mm = 1, dd = 14;
  std::sscanf(lines[0].c_str(), "%d-%d-%d", &yy, &mm, &dd);
  const std::string logDay = controlPart(yy >= 80 ? 1900 + yy : 2000 + yy, mm, dd);
  const std::string logDayO = controlPart(yy >= 80 ? 1900 + yy : 2000 + yy, mm, dd, true);
  const std::size_t middle = lines.size() / 2, last = lines.size() > 80 ? lines.size() - 80 : 1;
  out.seed("usage_log", n + "-start", joinParts({logDay, logPiece(lines, 1, 80), d.tariffs, d.boxes, d.holidays, ""}));
  out.seed("usage_log", n + "-middle-O",
           joinParts({logDayO, logPiece(lines, middle, 80), d.tariffs, d.boxes, d.holidays, ""}));
  out.seed("usage_log", n + "-end", joinParts({today, logPiece(lines, last, 80), d.tariffs, d.boxes, d.holidays, ""}));
  // The dialog: a listed box chosen, and a new box named and given a group.
  const std::string unknown = withoutFirstBox(d.boxes);
  out.seed(
      "usage_log", n + "-dialog-list",
      joinParts({logDay, logPiece(lines, 1, 80), d.tariffs, unknown, d.holidays, std::string("\0P\0P\r\0P\r", 7)}));
  out.seed("usage_log", n + "-dialog-new",
           joinParts({logDay, logPiece(lines, 1, 80), d.tariffs, unknown, d.holidays,
                      std::string("\rUusi boxi\r\0P\r\r", 16)}));
}

// The print jobs a data set expects (print_*.bin), behind their page length.
void writePrintJobs(Writer& out, const fs::path& dir) {
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("print_") && name.ends_with(".bin"))
      out.seed("printed_page", name, std::string(1, '\x42') + readFile(entry.path()));
  }
}

// The helpers' answers for a raw queue, a driver queue with a media, one
// that only its PPD describes, and a spooler that knows no destination.
void writeSpoolerAnswers(Writer& out) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> answers = {
      {"raw", {"system default destination: matriisi\n", "copies=1 printer-make-and-model='Local Raw Printer'\n"}},
      {"media",
       {"system default destination: laser\n",
        "media=iso_a4_210x297mm printer-info='Kari\\'s' printer-make-and-model='HP LaserJet 4'\n"}},
      {"ppd",
       {"", "printer-make-and-model='Generic PDF Printer'\n", "PageSize/Media Size: Letter *Custom.21x29.7cm\n",
        "laser/kaksi"}},
      {"none", {"no system default destination\n"}},
  };
  for (const auto& [name, parts] : answers) out.seed("spooler_answers", name, joinParts(parts));
}

void writeCommandLines(Writer& out) {
  const std::vector<std::pair<std::string, std::string>> lines = {
      {"none", ""},
      {"trim", "/O"},
      {"file", std::string("/FILE=muu.use\0/delbox", 21)},
      {"file-missing", "/file x.use /o"},
      {"file-bare", "/FILE"},
      {"wildcard", "/FILE=*.USE"},
  };
  for (const auto& [name, bytes] : lines) out.seed("command_line", name, bytes);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: make_seeds OUTDIR DATADIR...\n";
    return 2;
  }
  Writer out(argv[1]);
  DataSet before;
  for (int i = 2; i < argc; ++i) {
    before = load(argv[i], before);
    writeSeeds(out, before);
    writePrintJobs(out, argv[i]);
  }
  writeCommandLines(out);
  writeSpoolerAnswers(out);
  return 0;
}

// kuplo_demo: writes the demo's data set for today (or a given day) into a
// directory, from the example files.
// kuplo_demo EXAMPLES-DIR OUT-DIR [YYYY-MM-DD]
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "demo/demo_data.h"

namespace {

// Builds the demo files for one day from three example files and writes them into a directory that
// it does not create itself. main settles the day first, then reads the examples, passes both to
// makeDemoFiles and writes out each file it returns. Wrong arguments end with status 2, a failed
// read or write with 1.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

kuplo::LocalDate todayHere() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, so 126 and 0 mean January 2026.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::cerr << "usage: kuplo_demo EXAMPLES-DIR OUT-DIR [YYYY-MM-DD]\n";
    return 2;
  }
  kuplo::LocalDate day = todayHere();
  if (argc == 4 && std::sscanf(argv[3], "%d-%d-%d", &day.year, &day.month, &day.day) != 3) {
    std::cerr << "kuplo_demo: not a date: " << argv[3] << "\n";
    return 2;
  }
  try {
    const std::filesystem::path examples = argv[1], out = argv[2];
    const kuplo::DemoExamples given{readFile(examples / "kuplo.box"), readFile(examples / "kuplo.tar"),
                                    readFile(examples / "kuplo.prn")};
    for (const auto& file : kuplo::makeDemoFiles(day, given)) {
      std::ofstream o(out / file.name, std::ios::binary);
      o << file.bytes;
      // Buffered bytes may fail only when flushed; a failed open or write shows here too.
      if (!o.flush()) throw std::runtime_error("cannot write " + (out / file.name).string());
    }
  } catch (const std::exception& e) {
    std::cerr << "kuplo_demo: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

// The fuzz targets' world.
#include "fuzz_world.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "frame/current_date.h"
#include "frame/numbers.h"

namespace kuplo::fuzz {
namespace {

namespace fs = std::filesystem;

struct ScratchDirectory {
  ScratchDirectory() {
    std::string pattern = (fs::temp_directory_path() / "kuplo-fuzz-XXXXXX").string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
    path = buf.data();
  }
  ~ScratchDirectory() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  std::string path;
};

}  // namespace

const std::string& freshDirectory() {
  static ScratchDirectory dir;
  for (const auto& entry : fs::directory_iterator(dir.path)) fs::remove_all(entry.path());
  return dir.path;
}

World::World(const Control& control) : pf(freshDirectory()), st(pf) {
  pf.date = {control.year, control.month, control.day};
  st.today = currentDate(pf);
  st.currentMonth = static_cast<int>(readNumber(st.today.substr(3, 2)));
  st.periodFirstMonth = st.currentMonth % 2 == 1 ? st.currentMonth : st.currentMonth - 1;
  options(control);
}

void World::options(const Control& control) {
  st.commandLine = control.optionDelbox ? "/DELBOX" : "";
  st.logFileName = "TELIX.USE";
  st.logFileOnDisk = "TELIX.USE";
  st.optionO = control.optionO;
  if (st.optionO) {
    st.commandLine += " /O";
    st.newuse = pf.createPlain(nameForWriting(pf, "NEWUSE"));
  }
}

void World::write(const std::string& name, std::string_view bytes) {
  std::ofstream out(pf.currentDirectory() + "/" + name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void World::keys(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\0' && i + 1 < bytes.size()) {
      pf.pushKey(Key{bytes.substr(i, 2)});
      ++i;
    } else {
      pf.pushKey(Key(1, bytes[i]));
    }
  }
}

}  // namespace kuplo::fuzz

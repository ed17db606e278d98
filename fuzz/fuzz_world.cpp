// The fuzz targets' world.
#include "fuzz_world.h"

namespace kuplo::fuzz {

World::World(const Control& control) {
  // After this many timed waits with no key left the input is over, as when
  // the program waits for a key with none left (a dialog that offers nothing
  // but a pause comes back until a key ends it).
  pf.idleWaitLimit = 100;
  today({control.year, control.month, control.day});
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

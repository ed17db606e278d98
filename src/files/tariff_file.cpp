// Reading kuplo.tar into the tariff table.
#include "files/tariff_file.h"

#include <algorithm>
#include <string>
#include <vector>

#include "files/file_access.h"
#include "files/foreign_text.h"
#include "files/tariff_row.h"
#include "frame/messages.h"
#include "platform/translation.h"

namespace kuplo {
namespace {

void blankTable(State& st) {
  for (int r = 1; r <= kMaxTariffs; ++r) st.tariffs[static_cast<std::size_t>(r)].groupName.set("");
}

class TariffReader {
 public:
  TariffReader(State& st, std::string fileName, const std::vector<std::string>& lines)
      : st_(st), fileName_(std::move(fileName)), src_(lines) {}

  void readAll() {
    std::string current;
    while (!src_.atEnd()) {
      std::string name;
      if (!nextBlockName(src_, current, name)) return;
      if (!readRows(name, current)) return;
    }
  }

 private:
  // The rows up to the closing separator, left in `current`; false when the
  // file ends first.
  bool readRows(const std::string& name, std::string& current) {
    const std::size_t nameLine = src_.lineNumber();
    current.clear();
    while (!beginsWith(current, kBoxSeparator)) {
      if (src_.atEnd()) {
        // The rows read so far are sound; only the closing line is missing.
        tellLoadingError(
            st_, fill(_("%s rivi %s: tariffiryhmä ei pääty viivariviin"), {fileName_, std::to_string(nameLine)}));
        return false;
      }
      st_.events.busy();
      current = withoutLeadingBlanks(src_.read());
      if (beginsWith(current, kBoxSeparator)) break;
      if (current.empty()) {
        // An empty line holds no price; it is passed over, with one word about it.
        if (!toldOfEmptyLine_)
          tellLoadingError(st_, fill(_("%s rivi %s: tyhjä rivi tariffiryhmässä, ohitettu"),
                                     {fileName_, std::to_string(src_.lineNumber())}));
        toldOfEmptyLine_ = true;
        continue;
      }
      storeRow(name, current);
    }
    return true;
  }

  void storeRow(const std::string& name, const std::string& row) {
    if (++rowCount_ > std::min(st_.maxTariffs, kMaxTariffs)) {
      haltOnFileError(st_, Weight::shown, _("Tariffeja liikaa, system halted"));
    }
    auto record = parseTariffRow(row);
    // Priced with a row it cannot read, every call would come out wrong.
    if (!record)
      haltOnLoadingError(
          st_, fill(_("%s rivi %s: virheellinen tariffirivi"), {fileName_, std::to_string(src_.lineNumber())}));
    record->groupName.set(name);
    st_.tariffs[static_cast<std::size_t>(rowCount_)] = *record;
  }

  State& st_;
  std::string fileName_;
  LineSource src_;
  int rowCount_ = 0;
  bool toldOfEmptyLine_ = false;
};

}  // namespace

void readTariffFile(State& st) {
  auto found = st.files.findFile("KUPLO.TAR");
  if (!found) {
    blankTable(st);
    tellLoadingError(st, _("Ei tariffi-tiedostoa!"));
    return;
  }
  readTariffFile(st, *found);
}

void readTariffFile(State& st, const std::string& name) {
  blankTable(st);
  st.events.reading(_("Luen tariffit."));
  std::vector<std::string> lines;
  if (const FileReading reading = readAllLines(st.files, name, lines); reading != FileReading::Read) {
    tellLoadingError(st, unreadableFile(reading, name));
    return;
  }
  const std::size_t markLine = takeUtf8Marks(lines);
  if (const std::string why = foreignText(lines, markLine); !why.empty())
    tellLoadingError(st, fill(_("%s: %s, tariffit voivat olla väärin"), {name, why}));
  TariffReader(st, name, lines).readAll();
}

std::string groupNameOf(const TariffTable& tariffs, int row) {
  if (row < 1 || row > kMaxTariffs) return {};
  return tariffs[static_cast<std::size_t>(row)].groupName.trimmed();
}

}  // namespace kuplo

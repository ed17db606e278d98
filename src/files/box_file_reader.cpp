// Reading kuplo.box into the box table, each box's tariff group resolved
// against the tariff table.
#include <algorithm>
#include <string>
#include <vector>

#include "files/box_file.h"
#include "files/box_file_check.h"
#include "files/file_access.h"
#include "files/foreign_text.h"
#include "frame/messages.h"
#include "platform/translation.h"

namespace kuplo {

// Finds tariff groups by name and turns the lines of the box file into table rows. readBoxFile
// empties the table, loads the lines and hands them to BoxReader, which fills rows from 1 up and
// notes where each name stood. Those line numbers then let boxFileTrouble judge whether a block
// was passed over. Any doubt sets boxFileIncomplete, which keeps the writer and the reordering
// from replacing the file.
GroupRows findGroup(const TariffTable& tariffs, const std::string& name) {
  GroupRows rows;
  for (int r = 1; r <= kMaxTariffs; ++r) {
    const auto& group = tariffs[static_cast<std::size_t>(r)].groupName;
    if (group.trimmedView() == name) {
      rows.first = r;
      break;
    }
    if (group.isBlank()) return rows;
  }
  if (rows.first == 0) return rows;
  rows.last = rows.first;
  // A group in rows 3 to 5 gives 3 and 5, even if row 9 bears the name again. The bound is tested
  // first, so the index stays within kMaxTariffs.
  while (rows.last < kMaxTariffs && tariffs[static_cast<std::size_t>(rows.last) + 1].groupName.trimmedView() == name)
    ++rows.last;
  return rows;
}

namespace {

class BoxReader {
 public:
  BoxReader(State& st, std::string fileName, const std::vector<std::string>& lines)
      : st_(st), fileName_(std::move(fileName)), src_(lines) {}

  int readAll() {
    int count = 0;
    std::string current;
    while (!src_.atEnd()) {
      std::string name;
      if (!nextBlockName(src_, current, name)) break;
      // Tested only once a further name is found, so a file that exactly fills the table is not
      // marked incomplete.
      if (count == std::min(st_.maxBoxes, kMaxBoxes)) {
        st_.boxFileIncomplete = true;
        tellLoadingError(
            st_, fill(_("%s rivi %s: yli 220 boxia, loput ohitettu"), {fileName_, std::to_string(src_.lineNumber())}));
        break;
      }
      nameLines_.push_back(src_.lineNumber());
      readBlock(st_.boxes[static_cast<std::size_t>(++count)], name, current);
    }
    return count;
  }
  std::vector<std::size_t> nameLines() const { return nameLines_; }

 private:
  void readBlock(BoxRecord& box, const std::string& name, std::string& current) {
    st_.events.busy();
    box = BoxRecord{};
    box.boxName.set(name);
    const std::string tariffLine = src_.read();
    const GroupRows rows = findGroup(st_.tariffs, tariffLine);
    if (rows.first == 0) {
      haltOnLoadingError(st_, fill(_("%s:  määrittelemätön tariffi!!!"), {box.boxName.trimmed()}));
    }
    box.firstTariff = rows.first;
    box.lastTariff = rows.last;
    std::string numbers = "/";
    current = tariffLine;
    // Lines "123", "456" and "-----" give "/123/456/"; no numbers give "/". The dash line stays in
    // `current`, where nextBlockName looks first, so ten dashes here also open the next block.
    while (!beginsWith(current, kBlockEnd) && !src_.atEnd()) {
      current = src_.read();
      if (!beginsWith(current, kBlockEnd)) numbers += current + "/";
    }
    box.numbers.set(numbers);
  }

  State& st_;
  std::string fileName_;
  LineSource src_;
  std::vector<std::size_t> nameLines_;
};

}  // namespace

void readBoxFile(State& st) {
  for (int i = 1; i <= kMaxBoxes; ++i) st.boxes[static_cast<std::size_t>(i)].boxName.set("");
  st.boxCount = 0;
  st.boxFileIncomplete = false;
  auto found = st.files.findFile("KUPLO.BOX");
  if (!found) return;
  st.events.reading(_("     Luen Boxit.     "));
  std::vector<std::string> lines;
  if (const FileReading reading = readAllLines(st.files, *found, lines); reading != FileReading::Read) {
    // Every number would look unknown, and rewriting the file would lose its boxes.
    st.boxFileIncomplete = true;
    tellLoadingError(st, unreadableFile(reading, *found));
    return;
  }
  // Must come before parsing: a mark ahead of the dashes would hide a separator from beginsWith.
  const std::size_t markLine = takeUtf8Marks(lines);
  BoxReader reader(st, *found, lines);
  st.boxCount = reader.readAll();
  // The overflow has already been told.
  if (st.boxFileIncomplete) return;
  const std::string trouble = boxFileTrouble(st.tariffs, *found, {lines, reader.nameLines(), markLine});
  if (trouble.empty()) return;
  st.boxFileIncomplete = true;
  tellLoadingError(st, trouble);
}

}  // namespace kuplo

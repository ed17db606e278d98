// Reading kuplo.ap into the holiday table.
#include "files/holiday_file.h"

#include <string>
#include <vector>

#include "files/file_access.h"
#include "files/foreign_text.h"
#include "platform/translation.h"

namespace kuplo {

void readHolidayFile(State& st) {
  st.holidays.clear();
  auto found = st.files.findFile("KUPLO.AP");
  if (!found) {
    st.events.told(Weight::notice, _("Ei arkipyhä-tiedostoa!"));
    return;
  }
  st.events.reading(_("Luen arkipyhät."));
  std::vector<std::string> lines;
  if (const FileReading reading = readAllLines(st.files, *found, lines); reading != FileReading::Read) {
    st.events.told(Weight::notice, unreadableFile(reading, *found));
    return;
  }
  const std::size_t markLine = takeUtf8Marks(lines);
  if (const std::string why = foreignText(lines, markLine); !why.empty())
    st.events.told(Weight::notice, fill(_("%s: %s, arkipyhät voivat olla väärin"), {*found, why}));
  // A file of several years (one year's holidays added at a time) is kept whole.
  std::vector<std::string> dates;
  for (const std::string& line : lines)
    if (const std::string date = withoutLeadingBlanks(line); !date.empty()) dates.push_back(date.substr(0, 8));
  st.holidays.assign(dates);
}

}  // namespace kuplo

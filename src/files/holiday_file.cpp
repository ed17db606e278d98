// Reading kuplo.ap into the holiday table.
#include "files/holiday_file.h"

#include <string>
#include <vector>

#include "files/file_access.h"
#include "files/foreign_text.h"
#include "frame/messages.h"
#include "platform/translation.h"

namespace kuplo {
namespace {

// Fills the holiday table from KUPLO.AP, one date per non-empty line, with slot 1 first. The table
// is blanked before the search, so a missing file leaves it empty, and blanked again when reading
// fails. Text that looks foreign only draws a notice; its dates are stored all the same.
void blankTable(State& st) {
  for (int i = 1; i <= kMaxHolidays; ++i) st.holidays[static_cast<std::size_t>(i)].set("");
}

}  // namespace

void readHolidayFile(State& st) {
  blankTable(st);
  auto found = st.platform.findFile("KUPLO.AP");
  if (!found) {
    st.events.told(Weight::notice, _("Ei arkipyhä-tiedostoa!"));
    return;
  }
  st.events.reading(_("Luen arkipyhät."));
  std::vector<std::string> lines;
  if (!readAllLines(st.platform, *found, lines)) {
    blankTable(st);
    st.events.told(Weight::notice, fileUnreadable(*found));
    return;
  }
  const bool marked = takeUtf8Mark(lines);
  if (const std::string why = foreignText(lines, marked); !why.empty())
    st.events.told(Weight::notice, fill(_("%s: %s, arkipyhät voivat olla väärin"), {*found, why}));
  int count = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string date = withoutLeadingBlanks(lines[i]);
    if (date.empty()) continue;
    // Tested before storing, so a file with exactly kMaxHolidays dates draws no notice. A further
    // non-empty line does, and the dates already stored stay.
    if (count == kMaxHolidays) {
      st.events.told(Weight::notice,
                     fill(_("%s rivi %s: yli 20 arkipyhää, loput ohitettu"), {*found, std::to_string(i + 1)}));
      return;
    }
    st.holidays[static_cast<std::size_t>(++count)].set(std::string_view(date).substr(0, 8));
  }
}

}  // namespace kuplo

// The printer hand-off with its kuplo.prt fallback, and the row-25 notices.
#include "reports/printer.h"

#include "platform/platform.h"
#include "platform/translation.h"
#include "screen/screen_state.h"

namespace kuplo {

std::string handOver(ScreenState& st, std::string_view job, int pageLength) {
  showScreen(st.console);  // the busy picture stays up while the spooler works
  if (st.platform.print(job, pageLength)) return {};
  const std::string name = nameForWriting(st.platform, "KUPLO.PRT");
  if (st.platform.appendToFile(name, job))
    return fill(_("Tulostin ei ottanut tulostetta: se on lisätty tiedostoon %s"), {name});
  return fill(_("Tulostus epäonnistui, eikä tiedostoon %s voi kirjoittaa!"), {name});
}

void tellNotices(Console& con, const std::vector<std::string>& notices) {
  Screen& s = con.screen;
  for (const std::string& notice : notices) {
    s.setColour(15, 4);
    s.printAt(25, 2, std::string(78, ' '));
    s.printAt(25, 3, notice.substr(0, 76));
    waitKey(con);
  }
  if (!notices.empty()) s.setColour(15, 0);
}

}  // namespace kuplo

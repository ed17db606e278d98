// The printer hand-off with its kuplo.prt fallback, and the row-25 notices.
#include "reports/printer.h"

#include "platform/platform.h"
#include "platform/translation.h"
#include "screen/screen_state.h"

namespace kuplo {

std::string handOver(ScreenState& st, const PrinterJob& job, int pageLength) {
  showScreen(st.console);  // the busy picture stays up while the spooler works
  if (st.platform.print(job, pageLength)) return {};
  const std::string name = nameForWriting(st.platform, "KUPLO.PRT");
  if (st.platform.appendToFile(name, job.printerBytes()))
    return fill(_("Tulostin ei ottanut tulostetta: se on lisätty tiedostoon %s"), {name});
  return fill(_("Tulostus epäonnistui, eikä tiedostoon %s voi kirjoittaa!"), {name});
}

void tellNotices(Console& con, const std::vector<std::string>& notices) {
  Screen& s = con.screen;
  for (std::size_t i = 0; i < notices.size(); ++i) {
    s.setColour(15, 4);
    s.printAt(25, 2, std::string(78, ' '));
    s.printAt(25, 3, notices[i].substr(0, 76));
    const Key key = waitKey(con);
    // The last notice's key goes on to the menu: B after a notice is the box report.
    if (i + 1 == notices.size()) con.keyAgain = key;
  }
  if (!notices.empty()) s.setColour(15, 0);
}

}  // namespace kuplo

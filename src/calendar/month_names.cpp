// The month names' table: each month's three forms, translated where used.
#include "calendar/month_names.h"

#include <array>

#include "platform/translation.h"

namespace kuplo {
namespace {

struct MonthNames {
  MarkedText row;     // fits its cells: the month report's rows hold no more
  MarkedText inText;  // the charts' titles, off the screen
  MarkedText shortName;
};

constexpr std::array<MonthNames, 12> kMonths = {{
    {N_("Tammikuu : "), NL_("tammikuu"), NL_("Tammi")},
    {N_("Helmikuu : "), NL_("helmikuu"), NL_("Helmi")},
    {N_("Maaliskuu: "), NL_("maaliskuu"), NL_("Maalis")},
    {N_("Huhtikuu : "), NL_("huhtikuu"), NL_("Huhti")},
    {N_("Toukokuu : "), NL_("toukokuu"), NL_("Touko")},
    {N_("Kesäkuu  : "), NL_("kesäkuu"), NL_("Kesä")},
    {N_("Heinäkuu : "), NL_("heinäkuu"), NL_("Heinä")},
    {N_("Elokuu   : "), NL_("elokuu"), NL_("Elo")},
    {N_("Syyskuu  : "), NL_("syyskuu"), NL_("Syys")},
    {N_("Lokakuu  : "), NL_("lokakuu"), NL_("Loka")},
    {N_("Marraskuu: "), NL_("marraskuu"), NL_("Marras")},
    {N_("Joulukuu : "), NL_("joulukuu"), NL_("Joulu")},
}};

std::string nameOf(int month, MarkedText MonthNames::*form) {
  if (month < 1 || month > 12) return {};
  return tr(kMonths[static_cast<std::size_t>(month - 1)].*form);
}

}  // namespace

std::string monthName(int month) { return nameOf(month, &MonthNames::row); }
std::string monthNameInText(int month) { return nameOf(month, &MonthNames::inText); }
std::string shortMonthName(int month) { return nameOf(month, &MonthNames::shortName); }

}  // namespace kuplo

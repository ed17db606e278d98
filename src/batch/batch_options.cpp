// Reading the batch options.
#include "batch/batch_options.h"

#include <array>
#include <charconv>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "calendar/finnish_holidays.h"
#include "frame/command_line.h"
#include "frame/messages.h"
#include "platform/translation.h"

namespace kuplo {
namespace {

constexpr std::array<std::string_view, 7> kFlags = {"--report", "--export", "--holidays", "--json",
                                                    "--svg",    "--pdf",    "--html"};

bool isFlag(std::string_view arg, std::string_view flag) {
  return arg == flag || (arg.size() > flag.size() && arg.starts_with(flag) && arg[flag.size()] == '=');
}

bool oneOf(std::string_view value, std::initializer_list<std::string_view> allowed) {
  for (std::string_view a : allowed)
    if (value == a) return true;
  return false;
}

struct Reading {
  BatchOptions o;
  int chosen = 0;  // how many of --report, --export and --holidays

  void fail(const std::string& message) {
    if (o.error.empty()) o.error = message;
  }

  void choose(BatchOptions::Kind kind, const std::string& flag, const std::string& value) {
    if (++chosen > 1) return fail(L_("vain yksi valitsimista --report, --export ja --holidays kerrallaan"));
    o.kind = kind;
    if (value.empty()) return fail(fill(L_("%s tarvitsee arvon"), {flag}));
    if (kind == BatchOptions::Kind::Holidays) return readYear(value);
    o.what = value;
    if (kind == BatchOptions::Kind::Report && !reportJob(value))
      fail(fill(L_("--report %s: raportti on box, month, day, graph tai all"), {value}));
    if (kind == BatchOptions::Kind::Export && !oneOf(value, {"calls", "boxes", "months"}))
      fail(fill(L_("--export %s: taulukko on calls, boxes tai months"), {value}));
  }

  void readYear(const std::string& value) {
    int year = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), year);
    if (ec != std::errc{} || end != value.data() + value.size() || year < kFirstHolidayYear || year > kLastHolidayYear)
      return fail(fill(L_("--holidays %s: vuosi on %s-%s"),
                       {value, std::to_string(kFirstHolidayYear), std::to_string(kLastHolidayYear)}));
    o.year = year;
  }
};

}  // namespace

std::optional<PrintedReport> reportJob(std::string_view report) {
  constexpr std::array<std::pair<std::string_view, PrintedReport>, 5> kJobs = {{{"box", PrintedReport::Box},
                                                                                {"month", PrintedReport::Month},
                                                                                {"day", PrintedReport::Day},
                                                                                {"graph", PrintedReport::Graph},
                                                                                {"all", PrintedReport::All}}};
  for (const auto& [name, job] : kJobs)
    if (report == name) return job;
  return std::nullopt;
}

bool isBatchRun(const std::vector<std::string>& args) {
  for (const std::string& arg : args)
    for (std::string_view flag : kFlags)
      if (isFlag(arg, flag)) return true;
  return false;
}

BatchOptions parseBatchOptions(const std::vector<std::string>& args) {
  Reading r;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    bool known = arg == "--json" || arg == "--svg" || arg == "--pdf" || arg == "--html" || arg == "--no-lock";
    if (arg == "--json") r.o.json = true;
    if (arg == "--svg") r.o.svg = true;
    if (arg == "--pdf") r.o.pdf = true;
    if (arg == "--html") r.o.html = true;
    for (auto [flag, kind] : {std::pair{"--report", BatchOptions::Kind::Report},
                              {"--export", BatchOptions::Kind::Export},
                              {"--holidays", BatchOptions::Kind::Holidays}}) {
      if (!isFlag(arg, flag)) continue;
      known = true;
      std::string value;
      if (arg.size() > std::string_view(flag).size())
        value = arg.substr(std::string_view(flag).size() + 1);
      else if (i + 1 < args.size())
        value = args[++i];
      r.choose(kind, flag, value);
    }
    if (!known && arg.starts_with("--")) r.fail(unknownOption(arg));
  }
  BatchOptions& o = r.o;
  if (o.json && o.kind != BatchOptions::Kind::Export) r.fail(L_("--json käy vain valitsimen --export kanssa"));
  if (o.svg && !(o.kind == BatchOptions::Kind::Report && (o.what == "graph" || o.what == "month")))
    r.fail(L_("--svg käy vain valitsimien --report graph ja --report month kanssa"));
  if (o.pdf && (o.kind != BatchOptions::Kind::Report || o.svg))
    r.fail(L_("--pdf käy vain valitsimen --report kanssa, ilman valitsinta --svg"));
  if (o.html && (o.kind != BatchOptions::Kind::Report || o.svg || o.pdf))
    r.fail(L_("--html käy vain valitsimen --report kanssa, ilman valitsimia --svg ja --pdf"));
  const std::string line = commandLineOf(args);
  for (const char* dos : {"/O", "/DELBOX"})
    if (hasOption(line, dos))
      r.fail(fill(L_("%s ei käy yhdessä valitsimen --report, --export tai --holidays kanssa"), {dos}));
  return o;
}

std::string batchUsageText() {
  return L_(
      "  --report box|month|day|graph|all [/FILE nimi]\n"
      "                         raportti vakiotulosteeseen, kuten se tulostuisi\n"
      "  --report graph|month --svg\n"
      "                         laskutuskauden tai kuukausien kaavio SVG-kuvana\n"
      "  --report box|month|day|graph|all --pdf\n"
      "                         raportti PDF-sivuna, kuten se tulostuisi ajurilliselle\n"
      "                         tulostimelle (A4, kuplo.prn:n sivun pituus)\n"
      "  --report box|month|day|graph|all --html\n"
      "                         raportti HTML-sivuna selaimelle, kaavioineen\n"
      "  --export calls|boxes|months [--json] [/FILE nimi]\n"
      "                         puhelut, boxit tai kuukaudet CSV- tai JSON-taulukkona\n"
      "  --holidays VUOSI       vuoden arkipyhät kuplo.ap:n muodossa (1992-2091)\n"
      "  Nämä eivät kirjoita mitään tiedostoa. Tunnistamaton numero: paluuarvo 3,\n"
      "  virhe datatiedostossa: 1, virheellinen valitsin: 2.\n"
      "  Paluuarvo 1 myös, kun lokia ei voitu lukea loppuun, tuloste ei mennyt\n"
      "  perille (täysi levy) tai muisti loppui.\n");
}

}  // namespace kuplo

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

// Turns the command-line arguments of a run without the screen into one BatchOptions, or into the
// first error found in them. isBatchRun only recognizes such a run; parseBatchOptions then walks
// the arguments once, handing each option and its value to a Reading. Values are checked on their
// own as they are read, while rules between options wait for checkShaping and the format checks
// after the loop, because options may come in any order. Errors don't stop the reading, so the
// result may be half filled and its error must be looked at before anything else.
constexpr std::array<std::string_view, 7> kFlags = {"--report", "--export", "--holidays", "--json",
                                                    "--svg",    "--pdf",    "--html"};
// The options that take a value and shape an answer of --report or --export.
constexpr std::array<std::string_view, 10> kValued = {"--from", "--to",   "--period", "--box",    "--number",
                                                      "--by",   "--sort", "--top",    "--tariff", "--compare"};

// The name must end or be followed by '=': "--top" and "--top=5" match "--top", while "--topmost"
// does not. The size test comes first so that arg[flag.size()] stays inside the argument.
bool isFlag(std::string_view arg, std::string_view flag) {
  return arg == flag || (arg.size() > flag.size() && arg.starts_with(flag) && arg[flag.size()] == '=');
}

bool oneOf(std::string_view value, std::initializer_list<std::string_view> allowed) {
  for (std::string_view a : allowed)
    if (value == a) return true;
  return false;
}

// The state of one parse: the options as gathered so far, and what the later checks need but
// BatchOptions does not hold, such as which options were seen and the dates as typed.
struct Reading {
  BatchOptions o;
  int chosen = 0;  // how many of --report, --export and --holidays

  // The first message is kept and later ones are dropped, so a check may run on after a failure,
  // and the order of the checks decides which message the user gets.
  void fail(const std::string& message) {
    if (o.error.empty()) o.error = message;
  }

  void choose(BatchOptions::Kind kind, const std::string& flag, const std::string& value) {
    // The same option given twice fails as well, and the first choice stays in force: with
    // "--report box --export calls" the kind remains Report.
    if (++chosen > 1) return fail(L_("vain yksi valitsimista --report, --export ja --holidays kerrallaan"));
    o.kind = kind;
    if (value.empty()) return fail(fill(L_("%s tarvitsee arvon"), {flag}));
    if (kind == BatchOptions::Kind::Holidays) return readYear(value);
    o.what = value;
    // The names reportJob knows are the printed reports; calls and totals are no print jobs, so
    // they are let through separately.
    if (kind == BatchOptions::Kind::Report && !reportJob(value) && !oneOf(value, {"calls", "totals"}))
      fail(fill(L_("--report %s: raportti on box, month, day, graph, all, calls tai totals"), {value}));
    if (kind == BatchOptions::Kind::Export && !oneOf(value, {"calls", "boxes", "months", "totals"}))
      fail(fill(L_("--export %s: taulukko on calls, boxes, months tai totals"), {value}));
  }

  // Noted apart from the values because --period fills the same from and to as --from and --to,
  // which afterwards could not be told apart.
  bool bySeen = false, fromSeen = false, toSeen = false, periodSeen = false;
  std::string fromText, toText;

  void valued(std::string_view flag, const std::string& value) {
    // One test catches a missing value, an empty argument and "--top=" alike, as valueOf gives an
    // empty string for each.
    if (value.empty()) return fail(fill(L_("%s tarvitsee arvon"), {flag}));
    Selection& s = o.selection;
    if (flag == "--from" || flag == "--to" || flag == "--period") return readDate(flag, value);
    // --box and --number add to their lists when repeated; for the other options here the last
    // value replaces the earlier one.
    if (flag == "--box") return s.boxes.push_back(value);
    if (flag == "--number") return s.numbers.push_back(value);
    if (flag == "--tariff") o.tariff = value;
    if (flag == "--compare") o.compare = value;
    // Kept unchecked: which orders are allowed depends on calls or totals, and that option may
    // still be to come.
    if (flag == "--sort") o.sort = value;
    if (flag == "--by") {
      bySeen = true;
      std::string bad;
      if (auto keys = totalKeysOf(value, bad))
        o.keys = *keys;
      else
        fail(
            fill(L_("--by %s: avain on year, quarter, month, week, day, weekday, hour, box, number tai group"), {bad}));
    }
    if (flag == "--top") {
      int top = 0;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), top);
      // All the text must be a number that fits an int: "10x" stops before its end, "99999999999"
      // sets ec, and "0" or "-3" falls below 1. So o.top at 0 can only mean that no limit was set.
      if (ec != std::errc{} || end != value.data() + value.size() || top < 1)
        return fail(fill(L_("--top %s: rivien määrä on kokonaisluku 1 tai enemmän"), {value}));
      o.top = top;
    }
  }

  void readDate(std::string_view flag, const std::string& value) {
    const bool period = flag == "--period";
    // Every value is read as a span with a first and a last day, and both must exist. --from keeps
    // only the first day and --to only the last, so a month or a year given to --to is included to
    // its end.
    const auto first = firstDayOf(value, period), last = lastDayOf(value, period);
    if (!first || !last)
      return fail(period ? fill(L_("--period %s: jakso on VVVV, VVVV-Qn, VVVV-KK tai VVVV-KK-PP"), {value})
                         : fill(L_("%s %s: päivämäärä on VVVV-KK-PP, VVVV-KK tai VVVV"), {flag, value}));
    Selection& s = o.selection;
    if (period) {
      periodSeen = true;
      s.from = *first;
      s.to = *last;
    } else if (flag == "--from") {
      fromSeen = true;
      fromText = value;
      s.from = *first;
    } else {
      toSeen = true;
      toText = value;
      s.to = *last;
    }
  }

  // The options that shape an answer, against what is asked.
  void checkShaping() {
    // Needs every argument read first. With a kind of None or Holidays both are false, and then so
    // are totals and calls.
    const bool report = o.kind == BatchOptions::Kind::Report, exporting = o.kind == BatchOptions::Kind::Export;
    const bool totals = (report || exporting) && o.what == "totals";
    const bool calls = (report || exporting) && o.what == "calls";
    if (periodSeen && (fromSeen || toSeen)) fail(L_("--period ei käy yhdessä valitsimien --from ja --to kanssa"));
    // The days are compared, not the texts: "--from 1994-05 --to 1994" passes, since --to stands
    // for the last day of 1994. The message shows the values as the user typed them.
    if (o.selection.from && o.selection.to && o.selection.from > o.selection.to)
      fail(fill(L_("--from %s on myöhemmin kuin --to %s"), {fromText, toText}));
    // True when any option of kValued has been given a usable value; --by counts through bySeen,
    // even when its key list was bad.
    const bool shaped =
        o.selection.any() || bySeen || !o.sort.empty() || o.top || !o.tariff.empty() || !o.compare.empty();
    if (shaped && !report && !exporting)
      return fail(
          L_("--from, --to, --period, --box, --number, --by, --sort, "
             "--top, --tariff ja --compare käyvät vain valitsimien "
             "--report ja --export kanssa"));
    // The graph is the billing period's forecasts, which only today's whole log gives.
    if (o.selection.any() && report && o.what == "graph")
      fail(
          L_("valinta (--from, --to, --period, --box, --number) ei käy graafin kanssa: se koskee koko lokia ja "
             "laskutuskautta"));
    // Together with the next check this ties --by and totals to each other: neither is accepted
    // without the other, so totals do not go on without keys.
    if (bySeen && !totals) fail(L_("--by käy vain valitsimien --export totals ja --report totals kanssa"));
    if (totals && !bySeen) fail(L_("--export totals ja --report totals tarvitsevat valitsimen --by"));
    if ((!o.sort.empty() || o.top) && !totals && !calls)
      fail(L_("--sort ja --top käyvät vain puheluiden ja yhteenvedon (calls, totals) kanssa"));
    // The two lists differ: start belongs to single calls only, key and calls to totals only,
    // while cost and seconds suit both.
    if (!o.sort.empty() && calls && !oneOf(o.sort, {"start", "cost", "seconds"}))
      fail(fill(L_("--sort %s: puhelut järjestetään start, cost tai seconds"), {o.sort}));
    if (!o.sort.empty() && totals && !oneOf(o.sort, {"key", "cost", "calls", "seconds"}))
      fail(fill(L_("--sort %s: yhteenveto järjestetään key, cost, calls tai seconds"), {o.sort}));
    if (!o.compare.empty() && !totals) fail(L_("--compare käy vain yhteenvedon (totals) kanssa"));
  }

  void readYear(const std::string& value) {
    int year = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), year);
    // ec is tested before the year, which stays 0 when no number could be read. A two-digit year
    // such as "94" is a number but falls outside the range.
    if (ec != std::errc{} || end != value.data() + value.size() || year < kFirstHolidayYear || year > kLastHolidayYear)
      return fail(fill(L_("--holidays %s: vuosi on %s-%s"),
                       {value, std::to_string(kFirstHolidayYear), std::to_string(kLastHolidayYear)}));
    o.year = year;
  }
};

}  // namespace

// calls and totals give none here although --report accepts them, so a caller can't take an empty
// result alone for a bad name.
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

// A single match anywhere is enough, even for an option that can't stand alone: "--top 5" starts a
// batch run, and checkShaping then refuses it with a message.
bool isBatchRun(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    for (std::string_view flag : kFlags)
      if (isFlag(arg, flag)) return true;
    for (std::string_view flag : kValued)
      if (isFlag(arg, flag)) return true;
  }
  return false;
}

BatchOptions parseBatchOptions(const std::vector<std::string>& args) {
  Reading r;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // The option's value: after its '=', else the next argument.
    const auto valueOf = [&](std::string_view flag) {
      // isFlag has already matched, so a longer argument has '=' right after the name: for
      // "--top=5" the text from position 6 is "5".
      if (arg.size() > flag.size()) return arg.substr(flag.size() + 1);
      // Moving i on keeps the loop from reading the value as an option of its own. arg still
      // refers to the option, so the comparisons that follow are not disturbed. The next argument
      // is taken whatever it looks like: "--report --json" reads "--json" as the report's name.
      return i + 1 < args.size() ? args[++i] : std::string();
    };
    // These match only as whole words, so "--json=1" ends as an unknown option. --no-lock is
    // accepted here but sets nothing in the options.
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
      r.choose(kind, flag, valueOf(flag));
    }
    for (std::string_view flag : kValued) {
      if (!isFlag(arg, flag)) continue;
      known = true;
      r.valued(flag, valueOf(flag));
    }
    // Arguments that don't begin with "--" are passed over without an error.
    if (!known && arg.starts_with("--")) r.fail(unknownOption(arg));
  }
  r.checkShaping();
  BatchOptions& o = r.o;
  if (o.json && o.kind != BatchOptions::Kind::Export) r.fail(L_("--json käy vain valitsimen --export kanssa"));
  // This and the next two checks also keep the formats apart: --svg with --pdf fails at the --pdf
  // check, and --html with either of them at the last.
  if (o.svg && !(o.kind == BatchOptions::Kind::Report && (o.what == "graph" || o.what == "month")))
    r.fail(L_("--svg käy vain valitsimien --report graph ja --report month kanssa"));
  if (o.pdf && (o.kind != BatchOptions::Kind::Report || o.svg))
    r.fail(L_("--pdf käy vain valitsimen --report kanssa, ilman valitsinta --svg"));
  if (o.html && (o.kind != BatchOptions::Kind::Report || o.svg || o.pdf))
    r.fail(L_("--html käy vain valitsimen --report kanssa, ilman valitsimia --svg ja --pdf"));
  // The loop passes over options that begin with a slash, so these two are looked for in the
  // arguments joined into one command line.
  const std::string line = commandLineOf(args);
  for (const char* dos : {"/O", "/DELBOX"})
    if (hasOption(line, dos))
      r.fail(fill(L_("%s ei käy yhdessä valitsimen --report, --export tai --holidays kanssa"), {dos}));
  return o;
}

// The adjacent literals join into one string, so L_ gets the whole text as a single message. The
// names and the years 1992-2091 are written out here and must be changed by hand when the checks
// above change.
std::string batchUsageText() {
  return L_(
      "  --report box|month|day|graph|all [/FILE nimi]\n"
      "                         raportti vakiotulosteeseen, kuten se tulostuisi\n"
      "  --report graph|month --svg\n"
      "                         laskutuskauden tai kuukausien kaavio SVG-kuvana\n"
      "  --report box|month|day|graph|all|calls|totals --pdf\n"
      "                         raportti PDF-sivuna, kuten se tulostuisi ajurilliselle\n"
      "                         tulostimelle (A4, kuplo.prn:n sivun pituus)\n"
      "  --report box|month|day|graph|all --html\n"
      "                         raportti HTML-sivuna selaimelle, kaavioineen\n"
      "  --export calls|boxes|months [--json] [/FILE nimi]\n"
      "                         puhelut, boxit tai kuukaudet CSV- tai JSON-taulukkona\n"
      "  --export totals --by AVAIMET [--json], --report totals --by AVAIMET\n"
      "                         yhteenveto avaimittain; AVAIMET on pilkuin erotettu\n"
      "                         lista: year, quarter, month, week, day, weekday, hour,\n"
      "                         box, number, group\n"
      "  --report calls         valitut puhelut listana, yhteissumma lopussa\n"
      "  Valinta (raportit box, month, day, all, calls, totals ja taulukot):\n"
      "  --from PVM, --to PVM   puhelut, jotka alkoivat näiden päivien välillä (mukaan\n"
      "                         lukien); PVM on VVVV-KK-PP, VVVV-KK tai VVVV\n"
      "  --period JAKSO         yksi jakso: VVVV, VVVV-Qn, VVVV-KK tai VVVV-KK-PP\n"
      "  --box NIMI, --number NUMERO\n"
      "                         vain tämän boxin tai numeron puhelut (voi toistaa)\n"
      "  --sort KENTTÄ          puhelut: start, cost, seconds; yhteenveto: key, cost,\n"
      "                         calls, seconds (muut kuin start ja key suurin ensin)\n"
      "  --top N                vain N ensimmäistä riviä (yhteissumma koko valinnasta)\n"
      "  --tariff TIEDOSTO      hinnoittelee tällä tiedostolla, ei kuplo.tar:lla\n"
      "  --compare TIEDOSTO     yhteenvetoon sarakkeet cost_compared ja difference\n"
      "  Valinnan kuukausiraportti jättää ennusteet pois; graafi ei ota valintaa.\n"
      "  --holidays VUOSI       vuoden arkipyhät kuplo.ap:n muodossa (1992-2091)\n"
      "  Nämä eivät kirjoita mitään tiedostoa. Tunnistamaton numero: paluuarvo 3,\n"
      "  virhe datatiedostossa: 1, virheellinen valitsin: 2.\n"
      "  Paluuarvo 1 myös, kun lokia ei voitu lukea loppuun, tuloste ei mennyt\n"
      "  perille (täysi levy) tai muisti loppui.\n");
}

}  // namespace kuplo

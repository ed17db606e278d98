// Reading what lpstat and lpoptions say of a queue.
#include "platform/spooler_query.h"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace kuplo {
namespace {

// Decides whether a job goes out as raw bytes or as rendered pages, and on what paper, by reading
// the text that helper programs print. askSpooler picks a destination and hands it to queueNamed,
// which judges the queue by its lpoptions values; a class goes on to classNamed, which asks
// queueNamed about each member in turn. The parsers work on text alone, and the helpers and the
// environment are reached through the callables passed in. Whatever cannot be told travels up as
// nullopt and ends in askSpooler as a raw queue.
constexpr std::string_view kRawModel = "Local Raw Printer";
constexpr std::string_view kClassModel = "Local Printer Class";
constexpr long kClassType = 0x1;  // printer-type's bit of a class
constexpr double kPointsPerInch = 72;
constexpr double kPointsPerMm = 72 / 25.4;

bool sameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The casts matter for bytes above 0x7F: where char is signed they would reach tolower as
  // negative values, which it does not define.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::optional<double> number(std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text, so "8.5" passes while "8.5 " and an empty text fail.
  // Written as !(value > 0), the test turns away NaN too, which from_chars can read.
  if (ec != std::errc{} || end != text.data() + text.size() || !(value > 0) || value > 100000) return std::nullopt;
  return value;
}

// "210x297mm", "8.5x11in"; "612x792" is in points where `unitNeeded` is false.
std::optional<PaperSize> dimensions(std::string_view text, bool unitNeeded) {
  // Zero means that no unit is known yet; where one is needed and no suffix matches, it is still
  // zero below and the text is refused.
  double unit = unitNeeded ? 0 : 1;
  for (auto [suffix, points] : {std::pair{"mm", kPointsPerMm}, {"cm", 10 * kPointsPerMm}, {"in", kPointsPerInch}})
    if (text.size() > 2 && sameLetters(text.substr(text.size() - 2), suffix)) {
      unit = points;
      text.remove_suffix(2);
      break;
    }
  const std::size_t x = text.find('x');
  if (unit == 0 || x == std::string_view::npos) return std::nullopt;
  const auto w = number(text.substr(0, x)), h = number(text.substr(x + 1));
  if (!w || !h) return std::nullopt;
  // "210x297mm" loses its suffix, splits at the x and is multiplied by 72 / 25.4, which gives
  // about 595.28 x 841.89 points.
  return PaperSize{*w * unit, *h * unit};
}

// The PPD and IPP names of the usual sizes, in points.
std::optional<PaperSize> namedSize(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, PaperSize>, 19> kSizes = {{
      {"A3", {841.89, 1190.55}},     {"A4", {595.276, 841.89}},     {"A5", {419.528, 595.276}},
      {"A6", {297.638, 419.528}},    {"B4", {728.504, 1031.81}},    {"B5", {515.906, 728.504}},
      {"ISOB4", {708.661, 1000.63}}, {"ISOB5", {498.898, 708.661}}, {"Letter", {612, 792}},
      {"Legal", {612, 1008}},        {"Executive", {522, 756}},     {"Statement", {396, 612}},
      {"Tabloid", {792, 1224}},      {"Ledger", {1224, 792}},       {"Folio", {612, 936}},
      {"EnvDL", {311.811, 623.622}}, {"EnvC5", {459.213, 649.134}}, {"Env10", {297, 684}},
      {"EnvMonarch", {279, 540}},
  }};
  // Whole names are compared, letter case aside, so a media list's "a4" finds the PPD's "A4".
  for (const auto& [known, size] : kSizes)
    if (sameLetters(name, known)) return size;
  return std::nullopt;
}

// The first line of `text`, which is left holding the lines after it.
std::string_view takeLine(std::string_view& text) {
  const std::size_t end = text.find('\n');
  const std::string_view line = text.substr(0, end);
  // A last line without a newline leaves nothing behind, which is what ends the callers' loops.
  text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  return line;
}

}  // namespace

std::optional<std::string> defaultDestination(std::string_view lpstatOutput) {
  constexpr std::string_view kLead = "system default destination:";
  const std::size_t at = lpstatOutput.find(kLead);
  // The first occurrence alone is looked at, and it must open the output or a line.
  if (at == std::string_view::npos || (at > 0 && lpstatOutput[at - 1] != '\n')) return std::nullopt;
  std::string_view rest = lpstatOutput.substr(at + kLead.size());
  while (!rest.empty() && blank(rest.front())) rest.remove_prefix(1);
  std::size_t end = 0;
  while (end < rest.size() && !blank(rest[end])) ++end;
  if (end == 0) return std::nullopt;
  return std::string(rest.substr(0, end));
}

std::map<std::string, std::string> lpoptionsValues(std::string_view output) {
  std::map<std::string, std::string> values;
  std::size_t at = 0;
  // Each round takes one name and its value: "media=a4 printer-info='Front desk'" gives a4 and
  // Front desk. A name without "=" is kept with an empty value.
  while (at < output.size()) {
    while (at < output.size() && blank(output[at])) ++at;
    std::string name;
    while (at < output.size() && !blank(output[at]) && output[at] != '=') name += output[at++];
    std::string value;
    if (at < output.size() && output[at] == '=') {
      ++at;
      // Holds the quote mark that is open, 0 outside quotes. Blanks end a value only outside
      // quotes, and inside them the other kind of mark is plain text.
      char quote = 0;
      for (; at < output.size() && (quote || !blank(output[at])); ++at) {
        const char c = output[at];
        // Tested before the quotes, so that an escaped mark neither opens nor closes one. A
        // backslash as the very last byte stands for itself.
        if (c == '\\' && at + 1 < output.size()) {
          value += output[++at];
        } else if (quote ? c == quote : (c == '\'' || c == '"')) {
          quote = quote ? '\0' : c;
        } else {
          value += c;
        }
      }
    }
    // A name given twice keeps its last value.
    if (!name.empty()) values[name] = value;
  }
  return values;
}

std::optional<std::string> ppdDefaultChoice(std::string_view output, std::string_view keyword) {
  while (!output.empty()) {
    const std::string_view line = takeLine(output);
    // The keyword ends at the slash before its label, or at the colon where there is no label:
    // "PageSize/Media Size: A4 *Letter" is matched by PageSize and gives Letter.
    const std::size_t named = line.find_first_of("/:");
    const std::size_t colon = line.find(':');
    if (named == std::string_view::npos || colon == std::string_view::npos || line.substr(0, named) != keyword)
      continue;
    // Searched from the colon on, so that a star in the label before it is not taken for the
    // choice.
    const std::size_t star = line.find('*', colon);
    if (star == std::string_view::npos) return std::nullopt;
    std::size_t stop = star + 1;
    while (stop < line.size() && !blank(line[stop])) ++stop;
    return std::string(line.substr(star + 1, stop - star - 1));
  }
  return std::nullopt;
}

std::optional<PaperSize> paperSizeNamed(std::string_view name) {
  while (!name.empty()) {  // a media list ("a4,tray-1") names the size first
    const std::size_t comma = name.find(',');
    std::string_view one = name.substr(0, comma);
    name = comma == std::string_view::npos ? std::string_view{} : name.substr(comma + 1);
    if (one.size() > 7 && sameLetters(one.substr(0, 7), "Custom.")) {
      // Without a suffix the numbers are points: "Custom.612x792" is 612 x 792. One that cannot be
      // read gives way to the list's next entry.
      if (auto size = dimensions(one.substr(7), false)) return size;
      continue;
    }
    if (const std::size_t last = one.rfind('_'); last != std::string_view::npos) {  // PWG: class_name_WxHunit
      // The unit is required here, so a last part such as "letter" fails and the name itself is
      // tried below.
      if (auto size = dimensions(one.substr(last + 1), true)) return size;
      const std::size_t first = one.find('_');  // "na_letter": the name between class and dimensions
      // With two underscores or more the middle is taken, "a4" from "iso_a4_full"; with one, what
      // follows it.
      one = last > first ? one.substr(first + 1, last - first - 1) : one.substr(first + 1);
    }
    if (auto size = namedSize(one.substr(0, one.find('.')))) return size;  // "A4.Fullbleed"
  }
  return std::nullopt;
}

namespace {

bool isClass(const std::map<std::string, std::string>& values) {
  if (const auto model = values.find("printer-make-and-model"); model != values.end() && model->second == kClassModel)
    return true;
  const auto type = values.find("printer-type");
  long bits = 0;
  if (type == values.end()) return false;
  const auto [end, ec] = std::from_chars(type->second.data(), type->second.data() + type->second.size(), bits);
  // The type is read as a decimal number, so an odd one marks a class; one that cannot be read
  // does not.
  return ec == std::errc{} && (bits & kClassType) != 0;
}

// Declared ahead because classNamed and queueNamed call each other.
std::optional<SpoolerQueue> queueNamed(const SpoolerHelper& run, const std::string& name, bool classAllowed);

// A class prints on whichever member is free: it takes what every member
// takes, and nothing can be told of one whose members differ.
std::optional<SpoolerQueue> classNamed(const SpoolerHelper& run, const std::string& name) {
  const auto lpstat = run({"lpstat", "-c", name});
  if (!lpstat) return std::nullopt;
  const std::vector<std::string> members = classMembers(*lpstat);
  if (members.empty()) return std::nullopt;
  std::optional<SpoolerQueue> taken;
  for (const std::string& member : members) {
    // A member that is itself a class comes back as nullopt, so classes that name each other
    // cannot recurse without end.
    const auto queue = queueNamed(run, member, /*classAllowed=*/false);
    // Only raw against rendered is compared; members with different paper still agree, and the
    // first one's paper is kept.
    if (!queue || (taken && queue->rendered != taken->rendered)) return std::nullopt;
    if (!taken) taken = queue;
  }
  return taken;
}

// What the queue `name` takes; nullopt when the spooler cannot tell.
std::optional<SpoolerQueue> queueNamed(const SpoolerHelper& run, const std::string& name, bool classAllowed) {
  const auto options = run({"lpoptions", "-p", name});
  if (!options) return std::nullopt;
  const auto values = lpoptionsValues(*options);
  if (isClass(values)) return classAllowed ? classNamed(run, name) : std::nullopt;
  if (const auto model = values.find("printer-make-and-model"); model != values.end() && model->second == kRawModel)
    return SpoolerQueue{};
  SpoolerQueue queue{true, kA4};
  // A media value whose size is not recognised falls through to PageSize, and the second lpoptions
  // run is made only when neither gives a size.
  for (const char* key : {"media", "PageSize"})
    if (const auto chosen = values.find(key); chosen != values.end())
      if (const auto size = paperSizeNamed(chosen->second)) {
        queue.paper = *size;
        return queue;
      }
  if (const auto ppd = run({"lpoptions", "-p", name, "-l"}))
    if (const auto choice = ppdDefaultChoice(*ppd, "PageSize"))
      if (const auto size = paperSizeNamed(*choice)) queue.paper = *size;
  return queue;
}

}  // namespace

std::vector<std::string> classMembers(std::string_view lpstatOutput) {
  std::vector<std::string> members;
  bool listed = false;
  while (!lpstatOutput.empty()) {
    std::string_view line = takeLine(lpstatOutput);
    if (line.starts_with("members of class ")) {
      if (listed) break;  // the next class's
      listed = true;
      continue;
    }
    // Members are the indented lines under the heading; lines before it, and unindented ones, are
    // passed over.
    if (!listed || line.empty() || !blank(line.front())) continue;
    while (!line.empty() && blank(line.front())) line.remove_prefix(1);
    while (!line.empty() && blank(line.back())) line.remove_suffix(1);
    if (!line.empty()) members.emplace_back(line);
  }
  return members;
}

SpoolerQueue askSpooler(const SpoolerHelper& run, const EnvironmentLookup& environment) {
  std::optional<std::string> destination = environment("LPDEST");
  // An empty LPDEST counts as unset, but the name "lp" is refused only from PRINTER.
  if (!destination || destination->empty()) {
    destination = environment("PRINTER");
    if (destination && (destination->empty() || *destination == "lp")) destination.reset();  // lp's own rule
  }
  if (!destination) {
    const auto lpstat = run({"lpstat", "-d"});
    if (!lpstat || !(destination = defaultDestination(*lpstat))) return {};
  }
  return queueNamed(run, *destination, /*classAllowed=*/true).value_or(SpoolerQueue{});
}

}  // namespace kuplo

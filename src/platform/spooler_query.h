// Where lp would send a job, as the spooler describes that queue: a raw queue
// takes the printer's own bytes, any other one a rendered page.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pdf_pages.h"

namespace kuplo {

struct SpoolerQueue {
  bool rendered = false;  // false: the job's bytes go as they are
  PaperSize paper = kA4;
};

// A helper program's standard output, nullopt when it could not be run or
// did not exit with status 0.
using SpoolerHelper = std::function<std::optional<std::string>(const std::vector<std::string>& argv)>;
// An environment variable, nullopt when unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// The destination is lp's own (LPDEST, then PRINTER, then the default that
// lpstat -d names); its lpoptions tell a raw queue from one with a driver and
// give the paper size, from the queue's media or its PPD's PageSize (A4 when
// neither says). A spooler that cannot be asked, or names no destination,
// gives a raw queue: the job then goes as it always did. A class (lpoptions
// names the model "Local Printer Class") is judged by its members, which
// `lpstat -c` lists: raw when they are raw, pages on the first one's paper
// when they have drivers, and raw when they differ or one cannot be asked.
SpoolerQueue askSpooler(const SpoolerHelper& run, const EnvironmentLookup& environment);

// `lpstat -d`'s destination; nullopt for "no system default destination".
std::optional<std::string> defaultDestination(std::string_view lpstatOutput);
// The members that `lpstat -c CLASS` lists, in its order.
std::vector<std::string> classMembers(std::string_view lpstatOutput);
// `lpoptions -p DEST`'s name=value pairs, their quoting undone.
std::map<std::string, std::string> lpoptionsValues(std::string_view output);
// The default (starred) choice of `keyword` in `lpoptions -p DEST -l`.
std::optional<std::string> ppdDefaultChoice(std::string_view output, std::string_view keyword);
// A media or PageSize name: a PWG name (iso_a4_210x297mm), a PPD name (A4,
// Letter), or Custom.WxH in points, inches (in), millimetres (mm) or cm.
std::optional<PaperSize> paperSizeNamed(std::string_view name);

}  // namespace kuplo

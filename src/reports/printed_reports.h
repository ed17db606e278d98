// The printed reports: the box, month and day reports, all three in one job,
// and the graph as it stands on the screen.
#pragma once

#include <string>
#include <vector>

#include "files/printer_setup.h"
#include "reports/print_line.h"

namespace kuplo {

struct ScreenState;

// The print jobs: B, K, P, A and G of the print menu.
enum class PrintedReport { Box, Month, Day, All, Graph };

// Each prints its job and, when something went amiss (kuplo.prt used instead
// of the printer, kuplo.prn not used), says so on row 25 until a key.
void printBoxReport(ScreenState& st);
void printMonthReport(ScreenState& st);
void printDayReport(ScreenState& st);
void printAllReports(ScreenState& st);
// Copies rows 6-23, columns 6-74 of the screen (the graph drawn in mode 1).
void printGraph(ScreenState& st);

// The job without the telling: the notices for the caller to show once the
// screen is back in order.
std::vector<std::string> runPrintJob(ScreenState& st, PrintedReport report);
// That job as the printer gets it, kuplo.prn read and the page filled, handed
// to no one; its notices say what went amiss with kuplo.prn.
PrintJob wholePrintJob(ScreenState& st, PrintedReport report);
// The lines of that job with `setup`, CR LF after each, without the page fill
// and handed to no one (the graph is the one the screen holds); with
// `widenFigures`, no figure is cut (PrintJob::widenFigures).
std::string printJobLines(ScreenState& st, PrintedReport report, const PrinterSetup& setup, bool widenFigures);

}  // namespace kuplo

// Fuzz target: a print job's bytes (control codes out of kuplo.prn, names out
// of the data files) read as a printer reads them and drawn as PDF pages.
// The first byte is the page length.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/pdf_pages.h"
#include "platform/printer_codes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int pageLength = data[0];
  const std::string_view job(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto pages = kuplo::readPrinterCodes(job, pageLength);
  if (pages.empty()) __builtin_trap();
  const std::string pdf = kuplo::renderPdfPages(kuplo::PrinterJob::ofPrinterBytes(job), pageLength, kuplo::kA4);
  if (!pdf.starts_with("%PDF-")) __builtin_trap();
  return 0;
}

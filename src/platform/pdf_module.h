// What the program hands the PDF module: one call, the same build on both sides.
#pragma once

#include <string>

#include "platform/pdf_pages.h"

namespace kuplo {

struct PdfRequest {
  const PrinterJob* job = nullptr;
  int pageLength = 0;
  PaperSize paper;
};

// The module's file name, and its one function's name and type.
inline constexpr const char* kPdfModuleFile = "kuplo_pdf.so";
inline constexpr const char* kPdfModuleEntry = "kuplo_pdf_pages";
using PdfModuleEntry = void (*)(const PdfRequest*, std::string*);

// Where the module is looked for: the build tree's, when the program is the
// build tree's (as the catalogs are); else beside the program as installed
// (`relativeToBinary` from its directory); else where the configured prefix
// puts it.
std::string pdfModulePath(const std::string& buildDirectory, const std::string& relativeToBinary,
                          const std::string& installedPath);

}  // namespace kuplo

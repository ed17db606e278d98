// The PDF drawing's entry point in its module, looked up by name when the
// first page is drawn (pdf_loader.cpp), so that a run that draws none loads
// neither cairo nor fontconfig.
#include "platform/pdf_module.h"

#include "platform/pdf_pages.h"

extern "C" [[gnu::visibility("default")]] void kuplo_pdf_pages(const kuplo::PdfRequest* request, std::string* out) {
  *out = kuplo::renderPdfPages(*request->job, request->pageLength, request->paper);
}

// The PDF pages drawn by the module kuplo_pdf, loaded on the first page and
// kept to the end of the run.
#include <dlfcn.h>

#include <filesystem>

#include "platform/install_places.h"
#include "platform/pdf_module.h"
#include "platform/pdf_pages.h"

namespace kuplo {

std::string pdfModulePath(const std::string& buildDirectory, const std::string& relativeToBinary,
                          const std::string& installedPath) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path home = programFolder();
  if (home.empty()) return installedPath;
  // The build tree's programs: in the build directory or a folder of it (the fuzz targets).
  if (fs::equivalent(home, buildDirectory, error) || fs::equivalent(home.parent_path(), buildDirectory, error))
    return (fs::path(buildDirectory) / "lib" / "kuplo" / kPdfModuleFile).string();
  const fs::path beside = (home / relativeToBinary / kPdfModuleFile).lexically_normal();
  if (fs::exists(beside, error)) return beside.string();
  return installedPath;
}

namespace {

struct LoadedModule {
  PdfModuleEntry entry = nullptr;
  std::string problem;
};

// Loaded once; never unloaded (cairo and fontconfig keep caches of their own).
const LoadedModule& pdfModule() {
  static const LoadedModule loaded = [] {
    LoadedModule m;
    const std::string path = pdfModulePath(KUPLO_BUILD_DIR, KUPLO_PDF_RELATIVE, KUPLO_PDF_INSTALLED);
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* why = ::dlerror();
      m.problem = why ? why : path;
      return m;
    }
    m.entry = reinterpret_cast<PdfModuleEntry>(::dlsym(handle, kPdfModuleEntry));
    if (!m.entry) m.problem = path + ": " + kPdfModuleEntry + " missing";
    return m;
  }();
  return loaded;
}

}  // namespace

std::string renderPdfPages(const PrinterJob& job, int pageLength, PaperSize paper) {
  const LoadedModule& module = pdfModule();
  if (!module.entry) return {};
  std::string out;
  const PdfRequest request{&job, pageLength, paper};
  module.entry(&request, &out);
  return out;
}

std::string pdfPagesUnavailable() { return pdfModule().problem; }

}  // namespace kuplo

// cairo's PDF surface with fonts that fontconfig chooses. Every character is
// put on the column grid itself, so a fallback font cannot shift a column.
#include "platform/pdf_pages.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <memory>

#include "platform/cp437.h"
#include "platform/printer_codes.h"

namespace kuplo {
namespace {

// Turns a print job into the bytes of a PDF held in memory. renderPdfPages has readPrinterCodes
// split the job into pages of styled runs, gridFor fits one font size to all of them, and
// PdfPainter draws each run where its line and column put it. The painter's ready comes first,
// since it loads the faces that advance measures and paint draws with; finish comes last, because
// cairo completes the PDF only then. An empty string comes back when ready or finish reports a
// failure.
constexpr double kMargin = 36;        // half an inch on every side
constexpr double kLineSpacing = 1.2;  // line pitch in font sizes
constexpr double kLargestSize = 12;   // a pica printer's letters, at most
constexpr int kLeastColumns = 80;     // the width of the paper at 10 characters an inch

// The destroy function is part of the type, so the pointers below need no deleter object handed to
// them, and unique_ptr skips the call for a null pointer.
template <auto Destroy>
struct Deleter {
  template <typename T>
  void operator()(T* p) const {
    Destroy(p);
  }
};
using Surface = std::unique_ptr<cairo_surface_t, Deleter<cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, Deleter<cairo_destroy>>;
using FontFace = std::unique_ptr<cairo_font_face_t, Deleter<cairo_font_face_destroy>>;
using Pattern = std::unique_ptr<FcPattern, Deleter<FcPatternDestroy>>;

cairo_status_t appendTo(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// The system's monospace font in the weight and slant asked; fontconfig
// makes a slanted or bolder face where the family has none.
FontFace monospaceFace(bool bold, bool italic) {
  Pattern asked(FcNameParse(reinterpret_cast<const FcChar8*>("monospace")));
  if (!asked) return nullptr;
  FcPatternAddInteger(asked.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(asked.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  // Both substitutions must run before FcFontMatch: they apply the configured rules and fill in
  // what the pattern leaves open. Weight and slant are added earlier so that the rules see them.
  FcConfigSubstitute(nullptr, asked.get(), FcMatchPattern);
  FcDefaultSubstitute(asked.get());
  FcResult result = FcResultNoMatch;
  Pattern found(FcFontMatch(nullptr, asked.get(), &result));
  if (!found) return nullptr;
  FontFace face(cairo_ft_font_face_create_for_pattern(found.get()));
  // cairo reports a failed creation through the status of the face, not by a null pointer, so it
  // is turned into null here for the callers to test.
  if (cairo_font_face_status(face.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  return face;
}

struct Grid {
  double size = 10;   // font size
  double cell = 6;    // width of a column
  double pitch = 12;  // distance of two lines
};

class PdfPainter {
 public:
  // The stream is given the address of pdf_, so the painter must stay where it was built until
  // finish has run.
  explicit PdfPainter(PaperSize paper)
      : surface_(cairo_pdf_surface_create_for_stream(appendTo, &pdf_, paper.width, paper.height)),
        cr_(cairo_create(surface_.get())) {
    cairo_pdf_surface_set_metadata(surface_.get(), CAIRO_PDF_METADATA_CREATOR, "KUPLO");
  }

  bool ready() {
    // Bit 0 of the index is bold and bit 1 italic, as in useFont: face 3 is bold italic. Only face
    // 0 is required, since useFont puts it in place of a missing one.
    for (int i = 0; i < 4; ++i) faces_[static_cast<std::size_t>(i)] = monospaceFace(i & 1, i & 2);
    return faces_[0] && cairo_status(cr_.get()) == CAIRO_STATUS_SUCCESS;
  }

  // The width of a column in font sizes.
  double advance() {
    // At size 1 the measured advance is a ratio, which gridFor multiplies by any size; 0.6 stands
    // in when nothing could be measured.
    useFont({}, 1);
    cairo_text_extents_t extents{};
    cairo_text_extents(cr_.get(), "0", &extents);
    return extents.x_advance > 0 ? extents.x_advance : 0.6;
  }

  void paint(const std::vector<PrintedPage>& pages, const Grid& grid) {
    for (const PrintedPage& page : pages) {
      for (std::size_t line = 0; line < page.size(); ++line)
        for (const PrintedRun& run : page[line].runs) draw(run, kMargin + static_cast<double>(line) * grid.pitch, grid);
      cairo_show_page(cr_.get());
    }
  }

  // Empty when cairo failed on the way.
  std::string finish() && {
    // The context lets go of the surface first; finishing the surface then sends the rest of the
    // PDF to pdf_, so the status and the string are read only afterwards.
    cr_.reset();
    cairo_surface_finish(surface_.get());
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) return {};
    return std::move(pdf_);
  }

 private:
  void useFont(const PrintedStyle& style, double size) {
    cairo_font_face_t* face = faces_[(style.bold ? 1 : 0) + (style.italic ? 2 : 0)].get();
    cairo_set_font_face(cr_.get(), face ? face : faces_[0].get());
    cairo_matrix_t matrix;
    // Wide letters are stretched sideways only, so they take two columns and keep the line's
    // height.
    cairo_matrix_init_scale(&matrix, style.wide ? 2 * size : size, size);
    cairo_set_font_matrix(cr_.get(), &matrix);
  }

  void draw(const PrintedRun& run, double top, const Grid& grid) {
    // A run's column counts normal cells even when the run is wide. With cells of 6 points, a wide
    // run at column 10 starts 60 points from the margin and advances 12 a character.
    const double step = grid.cell * (run.style.wide ? 2 : 1);
    const double x = kMargin + run.column * grid.cell;
    const double baseline = top + grid.size;
    useFont(run.style, grid.size);
    std::string utf8;
    for (char32_t ch : run.text) utf8 += encodeUtf8(ch);
    cairo_glyph_t* glyphs = nullptr;
    cairo_text_cluster_t* clusters = nullptr;
    int glyphCount = 0, clusterCount = 0;
    cairo_text_cluster_flags_t flags{};
    if (cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr_.get()), x, baseline, utf8.data(),
                                         static_cast<int>(utf8.size()), &glyphs, &glyphCount, &clusters, &clusterCount,
                                         &flags) != CAIRO_STATUS_SUCCESS)
      return;
    // One cluster a character: its glyphs go to the character's own column.
    for (int c = 0, g = 0; c < clusterCount; ++c)
      for (int k = 0; k < clusters[c].num_glyphs && g < glyphCount; ++k, ++g) glyphs[g].x = x + c * step;
    cairo_show_text_glyphs(cr_.get(), utf8.data(), static_cast<int>(utf8.size()), glyphs, glyphCount, clusters,
                           clusterCount, flags);
    cairo_glyph_free(glyphs);
    cairo_text_cluster_free(clusters);
    if (run.style.underline) {
      cairo_rectangle(cr_.get(), x, baseline + 0.15 * grid.size, static_cast<double>(run.text.size()) * step,
                      0.06 * grid.size);
      cairo_fill(cr_.get());
    }
  }

  // The order of these members matters: they are destroyed from the last to the first, so the
  // context goes before its surface, and the surface before the string it writes to.
  std::string pdf_;
  Surface surface_;
  Context cr_;
  std::array<FontFace, 4> faces_;
};

Grid gridFor(const std::vector<PrintedPage>& pages, int pageLength, PaperSize paper, double advance) {
  int columns = kLeastColumns;
  for (const PrintedPage& page : pages)
    for (const PrintedLine& line : page) columns = std::max(columns, line.width());
  const double rows = pageLength < 1 ? 72 : pageLength;
  const double width = std::max(1.0, paper.width - 2 * kMargin);
  const double height = std::max(1.0, paper.height - 2 * kMargin);
  Grid grid;
  // The tightest limit wins. On A4 with 80 columns, 72 rows and an advance of 0.6, the width
  // allows 523.276 / 48 = 10.9 and the height 769.89 / 86.4 = 8.91, so the size is 8.91 and the
  // pitch about 10.7.
  grid.size = std::min({width / (columns * advance), height / (rows * kLineSpacing), kLargestSize});
  grid.cell = grid.size * advance;
  grid.pitch = grid.size * kLineSpacing;
  return grid;
}

}  // namespace

std::string renderPdfPages(const PrinterJob& job, int pageLength, PaperSize paper) {
  // Written as a negation so that a NaN measure also falls back to A4.
  if (!(paper.width > 0 && paper.height > 0)) paper = kA4;
  const std::vector<PrintedPage> pages = readPrinterCodes(job, pageLength);
  PdfPainter painter(paper);
  if (!painter.ready()) return {};
  painter.paint(pages, gridFor(pages, pageLength, paper, painter.advance()));
  return std::move(painter).finish();
}

}  // namespace kuplo

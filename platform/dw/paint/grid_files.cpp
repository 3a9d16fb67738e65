// PNG and PDF files of a grid, rendered in memory and then written whole,
// so a failed write leaves no file.
#include <string>

#include "dw/engine.h"
#include "dw/paint/cairo_painter.h"
#include "dw/paint/grid_paint.h"
#include "win32/regular_file.h"

namespace rt::dw::paint {

bool WritePng(Engine& engine, const std::filesystem::path& file) {
  if (!engine.has_definition()) return false;
  ImagePainter painter;
  int width = 0, height = 0;
  if (engine.ViewSize(&width, &height)) {
    PaintVisible(engine, painter);
  } else {
    PaintWhole(engine, painter);
  }
  std::string bytes;
  return painter.Png(&bytes) && WriteWholeFile(file, bytes);
}

bool WritePdf(Engine& engine, const std::filesystem::path& file) {
  if (!engine.has_definition()) return false;
  PdfPainter painter;
  std::string bytes;
  return PaintPages(engine, painter) > 0 && painter.Finish(&bytes) && WriteWholeFile(file, bytes);
}

}  // namespace rt::dw::paint

#include <exception>

#include "dw/paint/grid_paint.h"
#include "dw/paint/wmf_painter.h"
#include "win32/regular_file.h"

namespace rt::dw::paint {

bool WriteWmf(Engine& engine, const std::filesystem::path& file) {
  try {
    WmfPainter painter;
    PaintWhole(engine, painter);
    return WriteWholeFile(file, painter.Bytes());
  } catch (const std::exception&) {  // no memory for a huge picture
    return false;
  }
}

}  // namespace rt::dw::paint

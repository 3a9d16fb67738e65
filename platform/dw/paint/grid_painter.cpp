#include "dw/paint/grid_paint.h"

namespace rt::dw::paint {

int PaintPages(Engine&, Painter&, int, int) { return 0; }
void PaintVisible(Engine&, Painter&) {}
void PaintWhole(Engine&, Painter&) {}
bool WritePng(Engine&, const std::filesystem::path&) { return false; }
bool WritePdf(Engine&, const std::filesystem::path&) { return false; }

}  // namespace rt::dw::paint

#include "dw/paint/grid_paint.h"

namespace rt::dw::paint {

bool WriteWmf(Engine&, const std::filesystem::path&) { return false; }

}  // namespace rt::dw::paint

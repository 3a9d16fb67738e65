/*
 * Registers w_t_cells as a window class, so Run can name it.
 */
#include "drop_down_fixture.h"

namespace drop_down_testing {

RT_DEFINE_CLASS(w_t_cells, "window") {}

}  // namespace drop_down_testing

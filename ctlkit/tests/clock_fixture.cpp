/*
 * Registers w_t_clock as a window class, so OpenWindow can name it.
 */
#include "clock_fixture.h"

namespace clock_testing {

RT_DEFINE_CLASS(w_t_clock, "window") {}

}  // namespace clock_testing

/*
 * Defines the fixture's two runtime classes once, outside the shared header.
 */
#include "u_tv_fixture.h"

namespace tv_test {

RT_DEFINE_CLASS(t_tv, "u_tv") {}
RT_DEFINE_CLASS(w_t_tv, "window") {}

}  // namespace tv_test

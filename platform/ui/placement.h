// Placing a window on the screen.
#pragma once

#include "ui/window.h"

namespace rt::ui {

// Moves the window to the middle of the screen: X and then Y set to half of
// what the screen (pixels converted to window units) has left beside the
// window, truncated toward zero; negative when the window is larger. False,
// the window left where it is, when the environment cannot be read.
bool CenterOnScreen(Window& w);
// The same whether or not the environment can be read (a window opened with
// Center).
void CenterOnDisplay(Window& w);

}  // namespace rt::ui

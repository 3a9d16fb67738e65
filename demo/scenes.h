// The sample application's scenes: each builds on the database and the
// loaded libraries, lets the scripted user work, and prints what the user
// was shown.
#pragma once

#include <filesystem>
#include <ostream>

namespace rt::ui {
class ScriptedUser;
}

namespace demo {

// Opens `window` for the user's steps, runs the event loop until the user
// is done, and prints the steps taken and any that failed; false when the
// window did not open or a step failed.
bool RunWindow(std::ostream& out, rt::ui::ScriptedUser& user, const char* window);

// The vehicle list: a grid of the database's vehicles, a note dialog and a
// message box.
int RunVehicleScene(std::ostream& out);
// A model column given a drop-down at run time and a code chosen through
// the code-selection dialog.
int RunSelectCodeScene(std::ostream& out);
// Province and city drop-downs linked, and a drop-down that completes as the
// user types.
int RunLinkageScene(std::ostream& out);
// A drawn toolbar: captions, a separator, a disabled button, the pointer
// resting on one button and another pressed; then a toolbar mirrored from a
// menu through an image strip, a report picked from its drop-down item and
// a splitter dragged between two grids. The surfaces are saved as
// toolbar.png and toolbar_menu.png in `folder`.
int RunToolbarScene(std::ostream& out, const std::filesystem::path& folder);

}  // namespace demo

// Saving pixels as PNG so that a person can look at them: a bitmap, the
// whole surface of a window (border included), or the window as the screen
// shows it, with the controls that lie on it (control_painting.h). Monochrome bitmaps come out
// black and white. The file is replaced whole (regular_file.h): false, with
// nothing changed, when it cannot be written.
#pragma once

#include <filesystem>

#include "win32/gdi_objects.h"

namespace rt::win32 {

bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file);
bool SaveWindowPng(Handle window, const std::filesystem::path& file);
bool SaveScreenPng(Handle window, const std::filesystem::path& file);

}  // namespace rt::win32

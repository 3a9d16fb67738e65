// The application's instance handle, and library handles for the system
// libraries (kernel32, user32, gdi32, comctl32 ...; 0 for others), counted
// per load: the handle goes when the last load is freed.
#pragma once

#include <string_view>

#include "win32/handle_table.h"

namespace rt::win32 {

Handle ApplicationInstance();
Handle LoadLibrary(std::string_view name);
bool FreeLibrary(Handle module);

// Inside the win32 layer: every library handle forgotten (the handle table is reset).
void ForgetModules();

}  // namespace rt::win32

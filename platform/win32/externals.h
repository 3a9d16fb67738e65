// The Win32 functions that scripts declare as external functions, entered
// in the runtime's external table under their library and entry names
// (gdi32 "BitBlt", user32 "DrawEdge", kernel32 "GetCurrentDirectoryA",
// comctl32 "InitCommonControls", shell32 "FindExecutableA" ...), each
// passing its arguments to the win32 layer. Records passed by reference (RECT, POINT, LOGFONT, BITMAP)
// are read and written through their field names; SendMessageA hands a
// record (or an array of records, or a text) to the window it is sent to,
// whose class decodes it. Numbers
// travel as their 32-bit patterns, so negative coordinates arrive intact.
// An entry the application declared itself before stays as it is.
#pragma once

namespace rt::win32 {

// Enters them once; later calls do nothing. The window manager calls it
// when it first makes a window or device context.
void DeclareExternals();
// The file, shell and dialog functions (file_externals.cpp); called by
// DeclareExternals.
void DeclareFileExternals();

}  // namespace rt::win32

// The application's global functions that the libraries call.
#pragma once

#include "core/value.h"
#include "ui/window.h"

namespace rt {

namespace dw {
class DataWindow;
}

// True for a null or an empty text; a blank, tab or line break is text.
Boolean f_str_isnull(const String& as_text);
// Centres the window on the screen; 1, or -1 when the screen size is unknown.
Integer gf_center_window(Ref<ui::Window> aw_window);
// Writes the grid's headings and primary rows as an Excel workbook at the
// full path `as_path`, by its ending ".xls" or ".xlsx" (dw/save_as.h):
// 1, or -1 with nothing written and an old file as it was (a null grid or
// path, another ending, more rows or columns than the format holds, a
// failed write).
Integer uf_save_dw_as_excel(Ref<dw::DataWindow> adw, String as_path);

}  // namespace rt

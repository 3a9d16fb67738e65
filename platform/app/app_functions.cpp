/*
 * Thin wrappers for testing empty text, centring a window and saving a grid as a workbook,
 * registered by name for the libraries to call.
 */
#include "app/app_functions.h"

#include "core/library.h"
#include "dw/datawindow.h"
#include "dw/save_as.h"
#include "ui/placement.h"

namespace rt {

Boolean f_str_isnull(const String& as_text) { return as_text.IsNull() || as_text.empty(); }

Integer gf_center_window(Ref<ui::Window> aw_window) { return ui::CenterOnScreen(*aw_window) ? 1 : -1; }

Integer uf_save_dw_as_excel(Ref<dw::DataWindow> adw, String as_path) {
  if (!adw.IsValid() || as_path.IsNull()) return -1;
  // Anything but 1 from the save becomes -1, so callers meet only two codes.
  return dw::SaveWorkbook(adw->engine(), as_path.str()) == 1 ? 1 : -1;
}

RT_GLOBAL_FUNCTION("f_str_isnull", f_str_isnull)
RT_GLOBAL_FUNCTION("gf_center_window", gf_center_window)
RT_GLOBAL_FUNCTION("uf_save_dw_as_excel", uf_save_dw_as_excel)

}  // namespace rt

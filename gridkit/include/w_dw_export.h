// The export dialog: writes the grid it was opened with (the object
// parameter) to a file the user chooses, or sends it to Word. The radio
// buttons choose a type code ("excel", "TXT", "PSR", "HTM", "XML", "SQL",
// "WKS"; XML and SQL are hidden), the export button runs the matching
// event, and every outcome is a message box; the dialog stays open until
// cb_2, Esc or the close box. It never changes the grid's data and holds it
// by reference only; anything but a grid as the parameter closes it with
// "系统错误" / "参数传递错误!" and the stop sign, as the other grid dialogs.
//
// Events, also callable by name: ue_export_excel (the application's
// uf_save_dw_as_excel, with the grid's print preview off meanwhile),
// ue_export_pdf (1: the grid's own PDF settings; any other number first
// sets its XSL-FO export settings, which stay), ue_export_word (a new
// nvo_dwtoword, found by class name, destroyed after the call) and
// export_other (the grid's SaveAs in the format of a code; "DB1" and
// "DB2" are "DB"). The dialog is hidden during the Excel and Word exports.
// Before a file export overwrites a file, the file must be free (an
// exclusive open, win32/files.h) and the user must answer Yes; the old file
// is replaced only once the new one is whole. Every export ends with the
// current directory set back to gs_currentpath.
#pragma once

#include <string>

#include "core/value.h"
#include "dw/datawindow.h"
#include "ui/buttons.h"
#include "ui/static_controls.h"
#include "ui/window.h"

// A type button: a click sets the window's is_type to its code.
class w_dw_export_rb : public rt::ui::RadioButton {
  RT_DECLARE_CLASS(w_dw_export_rb)

 public:
  rt::Long clicked() override;
  void SetCode(std::string code) { code_ = std::move(code); }

 private:
  std::string code_;
};

class w_dw_export_cb_2 : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(w_dw_export_cb_2)

 public:
  rt::Long clicked() override;
};

class w_dw_export_cb_1 : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(w_dw_export_cb_1)

 public:
  rt::Long clicked() override;
};

class w_dw_export : public rt::ui::Window {
  RT_DECLARE_CLASS(w_dw_export)

 public:
  w_dw_export();
  rt::Long open() override;
  virtual rt::Long ue_export_excel();
  virtual rt::Long ue_export_pdf(rt::Integer ai_type);
  virtual rt::Long ue_export_word();
  virtual rt::Long export_other(rt::String as_type);

  RT_VARIABLE(rt::Ref<rt::dw::DataWindow>, idw_data);
  RT_VARIABLE(rt::String, is_type) = rt::String("");

  w_dw_export_rb& rb_11 = AddControl<w_dw_export_rb>("rb_11");
  w_dw_export_rb& rb_10 = AddControl<w_dw_export_rb>("rb_10");
  w_dw_export_rb& rb_7 = AddControl<w_dw_export_rb>("rb_7");
  w_dw_export_rb& rb_6 = AddControl<w_dw_export_rb>("rb_6");
  w_dw_export_rb& rb_5 = AddControl<w_dw_export_rb>("rb_5");
  w_dw_export_rb& rb_4 = AddControl<w_dw_export_rb>("rb_4");
  w_dw_export_rb& rb_1 = AddControl<w_dw_export_rb>("rb_1");
  w_dw_export_cb_2& cb_2 = AddControl<w_dw_export_cb_2>("cb_2");
  w_dw_export_cb_1& cb_1 = AddControl<w_dw_export_cb_1>("cb_1");
  rt::ui::GroupBox& gb_1 = AddControl<rt::ui::GroupBox>("gb_1");

 private:
  // The save dialog's full path; false when the user chose none.
  static bool ChooseFile(const rt::String& title, const rt::String& extension, const rt::String& filter,
                         rt::String& path);
  // Whether the export may go on to `path`: a missing file, or one that no
  // program holds and the user agreed to overwrite.
  bool MayReplace(const rt::String& path);
  void BackToCurrentPath();
};

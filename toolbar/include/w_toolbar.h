// A window for trying out the toolbar control during development: it
// hosts dw_toolbar, keeps it as wide as the window, centres itself when it
// opens, and cycles the text modes on ue_textmode (the toolbar then stands
// 4 pixels taller than its first button). The other user events are the
// names toolbar buttons post; they have no scripts.
#pragma once

#include "qrn_vo_toolbar.h"
#include "ui/window.h"

class w_toolbar : public rt::ui::Window {
  RT_DECLARE_CLASS(w_toolbar)

 public:
  w_toolbar();

  qrn_vo_toolbar& dw_toolbar = AddControl<qrn_vo_toolbar>("dw_toolbar");

  rt::Long ue_textmode();
  // What each unscripted user event runs.
  rt::Long Unscripted() { return rt::Long(0); }
  rt::Long open() override;
  rt::Long resize(rt::ULong sizetype, rt::Integer newwidth, rt::Integer newheight) override;
};

// The column visibility dialog: lists the target grid's columns and
// computed fields that have a header text, ticked when visible, in a
// deferred-mode visibility list. OK hides every listed object and shows
// the ticked ones again, in one pass with the grid's redraw off, and
// closes; Cancel closes without touching the grid. Opened with the target
// grid as the object parameter; anything else is reported and closes the
// dialog. The dialog hands back nothing and never destroys the grid.
#pragma once

#include "app/u_button.h"
#include "app/w_center.h"
#include "core/value.h"
#include "dw/datawindow.h"
#include "dw/dwobject.h"
#include "u_set_dwcol_visible.h"
#include "ui/buttons.h"
#include "ui/static_controls.h"

class w_set_dwcolumn_cbx_1 : public rt::ui::CheckBox {
  RT_DECLARE_CLASS(w_set_dwcolumn_cbx_1)

 public:
  rt::Long clicked() override;
};

class w_set_dwcolumn_uo_cancel : public rt::u_button {
  RT_DECLARE_CLASS(w_set_dwcolumn_uo_cancel)

 public:
  rt::Long clicked() override;
};

class w_set_dwcolumn_uo_ok : public rt::u_button {
  RT_DECLARE_CLASS(w_set_dwcolumn_uo_ok)

 public:
  rt::Long clicked() override;
};

class w_set_dwcolumn_dw_col : public u_set_dwcol_visible {
  RT_DECLARE_CLASS(w_set_dwcolumn_dw_col)

 public:
  using u_set_dwcol_visible::clicked;
  virtual rt::Long clicked(rt::Integer xpos, rt::Integer ypos, rt::Long row, rt::Ref<rt::dw::DwObject> dwo);
};

class w_set_dwcolumn : public rt::w_center {
  RT_DECLARE_CLASS(w_set_dwcolumn)

 public:
  w_set_dwcolumn();
  rt::Long open() override;
  rt::Long ue_postopen() override;

  RT_VARIABLE(rt::Ref<rt::dw::DataWindow>, idw_target);

  w_set_dwcolumn_cbx_1& cbx_1 = AddControl<w_set_dwcolumn_cbx_1>("cbx_1");
  w_set_dwcolumn_uo_cancel& uo_cancel = AddControl<w_set_dwcolumn_uo_cancel>("uo_cancel");
  w_set_dwcolumn_uo_ok& uo_ok = AddControl<w_set_dwcolumn_uo_ok>("uo_ok");
  w_set_dwcolumn_dw_col& dw_col = AddControl<w_set_dwcolumn_dw_col>("dw_col");
  rt::ui::GroupBox& gb_all = AddControl<rt::ui::GroupBox>("gb_all");
};

// A list of another grid's columns and computed fields, one check box each:
// ticked is visible in the target, unticked hidden. Only objects with a
// header text (a text object named <object>_t of two bytes or more) are
// listed, the columns first in column order, then the computed fields in
// the target's object order.
//
// In immediate mode (the default) the user's change of a box shows or
// hides that object in the target at once; in deferred mode the boxes only
// record the choice and the owner applies them. SetItem from a script
// never touches the target. The list holds the target by reference only;
// the target must stay valid while the list is filled or changed.
#pragma once

#include "core/value.h"
#include "dw/datawindow.h"
#include "dw/dwobject.h"

class u_set_dwcol_visible : public rt::dw::DataWindow {
  RT_DECLARE_CLASS(u_set_dwcol_visible)

 public:
  u_set_dwcol_visible();

  // Refills the rows from the target's current visibility; a target
  // without columns leaves the rows as they were.
  void of_getdwvisible();
  // True: immediate mode; false: deferred. Rows listed stay as they are.
  void of_setmode(rt::Boolean ab_flag);
  // Binds the list to `adw_target` and fills it.
  void of_settargetdw(rt::Ref<rt::dw::DataWindow> adw_target);

  rt::Long constructor() override;
  virtual rt::Long itemchanged(rt::Long row, rt::Ref<rt::dw::DwObject> dwo, rt::String data);

  RT_VARIABLE(rt::Ref<rt::dw::DataWindow>, idw_target);
  RT_VARIABLE(rt::Boolean, ib_flag) = true;

 private:
  // Appends a row when `header` is a usable header text.
  void List(const rt::String& name, const rt::String& header, const rt::String& visible_request);
};

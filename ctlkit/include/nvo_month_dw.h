// The parameter record of the drop-down calendars: the window that holds
// the drop-down, the grid and column it writes, and the cell's current
// value (ld_date when bl_isdate is true, else ld_datetime). The
// application creates and destroys it; a drop-down only keeps a reference
// and reads the fields when it uses them. Unset references are no object.
#pragma once

#include "core/message.h"
#include "dw/datawindow.h"
#include "ui/window.h"

class nvo_month_dw : public rt::NonVisualObject {
  RT_DECLARE_CLASS(nvo_month_dw)

 public:
  RT_VARIABLE(rt::Ref<rt::ui::Window>, iw_parent);
  RT_VARIABLE(rt::Ref<rt::dw::DataWindow>, idw_datawindow);
  RT_VARIABLE(rt::String, ls_colname) = rt::String("");
  RT_VARIABLE(rt::Date, ld_date);
  RT_VARIABLE(rt::DateTime, ld_datetime);
  RT_VARIABLE(rt::Boolean, bl_isdate) = false;

  // Whether the cell holds dates: a null bl_isdate counts as false.
  bool IsDate() const { return bl_isdate == rt::Boolean(true); }
  // The value the calendar opens on, as bl_isdate picks it.
  rt::DateTime StartValue() const { return IsDate() ? rt::DateTime(ld_date) : ld_datetime; }
};

// The parameter record of the code-selection dialog: the grid whose cell
// is to be filled, the parameter text, the column object and the row. It
// travels as a copy; its grid and column still name the caller's.
#pragma once

#include "core/message.h"
#include "core/value.h"
#include "dw/datawindow.h"
#include "dw/dwobject.h"

class u_xsv_dwselectcodeattrib : public rt::NonVisualObject {
  RT_DECLARE_CLASS(u_xsv_dwselectcodeattrib)

 public:
  RT_VARIABLE(rt::Ref<rt::dw::DataWindow>, adw);
  RT_VARIABLE(rt::String, stringparm);
  RT_VARIABLE(rt::Ref<rt::dw::DwObject>, dwo);
  RT_VARIABLE(rt::Long, row);
};

// The parameter record of the code-selection dialog: the grid whose cell
// is to be filled, the parameter text, the column object and the row. It
// travels as a copy; its grid and column still name the caller's.
#pragma once

#include "core/message.h"
#include "core/value.h"
#include "dw/datawindow.h"
#include "dw/dwobject.h"

class u_xsv_dwselectcodeattrib : public pb::NonVisualObject {
  PB_DECLARE_CLASS(u_xsv_dwselectcodeattrib)

 public:
  pb::Ref<pb::dw::DataWindow> adw;
  pb::String stringparm;
  pb::Ref<pb::dw::DwObject> dwo;
  pb::Long row;
};

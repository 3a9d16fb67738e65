// One registration of the drop-down search: a column of the grid, its edit
// style ("dddw" or "ddlb") and, for "dddw", the child GetChild gave then.
#pragma once

#include "core/message.h"
#include "dw/datawindowchild.h"

class pfc_os_columns : public rt::NonVisualObject {
  RT_DECLARE_CLASS(pfc_os_columns)

 public:
  RT_VARIABLE(rt::String, s_columnname);
  RT_VARIABLE(rt::String, s_editstyle);
  RT_VARIABLE(rt::Ref<rt::dw::DataWindowChild>, dwc_object);
};

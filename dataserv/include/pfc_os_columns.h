// One registration of the drop-down search: a column of the grid, its edit
// style ("dddw" or "ddlb") and, for "dddw", the child GetChild gave then.
#pragma once

#include "core/message.h"
#include "dw/datawindowchild.h"

class pfc_os_columns : public pb::NonVisualObject {
  PB_DECLARE_CLASS(pfc_os_columns)

 public:
  pb::String s_columnname;
  pb::String s_editstyle;
  pb::Ref<pb::dw::DataWindowChild> dwc_object;
};

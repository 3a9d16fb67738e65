// The columns and tables of a master-detail link, as the application's
// linkage code reads them.
#pragma once

#include "core/message.h"

class u_xsv_linkageattrib : public pb::NonVisualObject {
  PB_DECLARE_CLASS(u_xsv_linkageattrib)

 public:
  pb::Array<pb::String> is_mastercolarg;
  pb::Array<pb::String> is_detailcolarg;  // parallel to is_mastercolarg
  pb::String is_mastertable;
  pb::String is_detailtable;
};

// The columns and tables of a master-detail link, as the application's
// linkage code reads them.
#pragma once

#include "core/message.h"

class u_xsv_linkageattrib : public rt::NonVisualObject {
  RT_DECLARE_CLASS(u_xsv_linkageattrib)

 public:
  RT_VARIABLE(rt::Array<rt::String>, is_mastercolarg);
  RT_VARIABLE(rt::Array<rt::String>, is_detailcolarg);  // parallel to is_mastercolarg
  RT_VARIABLE(rt::String, is_mastertable);
  RT_VARIABLE(rt::String, is_detailtable);
};

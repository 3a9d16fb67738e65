// The columns and table of a query link, as the application's query code
// reads them.
#pragma once

#include "core/message.h"

class u_xsv_querylinkageattrib : public pb::NonVisualObject {
  PB_DECLARE_CLASS(u_xsv_querylinkageattrib)

 public:
  pb::Array<pb::String> is_column;
  pb::String is_table;
};

// The columns and table of a query link, as the application's query code
// reads them.
#pragma once

#include "core/message.h"

class u_xsv_querylinkageattrib : public rt::NonVisualObject {
  RT_DECLARE_CLASS(u_xsv_querylinkageattrib)

 public:
  RT_VARIABLE(rt::Array<rt::String>, is_column);
  RT_VARIABLE(rt::String, is_table);
};

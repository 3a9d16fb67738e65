// The column attribute record that the grid service fills and reads.
#pragma once

#include "core/message.h"
#include "core/value.h"

class u_xsv_dwobjectattrib : public rt::NonVisualObject {
  RT_DECLARE_CLASS(u_xsv_dwobjectattrib)

 public:
  RT_VARIABLE(rt::String, is_column);
  RT_VARIABLE(rt::String, is_datatype);
  RT_VARIABLE(rt::String, is_value);
  RT_VARIABLE(rt::String, is_coldbname);
  RT_VARIABLE(rt::String, is_header);
  RT_VARIABLE(rt::String, is_editstyle);
  RT_VARIABLE(rt::String, is_dataobject);
  RT_VARIABLE(rt::String, is_valuecol);
  RT_VARIABLE(rt::String, is_displaycol);
  RT_VARIABLE(rt::String, is_percentwidth);
  RT_VARIABLE(rt::String, is_limit);
};

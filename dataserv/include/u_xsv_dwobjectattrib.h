// The column attribute record that the grid service fills and reads.
#pragma once

#include "core/message.h"
#include "core/value.h"

class u_xsv_dwobjectattrib : public rt::NonVisualObject {
  RT_DECLARE_CLASS(u_xsv_dwobjectattrib)

 public:
  rt::String is_column;
  rt::String is_datatype;
  rt::String is_value;
  rt::String is_coldbname;
  rt::String is_header;
  rt::String is_editstyle;
  rt::String is_dataobject;
  rt::String is_valuecol;
  rt::String is_displaycol;
  rt::String is_percentwidth;
  rt::String is_limit;
};

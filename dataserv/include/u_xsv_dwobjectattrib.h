// The column attribute record that the grid service fills and reads.
#pragma once

#include "core/message.h"
#include "core/value.h"

class u_xsv_dwobjectattrib : public pb::NonVisualObject {
  PB_DECLARE_CLASS(u_xsv_dwobjectattrib)

 public:
  pb::String is_column;
  pb::String is_datatype;
  pb::String is_value;
  pb::String is_coldbname;
  pb::String is_header;
  pb::String is_editstyle;
  pb::String is_dataobject;
  pb::String is_valuecol;
  pb::String is_displaycol;
  pb::String is_percentwidth;
  pb::String is_limit;
};

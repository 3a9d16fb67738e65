// The parameter structure of the two-list filter: for each offered column
// its name in the grid, display name, code-picker parameter and flag, and
// the target grid.
#pragma once

#include "core/message.h"
#include "dw/datawindow.h"

namespace rt {

class rpt_s_column : public NonVisualObject {
  RT_DECLARE_CLASS(rpt_s_column)

 public:
  Array<String> code;
  Array<String> name;
  Array<String> sql;
  Array<String> sqlflag;
  Ref<dw::DataWindow> adw;
};

}  // namespace rt

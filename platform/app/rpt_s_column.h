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
  RT_VARIABLE(Array<String>, code);
  RT_VARIABLE(Array<String>, name);
  RT_VARIABLE(Array<String>, sql);
  RT_VARIABLE(Array<String>, sqlflag);
  RT_VARIABLE(Ref<dw::DataWindow>, adw);
};

}  // namespace rt

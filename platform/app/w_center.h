// The application's centred response window. Its open centres it and then
// raises ue_postopen, returning once that has run; a descendant's open
// calls this open first and continues after the set-up done there.
#pragma once

#include "ui/window.h"

namespace rt {

class w_center : public ui::Window {
  RT_DECLARE_CLASS(w_center)

 public:
  w_center();
  Long open() override;
  virtual Long ue_postopen() { return Long(0); }
};

}  // namespace rt

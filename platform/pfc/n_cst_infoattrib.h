// The record in which a service describes itself: its name and a sentence
// on what it does. A value: it exists once declared.
#pragma once

#include "core/message.h"

namespace rt {

class n_cst_infoattrib : public NonVisualObject {
  RT_DECLARE_CLASS(n_cst_infoattrib)

 public:
  RT_VARIABLE(String, is_name);
  RT_VARIABLE(String, is_description);
};

}  // namespace rt

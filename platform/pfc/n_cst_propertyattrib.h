// The record in which a service names the property pages that configure
// it, beside its name and description. A value: it exists once declared.
#pragma once

#include "core/message.h"

namespace rt {

class n_cst_propertyattrib : public NonVisualObject {
  RT_DECLARE_CLASS(n_cst_propertyattrib)

 public:
  RT_VARIABLE(String, is_name);
  RT_VARIABLE(String, is_description);
  RT_VARIABLE(Array<String>, is_propertypage);
  RT_VARIABLE(Array<String>, is_propertytabtext);
  RT_VARIABLE(Boolean, ib_switchbuttons) = false;
};

}  // namespace rt

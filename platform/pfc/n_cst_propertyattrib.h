// The record in which a service names the property pages that configure
// it, beside its name and description. A value: it exists once declared.
#pragma once

#include "core/message.h"

namespace rt {

class n_cst_propertyattrib : public NonVisualObject {
  RT_DECLARE_CLASS(n_cst_propertyattrib)

 public:
  String is_name;
  String is_description;
  Array<String> is_propertypage;
  Array<String> is_propertytabtext;
  Boolean ib_switchbuttons = false;
};

}  // namespace rt

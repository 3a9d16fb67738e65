#include "pfc/n_cst_propertyattrib.h"

#include "core/library.h"

namespace rt {

RT_DEFINE_CLASS(n_cst_propertyattrib, "nonvisualobject") {
  c.Property("is_name", &n_cst_propertyattrib::is_name)
      .Property("is_description", &n_cst_propertyattrib::is_description)
      .Property("is_propertypage", &n_cst_propertyattrib::is_propertypage)
      .Property("is_propertytabtext", &n_cst_propertyattrib::is_propertytabtext)
      .Property("ib_switchbuttons", &n_cst_propertyattrib::ib_switchbuttons);
}

}  // namespace rt

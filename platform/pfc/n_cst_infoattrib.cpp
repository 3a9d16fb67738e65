#include "pfc/n_cst_infoattrib.h"

#include "core/library.h"

namespace rt {

RT_DEFINE_CLASS(n_cst_infoattrib, "nonvisualobject") {
  c.Property("is_name", &n_cst_infoattrib::is_name).Property("is_description", &n_cst_infoattrib::is_description);
}

}  // namespace rt

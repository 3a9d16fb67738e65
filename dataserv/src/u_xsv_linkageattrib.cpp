#include "u_xsv_linkageattrib.h"

#include "core/library.h"

RT_DEFINE_CLASS(u_xsv_linkageattrib, "nonvisualobject") {
  c.Property("is_mastercolarg", &u_xsv_linkageattrib::is_mastercolarg)
      .Property("is_detailcolarg", &u_xsv_linkageattrib::is_detailcolarg)
      .Property("is_mastertable", &u_xsv_linkageattrib::is_mastertable)
      .Property("is_detailtable", &u_xsv_linkageattrib::is_detailtable);
}

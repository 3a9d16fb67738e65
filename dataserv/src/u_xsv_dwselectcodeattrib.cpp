#include "u_xsv_dwselectcodeattrib.h"

#include "core/library.h"

RT_DEFINE_CLASS(u_xsv_dwselectcodeattrib, "nonvisualobject") {
  c.Property("adw", &u_xsv_dwselectcodeattrib::adw)
      .Property("stringparm", &u_xsv_dwselectcodeattrib::stringparm)
      .Property("dwo", &u_xsv_dwselectcodeattrib::dwo)
      .Property("row", &u_xsv_dwselectcodeattrib::row);
}

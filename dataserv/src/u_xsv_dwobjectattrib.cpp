#include "u_xsv_dwobjectattrib.h"

#include "core/library.h"

RT_DEFINE_CLASS(u_xsv_dwobjectattrib, "nonvisualobject") {
  c.Property("is_column", &u_xsv_dwobjectattrib::is_column)
      .Property("is_datatype", &u_xsv_dwobjectattrib::is_datatype)
      .Property("is_value", &u_xsv_dwobjectattrib::is_value)
      .Property("is_coldbname", &u_xsv_dwobjectattrib::is_coldbname)
      .Property("is_header", &u_xsv_dwobjectattrib::is_header)
      .Property("is_editstyle", &u_xsv_dwobjectattrib::is_editstyle)
      .Property("is_dataobject", &u_xsv_dwobjectattrib::is_dataobject)
      .Property("is_valuecol", &u_xsv_dwobjectattrib::is_valuecol)
      .Property("is_displaycol", &u_xsv_dwobjectattrib::is_displaycol)
      .Property("is_percentwidth", &u_xsv_dwobjectattrib::is_percentwidth)
      .Property("is_limit", &u_xsv_dwobjectattrib::is_limit);
}

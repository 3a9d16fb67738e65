#include "pfc_os_columns.h"

#include "core/library.h"

RT_DEFINE_CLASS(pfc_os_columns, "nonvisualobject") {
  c.Property("s_columnname", &pfc_os_columns::s_columnname)
      .Property("s_editstyle", &pfc_os_columns::s_editstyle)
      .Property("dwc_object", &pfc_os_columns::dwc_object);
}

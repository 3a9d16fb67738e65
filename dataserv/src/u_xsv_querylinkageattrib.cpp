#include "u_xsv_querylinkageattrib.h"

#include "core/library.h"

RT_DEFINE_CLASS(u_xsv_querylinkageattrib, "nonvisualobject") {
  c.Property("is_column", &u_xsv_querylinkageattrib::is_column)
      .Property("is_table", &u_xsv_querylinkageattrib::is_table);
}

#include "app/rpt_s_column.h"

#include "core/library.h"

namespace rt {

RT_DEFINE_CLASS(rpt_s_column, "nonvisualobject") {
  c.Property("code", &rpt_s_column::code)
      .Property("name", &rpt_s_column::name)
      .Property("sql", &rpt_s_column::sql)
      .Property("sqlflag", &rpt_s_column::sqlflag)
      .Property("adw", &rpt_s_column::adw);
}

}  // namespace rt

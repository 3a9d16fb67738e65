// The functions that ask the grid (row, page, describe, the display value
// of a code table) and the few that only pass values on.
#include "dw/expr/expr_function.h"
#include "dw/expr/expr_values.h"

namespace rt::dw::expr {

namespace {

Any FnIsNull(const Call& c) { return Boolean(c[0].IsNull()); }
Any FnLookUpDisplay(const Call& c) { return String(c.env.ctx.LookUpDisplay(c.column(), c.row)); }
bool ViewLookUpDisplay(const Call& c, std::string_view* out) { return c.env.ctx.LookUpDisplayView(c.column(), c.row, out); }
Any FnGetRow(const Call& c) { return WholeValue(c.row); }
Any FnCurrentRow(const Call& c) { return WholeValue(c.env.ctx.CurrentRow()); }
Any FnRowCount(const Call& c) { return WholeValue(c.env.ctx.RowCount()); }
Any FnPage(const Call& c) { return WholeValue(c.env.ctx.Page(c.row)); }
Any FnPageCount(const Call& c) { return WholeValue(c.env.ctx.PageCountAt(c.row)); }
Any FnRowHeight(const Call& c) { return WholeValue(c.env.ctx.RowHeight(c.row)); }
Any FnGetText(const Call& c) { return String(c.env.ctx.EditText()); }
Any FnIsRowNew(const Call& c) { return Boolean(c.env.ctx.IsRowNew(c.row)); }

Any FnDescribe(const Call& c) {
  const String request = c.Text(0);
  if (request.IsNull()) return String::Null();
  return String(c.env.ctx.Describe(request.str()));
}

// r + 256 g + 65536 b, each part taken as it is given.
Any FnRgb(const Call& c) {
  const Long r = c.Whole(0), g = c.Whole(1), b = c.Whole(2);
  if (r.IsNull() || g.IsNull() || b.IsNull()) return Long::Null();
  return WholeValue(static_cast<int64_t>(r.value()) + 256LL * g.value() + 65536LL * b.value());
}

// The file name of a picture; the painter loads it.
Any FnBitmap(const Call& c) { return c.Text(0); }

const FunctionDef kFunctions[] = {
    {"isnull", Args(1), FnIsNull},
    {"lookupdisplay", Args(1), FnLookUpDisplay, Depends::kColumn, ViewLookUpDisplay},
    {"getrow", Args(0), FnGetRow, Depends::kContext},
    {"currentrow", Args(0), FnCurrentRow, Depends::kContext},
    {"rowcount", Args(0), FnRowCount, Depends::kContext},
    {"page", Args(0), FnPage, Depends::kContext},
    {"pagecount", Args(0), FnPageCount, Depends::kContext},
    {"rowheight", Args(0), FnRowHeight, Depends::kContext},
    {"describe", Args(1), FnDescribe, Depends::kContext},
    {"gettext", Args(0), FnGetText, Depends::kContext},
    {"isrownew", Args(0), FnIsRowNew, Depends::kContext},
    {"rgb", Args(3), FnRgb},
    {"bitmap", Args(1), FnBitmap},
};

}  // namespace

std::span<const FunctionDef> ControlFunctions() { return kFunctions; }

}  // namespace rt::dw::expr

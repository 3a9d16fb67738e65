// The value-list filter dialog's tests: a car grid with columns of every
// kind the dialog tells apart, opened in the dialog by the scripted user.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/library.h"
#include "core/message.h"
#include "dw/datawindow.h"
#include "dw/grid_input.h"
#include "testing/grid.h"
#include "testing/runtime_fixture.h"
#include "ui/desktop.h"
#include "ui/scripted_user.h"
#include "w_value_filter.h"

namespace value_filter_test {

using Strings = std::vector<std::string>;

// name, price and qty (formatted) of the text and numeric classes, sold and
// made of the date class, brand a drop-down list, model a drop-down grid,
// vin without a header, note hidden with an empty tag, total computed.
inline const std::string kCars = R"src(release 9;
datawindow(units=0 )
header(height=72 )
detail(height=80 )
table(column=(type=char(20) name=name dbname="cars.name" )
 column=(type=decimal(0) name=price dbname="cars.price" )
 column=(type=date name=sold dbname="cars.sold" )
 column=(type=datetime name=made dbname="cars.made" )
 column=(type=char(10) name=brand dbname="cars.brand" values="本田	HVW/大众	VW/丰田	TY/" )
 column=(type=char(10) name=model dbname="cars.model" )
 column=(type=char(20) name=vin dbname="cars.vin" )
 column=(type=char(20) name=note dbname="cars.note" )
 column=(type=long name=qty dbname="cars.qty" ) )
text(band=header text="名称" x="9" y="4" height="64" width="200" name=name_t )
text(band=header text="价格" x="220" y="4" height="64" width="200" name=price_t )
text(band=header text="售出" tag="销售日期" x="430" y="4" height="64" width="200" name=sold_t )
text(band=header text="生产" x="640" y="4" height="64" width="200" name=made_t )
text(band=header text="品牌" x="850" y="4" height="64" width="200" name=brand_t )
text(band=header text="车型" x="1060" y="4" height="64" width="200" name=model_t )
text(band=header text=" 备注 " tag="" x="1270" y="4" height="64" width="200" name=note_t )
text(band=header text="数量" x="1480" y="4" height="64" width="200" name=qty_t )
text(band=header text="合计" x="1690" y="4" height="64" width="200" name=total_t )
column(band=detail id=1 x="9" y="8" height="64" width="200" name=name )
column(band=detail id=2 x="220" y="8" height="64" width="200" name=price )
column(band=detail id=3 x="430" y="8" height="64" width="200" name=sold )
column(band=detail id=4 x="640" y="8" height="64" width="200" name=made format="[general]" )
column(band=detail id=5 x="850" y="8" height="64" width="200" name=brand ddlb.limit=0 )
column(band=detail id=6 x="1060" y="8" height="64" width="200" name=model dddw.name=d_vf_models dddw.displaycolumn=model_name dddw.datacolumn=model_code )
column(band=detail id=7 x="1270" y="8" height="64" width="200" name=vin )
column(band=detail id=8 x="1480" y="8" height="64" width="200" name=note visible="0" )
column(band=detail id=9 x="1690" y="8" height="64" width="200" name=qty format="#,##0" )
compute(band=detail name=total expression="price * qty" x="1900" y="8" height="64" width="200" )
)src";

// name, price, sold, made, brand, model, vin, note, qty.
inline const char* kCarRows =
    "jetta\t80000\t2024-01-05\t2024-01-05 08:30:00\tVW\tM1\tV1\t\t1200\n"
    "santana\t120000\t2024-02-10\t2024-02-10 09:00:00\tTY\tM2\tV2\tx\t800\n"
    "passat\t200000\t2024-01-05\t2024-01-05 17:45:00\tVW\tM9\tV3\t\t1200\n"
    "bora\t120000\t\t\tXX\t\tV4\t\t\n"
    "jetta\t95000\t2023-12-24\t2023-12-24 10:00:00\tHVW\tM1\tV5\t\t50\n";

inline const char* kModels = R"src(release 9;
datawindow(units=0 )
detail(height=80 )
table(column=(type=char(10) name=model_code dbname="models.model_code" )
 column=(type=char(20) name=model_name dbname="models.model_name" ) )
column(band=detail id=1 x="9" y="8" height="64" width="200" name=model_code )
column(band=detail id=2 x="220" y="8" height="64" width="200" name=model_name )
)src";

inline const char* kModelRows = "M1\t宝来款\nM2\t志俊款\nM3\t宝来款\n";

inline w_value_filter& Dialog(rt::ui::Window& w) { return dynamic_cast<w_value_filter&>(w); }

// Each condition row as "colname|eq|coldata|colfilterdata|logic|coltype|format|collabel", "~" for null.
inline Strings ConditionRows(w_value_filter& d) {
  static const char* kColumns[] = {"filter_colname", "filter_eq", "filter_coldata", "filter_colfilterdata",
                                   "filter_logic", "filter_coltype", "filter_format", "filter_collabel"};
  Strings out;
  for (int32_t r = 1; r <= d.dw_filter.RowCount().value(); ++r) {
    std::string row;
    for (const char* c : kColumns) {
      const rt::String v = d.dw_filter.GetItemString(r, rt::String(c));
      if (!row.empty() || c != kColumns[0]) row += "|";
      row += v.IsNull() ? "~" : v.str();
    }
    out.push_back(row);
  }
  return out;
}

// The value list as "col_data=col_filterdata".
inline Strings ValueList(w_value_filter& d) {
  Strings out;
  rt::dw::DataWindowChild& list = *d.idw_coldata;
  for (int32_t r = 1; r <= list.RowCount().value(); ++r)
    out.push_back(list.GetItemString(r, rt::String("col_data")).str() + "=" +
                  list.GetItemString(r, rt::String("col_filterdata")).str());
  return out;
}

// One condition the user chooses: a column by its label, an operator, a
// value (chosen from the list, else typed) and a connector ("" none).
struct Choice {
  std::string column;
  std::string op;
  std::string value;
  std::string logic;
};

class ValueFilterTest : public rt::testing::ScriptedUserTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(rt::testing::LoadLibraries({"gridkit"}));
    ASSERT_TRUE(rt::testing::Define(grid.engine(), kCars, kCarRows));
    rt::dw::Engine* models = grid.engine().GetChild("model");
    ASSERT_NE(models, nullptr);
    ASSERT_EQ(models->ImportString(kModelRows), 3);
  }
  // Opens the dialog on the grid; what it handed back.
  std::string Open() {
    rt::Ref<rt::ui::Window> w;
    rt::ui::OpenWithParm(w, rt::Any(rt::RefOf<rt::PowerObject>(grid)), "w_value_filter");
    return rt::message().StringParm.str();
  }
  // The script steps choosing `c` in row `row`; a value the list lacks is typed.
  static void Choose(rt::ui::WindowScript& s, int64_t row, const Choice& c) {
    using rt::dw::GridChoose;
    if (!c.column.empty()) s.Then(GridChoose("dw_filter", row, "filter_colname", c.column));
    if (!c.op.empty()) s.Then(GridChoose("dw_filter", row, "filter_eq", c.op));
    if (!c.value.empty()) {
      s.Then(rt::ui::Action{"choose or type " + c.value, [row, value = c.value](rt::ui::Window& w) {
                              rt::dw::DataWindow& rows = Dialog(w).dw_filter;
                              if (rt::dw::ChooseGridCellItem(rows, row, "filter_coldata", value) == -1)
                                rt::dw::EditGridCell(rows, row, "filter_coldata", value);
                            }});
    }
    if (!c.logic.empty()) s.Then(GridChoose("dw_filter", row, "filter_logic", c.logic));
  }
  // The names of the grid's rows, in order.
  Strings Names() {
    Strings out;
    for (int32_t r = 1; r <= grid.RowCount().value(); ++r) out.push_back(grid.GetItemString(r, rt::String("name")).str());
    return out;
  }
  std::string Filter() { return grid.Describe("DataWindow.Table.Filter").str(); }

  rt::dw::DataWindow grid;
};

}  // namespace value_filter_test

// Shared by the find and replace dialogs' tests: the gridkit and toolbar
// libraries loaded, a scripted user, and a host window whose traced grid
// has a column of every kind the dialogs tell apart.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime.h"
#include "dw/datawindow.h"
#include "dw/datawindowchild.h"
#include "testing/grid.h"
#include "testing/runtime_fixture.h"
#include "ui/desktop.h"
#include "ui/display.h"
#include "ui/scripted_user.h"
#include "ui/window.h"
#include "w_dw_find.h"

namespace gridkit_test {

// The application's grid; it refuses row changes while `refuse` is set.
class t_find_grid : public rt::dw::DataWindow {
  RT_DECLARE_CLASS(t_find_grid)

 public:
  rt::Long rowfocuschanging(rt::Long currentrow, rt::Long newrow) { return rt::Long(refuse ? 1 : 0); }
  bool refuse = false;
};

class w_t_find_host : public rt::ui::Window {
  RT_DECLARE_CLASS(w_t_find_host)

 public:
  t_find_grid& dw_1 = AddControl<t_find_grid>("dw_1");
};

inline const char* kModels = R"src(release 9;
datawindow(units=0 )
detail(height=80 )
table(column=(type=char(6) name=code dbname="code" )
 column=(type=char(20) name=title dbname="title" ) )
column(band=detail id=2 x="9" y="8" height="64" width="300" name=title )
)src";

// Columns: name (text), code (tab order 0), qty (long), price (decimal),
// made (date), sold (datetime), start (time), model (drop-down grid), sex
// (drop-down list), note (no header), weight (real), spare (hidden, header
// ending in two colons), alias (the same header as name), units (int),
// serial (ulong), plate (edit mask), remark (protected by expression on
// rows with qty above 25), memo (display only). spare is protected.
inline const char* kFindGrid = R"src(release 9;
datawindow(units=0 )
header(height=72 )
detail(height=80 )
table(column=(type=char(20) name=name dbname="cars.name" )
 column=(type=char(10) name=code dbname="cars.code" )
 column=(type=long name=qty dbname="cars.qty" )
 column=(type=decimal(2) name=price dbname="cars.price" )
 column=(type=date name=made dbname="cars.made" )
 column=(type=datetime name=sold dbname="cars.sold" )
 column=(type=time name=start dbname="cars.start" )
 column=(type=char(6) name=model dbname="cars.model" )
 column=(type=char(1) name=sex dbname="cars.sex" values="男	M/女	F/" )
 column=(type=char(20) name=note dbname="cars.note" )
 column=(type=real name=weight dbname="cars.weight" )
 column=(type=char(10) name=spare dbname="cars.spare" )
 column=(type=char(10) name=alias dbname="cars.alias" )
 column=(type=int name=units dbname="cars.units" )
 column=(type=ulong name=serial dbname="cars.serial" )
 column=(type=char(10) name=plate dbname="cars.plate" )
 column=(type=char(10) name=remark dbname="cars.remark" )
 column=(type=char(10) name=memo dbname="cars.memo" ) )
text(band=header text="姓名:" x="9" y="8" height="64" width="200" name=name_t )
text(band=header text="代码" x="220" y="8" height="64" width="100" name=code_t )
text(band=header text="数量" x="330" y="8" height="64" width="100" name=qty_t )
text(band=header text="价格" x="440" y="8" height="64" width="100" name=price_t )
text(band=header text="日期" x="550" y="8" height="64" width="100" name=made_t )
text(band=header text="售出" x="660" y="8" height="64" width="100" name=sold_t )
text(band=header text="时间" x="770" y="8" height="64" width="100" name=start_t )
text(band=header text="车型" x="880" y="8" height="64" width="100" name=model_t )
text(band=header text="性别" x="990" y="8" height="64" width="100" name=sex_t )
text(band=header text="重量：" x="1200" y="8" height="64" width="100" name=weight_t )
text(band=header text="备用::" x="1310" y="8" height="64" width="100" name=spare_t )
text(band=header text="姓名:" x="1420" y="8" height="64" width="100" name=alias_t )
text(band=header text="件数" x="1530" y="8" height="64" width="100" name=units_t )
text(band=header text="序号" x="1640" y="8" height="64" width="100" name=serial_t )
text(band=header text="车牌" x="1750" y="8" height="64" width="100" name=plate_t )
text(band=header text="说明" x="1860" y="8" height="64" width="100" name=remark_t )
text(band=header text="备注" x="1970" y="8" height="64" width="100" name=memo_t )
column(band=detail id=1 x="9" y="8" height="64" width="200" name=name tabsequence=10 )
column(band=detail id=2 x="220" y="8" height="64" width="100" name=code tabsequence=0 )
column(band=detail id=3 x="330" y="8" height="64" width="100" name=qty tabsequence=30 )
column(band=detail id=4 x="440" y="8" height="64" width="100" name=price tabsequence=40 )
column(band=detail id=5 x="550" y="8" height="64" width="100" name=made tabsequence=50 )
column(band=detail id=6 x="660" y="8" height="64" width="100" name=sold tabsequence=60 )
column(band=detail id=7 x="770" y="8" height="64" width="100" name=start tabsequence=70 )
column(band=detail id=8 x="880" y="8" height="64" width="100" name=model tabsequence=80 dddw.name=d_find_models dddw.datacolumn=code dddw.displaycolumn=title )
column(band=detail id=9 x="990" y="8" height="64" width="100" name=sex tabsequence=90 ddlb.limit=0 ddlb.allowedit=no )
column(band=detail id=10 x="1090" y="8" height="64" width="100" name=note tabsequence=100 )
column(band=detail id=11 x="1200" y="8" height="64" width="100" name=weight tabsequence=110 )
column(band=detail id=12 x="1310" y="8" height="64" width="100" name=spare visible="0" tabsequence=120 protect="1" )
column(band=detail id=13 x="1420" y="8" height="64" width="100" name=alias tabsequence=130 )
column(band=detail id=14 x="1530" y="8" height="64" width="100" name=units tabsequence=140 )
column(band=detail id=15 x="1640" y="8" height="64" width="100" name=serial tabsequence=150 )
column(band=detail id=16 x="1750" y="8" height="64" width="100" name=plate tabsequence=160 editmask.mask="!!-####" )
column(band=detail id=17 x="1860" y="8" height="64" width="100" name=remark tabsequence=170 protect="0~tif(qty > 25, 1, 0)" )
column(band=detail id=18 x="1970" y="8" height="64" width="100" name=memo tabsequence=180 edit.displayonly=yes )
)src";

// name, code, qty, price, made, sold, start, model, sex, note, weight,
// spare, alias, units, serial, plate, remark, memo
inline const char* kFindRows =
    "Apple pie\tA1\t10\t12.5\t2020-01-05\t2020-01-05 "
    "08:30:00\t08:30:00\tPST\tM\tx\t1.5\ts\tApple\t3\t7\tAB1234\tok\tm1\n"
    "banana\tB2\t20\t99\t1990-06-01\t2021-03-01 12:00:00\t09:00:00\tTG\tF\tx\t2\ts\tpear\t4\t8\tCD5678\tok\tm2\n"
    "APPLE\tA3\t30\t5\t2001-02-03\t2019-12-31 23:59:59\t17:15:00\tMT\tM\tx\t3\ts\tfig\t5\t9\tAB9999\tok\tm3\n"
    "O'Brien~x\tC4\t40\t12.5\t2020-01-05\t2020-01-05 08:30:00\t08:30:00\tPST\tF\tx\t4\ts\tkiwi\t6\t0\tEF0001\tok\tm4\n"
    "pineapple\tA5\t50\t7.25\t2015-05-05\t2015-05-05 00:00:00\t23:00:00\tTG\tM\tx\t5\ts\tplum\t7\t1\tGH2222\tok\tm5\n";

class FindDialogTest : public rt::testing::ScriptedUserTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(rt::testing::LoadLibraries({"toolbar", "gridkit"}));
    rt::Runtime::Get().DefineObject("d_find_models", kModels);
    ASSERT_EQ(rt::ui::Open(host).value(), 1);
    ASSERT_TRUE(rt::testing::Define(grid().engine(), kFindGrid, kFindRows));
    rt::Ref<rt::dw::DataWindowChild> child;
    ASSERT_EQ(grid().GetChild("model", child).value(), 1);
    child->ImportString("PST\t帕萨特\nTG\t途观\nMT\t迈腾\n");
    grid().engine().SetTrace(true);
  }

  t_find_grid& grid() { return host->dw_1; }

  // Opens the dialog of that class on the grid and lets the user play its script.
  rt::Ref<rt::ui::Window> Open(const char* dialog = "w_dw_find") { return OpenOn(rt::Any(rt::RefOf(grid())), dialog); }
  rt::Ref<rt::ui::Window> OpenOn(const rt::Any& parm, const char* dialog) {
    rt::Ref<rt::ui::Window> w;
    EXPECT_EQ(rt::ui::OpenWithParm(w, parm, dialog).value(), 1);
    rt::ui::RunEventLoop();
    return w;
  }

  // The find texts the grid received, in order, and the record emptied.
  std::vector<std::string> TakeFinds() {
    std::vector<std::string> out;
    for (const std::string& s : rt::testing::TakeSent(grid().engine()))
      if (s.rfind("Find: ", 0) == 0) out.push_back(s.substr(6));
    return out;
  }
  // The message boxes shown, "title|text" each.
  std::vector<std::string> Boxes() const {
    std::vector<std::string> out;
    for (const auto& b : const_cast<FindDialogTest*>(this)->user().message_boxes())
      out.push_back(b.title + "|" + b.text);
    return out;
  }

 public:
  static w_dw_find& Find(rt::ui::Window& w) { return dynamic_cast<w_dw_find&>(w); }
  // The position of the dialog's column list item whose column is `name`.
  static int ItemOf(rt::ui::Window& w, const std::string& name) {
    const w_dw_find& d = Find(w);
    for (int i = 1; i <= d.is_columnname.UpperBound().value(); ++i)
      if (d.is_columnname[i].str() == name) return i;
    return 0;
  }

 protected:
  rt::Ref<w_t_find_host> host;
};

inline const std::string kBadCondition = "查找条件不正确，\n可能因为查找内容与查找位置的数据类型不匹配。";

}  // namespace gridkit_test

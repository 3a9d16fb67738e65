// The filter dialog's tests: the application's field and value lists read
// from the sample application's object files, and a target grid of every
// column kind with a code table and two drop-down columns.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/runtime.h"
#include "dw/datawindow.h"
#include "dw/datawindowchild.h"
#include "testing/grid.h"
#include "testing/runtime_fixture.h"
#include "ui/desktop.h"
#include "testing/demo_files.h"
#include "w_dw_filter.h"

namespace gridkit_test {

using rt::testing::DemoObject;

// code is what the target's model column stores and title is what it shows, so only title needs a
// column object. SetUp imports the rows.
inline const char* kModels = R"src(release 9;
datawindow(units=0 )
detail(height=80 )
table(column=(type=char(6) name=code dbname="code" )
 column=(type=char(20) name=title dbname="title" ) )
column(band=detail id=2 x="9" y="8" height="64" width="300" name=title )
)src";

// The stored grade_id is a number here, unlike the text code of the models, so a value list made
// from it has to turn ids into text.
inline const char* kGrades = R"src(release 9;
datawindow(units=0 )
detail(height=80 )
table(column=(type=long name=grade_id dbname="grade_id" )
 column=(type=char(20) name=grade_name dbname="grade_name" ) )
column(band=detail id=2 x="9" y="8" height="64" width="300" name=grade_name )
)src";

// Columns in this order: name, age, price, birth, sold, start, sex (code
// table), model (drop-down of text codes), grade (drop-down of numbers).
inline const char* kTarget = R"src(release 9;
datawindow(units=0 )
header(height=72 )
detail(height=80 )
table(column=(type=char(20) name=name dbname="cars.name" )
 column=(type=long name=age dbname="cars.age" )
 column=(type=decimal(2) name=price dbname="cars.price" )
 column=(type=date name=birth dbname="cars.birth" )
 column=(type=datetime name=sold dbname="cars.sold" )
 column=(type=time name=start dbname="cars.start" )
 column=(type=char(1) name=sex dbname="cars.sex" values="男	M/女	F/" )
 column=(type=char(6) name=model dbname="cars.model" )
 column=(type=long name=grade dbname="cars.grade" ) )
text(band=header text="姓名" x="9" y="8" height="64" width="200" name=name_t )
text(band=header text="年龄" x="220" y="8" height="64" width="100" name=age_t )
text(band=header text="价格" x="330" y="8" height="64" width="100" name=price_t )
text(band=header text="出生日期" x="440" y="8" height="64" width="100" name=birth_t )
text(band=header text="售出时间" x="550" y="8" height="64" width="100" name=sold_t )
text(band=header text="上班时间" x="660" y="8" height="64" width="100" name=start_t )
text(band=header text="性别" x="770" y="8" height="64" width="100" name=sex_t )
text(band=header text="车型" x="880" y="8" height="64" width="100" name=model_t )
text(band=header text="等级" x="990" y="8" height="64" width="100" name=grade_t )
column(band=detail id=1 x="9" y="8" height="64" width="200" name=name visible="1" tabsequence=10 )
column(band=detail id=2 x="220" y="8" height="64" width="100" name=age visible="1" tabsequence=20 )
column(band=detail id=3 x="330" y="8" height="64" width="100" name=price visible="1" tabsequence=30 )
column(band=detail id=4 x="440" y="8" height="64" width="100" name=birth visible="1" tabsequence=40 )
column(band=detail id=5 x="550" y="8" height="64" width="100" name=sold visible="1" tabsequence=50 )
column(band=detail id=6 x="660" y="8" height="64" width="100" name=start visible="1" tabsequence=60 )
column(band=detail id=7 x="770" y="8" height="64" width="100" name=sex visible="1" tabsequence=70 ddlb.limit=0 ddlb.allowedit=no )
column(band=detail id=8 x="880" y="8" height="64" width="100" name=model visible="1" tabsequence=80 dddw.name=d_test_models dddw.datacolumn=code dddw.displaycolumn=title )
column(band=detail id=9 x="990" y="8" height="64" width="100" name=grade visible="1" tabsequence=90 dddw.name=d_test_grades dddw.datacolumn=grade_id dddw.displaycolumn=grade_name )
)src";

// Tabs separate columns and newlines separate rows. The ages 30, 45 and 20 let comparisons split
// the rows, sex, model and grade hold codes and not shown texts, and O'Brien~x has both a quote
// and a tilde, which need escaping in a filter.
inline const char* kTargetRows =
    "张三\t30\t12.5\t2020-01-05\t2020-01-05 08:30:00\t08:30:00\tM\tPST\t1\n"
    "王五\t45\t99\t1990-06-01\t2021-03-01 12:00:00\t09:00:00\tF\tTG\t2\n"
    "O'Brien~x\t20\t5\t2001-02-03\t2019-12-31 23:59:59\t17:15:00\tM\tMT\t1\n";

class FilterDialogTest : public rt::testing::ScriptedUserTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(rt::testing::LoadLibraries({"toolbar", "gridkit"}));
    rt::Runtime& runtime = rt::Runtime::Get();
    runtime.DefineObject("dw_field", DemoObject("dw_field"));
    runtime.DefineObject("dw_t_valuedrop", DemoObject("dw_t_valuedrop"));
    // Both drop-down objects are defined before the target, whose model and grade columns name
    // them and whose children GetChild fetches below.
    runtime.DefineObject("d_test_models", kModels);
    runtime.DefineObject("d_test_grades", kGrades);
    ASSERT_TRUE(rt::testing::Define(target.engine(), kTarget, kTargetRows));
    rt::Ref<rt::dw::DataWindowChild> child;
    ASSERT_EQ(target.GetChild("model", child).value(), 1);
    child->ImportString("PST\t帕萨特\nTG\t途观\nMT\t迈腾\n");
    ASSERT_EQ(target.GetChild("grade", child).value(), 1);
    child->ImportString("1\t一级\n2\t二级\n");
    // Tracing starts last, so nothing from the set-up shows up among the calls that Filters()
    // reads.
    target.engine().SetTrace(true);
  }

  // Opens the dialog on the target; it runs the user's script.
  void OpenOnTarget() {
    // The dialog is modal, so its window has closed again when this returns; what a test wants
    // from the live window it must read in a script step.
    rt::Ref<rt::ui::Window> w;
    rt::ui::OpenWithParm(w, rt::Any(rt::RefOf<rt::dw::DataWindow>(target)), "w_dw_filter");
  }
  // The filter texts the target received.
  std::vector<std::string> Filters() const {
    std::vector<std::string> out;
    for (const std::string& s : rt::testing::Sent(target.engine()))
      if (s.rfind("SetFilter: ", 0) == 0) out.push_back(s.substr(11));
    return out;
  }
  // The names of the target's shown rows, in text order.
  std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (int32_t r = 1; r <= target.RowCount().value(); ++r) out.push_back(target.GetItemString(r, "name").str());
    // Filtering is checked by which rows remain, not by their order. Sorted() puts the expected
    // names into the same byte order, where O'Brien~x comes before the Chinese names.
    std::sort(out.begin(), out.end());
    return out;
  }
  static std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
  }

 public:
  // Public because the free function Cell in the tests calls it. A window of another class makes
  // the cast throw.
  static w_dw_filter& Dialog(rt::ui::Window& w) { return dynamic_cast<w_dw_filter&>(w); }
  // Rows of a drop-down child of the condition grid, "col1|col2|..." for the given columns.
  static std::vector<std::string> ChildRows(rt::ui::Window& w, const char* column, std::vector<rt::Any> columns) {
    rt::Ref<rt::dw::DataWindowChild> child;
    std::vector<std::string> out;
    // A missing child gives one telling entry, so it cannot pass for a list that exists but is
    // empty.
    if (Dialog(w).dw_1.GetChild(column, child).value() != 1) return {"no child"};
    for (int32_t r = 1; r <= child->RowCount().value(); ++r) {
      std::string line;
      for (size_t k = 0; k < columns.size(); ++k) {
        // Columns may be given by number or by name, and values are read as text. For the name
        // column, numbers 1 to 4 give "姓名|cname|<null>|cars.name"; null is spelled out so that it
        // differs from an empty string.
        const rt::String v = child->GetItemString(r, columns[k]);
        line += (k ? "|" : "") + (v.IsNull() ? std::string("<null>") : v.str());
      }
      out.push_back(line);
    }
    return out;
  }

 protected:
  rt::dw::DataWindow target;
};

}  // namespace gridkit_test

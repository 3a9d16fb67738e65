// The saved-filter editor's tests: a target grid of every column kind the
// editor tells apart, the profile file in a temporary folder behind drive
// D:, and a database that holds the rows of the model drop-down.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/message.h"
#include "core/runtime.h"
#include "core/strings.h"
#include "db/transaction.h"
#include "dw/datawindow.h"
#include "dw/datawindowchild.h"
#include "dw/grid_input.h"
#include "testing/database.h"
#include "testing/grid.h"
#include "testing/runtime_fixture.h"
#include "testing/temp_folder.h"
#include "ui/desktop.h"
#include "ui/scripted_user.h"
#include "w_set_dwfilter.h"

namespace gridkit_test::setdwfilter {

using Strings = std::vector<std::string>;

// Source of the model drop-down. Its rows are retrieved by code, so a row added later as O'K lands
// between MT and PST. Only title has a display column; code is the data behind it.
inline const char* kModels = R"src(release 9;
datawindow(units=0 )
detail(height=80 )
table(column=(type=char(6) name=code dbname="code" )
 column=(type=char(20) name=title dbname="title" )
 retrieve="SELECT code, title FROM models ORDER BY code" )
column(band=detail id=2 x="9" y="8" height="64" width="300" name=title )
)src";

// Columns: name (a goods column), price, seats, sold (date), made
// (datetime), start (time), color (drop-down list), model (drop-down
// grid), grade (edit with a code table), note, x (a one-byte header), gdid
// (a goods column), nohead (no header); computed fields total_amt and
// nohead_c (no header).
inline const char* kCars = R"src(release 9;
datawindow(units=0 )
header(height=72 )
detail(height=80 )
table(column=(type=char(20) name=name dbname="cars.name" )
 column=(type=decimal(2) name=price dbname="cars.price" )
 column=(type=long name=seats dbname="cars.seats" )
 column=(type=date name=sold dbname="cars.sold" )
 column=(type=datetime name=made dbname="cars.made" )
 column=(type=time name=start dbname="cars.start" )
 column=(type=char(1) name=color dbname="cars.color" values="红色	R/蓝色	B/" )
 column=(type=char(6) name=model dbname="cars.model" )
 column=(type=char(1) name=grade dbname="cars.grade" values="一类	1/二类	2/" )
 column=(type=char(40) name=note dbname="cars.note" )
 column=(type=char(4) name=x dbname="cars.x" )
 column=(type=char(4) name=gdid dbname="cars.gdid" )
 column=(type=char(4) name=nohead dbname="cars.nohead" ) )
text(band=header text="名称" x="9" y="8" height="64" width="200" name=name_t )
text(band=header text="价格" x="220" y="8" height="64" width="100" name=price_t )
text(band=header text="座位" x="330" y="8" height="64" width="100" name=seats_t )
text(band=header text="售出日期" x="440" y="8" height="64" width="100" name=sold_t )
text(band=header text="出厂时间" x="550" y="8" height="64" width="100" name=made_t )
text(band=header text="上班时间" x="660" y="8" height="64" width="100" name=start_t )
text(band=header text="颜色" x="770" y="8" height="64" width="100" name=color_t )
text(band=header text="车型" x="880" y="8" height="64" width="100" name=model_t )
text(band=header text="等级" x="990" y="8" height="64" width="100" name=grade_t )
text(band=header text="注" x="1100" y="8" height="64" width="100" name=note_t )
text(band=header text="X" x="1210" y="8" height="64" width="100" name=x_t )
text(band=header text="商品" x="1320" y="8" height="64" width="100" name=gdid_t )
text(band=header text="合计" x="1430" y="8" height="64" width="100" name=total_amt_t )
column(band=detail id=1 x="9" y="8" height="64" width="200" name=name )
column(band=detail id=2 x="220" y="8" height="64" width="100" name=price )
column(band=detail id=3 x="330" y="8" height="64" width="100" name=seats )
column(band=detail id=4 x="440" y="8" height="64" width="100" name=sold )
column(band=detail id=5 x="550" y="8" height="64" width="100" name=made )
column(band=detail id=6 x="660" y="8" height="64" width="100" name=start )
column(band=detail id=7 x="770" y="8" height="64" width="100" name=color ddlb.limit=0 ddlb.allowedit=no )
column(band=detail id=8 x="880" y="8" height="64" width="100" name=model dddw.name=d_test_models dddw.datacolumn=code dddw.displaycolumn=title )
column(band=detail id=9 x="990" y="8" height="64" width="100" name=grade edit.codetable=yes )
column(band=detail id=10 x="1100" y="8" height="64" width="100" name=note )
column(band=detail id=11 x="1210" y="8" height="64" width="100" name=x )
column(band=detail id=12 x="1320" y="8" height="64" width="100" name=gdid )
column(band=detail id=13 x="1430" y="8" height="64" width="100" name=nohead visible="0" )
compute(band=detail name=total_amt expression="price * 2" x="1540" y="8" height="64" width="100" )
compute(band=detail name=nohead_c expression="1" x="1650" y="8" height="64" width="100" )
)src";

// One line per row, thirteen tab-separated fields in the order of the table columns of kCars; a
// change of that order must be repeated here. color, model and grade hold stored codes (R, PST,
// 1), not the texts shown for them. The last three fields are empty, hence the tabs before each
// line end.
inline const char* kCarRows =
    "jetta\t80000\t5\t2020-01-05\t2020-01-05 08:30:00\t08:30:00\tR\tPST\t1\tO'Brien\t\t\t\n"
    "santana\t120000\t5\t2021-03-01\t2021-03-01 12:00:00\t09:00:00\tB\tTG\t2\t\t\t\t\n"
    "passat\t200000\t7\t2019-12-31\t2019-12-31 23:59:59\t17:15:00\tR\tMT\t1\tnew\t\t\t\n";

// Tests queue steps for the editor, call Open(), which plays them, and then examine the returned
// text, Boxes(), Filters() or Profile(). SetUp() runs before each test, so nothing a test does to
// the grid, the folder or the models table is meant to reach the next.
class SetDwFilterTest : public rt::testing::ScriptedUserTest {
 protected:
  void SetUp() override {
    // A fatal assertion inside a helper leaves only that helper; this wrapper ends SetUp() as
    // well.
    ASSERT_NO_FATAL_FAILURE(rt::testing::LoadLibraries({"gridkit"}));
    rt::Runtime& runtime = rt::Runtime::Get();
    // Defined before SetDataObject() asks for one by name. The cars and trucks objects share one
    // source, so they differ in name only.
    runtime.DefineObject("d_test_models", kModels);
    runtime.DefineObject("d_test_cars", kCars);
    runtime.DefineObject("d_test_trucks", kCars);
    ASSERT_TRUE(db.Connect());
    // Table and column names have to match the retrieve statement in kModels.
    db.Exec("CREATE TABLE models (code TEXT, title TEXT)");
    db.Exec("INSERT INTO models VALUES ('MT', '迈腾'), ('PST', '帕萨特'), ('TG', '途观')");
    // Drive D: is the folder's "d" subfolder, so the path in gs_searchfile and the "d/search.ini"
    // used by Profile() and WriteProfile() are the same file.
    folder.MapDrive('D', "d");
    runtime.SetGlobal("gs_searchfile", rt::Any(rt::String("D:\\search.ini")));
    target.SetDataObject("d_test_cars");
    ASSERT_TRUE(rt::testing::Define(target.engine(), kCars, kCarRows));
    // Left on for the whole test, so Filters() also sees what opening the editor sends to the
    // grid.
    target.engine().SetTrace(true);
  }

  // Opens the editor on `parm`; what it handed back.
  static std::string OpenOn(const rt::Any& parm) {
    rt::Ref<rt::ui::Window> w;
    // The message object is shared by all openings. Cleared first, it cannot pass off the text of
    // an earlier opening as the result of this one.
    rt::message().StringParm = rt::String("");
    rt::ui::OpenWithParm(w, parm, "w_set_dwfilter");
    return rt::message().StringParm.str();
  }
  std::string Open() { return OpenOn(rt::Any(rt::RefOf<rt::PowerObject>(target))); }

  // The filter texts the target received.
  Strings Filters() const {
    Strings out;
    // rfind() from position 0 is a prefix test, and 11 is the length of "SetFilter: ", so
    // "SetFilter: seats > 5" would give "seats > 5".
    for (const std::string& s : rt::testing::Sent(target.engine()))
      if (s.rfind("SetFilter: ", 0) == 0) out.push_back(s.substr(11));
    return out;
  }
  // The profile file's text, read from code page 936.
  std::string Profile() const { return rt::FromCp936(folder.Read("d/search.ini")); }
  // Encodes to the code page that Profile() decodes, so tests can use UTF-8 literals on both
  // sides. The text must consist of characters that code page 936 has.
  void WriteProfile(const std::string& utf8) const { folder.Write("d/search.ini", rt::ToCp936(utf8)); }

  // The message boxes shown, "title|text".
  Strings Boxes() {
    // Covers the whole test, not just the last opening, in the order the boxes were shown.
    Strings out;
    for (const auto& b : user().message_boxes()) out.push_back(b.title + "|" + b.text);
    return out;
  }

 public:
  // Public, like the helpers below, because free functions such as Check() call it from outside
  // the class.
  static w_set_dwfilter& Dialog(rt::ui::Window& w) { return dynamic_cast<w_set_dwfilter&>(w); }
  // The condition rows, their eight cells joined by "|" ("~" for null).
  static Strings Conditions(rt::dw::DataWindow& grid) {
    Strings out;
    for (int32_t r = 1; r <= grid.RowCount().value(); ++r) {
      std::string line;
      for (int c = 1; c <= 8; ++c) {
        // Cells are read by number: column, operator, text, join, a digit for the kind of column,
        // value, type, database name. Null and empty stay apart: in "note|=||~|0||char|CARS.NOTE"
        // text and value are empty, while the join is null.
        const rt::String v = grid.GetItemString(r, rt::Any(rt::Long(c)));
        line += (c > 1 ? "|" : "") + (v.IsNull() ? std::string("~") : v.str());
      }
      out.push_back(line);
    }
    return out;
  }
  // The value list's rows as "text|data", a "*" before a selected one.
  static Strings ListRows(rt::dw::DataWindow& list) {
    Strings out;
    for (int32_t r = 1; r <= list.RowCount().value(); ++r) {
      // A selected row reads "*蓝色|B". The parentheses are needed: without them the rest of the
      // line would belong to the "" branch, and a selected row would give only "*".
      out.push_back((list.IsSelected(r).value() ? "*" : "") + list.GetItemString(r, "text").str() + "|" +
                    list.GetItemString(r, "data").str());
    }
    return out;
  }
  // Steps that fill condition row `row` as the user would.
  static void Condition(rt::ui::WindowScript& s, int64_t row, const std::string& col, const std::string& oper,
                        const std::string& text, const std::string& logic = "") {
    // The order matters. Choosing a column empties the text, so col comes before text, and a join
    // on the last row adds a row, so logic comes last. An empty argument skips its step and cannot
    // be used to empty a cell.
    if (!col.empty()) s.Then(rt::dw::GridEdit("dw_set", row, "col", col));
    if (!oper.empty()) s.Then(rt::dw::GridEdit("dw_set", row, "oper", oper));
    if (!text.empty()) s.Then(rt::dw::GridEdit("dw_set", row, "text", text));
    if (!logic.empty()) s.Then(rt::dw::GridEdit("dw_set", row, "logic", logic));
  }

 protected:
  // Members are destroyed in reverse order: the grid goes first, then the database, then the
  // folder.
  rt::testing::TempFolder folder{"setdwfilter"};
  // Bound to the shared sqlca() transaction, through which the drop-down rows are retrieved; rows
  // a test inserts here turn up in the value list.
  rt::testing::TempDatabase db{rt::db::sqlca()};
  rt::dw::DataWindow target;
};

}  // namespace gridkit_test::setdwfilter

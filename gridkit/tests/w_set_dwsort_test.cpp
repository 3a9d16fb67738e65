/*
 * Tests the sort dialog on grids defined from the DataWindow sources below. A test loads a grid,
 * queues steps for a scripted user and opens the dialog, which works on that very grid; the steps
 * run while it is open. Two lists share the work: dw_all holds what can be sorted by and dw_sel
 * what is chosen, and a row moves between them together with its direction. OK turns dw_sel, from
 * top to bottom, into the sort string, applies it and hands it back. A cancel, a close or a
 * refused opening hands back an empty text.
 */
#include "w_set_dwsort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/message.h"
#include "core/runtime.h"
#include "dw/datastore.h"
#include "dw/datawindow.h"
#include "dw/grid_input.h"
#include "testing/grid.h"
#include "testing/runtime_fixture.h"
#include "ui/desktop.h"
#include "ui/message_box.h"
#include "ui/scripted_user.h"

namespace {

using rt::Any;
using rt::String;
using rt::testing::Sent;
using rt::dw::GridClick;
using rt::dw::GridDoubleClick;
using rt::dw::GridEdit;
using rt::ui::Window;
using Strings = std::vector<std::string>;

// Columns with and without header texts of every kind, computed fields in
// the detail and summary bands; the sort goes where %SORT% stands.
const std::string kCars = R"src(release 9;
datawindow(units=0 )
header(height=72 )
summary(height=72 )
detail(height=80 )
table(column=(type=char(20) name=name dbname="cars.name" )
 column=(type=decimal(0) name=price dbname="cars.price" )
 column=(type=char(6) name=code dbname="cars.code" )
 column=(type=char(20) name=note dbname="cars.note" )
 column=(type=char(20) name=vin dbname="cars.vin" )
 column=(type=char(4) name=x dbname="cars.x" )
 column=(type=long name=seat dbname="cars.seat" )
 column=(type=char(4) name=blank dbname="cars.blank" )
 column=(type=char(10) name=brand dbname="cars.brand" )
 %SORT% )
text(band=header text="名称" x="9" y="4" height="64" width="200" name=name_t )
text(band=header text="价格" x="220" y="4" height="64" width="200" name=price_t )
text(band=header text="编码" x="430" y="4" height="64" width="200" name=code_t )
text(band=header text="备注" x="640" y="4" height="64" width="200" name=note_t )
text(band=header text="X" x="850" y="4" height="64" width="100" name=x_t )
text(band=header text="座" x="960" y="4" height="64" width="100" name=seat_t )
text(band=header text="  " x="1070" y="4" height="64" width="100" name=blank_t )
text(band=header text="品牌" x="1180" y="4" height="64" width="200" name=brand_t )
text(band=header text="合计" x="1390" y="4" height="64" width="200" name=total_t )
text(band=header text="总价" x="1600" y="4" height="64" width="200" name=sumprice_t )
text(band=header text="  " x="1810" y="4" height="64" width="200" name=avgprice_t )
column(band=detail id=1 x="9" y="8" height="64" width="200" name=name )
column(band=detail id=2 x="220" y="8" height="64" width="200" name=price )
column(band=detail id=3 x="430" y="8" height="64" width="200" name=code )
column(band=detail id=4 x="640" y="8" height="64" width="200" name=note visible="0" )
column(band=detail id=5 x="850" y="8" height="64" width="200" name=vin )
column(band=detail id=6 x="1060" y="8" height="64" width="100" name=x )
column(band=detail id=7 x="1170" y="8" height="64" width="100" name=seat )
column(band=detail id=8 x="1280" y="8" height="64" width="100" name=blank )
column(band=header id=9 x="1390" y="8" height="64" width="200" name=brand )
compute(band=detail name=total expression="price * 2" x="1600" y="8" height="64" width="200" )
compute(band=summary name=sumprice expression="sum(price for all)" x="220" y="8" height="64" width="200" )
compute(band=summary name=avgprice expression="avg(price for all)" x="430" y="8" height="64" width="200" )
compute(band=detail name=nohead expression="1" x="1810" y="8" height="64" width="200" )
)src";

// Nine values a row, in the order of the table columns, with just name, price, code and seat
// filled. Santana and bora share the price 120000, so a sort by price leaves them tied and the
// second key has to show.
const char* kCarRows =
    "jetta\t80000\tA\t\t\t\t5\t\t\n"
    "santana\t120000\tB\t\t\t\t5\t\t\n"
    "passat\t200000\tA\t\t\t\t5\t\t\n"
    "bora\t120000\tC\t\t\t\t5\t\t\n";

// Two group levels and the sort_order marks a sort leaves behind.
const std::string kGrouped = R"src(release 9;
datawindow(units=0 )
header(height=72 )
detail(height=80 )
table(column=(type=char(20) name=name dbname="cars.name" )
 column=(type=decimal(0) name=price dbname="cars.price" )
 column=(type=char(6) name=code dbname="cars.code" )
 sort="code A" )
group(level=1 header.height=60 trailer.height=%T1% by=("code" ) )
group(level=2 header.height=50 trailer.height=30 by=("name" ) )
text(band=header text="名称" x="9" y="4" height="64" width="200" name=name_t )
text(band=header text="价格" x="220" y="4" height="64" width="200" name=price_t )
text(band=header text="↑" x="430" y="4" height="64" width="40" name=sort_order )
text(band=header text="排序" x="480" y="4" height="64" width="100" name=sort_order_t )
column(band=detail id=1 x="9" y="8" height="64" width="200" name=name )
column(band=detail id=2 x="220" y="8" height="64" width="200" name=price )
column(band=detail id=3 x="430" y="8" height="64" width="200" name=code )
)src";

const char* kGroupedRows = "jetta\t80000\tA\nsantana\t120000\tB\npassat\t200000\tA\nbora\t120000\tC\n";

// Replaces the first place where the mark stands, in a copy, as source is passed by value. The
// mark must be there: find would otherwise return npos and replace would throw std::out_of_range.
std::string With(std::string source, const std::string& mark, const std::string& text) {
  source.replace(source.find(mark), mark.size(), text);
  return source;
}

// A cast to a reference throws std::bad_cast for a window of another class, so a step cannot go on
// with the wrong one.
w_set_dwsort& Dialog(Window& w) { return dynamic_cast<w_set_dwsort&>(w); }

// A list's rows as "ord coltext colname sort".
Strings Rows(rt::dw::DataWindow& list) {
  Strings out;
  for (int32_t r = 1; r <= list.RowCount().value(); ++r) {
    out.push_back(std::to_string(static_cast<int64_t>(list.GetItemNumber(r, String("ord")).value())) + " " +
                  list.GetItemString(r, String("coltext")).str() + " " +
                  list.GetItemString(r, String("colname")).str() + " " + list.GetItemString(r, String("sort")).str());
  }
  return out;
}

// The colname of each row.
Strings Names(rt::dw::DataWindow& list) {
  Strings out;
  for (int32_t r = 1; r <= list.RowCount().value(); ++r)
    out.push_back(list.GetItemString(r, String("colname")).str());
  return out;
}

std::vector<int> Selected(rt::dw::DataWindow& list) {
  std::vector<int> out;
  // GetSelectedRow(r) looks for the next selected row after r and answers 0 when there is none, so
  // starting from 0 collects the selected rows in rising order.
  for (int32_t r = list.GetSelectedRow(0).value(); r > 0; r = list.GetSelectedRow(r).value()) out.push_back(r);
  return out;
}

// A row starts with the direction D and has its name in capitals. The numbers run through the
// listed items: table columns first, 1 to 6, then computed fields, 7 and 8. NOTE is listed
// although its column is invisible, and BLANK although its header is two spaces, which accounts
// for the four spaces in its row.
const Strings kListed = {"1 名称 NAME D", "2 价格 PRICE D", "3 编码 CODE D", "4 备注 NOTE D",
                         "5 座 SEAT D",   "6    BLANK D",  "7 合计 TOTAL D", "8 总价 SUMPRICE D"};

const Strings kListedNames = {"NAME", "PRICE", "CODE", "NOTE", "SEAT", "BLANK", "TOTAL", "SUMPRICE"};

// Holds the grid handed to the dialog and the helpers that define it, open the dialog and read the
// outcome. Since the dialog works on the grid itself, its sort, band heights and row order can be
// checked here once Open() has returned. A test loads the grid before opening; loading again
// replaces it, which is how the loops start each case afresh.
class SetDwSort : public rt::testing::ScriptedUserTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(rt::testing::LoadLibraries({"gridkit"})); }
  // When the definition fails, ASSERT_TRUE returns from just this helper; the failure is recorded,
  // but the calling test runs on.
  void Load(const std::string& source, const char* rows) { ASSERT_TRUE(rt::testing::Define(grid.engine(), source, rows)); }
  // The sort is placed between double quotes in the source, so it cannot contain one itself. An
  // empty sort drops the whole attribute, which gives a grid without a sort clause.
  void LoadCars(const std::string& sort = "") {
    Load(With(kCars, "%SORT%", sort.empty() ? "" : "sort=\"" + sort + "\""), kCarRows);
  }
  // Opens the dialog on `parm`; what it handed back.
  static std::string OpenOn(const Any& parm) {
    Ref w;
    rt::ui::OpenWithParm(w, parm, "w_set_dwsort");
    // The dialog's answer travels in the global message object, so it is read right after the
    // call, before another window can overwrite it.
    return rt::message().StringParm.str();
  }
  std::string Open() { return OpenOn(Any(rt::RefOf<rt::PowerObject>(grid))); }
  Strings Column(const char* column) {
    Strings out;
    for (int32_t r = 1; r <= grid.RowCount().value(); ++r) out.push_back(grid.GetItemString(r, String(column)).str());
    return out;
  }
  using Ref = rt::Ref<Window>;

  rt::dw::DataWindow grid;
};

TEST_F(SetDwSort, WindowControlsAndLists) {
  LoadCars();
  user().When("w_set_dwsort").Do("look", [](Window& w) {
    w_set_dwsort& d = Dialog(w);
    EXPECT_TRUE(w.IsA("w_center"));
    EXPECT_EQ(w.Title.str(), "设置排序条件");
    EXPECT_EQ(w.WindowType, rt::ui::WindowType::kResponse);
    Strings names;
    for (const auto& c : w.ControlArray()) names.push_back(c->ClassName().str());
    EXPECT_EQ(names, (Strings{"uob_cancel", "uob_ok", "uob_del", "uob_add", "gb_sel", "gb_all", "dw_all", "dw_sel"}));
    EXPECT_TRUE(d.uob_ok.IsA("u_button"));
    EXPECT_TRUE(d.uob_cancel.IsA("u_button"));
    EXPECT_EQ(d.uob_cancel.Text.str(), "取消[&X]");
    EXPECT_EQ(d.uob_ok.Text.str(), "确定[&O]");
    EXPECT_EQ(d.uob_del.Text.str(), "<(&M)");
    EXPECT_EQ(d.uob_add.Text.str(), ">(&S)");
    EXPECT_EQ(d.gb_sel.Text.str(), "已选排序字段");
    EXPECT_EQ(d.gb_all.Text.str(), "供选择排序字段");
    EXPECT_EQ(d.dw_all.GetDataObject().str(), "d_dwsort_all");
    EXPECT_EQ(d.dw_sel.GetDataObject().str(), "d_dwsort_sel");
    // Only the header text is shown; the other columns travel with the row.
    EXPECT_EQ(d.dw_all.Describe("coltext_t.text DataWindow.Table.Sort DataWindow.Objects coltext.band").str(),
              "字段名称\nord A\ncoltext_t\tcoltext\ndetail");
    EXPECT_EQ(d.dw_sel.Describe("DataWindow.Objects").str(), "coltext_t\tt_1\tcoltext\tsort");
    EXPECT_EQ(d.dw_sel.Describe("coltext_t.text t_1.text sort.edit.style sort.checkbox.text sort.checkbox.on "
                                "sort.checkbox.off")
                  .str(),
              "所选字段\n排序方式\ncheckbox\n降序\nD\nA");
    // Both lists need the same four columns in the same order, since a row moves between them as a
    // whole, including the columns that are not displayed.
    for (rt::dw::DataWindow* list : std::vector<rt::dw::DataWindow*>{&d.dw_all, &d.dw_sel})
      EXPECT_EQ(list->Describe("DataWindow.Column.Count #1.name #2.name #3.name #4.name").str(),
                "4\nord\ncoltext\ncolname\nsort");
  });
  EXPECT_EQ(Open(), "");  // the close box: no result
  EXPECT_TRUE(user().errors().empty());
}

TEST_F(SetDwSort, ListsDetailColumnsAndComputedFieldsThatHaveAHeader) {
  LoadCars();
  user().When("w_set_dwsort").Do("look", [&](Window& w) {
    w_set_dwsort& d = Dialog(w);
    EXPECT_EQ(d.idw_target.get(), &grid);
    // Not listed: vin (no header object), x (one ASCII character), brand (in
    // the header band), avgprice (a blank header), nohead.
    EXPECT_EQ(Rows(d.dw_all), kListed);
    EXPECT_EQ(d.dw_sel.RowCount().value(), 0);
  });
  Open();
}

TEST_F(SetDwSort, DescribesSentToTheGridWhileListing) {
  Load(R"src(release 9;
datawindow(units=0 )
header(height=72 )
detail(height=80 )
table(column=(type=char(20) name=Name dbname="cars.name" )
 column=(type=char(20) name=vin dbname="cars.vin" )
 sort="Name D" )
text(band=header text="名称" x="9" y="4" height="64" width="200" name=Name_t )
column(band=detail id=1 x="9" y="8" height="64" width="200" name=Name )
column(band=detail id=2 x="220" y="8" height="64" width="200" name=vin )
compute(band=detail name=total expression="1" x="430" y="8" height="64" width="200" )
text(band=header text="合计" x="430" y="4" height="64" width="200" name=total_t )
)src",
       "jetta\tLSV1\n");
  // Tracing starts after Load, so the record begins with the dialog's own first question.
  grid.engine().SetTrace(true);
  user().When("w_set_dwsort").Do("look", [](Window& w) {
    w_set_dwsort& d = Dialog(w);
    // vin has no header text and is skipped without using up a number, so total gets 2. The grid's
    // sort, Name D, has already moved row 1 to the chosen list.
    EXPECT_EQ(Rows(d.dw_all), Strings{"2 合计 TOTAL D"});
    EXPECT_EQ(Rows(d.dw_sel), Strings{"1 名称 NAME D"});
  });
  Open();
  // The current sort is read first, then the band, name and header text of each table column, with
  // the name once more when a header was found. After that the grid's objects are asked for their
  // type, by names in capitals. NAME and VIN stop there, having been handled as columns; TOTAL, a
  // computed field, is also asked for its header and name.
  EXPECT_EQ(Sent(grid.engine()), (Strings{
                                     "Describe: Datawindow.Table.Sort",
                                     "Describe: DataWindow.Column.Count",
                                     "Describe: #1.Band",
                                     "Describe: #1.name",
                                     "Describe: Name_t.text",
                                     "Describe: #1.name",
                                     "Describe: #2.Band",
                                     "Describe: #2.name",
                                     "Describe: vin_t.text",
                                     "Describe: DataWindow.Objects",
                                     "Describe: NAME_T.Type",
                                     "Describe: NAME.Type",
                                     "Describe: VIN.Type",
                                     "Describe: TOTAL.Type",
                                     "Describe: TOTAL_t.text",
                                     "Describe: TOTAL.name",
                                     "Describe: TOTAL_T.Type",
                                 }));
}

TEST_F(SetDwSort, CurrentSortIsShownInTheChosenList) {
  struct Case {
    std::string sort;
    Strings chosen;  // dw_sel's rows
    std::string applied;
  };
  // Items are split at commas, trimmed and matched without regard to case, so "  seat   d  "
  // becomes SEAT D and a trailing comma is ignored. An item that names nothing listed is dropped,
  // and OK then writes back the rest: vin A,x D,brand A,total D ends as TOTAL D. For a repeated
  // name the first place and direction win: total D,code A,total A,code D,price A gives TOTAL
  // D,CODE A,PRICE A.
  const std::vector<Case> cases = {
      {"name A, price D", {"1 名称 NAME A", "2 价格 PRICE D"}, "NAME A,PRICE D"},
      {"price D,name A", {"2 价格 PRICE D", "1 名称 NAME A"}, "PRICE D,NAME A"},
      {"#2 A, code d", {"3 编码 CODE D"}, "CODE D"},             // a column number names nothing listed
      {"price * 2 D,name a", {"1 名称 NAME A"}, "NAME A"},         // nor does an expression
      {"vin A,x D,brand A,total D", {"7 合计 TOTAL D"}, "TOTAL D"},  // objects that are not listed
      {"code A,code D", {"3 编码 CODE A"}, "CODE A"},             // a name given twice moves once
      // Later rows first, each found where the rows moved before left it.
      {"sumprice d,total A,seat D,name a,", {"8 总价 SUMPRICE D", "7 合计 TOTAL A", "5 座 SEAT D", "1 名称 NAME A"},
       "SUMPRICE D,TOTAL A,SEAT D,NAME A"},
      {"total D,code A,total A,code D,price A", {"7 合计 TOTAL D", "3 编码 CODE A", "2 价格 PRICE A"},
       "TOTAL D,CODE A,PRICE A"},
      // A quote in an item is only text in the search.
      {"x' or colname='name A,price D", {"2 价格 PRICE D"}, "PRICE D"},
      {"a~'b D,name A", {"1 名称 NAME A"}, "NAME A"},
      {"  seat   d  ,blank A,sumprice d", {"5 座 SEAT D", "6    BLANK A", "8 总价 SUMPRICE D"},
       "SEAT D,BLANK A,SUMPRICE D"},
  };
  for (const Case& c : cases) {
    LoadCars(c.sort);
    user().When("w_set_dwsort")
        .Do("look",
            [&](Window& w) {
              w_set_dwsort& d = Dialog(w);
              EXPECT_EQ(Rows(d.dw_sel), c.chosen) << c.sort;
              // The others stay available, in their listing order.
              const Strings chosen = Names(d.dw_sel);
              Strings rest;
              for (const std::string& name : kListedNames)
                if (std::find(chosen.begin(), chosen.end(), name) == chosen.end()) rest.push_back(name);
              EXPECT_EQ(Names(d.dw_all), rest) << c.sort;
            })
        .Click("uob_ok");
    EXPECT_EQ(Open(), c.applied) << c.sort;
    EXPECT_EQ(grid.Describe("DataWindow.Table.Sort").str(), c.applied) << c.sort;
  }
  EXPECT_TRUE(user().errors().empty());
}

// An empty choice is refused with one box and the dialog stays open for another try; the cancel
// afterwards is what closes it.
TEST_F(SetDwSort, GridWithoutSortOffersEverythingAndRefusesAnEmptyChoice) {
  LoadCars();
  grid.engine().SetTrace(true);
  user().When("w_set_dwsort")
      .Click("uob_ok")
      .Do("look",
          [](Window& w) {
            EXPECT_TRUE(w.IsOpen());
            EXPECT_EQ(Rows(Dialog(w).dw_all), kListed);
          })
      .Click("uob_cancel");
  EXPECT_EQ(Open(), "");
  ASSERT_EQ(user().message_boxes().size(), 1u);
  const rt::ui::ShownMessageBox& box = user().message_boxes()[0];
  EXPECT_EQ(box.title, "提示");
  EXPECT_EQ(box.text, "您没有选中任何排序的项目，不能进行报表排序!");
  EXPECT_EQ(box.icon, rt::ui::Icon::kExclamation);
  // With position 0, rfind matches at the very start or not at all. The loop thus asks that every
  // recorded command is a Describe, which reads the grid and leaves its sort and rows alone.
  for (const std::string& sent : Sent(grid.engine())) EXPECT_EQ(sent.rfind("Describe: ", 0), 0u) << sent;
}

// A click toggles a row's selection and the two buttons move the selected rows. A double-click
// plays a click first, so it moves a row that was unselected and leaves one that was selected.
// Added rows go to the end of dw_sel, in listing order when several move together: rows 3 and 1
// are clicked in that order, yet 1 arrives first. Rows sent back return to the place their ord
// gives them.
TEST_F(SetDwSort, MovingRowsBetweenTheLists) {
  LoadCars();
  user()
      .When("w_set_dwsort")
      .Then(GridClick("dw_all", 0))  // outside the rows: nothing
      .Click("uob_add")              // nothing selected: nothing moves
      .Click("uob_del")              // nothing chosen
      .Do("nothing yet",
          [](Window& w) {
            w_set_dwsort& d = Dialog(w);
            EXPECT_EQ(Rows(d.dw_all), kListed);
            EXPECT_TRUE(Selected(d.dw_all).empty());
            EXPECT_EQ(d.dw_sel.RowCount().value(), 0);
          })
      .Then(GridClick("dw_all", 3))
      .Then(GridClick("dw_all", 1))
      .Then(GridClick("dw_all", 5))
      .Then(GridClick("dw_all", 5))  // a second click unselects
      .Do("selected", [](Window& w) { EXPECT_EQ(Selected(Dialog(w).dw_all), (std::vector<int>{1, 3})); })
      .Click("uob_add")
      .Do("added in their listing order, descending",
          [](Window& w) {
            w_set_dwsort& d = Dialog(w);
            EXPECT_EQ(Rows(d.dw_sel), (Strings{"1 名称 NAME D", "3 编码 CODE D"}));
            EXPECT_EQ(Names(d.dw_all), (Strings{"PRICE", "NOTE", "SEAT", "BLANK", "TOTAL", "SUMPRICE"}));
            EXPECT_TRUE(Selected(d.dw_all).empty());
            // Row 0 stands for all rows, so this clears the whole selection. A row still selected
            // at this point would be unselected by the next click on it, and the steps below count
            // on a click selecting.
            d.dw_sel.SelectRow(0, false);
          })
      .Then(GridEdit("dw_sel", 1, "sort", "A"))      // "降序" unticked
      .Then(GridDoubleClick("dw_all", 1))            // the click selects it, so it moves
      .Then(GridClick("dw_all", 1))                  // NOTE selected ...
      .Then(GridDoubleClick("dw_all", 1))            // ... the click unselects it: it stays
      .Do("double-clicked",
          [](Window& w) {
            w_set_dwsort& d = Dialog(w);
            EXPECT_EQ(Rows(d.dw_sel), (Strings{"1 名称 NAME A", "3 编码 CODE D", "2 价格 PRICE D"}));
            EXPECT_EQ(Names(d.dw_all), (Strings{"NOTE", "SEAT", "BLANK", "TOTAL", "SUMPRICE"}));
            d.dw_sel.SelectRow(0, false);
          })
      .Then(GridClick("dw_sel", 3))
      .Then(GridClick("dw_sel", 1))
      .Click("uob_del")
      .Do("back in their listing places",
          [](Window& w) {
            w_set_dwsort& d = Dialog(w);
            EXPECT_EQ(Rows(d.dw_sel), Strings{"3 编码 CODE D"});
            EXPECT_EQ(Names(d.dw_all), (Strings{"NAME", "PRICE", "NOTE", "SEAT", "BLANK", "TOTAL", "SUMPRICE"}));
            d.dw_all.SelectRow(0, false);
          })
      .Then(GridDoubleClick("dw_sel", 1))  // CODE back too, by double-click
      .Then(GridDoubleClick("dw_all", 1))  // NAME again, with its last direction
      .Do("chosen again",
          [](Window& w) {
            w_set_dwsort& d = Dialog(w);
            // The direction belongs to the row and not to the list: NAME went back with A and
            // returns with A, not with the D it had at first.
            EXPECT_EQ(Rows(d.dw_sel), Strings{"1 名称 NAME A"});
            EXPECT_EQ(Names(d.dw_all), (Strings{"PRICE", "CODE", "NOTE", "SEAT", "BLANK", "TOTAL", "SUMPRICE"}));
          })
      .Click("uob_ok");
  EXPECT_EQ(Open(), "NAME A");
  EXPECT_EQ(Column("name"), (Strings{"bora", "jetta", "passat", "santana"}));
  EXPECT_TRUE(user().errors().empty());
}

// An empty and a null direction both count as ascending: the name must be followed by A, and the
// items around it must come out unchanged.
TEST_F(SetDwSort, OkBuildsTheSortStringFromTheChosenRows) {
  struct Case {
    const char* what;
    std::function<void(w_set_dwsort&)> change;
    std::string applied;
  };
  const std::vector<Case> cases = {
      {"unchanged", [](w_set_dwsort&) {}, "NAME A,PRICE D,CODE A"},
      {"an empty direction", [](w_set_dwsort& d) { d.dw_sel.SetItem(2, String("sort"), String("")); },
       "NAME A,PRICE A,CODE A"},
      {"a null direction", [](w_set_dwsort& d) { d.dw_sel.SetItem(3, String("sort"), String::Null()); },
       "NAME A,PRICE D,CODE A"},
  };
  for (const Case& c : cases) {
    LoadCars("name A,price D,code A");
    user().When("w_set_dwsort").Do(c.what, [&](Window& w) { c.change(Dialog(w)); }).Click("uob_ok");
    EXPECT_EQ(Open(), c.applied) << c.what;
  }
  LoadCars("price D,name A");
  user().When("w_set_dwsort").Click("uob_ok");
  EXPECT_EQ(Open(), "PRICE D,NAME A");
  // Price decides first: passat with 200000, then the tie at 120000 settled by name as bora and
  // santana, and jetta with 80000 last.
  EXPECT_EQ(Column("name"), (Strings{"passat", "bora", "santana", "jetta"}));
}

// OK first removes the marks sort_order and sort_order_t, then walks the group levels from 1: it
// reads the trailer height, sets header and trailer to 0 and goes on to the next level. The walk
// ends at a level that does not exist, here 3, or at a trailer that is already 0 high. SetSort
// comes last, once the bands are done.
TEST_F(SetDwSort, OkSortsTheGridAfterFlatteningItsGroups) {
  struct Case {
    const char* level1_trailer;
    Strings sent;
    const char* heights;  // header and trailer heights of levels 1 and 2 afterwards
  };
  const std::vector<Case> cases = {
      {"40",
       {"Modify: destroy sort_order", "Modify: destroy sort_order_t", "Describe: Datawindow.Trailer.1.Height",
        "Modify: Datawindow.Header.1.Height='0'", "Modify: Datawindow.Trailer.1.Height='0'",
        "Describe: Datawindow.Trailer.2.Height", "Modify: Datawindow.Header.2.Height='0'",
        "Modify: Datawindow.Trailer.2.Height='0'", "Describe: Datawindow.Trailer.3.Height",
        "SetSort: PRICE D,NAME A"},
       "0\n0\n0\n0"},
      // A level 1 trailer already 0 high ends the flattening at once.
      {"0",
       {"Modify: destroy sort_order", "Modify: destroy sort_order_t", "Describe: Datawindow.Trailer.1.Height",
        "SetSort: PRICE D,NAME A"},
       "60\n0\n50\n30"},
  };
  for (const Case& c : cases) {
    Load(With(kGrouped, "%T1%", c.level1_trailer), kGroupedRows);
    user()
        .When("w_set_dwsort")
        .Do("choose",
            [](Window& w) {
              w_set_dwsort& d = Dialog(w);
              EXPECT_EQ(Rows(d.dw_all), (Strings{"1 名称 NAME D", "2 价格 PRICE D"}));
              EXPECT_EQ(d.dw_sel.RowCount().value(), 0);  // code has no header
            })
        .Then(GridDoubleClick("dw_all", 2))
        .Then(GridDoubleClick("dw_all", 1))
        .Then(GridEdit("dw_sel", 2, "sort", "A"))
        .Do("trace", [this](Window&) { grid.engine().SetTrace(true); })
        .Click("uob_ok");
    EXPECT_EQ(Open(), "PRICE D,NAME A") << c.level1_trailer;
    // Tracing was switched on in the step just before OK, so none of the questions asked while the
    // lists were filled appear here.
    EXPECT_EQ(rt::testing::TakeSent(grid.engine()), c.sent) << c.level1_trailer;
    grid.engine().SetTrace(false);
    EXPECT_EQ(grid.Describe("DataWindow.Header.1.Height DataWindow.Trailer.1.Height DataWindow.Header.2.Height "
                            "DataWindow.Trailer.2.Height")
                  .str(),
              c.heights)
        << c.level1_trailer;
    // Describe answers ! for an object that does not exist: both marks are gone, while the
    // ordinary header name_t is still there.
    EXPECT_EQ(grid.Describe("sort_order.name sort_order_t.name name_t.name").str(), "!\n!\nname_t");
    EXPECT_EQ(Column("name"), (Strings{"passat", "bora", "santana", "jetta"}));
    // Redrawing must be on when the dialog is done, or the grid would not show its new order.
    EXPECT_TRUE(grid.redraw());
  }
  EXPECT_TRUE(user().errors().empty());
}

// The syntax and the row order are taken before the dialog opens. Two rows are then moved to the
// chosen list, so that the cancel has a choice to throw away, and afterwards the grid must match
// both copies.
TEST_F(SetDwSort, CancelLeavesTheGridAsItWas) {
  Load(With(kGrouped, "%T1%", "40"), kGroupedRows);
  const std::string syntax = grid.Describe("DataWindow.Syntax").str();
  const Strings names = Column("name");
  grid.engine().SetTrace(true);
  user()
      .When("w_set_dwsort")
      .Then(GridDoubleClick("dw_all", 2))
      .Then(GridDoubleClick("dw_all", 1))
      .Click("uob_cancel");
  EXPECT_EQ(Open(), "");
  EXPECT_EQ(grid.Describe("DataWindow.Syntax").str(), syntax);
  EXPECT_EQ(Column("name"), names);
  for (const std::string& sent : Sent(grid.engine())) EXPECT_EQ(sent.rfind("Describe: ", 0), 0u) << sent;
  EXPECT_TRUE(user().errors().empty());
}

// Each of these parameters ends the dialog after one box and with an empty result. A grid without
// rows is reported as plain information, a parameter that is no DataWindow as a system error with
// the stop sign.
TEST_F(SetDwSort, WhatClosesTheDialogAtOnce) {
  rt::dw::DataStore store;
  Load(With(kGrouped, "%T1%", "40"), "");
  struct Case {
    const char* what;
    Any parm;
    const char* title;
    const char* text;
    rt::ui::Icon icon;
  };
  const std::vector<Case> cases = {
      {"a grid without rows", Any(rt::RefOf<rt::PowerObject>(grid)), "提示信息", "这个表格没有数据，不能进行排序!",
       rt::ui::Icon::kInformation},
      {"a data store", Any(rt::RefOf<rt::PowerObject>(store)), "系统错误", "参数传递错误!", rt::ui::Icon::kStopSign},
      {"a text", Any(String("dw_1")), "系统错误", "参数传递错误!", rt::ui::Icon::kStopSign},
  };
  for (const Case& c : cases) {
    // Declared inside the loop, so each case starts without recorded boxes or windows; the counts
    // of 1 below depend on that.
    rt::ui::ScriptedUser user;
    EXPECT_EQ(OpenOn(c.parm), "") << c.what;
    ASSERT_EQ(user.message_boxes().size(), 1u) << c.what;
    EXPECT_EQ(user.message_boxes()[0].title, c.title) << c.what;
    EXPECT_EQ(user.message_boxes()[0].text, c.text) << c.what;
    EXPECT_EQ(user.message_boxes()[0].icon, c.icon) << c.what;
    EXPECT_EQ(user.windows().size(), 1u) << c.what;
    // The refusal comes from a window that did open, which is why one is counted above. None may
    // be left open when the call returns.
    EXPECT_TRUE(rt::ui::Desktop::Get().OpenWindows().empty()) << c.what;
  }
}

}  // namespace

/*
 * Runs the window in which a user lists a grid's columns, orders them, edits their captions and
 * widths, and saves the result as rows of the dwset table. The fixture loads the library, defines
 * the sample grid, sets the user and creates the table in a temporary database, all of which must
 * exist before a window opens. Steps queued with When run during Open, which returns the window's
 * string result once it has closed. The database outlives each window within a test, so saved
 * schemes are checked both by SQL and by opening the window again.
 */
#include "w_dw_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime.h"
#include "db/transaction.h"
#include "dw/datawindow.h"
#include "dw/grid_input.h"
#include "testing/database.h"
#include "testing/grid.h"
#include "testing/runtime_fixture.h"
#include "ui/desktop.h"
#include "ui/input.h"
#include "ui/scripted_user.h"

namespace {

using rt::Any;
using rt::String;

// The grid holds the special cases on purpose: model has no heading, so its caption reads as "!",
// and price is hidden, so its flag is 0. The computed field double_price is not a table column and
// must not appear in the list.
constexpr const char* kCars = R"src(release 9;
datawindow(units=0 processing=1 )
header(height=72 )
detail(height=80 )
table(column=(type=char(20) name=vin dbname="vin" )
 column=(type=char(20) name=model dbname="model" )
 column=(type=decimal(2) name=price dbname="price" ) )
text(band=header text="车架号" x="9" y="8" height="64" width="520" name=vin_t )
text(band=header text="价格" x="850" y="8" height="64" width="200" name=price_t )
column(band=detail id=1 x="9" y="8" height="64" width="520" name=vin visible="1" )
column(band=detail id=2 x="540" y="8" height="64" width="300" name=model visible="1" )
column(band=detail id=3 x="850" y="8" height="64" width="200" name=price visible="0" )
compute(band=detail expression="price * 2" x="1060" y="8" height="64" width="200" name=double_price )
)src";

// Apart from id, the fields are text, including the position xh and the width. Sorting by position
// therefore needs a conversion to a number. The automatic id keeps the order of insertion, which
// Stored relies on.
constexpr const char* kDwset =
    "create table dwset (id integer primary key autoincrement, xh varchar(10), czy varchar(10), dwname varchar(50), "
    "colname varchar(50), coltext varchar(50), colwidth varchar(10), colvisible varchar(1))";

// Holds the database and the grid that the tests share, and turns the list and the table into
// strings that can be compared whole.
class DwSet : public rt::testing::ScriptedUserTest {
 protected:
  void SetUp() override {
    // A library that fails to load ends the setup here instead of causing unrelated failures
    // later.
    ASSERT_NO_FATAL_FAILURE(rt::testing::LoadLibraries({"gridkit"}));
    runtime().DefineObject("d_t_cars", kCars);
    // This user name becomes czy in the rows read, and the window loads only rows stored under it.
    runtime().SetGlobal("gs_userid", String("u01"));
    ASSERT_TRUE(sqlca_db.Connect());
    sqlca_db.Exec(kDwset);
    cars.SetDataObject("d_t_cars");
  }
  // The cast to a reference throws std::bad_cast if another window class opens.
  static w_dw_set& Dialog(rt::ui::Window& w) { return dynamic_cast<w_dw_set&>(w); }
  // Opens the window on `grid`; its string result.
  static std::string Open(rt::dw::DataWindow& grid) {
    rt::Ref<rt::ui::Window> w;
    // This returns after the window has closed, so the next line reads the result it left behind.
    rt::ui::OpenWithParm(w, Any(rt::RefOf(grid)), "w_dw_set");
    return rt::message().StringParm.str();
  }
  // The list's rows as "xh czy dwname colname coltext colwidth colvisible",
  // a null as "-".
  static std::vector<std::string> Rows(rt::dw::DataWindow& list) {
    std::vector<std::string> rows;
    for (int32_t r = 1; r <= list.RowCount().value(); ++r) {
      std::string row;
      for (const char* c : {"xh", "czy", "dwname", "colname", "coltext", "colwidth", "colvisible"}) {
        // A position not yet saved is null, and showing it as "-" keeps it apart from an empty
        // text.
        const String v = list.GetItemString(r, String(c));
        row += (row.empty() ? "" : " ") + (v.IsNull() ? std::string("-") : v.str());
      }
      rows.push_back(row);
    }
    return rows;
  }
  // The stored rows, in id order, as "xh czy dwname colname coltext colwidth colvisible".
  std::string Stored() {
    // The inner select fixes the order before the rows are joined. In SQL a null makes the whole
    // concatenation null, and group_concat leaves such a row out. With no rows the result is
    // itself null, which Query returns as "<null>".
    return sqlca_db.Query(
        "select group_concat(xh || ' ' || czy || ' ' || dwname || ' ' || colname || ' ' || coltext || ' ' || "
        "colwidth || ' ' || colvisible, ';') from (select * from dwset order by id)");
  }
  static rt::ui::Action Step(const char* what, std::function<void(w_dw_set&)> fn) {
    // Wraps a function on the dialog as a step for Then. The function is copied in, because the
    // step runs later than this call.
    return {what, [fn](rt::ui::Window& w) { fn(Dialog(w)); }};
  }
  // Compares every box shown since the test began, so a test with several openings has to list
  // them all.
  void ExpectBoxes(const std::vector<std::string>& texts) {
    std::vector<std::string> shown;
    for (const rt::ui::ShownMessageBox& b : user().message_boxes()) shown.push_back(b.title + "/" + b.text);
    EXPECT_EQ(shown, texts);
  }

  // Works on the global transaction, so SQL run here and the window's own statements meet in the
  // same database.
  rt::testing::TempDatabase sqlca_db{rt::db::sqlca()};
  rt::dw::DataWindow cars;
};

// What a first read gives: the position is still null, because saving assigns it.
const std::vector<std::string> kReadRows = {"- u01 d_t_cars vin 车架号 520 1", "- u01 d_t_cars model ! 300 1",
                                            "- u01 d_t_cars price 价格 200 0"};

TEST_F(DwSet, WindowAndControls) {
  user().When("w_dw_set").Do("look", [&](rt::ui::Window& w) {
    w_dw_set& d = Dialog(w);
    EXPECT_EQ(w.Title.str(), "自定义dw");
    EXPECT_EQ(w.WindowType, rt::ui::WindowType::kResponse);
    EXPECT_TRUE(w.Center.value());
    EXPECT_TRUE(w.TitleBar.value());
    EXPECT_TRUE(w.ControlMenu.value());
    EXPECT_EQ(w.Icon.str(), "AppIcon!");
    std::vector<std::string> names;
    for (const auto& c : w.ControlArray()) names.push_back(c->ClassName().str());
    EXPECT_EQ(names,
              (std::vector<std::string>{"cb_down", "cb_up", "cb_5", "cb_4", "cb_3", "st_1", "cb_2", "cb_1", "dw_1"}));
    struct Control {
      rt::ui::DragObject* control;
      const char* text;
      int tab;
    };
    const std::vector<Control> controls = {{&d.cb_down, "↓", 70}, {&d.cb_up, "↑", 60},   {&d.cb_5, "删除", 40},
                                           {&d.cb_4, "取消", 50}, {&d.cb_3, "确定", 40}, {&d.cb_2, "保存", 30},
                                           {&d.cb_1, "读取", 20}, {&d.dw_1, "", 10}};
    for (const Control& c : controls) {
      EXPECT_EQ(c.control->Text.str(), c.text);
      EXPECT_EQ(c.control->TabOrder.value(), c.tab) << c.text;
    }
    EXPECT_EQ(d.st_1.Text.str(), "自定义自己的列显示、显示名称和宽度方案");
    // The buttons stand right of the list, top to bottom.
    std::vector<rt::ui::DragObject*> column = {&d.cb_1, &d.cb_5,  &d.cb_2, &d.cb_3,
                                               &d.cb_4, &d.cb_up, &d.st_1, &d.cb_down};
    // Each control must start to the right of the list's right edge and lower than the one before
    // it, which checks the arrangement without fixing exact coordinates.
    for (size_t i = 0; i < column.size(); ++i) {
      EXPECT_GT(column[i]->X.value(), d.dw_1.X.value() + d.dw_1.Width.value()) << i;
      if (i > 0) {
        EXPECT_GT(column[i]->Y.value(), column[i - 1]->Y.value()) << i;
      }
    }
    EXPECT_EQ(d.dw_1.GetDataObject().str(), "dw_set");
    EXPECT_TRUE(d.dw_1.VScrollBar.value());
    EXPECT_TRUE(d.dw_1.LiveScroll.value());
    // One call asks for all the properties, and the answers come back one per line in the same
    // order. The sort is on long(xh), so positions stored as text are ordered as numbers, and c_xh
    // shows the current row number and not the stored position.
    EXPECT_EQ(d.dw_1
                  .Describe("c_xh_t.text\nczy_t.text\ndwname_t.text\ncolname_t.text\ncoltext_t.text\n"
                            "colwidth_t.text\ncolvisible_t.text\nxh_t.text\nc_xh.expression\n"
                            "datawindow.table.sort\ndatawindow.table.updatetable\nid.key\nid.identity\n"
                            "colvisible.checkbox.on\ncolvisible.checkbox.off")
                  .str(),
              "序\n操作员\n数据窗口名\n列名\n列显示名称\n列宽度\n是否显示\nXh\ngetrow()\nlong( xh ) "
              "A\ndwset\nyes\nyes\n1\n0");
    // The headers stand left to right in that order.
    int x = -1;
    for (const char* t :
         {"c_xh_t", "czy_t", "dwname_t", "colname_t", "coltext_t", "colwidth_t", "colvisible_t", "xh_t"}) {
      const int at = std::stoi(d.dw_1.Describe(String(std::string(t) + ".x")).str());
      EXPECT_GT(at, x) << t;
      x = at;
    }
    // The window keeps a reference to the caller's grid itself and not to a copy.
    EXPECT_EQ(d.is_setdw.get(), &cars);
    EXPECT_EQ(d.ls_dataobject.str(), "d_t_cars");
    // With nothing stored the list opens empty and is_true, the mark for refreshing existing rows,
    // is off.
    EXPECT_FALSE(d.is_true.value());
    EXPECT_EQ(d.dw_1.RowCount().value(), 0);
  });
  EXPECT_EQ(Open(cars), "");  // the control menu: no result
}

TEST_F(DwSet, ReadTakesEveryColumnOfTheGridInColumnOrder) {
  // Records the calls made on the grid, so that the test can compare the exact questions asked.
  cars.engine().SetTrace(true);
  user()
      .When("w_dw_set")
      .Click("cb_1")
      .Do("look",
          [&](rt::ui::Window& w) {
            w_dw_set& d = Dialog(w);
            EXPECT_EQ(Rows(d.dw_1), kReadRows);
            // One question for the number of columns and four for each of the three make 13 calls.
            // They are all Describe calls, so reading changes nothing in the grid.
            EXPECT_EQ(rt::testing::Sent(cars.engine()),
                      (std::vector<std::string>{
                          "Describe: DataWindow.Column.Count", "Describe: #1.Name", "Describe: vin_t.text",
                          "Describe: vin.Width", "Describe: vin.visible", "Describe: #2.Name", "Describe: model_t.text",
                          "Describe: model.Width", "Describe: model.visible", "Describe: #3.Name",
                          "Describe: price_t.text", "Describe: price.Width", "Describe: price.visible"}));
            // A read into an empty list leaves the mark off; the second read in the next test
            // turns it on.
            EXPECT_FALSE(d.is_true.value());
            EXPECT_EQ(Stored(), "<null>");  // nothing stored before Save
          })
      .Click("cb_4");
  EXPECT_EQ(Open(cars), "no");
}

TEST_F(DwSet, ASecondReadRefreshesTheRowsFoundByColumnName) {
  user()
      .When("w_dw_set")
      .Click("cb_1")
      .Then(rt::dw::GridEdit("dw_1", 1, "coltext", "编号"))
      .Then(rt::dw::GridEdit("dw_1", 3, "colwidth", "99"))
      .Then(Step("reorder",
                 [](w_dw_set& d) {
                   // Moves the first row, vin, down below model, so that the refresh has to match
                   // rows by name and not by position.
                   rt::dw::ClickGrid(d.dw_1, 1);
                   rt::ui::input::Click(d.cb_down);
                   rt::dw::ClickGrid(d.dw_1, 2);
                   // Recording starts after the moves, so the empty trace below speaks for the
                   // second read alone.
                   d.dw_1.engine().SetTrace(true);
                 }))
      .Click("cb_1")
      .Do("look", [](rt::ui::Window& w) {
        w_dw_set& d = Dialog(w);
        EXPECT_TRUE(d.is_true.value());
        // Order kept, the grid's texts, widths and visibility back.
        EXPECT_EQ(Rows(d.dw_1), (std::vector<std::string>{kReadRows[1], kReadRows[0], kReadRows[2]}));
        // Found by name in one pass, without a search per column.
        EXPECT_TRUE(rt::testing::Sent(d.dw_1.engine()).empty());
      });
  Open(cars);
  EXPECT_TRUE(user().message_boxes().empty());
}

TEST_F(DwSet, SaveStoresThePositionsAndASecondSaveUpdatesTheSameRows) {
  user()
      .When("w_dw_set")
      .Click("cb_1")
      .Click("cb_2")
      .Do("first save",
          [&](rt::ui::Window& w) {
            w_dw_set& d = Dialog(w);
            // Saving has filled in the positions 1 to 3 from the order of the list.
            EXPECT_EQ(Stored(),
                      "1 u01 d_t_cars vin 车架号 520 1;2 u01 d_t_cars model ! 300 1;3 u01 d_t_cars price 价格 200 0");
            EXPECT_EQ(d.dw_1.GetItemString(1, String("xh")).str(), "1");
            // The database assigns the id, so finding it in the list proves that the rows were
            // retrieved again after the save.
            EXPECT_EQ(d.dw_1.GetItemNumber(3, String("id")).value(), 3);  // read back from the database
          })
      .Then(rt::dw::GridEdit("dw_1", 2, "coltext", "车型"))
      .Then(rt::dw::GridClick("dw_1", 3))
      .Click("cb_up")
      .Click("cb_2")
      .Click("cb_3");
  EXPECT_EQ(Open(cars), "ok");
  // The output is in id order, so it shows that the same three rows were updated: price moved from
  // position 3 to 2 and model from 2 to 3, while their ids kept their places.
  EXPECT_EQ(Stored(),
            "1 u01 d_t_cars vin 车架号 520 1;3 u01 d_t_cars model 车型 300 1;2 u01 d_t_cars price 价格 200 0");
  ExpectBoxes({"提示/保存成功！", "提示/保存成功！"});
  for (const rt::ui::ShownMessageBox& b : user().message_boxes()) {
    EXPECT_EQ(b.icon, rt::ui::Icon::kInformation);
    EXPECT_EQ(b.buttons, rt::ui::Buttons::kOK);
  }
  // Reopened: the stored order.
  user().When("w_dw_set").Do("look", [](rt::ui::Window& w) {
    EXPECT_EQ(Rows(Dialog(w).dw_1),
              (std::vector<std::string>{"1 u01 d_t_cars vin 车架号 520 1", "2 u01 d_t_cars price 价格 200 0",
                                        "3 u01 d_t_cars model 车型 300 1"}));
  });
  Open(cars);
}

TEST_F(DwSet, MovingNeedsExactlyOneSelectedRow) {
  struct Case {
    std::vector<int> clicked;  // rows clicked, in turn (a second click unselects)
    const char* button;
    std::vector<const char*> order;
    const char* box;  // "" none
  };
  // Clicking a row switches its selection, so 1, 2, 1 leaves only row 2 selected and the move is
  // allowed. Moving the first row up or the last row down does nothing and shows no message.
  const std::vector<Case> cases = {
      {{}, "cb_down", {"vin", "model", "price"}, "提示信息/请选择要移动的行!"},
      {{1, 2}, "cb_up", {"vin", "model", "price"}, "提示信息/只能选择单行移动!"},
      {{1, 2, 1}, "cb_up", {"model", "vin", "price"}, ""},
      {{2}, "cb_down", {"vin", "price", "model"}, ""},
      {{1}, "cb_up", {"vin", "model", "price"}, ""},
      {{3}, "cb_down", {"vin", "model", "price"}, ""},
      {{0, 3}, "cb_up", {"vin", "price", "model"}, ""},  // row 0: outside the rows
  };
  for (const Case& c : cases) {
    // The user is shared by all cases and its list of boxes keeps growing, so only boxes from this
    // index on belong to the present case.
    const size_t boxes = user().message_boxes().size();
    std::vector<std::string> order;
    rt::ui::WindowScript& script = user().When("w_dw_set").Click("cb_1");
    for (int r : c.clicked) script.Then(rt::dw::GridClick("dw_1", r));
    script.Click(c.button).Do("look", [&](rt::ui::Window& w) {
      rt::dw::DataWindow& list = Dialog(w).dw_1;
      for (int32_t r = 1; r <= list.RowCount().value(); ++r)
        order.push_back(list.GetItemString(r, String("colname")).str());
      // The shown number follows the row after a move, while the stored position stays null until
      // the list is saved.
      EXPECT_EQ(list.GetItemNumber(1, String("c_xh")).value(), 1);
      EXPECT_EQ(list.GetItemString(1, String("xh")).IsNull(), true);
    });
    Open(cars);
    EXPECT_EQ(order, std::vector<std::string>(c.order.begin(), c.order.end())) << c.button << c.clicked.size();
    std::vector<std::string> shown;
    for (size_t i = boxes; i < user().message_boxes().size(); ++i) {
      shown.push_back(user().message_boxes()[i].title + "/" + user().message_boxes()[i].text);
    }
    EXPECT_EQ(shown, *c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{}) << c.button;
  }
  EXPECT_EQ(Stored(), "<null>");
}

TEST_F(DwSet, TwelveRowsComeBackInTheNumericOrderOfTheirPositions) {
  std::string source = "release 9;\ndatawindow(units=0 )\ndetail(height=80 )\ntable(";
  std::string objects;
  // Twelve columns are needed to tell the two orders apart: sorted as text, "10" would come before
  // "2".
  for (int i = 1; i <= 12; ++i) {
    const std::string n = "c" + std::to_string(i);
    source += "column=(type=char(5) name=" + n + " dbname=\"" + n + "\" ) ";
    objects += "column(band=detail id=" + std::to_string(i) + " x=\"" + std::to_string(i * 100) +
               "\" y=\"8\" height=\"64\" width=\"90\" name=" + n + " )\n";
  }
  runtime().DefineObject("d_t_twelve", source + ")\n" + objects);
  rt::dw::DataWindow twelve;
  twelve.SetDataObject("d_t_twelve");
  // The first opening only stores the scheme; the order is checked in a second one, where the rows
  // come from the database.
  user().When("w_dw_set").Click("cb_1").Click("cb_2");
  Open(twelve);
  std::vector<std::string> order;
  user().When("w_dw_set").Do("look", [&](rt::ui::Window& w) {
    rt::dw::DataWindow& list = Dialog(w).dw_1;
    for (int32_t r = 1; r <= list.RowCount().value(); ++r) {
      order.push_back(list.GetItemString(r, String("xh")).str() + ":" + list.GetItemString(r, String("colname")).str());
    }
  });
  Open(twelve);
  EXPECT_EQ(order, (std::vector<std::string>{"1:c1", "2:c2", "3:c3", "4:c4", "5:c5", "6:c6", "7:c7", "8:c8", "9:c9",
                                             "10:c10", "11:c11", "12:c12"}));
}

TEST_F(DwSet, DeleteRemovesTheWholeSchemeOfThisUserAndGridOnly) {
  // Two rows belong to this user and grid, one to another user and one to another grid. The
  // captions a to d show which survive.
  sqlca_db.Exec(
      "insert into dwset (xh, czy, dwname, colname, coltext, colwidth, colvisible) values "
      "('1', 'u01', 'd_t_cars', 'vin', 'a', '1', '1'), ('2', 'u01', 'd_t_cars', 'model', 'b', '1', '1'), "
      "('1', 'u02', 'd_t_cars', 'vin', 'c', '1', '1'), ('1', 'u01', 'd_other', 'vin', 'd', '1', '1')");
  // The answers are used up in order, by notices as well as questions: 2 is No to the first
  // question, then a Yes and the success box, twice over.
  user().AnswerMessageBoxes({2, 1, 1, 1, 1});
  user()
      .When("w_dw_set")
      .Then(rt::dw::GridClick("dw_1", 1))
      .Click("cb_5")  // answered No
      .Do("kept",
          [&](rt::ui::Window& w) {
            EXPECT_EQ(Dialog(w).dw_1.RowCount().value(), 2);
            // After No, all four rows are still stored and the list keeps its two.
            EXPECT_EQ(sqlca_db.Query("select count(*) from dwset"), "4");
          })
      .Click("cb_5")  // Yes
      .Do("gone",
          [&](rt::ui::Window& w) {
            EXPECT_EQ(Dialog(w).dw_1.RowCount().value(), 0);
            // Only row 1 was clicked, yet both of the scheme's rows are gone, leaving "c" of the
            // other user and "d" of the other grid.
            EXPECT_EQ(sqlca_db.Query("select group_concat(coltext, '') from (select coltext from dwset order by id)"),
                      "cd");
          })
      .Click("cb_5");  // nothing stored: still a success
  Open(cars);
  ExpectBoxes({"提示!/确定要删除此方案吗？", "提示!/确定要删除此方案吗？", "提示/删除成功!",
               "提示!/确定要删除此方案吗？", "提示/删除成功!"});
  const rt::ui::ShownMessageBox& ask = user().message_boxes()[0];
  EXPECT_EQ(ask.icon, rt::ui::Icon::kQuestion);
  EXPECT_EQ(ask.buttons, rt::ui::Buttons::kYesNo);
  // The default is the second button, No, so confirming without looking does not delete the
  // scheme.
  EXPECT_EQ(ask.default_button, 2);
  EXPECT_EQ(user().message_boxes()[2].icon, rt::ui::Icon::kInformation);
  // The rollback of the question's No and the commit of the delete hold.
  sqlca_db.trans().Rollback();
  EXPECT_EQ(sqlca_db.Query("select count(*) from dwset"), "2");
}

TEST_F(DwSet, ReadAfterDeleteInRefreshModeAppendsTheColumns) {
  user().AnswerMessageBoxes({1});
  // The second read turns on refreshing, and the delete then empties the list without turning it
  // off. The last read finds no row to refresh and must add the columns instead.
  user().When("w_dw_set").Click("cb_1").Click("cb_1").Click("cb_5").Click("cb_1").Do("look", [](rt::ui::Window& w) {
    w_dw_set& d = Dialog(w);
    EXPECT_TRUE(d.is_true.value());
    EXPECT_EQ(Rows(d.dw_1), kReadRows);
  });
  Open(cars);
}

TEST_F(DwSet, FailedWritesRollBackAndSaySo) {
  user()
      .When("w_dw_set")
      .Click("cb_1")
      .Do("drop the table", [&](rt::ui::Window&) { sqlca_db.Exec("drop table dwset"); })
      .Click("cb_2")
      .Do("kept",
          [](rt::ui::Window& w) {
            // Not retrieved again: the rows keep their edits, the positions too.
            EXPECT_EQ(Rows(Dialog(w).dw_1),
                      (std::vector<std::string>{"1 u01 d_t_cars vin 车架号 520 1", "2 u01 d_t_cars model ! 300 1",
                                                "3 u01 d_t_cars price 价格 200 0"}));
          })
      .Click("cb_5")
      .Do("emptied", [](rt::ui::Window& w) { EXPECT_EQ(Dialog(w).dw_1.RowCount().value(), 0); });
  user().AnswerMessageBoxes({1, 1, 1, 1, 1});
  Open(cars);
  std::vector<std::string> mine;
  for (const rt::ui::ShownMessageBox& b : user().message_boxes()) {
    // Only the window's own messages are compared; boxes with other titles are left out.
    if (b.title.rfind("提示", 0) == 0) mine.push_back(b.title + "/" + b.text);
  }
  // The delete reports its failure although the list on screen has been emptied.
  EXPECT_EQ(mine, (std::vector<std::string>{"提示/保存失败！", "提示!/确定要删除此方案吗？", "提示/删除失败!"}));
}

TEST_F(DwSet, TheTargetGridIsOnlyDescribed) {
  cars.InsertRow(0);
  // The grid's full definition is kept as text, so any change of width, caption or visibility
  // would show in the comparison at the end.
  const std::string before = cars.Describe("DataWindow.Syntax").str();
  user().AnswerMessageBoxes({1});
  user().When("w_dw_set").Click("cb_1").Click("cb_2").Click("cb_5").Click("cb_3");
  EXPECT_EQ(Open(cars), "ok");
  EXPECT_EQ(cars.Describe("DataWindow.Syntax").str(), before);
  // The row inserted above must survive too, so neither the definition nor the data is touched.
  EXPECT_EQ(cars.RowCount().value(), 1);
  EXPECT_EQ(cars.GetDataObject().str(), "d_t_cars");
}

TEST_F(DwSet, TheSchemeBelongsToTheDataObjectName) {
  sqlca_db.Exec(
      "insert into dwset (xh, czy, dwname, colname, coltext, colwidth, colvisible) values "
      "('1', 'u01', '', 'vin', 'a', '1', '1')");
  rt::dw::DataWindow nothing;
  user().When("w_dw_set").Do("look", [](rt::ui::Window& w) {
    EXPECT_EQ(Dialog(w).ls_dataobject.str(), "");
    EXPECT_EQ(Dialog(w).dw_1.RowCount().value(), 0);
  });
  Open(nothing);
  user().When("w_dw_set").Click("cb_1").Click("cb_2");
  Open(cars);
  rt::dw::DataWindow other;
  // A different DataWindow object with the same data object name must find the three rows saved
  // from `cars`.
  other.SetDataObject("d_t_cars");
  std::vector<std::string> rows;
  user().When("w_dw_set").Do("look", [&](rt::ui::Window& w) { rows = Rows(Dialog(w).dw_1); });
  Open(other);
  EXPECT_EQ(rows.size(), 3u);
  // With another user name the same grid finds no scheme, since rows are looked up by user and by
  // data object name.
  runtime().SetGlobal("gs_userid", String("u02"));
  user().When("w_dw_set").Do("look", [&](rt::ui::Window& w) { rows = Rows(Dialog(w).dw_1); });
  Open(other);
  EXPECT_TRUE(rows.empty());
}

}  // namespace

namespace {

TEST_F(DwSet, WithoutAGridItStopsAtAClearError) {
  // The empty hook lets the run go on, and the errors are then read from the runtime's list.
  runtime().SetErrorHook([](const rt::ErrorInfo&) {});
  user()
      .When("w_dw_set")
      .Click("cb_1")
      .Do("look", [](rt::ui::Window& w) { EXPECT_EQ(Dialog(w).dw_1.RowCount().value(), 0); })
      .Click("cb_4");
  rt::Ref<rt::ui::Window> w;
  // A string is passed where the window expects a grid. The open script and the read button each
  // fail, but the window stays usable and cancelling still returns "no".
  rt::ui::OpenWithParm(w, String("not a grid"), "w_dw_set");
  EXPECT_EQ(rt::message().StringParm.str(), "no");
  std::vector<std::string> errors;
  for (const rt::ErrorInfo& e : runtime().Errors())
    errors.push_back(e.script + " " + std::to_string(static_cast<int>(e.code)));
  // One error for each of the two scripts, so the failure while opening did not hide the later
  // one.
  EXPECT_EQ(errors, (std::vector<std::string>{"open 1", "clicked 1"}));
}

}  // namespace

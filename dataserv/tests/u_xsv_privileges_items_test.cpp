// Menu groups filled with program names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "privileges_fixture.h"
#include "testing/grid.h"
#include "u_xsv_privileges.h"

namespace dataserv_test {
namespace {

using rt::Any;
using rt::Boolean;
using rt::Integer;
using rt::String;
using rt::ui::Menu;

// Fills groups of menu items that exist beforehand: the service creates none, it only sets texts
// and shows or hides. Each test builds a group, puts rows in the database, calls the service with
// a reference to the fixture's menu and compares the group as one string. In that string a hidden
// item is "-" whatever its text, and "?" marks a shown item that was never given a name.
class MenuItemsTest : public PrivilegesTest {
 protected:
  // A group item with `count` prepared sub-items "<name>_1" ... (or
  // "<stem>1" ...), the even ones shown, all texted "?".
  Menu& Group(const char* name, int count, const char* stem = nullptr) {
    Menu& group = menu.AddItem(name, String("组"));
    const std::string base = stem ? stem : std::string(name) + "_";
    for (int k = 1; k <= count; ++k) {
      Menu& item = group.AddItem(base + std::to_string(k), String("?"));
      // The mixed start makes an untouched group recognisable: three items read "- ? -", while a
      // group that was cleared reads "- - -".
      item.Visible = Boolean(k % 2 == 0);
    }
    return group;
  }
  // The shown sub-items as "number:text", the hidden as "-".
  static std::string Shown(const Menu& group) {
    std::string out;
    for (const Menu* item : group.items()) {
      if (!out.empty()) out += " ";
      out += item->Visible.value() ? item->Text.str() : "-";
    }
    return out;
  }
  void Programs(int count, const char* parent = "001002") {
    // Rows go in from the highest number down, so a result in ascending order cannot come from
    // insertion order.
    for (int k = count; k >= 1; --k) {  // inserted out of order
      char id[16];
      // Three digits are added to the parent: "001002" and 1 give "001002001", nine characters,
      // and 10 gives "001002010". The zeros keep text order equal to number order.
      std::snprintf(id, sizeof id, "%s%03d", parent, k);
      Run("INSERT INTO sys_program VALUES (?, ?, ?)", {Any(String(id)), Any(String(parent)), Any(String("报表" + std::to_string(k)))});
    }
  }
  rt::Ref<Menu> Ref() { return rt::RefOf<Menu>(menu); }

  m_dealer_main menu;
};

TEST_F(MenuItemsTest, PrefixTestAndSequenceNumbers) {
  Menu& a = Group("m_report", 3);
  // The number is looked for after the prefix plus one character, whatever that character is: in
  // m_reportx2 the x is skipped and 2 remains.
  Menu& b = Group("m_reports_more", 3, "m_reportx");  // begins with the prefix: a group too
  Menu& c = Group("m_other", 3);
  // The group's own name ends in 2, but the number is taken from the sub-items' names.
  Menu& d = Group("M_REPORT2", 3, "m_report_");  // the class name is lower case
  u_xsv_privileges& s = NewService();
  s.uf_setmenuitemfalse(Ref(), String("m_report"));
  EXPECT_EQ(Shown(a), "- - -");
  EXPECT_EQ(Shown(b), "- - -");
  EXPECT_EQ(Shown(c), "- ? -");
  EXPECT_EQ(Shown(d), "- - -");
  EXPECT_TRUE(menu.FindItem("m_report")->Visible.value());  // the group items themselves stay
  s.uf_setmenuitemtext(Ref(), String("m_report"), Integer(2), String("二"));
  EXPECT_EQ(Shown(a), "- 二 -");
  EXPECT_EQ(Shown(b), "- 二 -");
  EXPECT_EQ(Shown(d), "- 二 -");
  // A flag in capitals, with a trailing blank or longer than the group's name matches nothing. The
  // groups' names are lowered before the comparison, the flag is not.
  for (const char* flag : {"M_REPORT", "m_report ", "m_reports_more_", ""}) {
    s.uf_setmenuitemtext(Ref(), String(flag), Integer(3), String("三"));
  }
  s.uf_setmenuitemtext(Ref(), String::Null(), Integer(1), String("一"));
  s.uf_setmenuitemtext(Ref(), String("m_report"), Integer::Null(), String("一"));
  // No sub-item has the number 9, so the call has no target and does nothing.
  s.uf_setmenuitemtext(Ref(), String("m_report"), Integer(9), String("九"));
  EXPECT_EQ(Shown(a), "- 二 -");
  EXPECT_EQ(Shown(c), "- ? -");
}

TEST_F(MenuItemsTest, TheNumberFollowsThePrefixAndOneSeparator) {
  Menu& group = menu.AddItem("m_report", String("组"));
  // After m_report one character is skipped and the rest must be a number. So _12 gives 12, -3
  // gives 3 and _05 gives 5, while __4 leaves "_4" and _x leaves "x", which match no number. All
  // start hidden, so the result also shows that setting a text makes the item visible.
  for (const char* name : {"m_report_12", "m_report-3", "m_report__4", "m_report_x", "m_report_05"}) {
    group.AddItem(name, String("?")).Visible = false;
  }
  u_xsv_privileges& s = NewService();
  s.uf_setmenuitemtext(Ref(), String("m_report"), Integer(12), String("十二"));
  s.uf_setmenuitemtext(Ref(), String("m_report"), Integer(3), String("三"));
  s.uf_setmenuitemtext(Ref(), String("m_report"), Integer(4), String("四"));
  s.uf_setmenuitemtext(Ref(), String("m_report"), Integer(5), String("五"));
  EXPECT_EQ(Shown(group), "十二 三 - - 五");
}

TEST_F(MenuItemsTest, ReportsAreTheNineCharacterChildrenByIdWhateverTheRights) {
  Menu& group = Group("m_report", 10);
  Programs(4);
  // All three must be left out. The first two name 001002 as parent but have twelve and eight
  // characters, so the parent column alone does not decide. The third has nine characters but
  // belongs to 001003.
  Run("INSERT INTO sys_program VALUES ('001002001001', '001002', '太深'), ('00100201', '001002', '太短'),"
      " ('001003001', '001003', '别人的')");
  // The report menu does not look at rights, unlike the work menus tested further down.
  Employee("张伟", "E001");  // holds no right on any of them
  NewService().uf_setreportmenu(Ref(), String("001002"));
  EXPECT_EQ(Shown(group), "报表1 报表2 报表3 报表4 - - - - - -");
}

TEST_F(MenuItemsTest, NamesBeyondThePreparedItemsAreNotShownAndFewerLaterHideTheRest) {
  Menu& group = Group("m_report", 10);
  Menu& tools = Group("m_tools", 3);
  // Twelve programs meet ten items: the last two names are dropped without an error.
  Programs(12);
  u_xsv_privileges& s = NewService();
  s.uf_setreportmenu(Ref(), String("001002"));
  EXPECT_EQ(Shown(group), "报表1 报表2 报表3 报表4 报表5 报表6 报表7 报表8 报表9 报表10");
  // Compared as text, this removes 001002003 to 001002012 and leaves two rows. The eight items
  // filled before must be hidden again, or old names would stay on screen.
  Run("DELETE FROM sys_program WHERE program_id > '001002002'");
  s.uf_setreportmenu(Ref(), String("001002"));
  EXPECT_EQ(Shown(group), "报表1 报表2 - - - - - - - -");
  // uf_setsubmenu takes the group's prefix from the caller, and the report group must not move
  // when another group is filled.
  s.uf_setsubmenu(Ref(), String("m_tools"), String("001002"));
  EXPECT_EQ(Shown(tools), "报表1 报表2 -");
  EXPECT_EQ(Shown(group), "报表1 报表2 - - - - - - - -");
  s.uf_setsubmenu(Ref(), String("m_tools"), String("009"));
  EXPECT_EQ(Shown(tools), "- - -");
}

TEST_F(MenuItemsTest, TheProgramTableIsReadWithTheIdAsAValueAndThenCommitted) {
  Menu& group = Group("m_report", 3);
  Programs(2);
  u_xsv_privileges& s = NewService();
  // Pasted into the statement, this text would make the condition true for every row. Passed as a
  // value it is just an id that no program has.
  s.uf_setreportmenu(Ref(), String("001002' OR '1'='1"));
  EXPECT_EQ(Shown(group), "- - -");
  // Work the application left open on sqlca is committed.
  rt::db::Execute(sqlca(), "INSERT INTO sys_employee VALUES ('E009', '王芳')");
  s.uf_setreportmenu(Ref(), String("001002"));
  EXPECT_EQ(Shown(group), "报表1 报表2 -");
  // A rollback can undo only work that is still uncommitted. The employee row survives it, so
  // uf_setreportmenu itself committed what was open on the connection.
  sqlca().Rollback();
  EXPECT_EQ(database.Query("SELECT emp_name FROM sys_employee WHERE emp_no = 'E009'"), "王芳");
}

TEST_F(MenuItemsTest, ADatabaseErrorShowsNoName) {
  Menu& group = Group("m_report", 3);
  u_xsv_privileges& s = NewService();
  Run("DROP TABLE sys_program");
  s.uf_setreportmenu(Ref(), String("001002"));
  EXPECT_EQ(Shown(group), "- - -");
  database.Disconnect();
  // The call before hid every item, so one is shown again by hand. Otherwise the last check would
  // hold even if the call did nothing.
  group.items()[0]->Visible = true;
  s.uf_setsubmenu(Ref(), String("m_report"), String("001002"));
  EXPECT_EQ(Shown(group), "- - -");
}

// Adds programs on two levels, three-character ids at the top and six-character ids below them,
// with the rights of two employees. E001 holds all of them, E002 only the top-level 002.
class WorkMenuTest : public MenuItemsTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MenuItemsTest::SetUp());
    Run("INSERT INTO sys_program VALUES ('001', NULL, '销售'), ('002', NULL, '维修'), ('003', NULL, '配件'),"
        " ('001001', '001', '车辆销售'), ('001002', '001', '销售报表'), ('002001', '002', '维修工单'),"
        " ('003001', '003', '配件入库')");
    Run("INSERT INTO sys_employee VALUES ('E001', '张伟'), ('E002', '李娜')");
    Run("INSERT INTO sys_right VALUES ('001', '张伟'), ('002', '张伟'), ('003', '张伟'),"
        " ('001001', '张伟'), ('001002', '张伟'), ('002001', '张伟'), ('003001', '张伟'), ('002', '李娜')");
  }
};

TEST_F(WorkMenuTest, TheTopLevelProgramsFillTheItemGroup) {
  Menu& group = Group("m_item", 4);
  // The employee must be set before NewService, because the service loads its program lists when
  // it is created. That is why each change of employee here is followed by a new service.
  Employee("张伟", "E001");
  NewService().uf_setworkitem(Ref(), String("ignored"));
  EXPECT_EQ(Shown(group), "销售 维修 配件 -");
  Employee("李娜", "E002");
  NewService().uf_setworkitem(Ref(), String::Null());
  EXPECT_EQ(Shown(group), "维修 - - -");
  Employee("王芳", "E009");
  NewService().uf_setworkitem(Ref(), String(""));
  EXPECT_EQ(Shown(group), "- - - -");
}

TEST_F(WorkMenuTest, TheContentGroupShowsTheCurrentProgramsChildren) {
  Menu& group = Group("m_content", 3);
  Employee("张伟", "E001");
  u_xsv_privileges& s = NewService();
  // Records what is sent to the store, so that the filter texts can be compared at the end.
  s.ids_content->engine().SetTrace(true);
  // gs_program_id is read on each call, so one service can follow the user from program to
  // program. The string argument has no effect.
  runtime().SetGlobal("gs_program_id", String("001"));
  s.uf_setworkcontent(Ref(), String("ignored"));
  EXPECT_EQ(Shown(group), "车辆销售 销售报表 -");
  runtime().SetGlobal("gs_program_id", String("002"));
  s.uf_setworkcontent(Ref(), String("ignored"));
  EXPECT_EQ(Shown(group), "维修工单 - -");
  // The count covers only rows that pass the filter, so code reading ids_content after this call
  // sees one program's children, not the whole list.
  EXPECT_EQ(s.ids_content->RowCount().value(), 1);  // the filter stays
  runtime().SetGlobal("gs_program_id", String("009"));
  s.uf_setworkcontent(Ref(), String("ignored"));
  EXPECT_EQ(Shown(group), "- - -");
  runtime().SetGlobal("gs_program_id", String("x' or 'a' = 'a"));
  s.uf_setworkcontent(Ref(), String("ignored"));
  EXPECT_EQ(Shown(group), "- - -");
  // Each call sends two filters, first one without a condition and then the one for the current
  // program. The quotes in the last id are escaped with a tilde, so the id stays a single literal
  // and the "or" inside it is never evaluated.
  EXPECT_EQ(rt::testing::Sent(s.ids_content->engine()),
            (std::vector<std::string>{"SetFilter: ", "SetFilter: Left(program_id,3) = '001'", "SetFilter: ",
                                      "SetFilter: Left(program_id,3) = '002'", "SetFilter: ",
                                      "SetFilter: Left(program_id,3) = '009'", "SetFilter: ",
                                      "SetFilter: Left(program_id,3) = 'x~' or ~'a~' = ~'a'"}));
}

TEST_F(WorkMenuTest, ReachableByName) {
  Menu& items = Group("m_item", 2);
  Menu& reports = Group("m_report", 2);
  Employee("李娜", "E002");
  rt::Ref<rt::PowerObject> s = runtime().Create("u_xsv_privileges");
  s->Call("uf_setworkitem", {Any(Ref()), Any(String(""))});
  // Added after the service was created and still shown, because uf_setreportmenu reads the
  // program table on each call and not the lists loaded at creation.
  Run("INSERT INTO sys_program VALUES ('001001001', '001001', '日报')");
  s->Call("uf_setreportmenu", {Any(Ref()), Any(String("001001"))});
  EXPECT_EQ(Shown(items), "维修 -");
  EXPECT_EQ(Shown(reports), "日报 -");
  runtime().Destroy(s);
}

}  // namespace
}  // namespace dataserv_test

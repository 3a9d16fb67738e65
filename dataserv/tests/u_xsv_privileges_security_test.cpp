// Menu security: items enabled and disabled from the user's and the
// group's rows.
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
using rt::String;
using rt::ui::Menu;

// Lets uf_setmenu enable or disable the items of a menu from stored security rows. A test adds
// items in their designed state, writes rows for the user or the group, runs the service and reads
// the items back as "on" or "off". User 7 is the current one and belongs to group 3; user 8 in
// group 4 is there so that rows of somebody else can be told apart.
class MenuSecurityTest : public PrivilegesTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(PrivilegesTest::SetUp());
    Run("INSERT INTO sys_user VALUES (7, 'dbo', 3, 1), (8, 'clerk', 4, 0)");
    // Creating the service here is early enough for rows that a test adds later, since uf_setmenu
    // loads them itself.
    svc = &NewService();
  }
  // A user row of user 7 (or another) for the menu m_dealer_main of dealer.
  void UserRow(const char* item, Any security, int user = 7, const char* application = "dealer",
               const char* menu = "m_dealer_main") {
    Run("INSERT INTO sys_user_security VALUES (?, ?, ?, ?, ?)",
        {Any(rt::Long(user)), Any(String(application)), Any(String(menu)), Any(String(item)), security});
  }
  // A row of group 3, the group of user 7.
  void GroupRow(const char* item, Any security, int group = 3) {
    Run("INSERT INTO sys_group_security VALUES (?, 'dealer', 'm_dealer_main', ?, ?)",
        {Any(rt::Long(group)), Any(String(item)), security});
  }
  Menu& Item(Menu& parent, const char* name, bool enabled = true, const char* text = "项") {
    Menu& m = parent.AddItem(name, String(text));
    m.Enabled = Boolean(enabled);
    return m;
  }
  static std::string State(const Menu* m) { return m->Enabled.value() ? "on" : "off"; }
  std::string State(const char* path) const {
    const Menu* m = menu.FindItem(path);
    // A wrong path gives "missing", so it cannot pass for an item that is switched off.
    return m ? State(m) : "missing";
  }

  m_dealer_main menu;
  u_xsv_privileges* svc = nullptr;
};

Any Sec(int v) { return Any(rt::Long(v)); }

TEST_F(MenuSecurityTest, TheUsersRowWinsOverTheGroupsAndOnlyOneEnables) {
  // The user's row decides if there is one, then the group's, and without either the item keeps
  // its designed state. Only the value 1 enables: 0, 2, -1 and null all disable. So m_sales with
  // user 0 and group 1 ends "off", while m_repair, with no user row and group 1, ends "on".
  struct Case {
    const char* item;
    bool designed;
    Any user;   // unset: no row
    Any group;  // unset: no row
    const char* want;
  } cases[] = {
      {"m_sales", true, Sec(0), Sec(1), "off"},
      {"m_repair", false, Any(), Sec(1), "on"},
      {"m_parts", true, Sec(1), Sec(0), "on"},
      {"m_stock", true, Sec(2), Any(), "off"},
      {"m_finance", true, Any(rt::Long::Null()), Any(), "off"},
      {"m_service", true, Any(), Sec(-1), "off"},
      {"m_customer", false, Any(), Any(), "off"},  // no row: as designed
      {"m_vehicle", true, Any(), Any(), "on"},
  };
  for (const Case& c : cases) {
    Item(menu, c.item, c.designed);
    // An unset value means no row at all. The null of m_finance is a set value: its row is written
    // with a null security and turns the item off.
    if (!c.user.IsUnset()) UserRow(c.item, c.user);
    if (!c.group.IsUnset()) GroupRow(c.item, c.group);
  }
  EXPECT_EQ(svc->uf_setmenu(rt::RefOf<Menu>(menu)).value(), 1);
  for (const Case& c : cases) EXPECT_EQ(State(c.item), c.want) << c.item;
  EXPECT_EQ(svc->is_app.str(), "dealer");
  EXPECT_EQ(svc->is_menu.str(), "m_dealer_main");
  EXPECT_EQ(svc->ids_privil->GetDataObject().str(), "d_security");
  EXPECT_EQ(svc->ids_group->GetDataObject().str(), "d_security_group");
}

TEST_F(MenuSecurityTest, StandardItemsAndSeparatorsAreNeverChangedNorWhatLiesBelow) {
  // Each standard item and its sub-item get a row that would disable them, so "on" proves that
  // both were passed over. M_Exit shows that letter case does not matter for these names.
  for (const char* name : {"m_file", "m_help", "m_window", "m_edit", "M_Exit"}) {
    Menu& item = Item(menu, name, true);
    Item(item, (std::string(name) + "_open").c_str(), true);
    UserRow(rt::ToLowerAscii(name).c_str(), Sec(0));
    UserRow((rt::ToLowerAscii(name) + "_open").c_str(), Sec(0));
  }
  // Only the text "-" makes a separator. Its own row and that of the item below would enable both,
  // yet they stay off, whereas "--" is an ordinary item and is disabled.
  Menu& line = Item(menu, "m_line", false, "-");
  Item(line, "m_line_below", false);
  UserRow("m_line", Sec(1));
  UserRow("m_line_below", Sec(1));
  Menu& dash = Item(menu, "m_dash", true, "--");  // not a separator
  UserRow("m_dash", Sec(0));
  svc->uf_setmenu(rt::RefOf<Menu>(menu));
  for (const char* path : {"m_file", "m_file.m_file_open", "m_help", "m_help.m_help_open", "m_window",
                           "m_window.m_window_open", "m_edit", "m_edit.m_edit_open", "m_exit", "m_exit.m_exit_open"}) {
    EXPECT_EQ(State(path), "on") << path;
  }
  EXPECT_EQ(State("m_line"), "off");
  EXPECT_EQ(State("m_line.m_line_below"), "off");
  EXPECT_EQ(State(&dash), "off");
}

TEST_F(MenuSecurityTest, EveryDepthIsScannedWithTheTopMenusNames) {
  Menu& sales = Item(menu, "m_sales", true);
  Menu& order = Item(sales, "m_order", false);
  Item(order, "M_Order_New", false);  // the designer's letter case does not matter
  Item(order, "m_order_delete", true);
  // A disabled parent does not stop the scan: m_order and m_order_new below it are still enabled
  // by their rows.
  UserRow("m_sales", Sec(0));
  UserRow("m_order", Sec(1));
  GroupRow("m_order_new", Sec(1));
  // This row would match only if the scan passed on the name of the parent item. Lookups use
  // m_dealer_main at every depth, so the item stays on.
  UserRow("m_order_delete", Sec(0), 7, "dealer", "m_order");  // rows name the top menu only
  svc->uf_setmenu(rt::RefOf<Menu>(menu));
  EXPECT_EQ(State("m_sales"), "off");  // disabled, and its items still scanned
  EXPECT_EQ(State("m_sales.m_order"), "on");
  EXPECT_EQ(State("m_sales.m_order.m_order_new"), "on");
  EXPECT_EQ(State("m_sales.m_order.m_order_delete"), "on");
}

TEST_F(MenuSecurityTest, RowsOfAnotherApplicationMenuOrUserDoNotMatch) {
  Item(menu, "m_sales", true);
  Item(menu, "m_repair", false);
  // Each row up to the group's misses in one respect only: application, menu, user, then group. A
  // lookup that dropped one of these conditions would change an item.
  UserRow("m_sales", Sec(0), 7, "other");
  UserRow("m_sales", Sec(0), 7, "dealer", "m_other");
  UserRow("m_sales", Sec(0), 8);
  GroupRow("m_repair", Sec(1), 4);
  // The item's name is lowered for the search but the stored name is compared as it is, so a row
  // in capitals is never found.
  UserRow("M_SALES", Sec(0));  // rows hold lower-case names
  svc->uf_setmenu(rt::RefOf<Menu>(menu));
  EXPECT_EQ(State("m_sales"), "on");
  EXPECT_EQ(State("m_repair"), "off");
}

TEST_F(MenuSecurityTest, SearchValuesAreQuotedInTheFindText) {
  Item(menu, "m_sales", true);
  // Unquoted, the search would end in menuitem = "m_x" or "1" = "1" and be true for any row. It
  // would then find the 0 stored for m_sales and switch this item off.
  Item(menu, R"(m_x" or "1" = "1)", true);
  Item(menu, "m_y~", true);
  UserRow("m_sales", Sec(0));
  UserRow("m_y~", Sec(0));
  svc->uf_setmenu(rt::RefOf<Menu>(menu));
  EXPECT_EQ(State(menu.items()[1]), "on");  // the quote cannot end the value early
  EXPECT_EQ(State(menu.items()[2]), "off");
  svc->ids_privil->engine().SetTrace(true);
  // uf_scanmenu works on the rows that uf_setmenu has loaded, so the trace holds nothing but one
  // Find for each of the three items.
  svc->uf_scanmenu(rt::RefOf<Menu>(menu));
  const std::vector<std::string> sent = rt::testing::Sent(svc->ids_privil->engine());
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0], R"(Find: application = "dealer" and menu = "m_dealer_main" and menuitem = "m_sales")");
  EXPECT_EQ(sent[1], R"(Find: application = "dealer" and menu = "m_dealer_main" and menuitem = "m_x~" or ~"1~" = ~"1")");
  // The tilde is the escape character, so one in a name has to be doubled to stand for itself.
  EXPECT_EQ(sent[2], R"(Find: application = "dealer" and menu = "m_dealer_main" and menuitem = "m_y~~")");
}

TEST_F(MenuSecurityTest, WithoutACurrentUserTheRowsOfUserZeroApply) {
  Run("UPDATE sys_user SET is_current = 0");
  // With nobody marked as current, user 0 applies, and the group is taken from that user's row: 5.
  Run("INSERT INTO sys_user VALUES (0, 'guest', 5, 0)");
  Item(menu, "m_sales", true);
  Item(menu, "m_repair", false);
  UserRow("m_sales", Sec(0), 0);
  GroupRow("m_repair", Sec(1), 5);
  // Must be ignored: if user 7 still counted, this row would win over the group's and m_repair
  // would stay off.
  UserRow("m_repair", Sec(0), 7);
  svc->uf_setmenu(rt::RefOf<Menu>(menu));
  EXPECT_EQ(State("m_sales"), "off");
  EXPECT_EQ(State("m_repair"), "on");
}

TEST_F(MenuSecurityTest, EachCallLoadsTheRowsAgain) {
  Item(menu, "m_sales", true);
  UserRow("m_sales", Sec(0));
  svc->uf_setmenu(rt::RefOf<Menu>(menu));
  // Holds on to the store of the first call. The second call replaces it and the old reference
  // turns invalid, so callers must fetch ids_privil again after each uf_setmenu.
  const u_xsv_privileges::Store first = svc->ids_privil;
  EXPECT_EQ(State("m_sales"), "off");
  Run("UPDATE sys_user_security SET security = 1");
  svc->uf_setmenu(rt::RefOf<Menu>(menu));
  EXPECT_EQ(State("m_sales"), "on");
  EXPECT_FALSE(first.IsValid());  // replaced
}

TEST_F(MenuSecurityTest, FailedRetrievalsChangeNothing) {
  Item(menu, "m_sales", true);
  Item(menu, "m_repair", false);
  database.Disconnect();
  // The result is 1 here as well, so it does not tell whether rows were read. With empty stores
  // every item keeps its designed state, one on and one off.
  EXPECT_EQ(svc->uf_setmenu(rt::RefOf<Menu>(menu)).value(), 1);
  EXPECT_EQ(State("m_sales"), "on");
  EXPECT_EQ(State("m_repair"), "off");
  EXPECT_EQ(svc->ids_privil->RowCount().value(), 0);
}

TEST_F(MenuSecurityTest, ScanningBeforeLoadingIsANullObjectError) {
  Item(menu, "m_sales", true);
  try {
    // The stores do not exist until uf_setmenu has run, so that call has to come first.
    svc->uf_scanmenu(rt::RefOf<Menu>(menu));
    ADD_FAILURE() << "no error";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.code(), rt::ErrorCode::kNullObjectReference);
  }
  EXPECT_THROW(svc->uf_setmenu(u_xsv_privileges::MenuRef()), rt::RuntimeError);
}

TEST_F(MenuSecurityTest, ReachableByName) {
  Item(menu, "m_sales", true);
  UserRow("m_sales", Sec(0));
  rt::Ref<rt::PowerObject> s = runtime().Create("u_xsv_privileges");
  EXPECT_EQ(rt::ArgTraits<rt::Integer>::From(s->Call("uf_setmenu", {Any(rt::RefOf<Menu>(menu))})).value(), 1);
  EXPECT_EQ(State("m_sales"), "off");
  runtime().Destroy(s);
}

}  // namespace
}  // namespace dataserv_test

namespace dataserv_test {
namespace {

// Runs the same service against the sample schema on every supplied database, covering the program
// lists, one program's rights and the menu in turn.
class SampleRights : public rt::testing::OnEveryDatabase<PrivilegesTest> {};
RT_ON_EVERY_DATABASE(SampleRights);

TEST_P(SampleRights, TheSampleDatabasesRowsWork) {
  ASSERT_NO_FATAL_FAILURE(RunDemoSchema());
  Employee("张伟", "E001");
  u_xsv_privileges& s = NewService();
  EXPECT_EQ(s.ids_program->RowCount().value(), 2);
  EXPECT_EQ(s.ids_content->RowCount().value(), 3);
  rt::Array<rt::Boolean> ret;
  for (int k = 1; k <= 3; ++k) ret[k] = rt::Boolean(false);
  s.uf_getright(rt::String("001001"), ret);
  EXPECT_TRUE(ret[1].value());
  EXPECT_TRUE(ret[2].value());
  EXPECT_FALSE(ret[3].value());

  m_dealer_main menu;
  // Added as disabled, so an enabled item at the end can only come from the sample's security
  // rows.
  for (const char* name : {"m_system", "m_sales", "m_repair"}) menu.AddItem(name, rt::String("项")).Enabled = false;
  s.uf_setmenu(rt::RefOf<rt::ui::Menu>(menu));
  for (const rt::ui::Menu* item : menu.items()) EXPECT_TRUE(item->Enabled.value()) << item->ClassName().str();
}

}  // namespace
}  // namespace dataserv_test

namespace dataserv_test {
namespace {

TEST_F(MenuSecurityTest, TheCurrentUserIdIsUsedAsRead) {
  Run("UPDATE sys_user SET is_current = 0");
  // The id is larger than a 32-bit integer can hold. Cut to 32 bits it would become 705032704,
  // neither the user's nor the group's row would be found, and both items would keep their
  // designed state.
  Run("INSERT INTO sys_user VALUES (5000000000, 'big', 3, 1)");
  Item(menu, "m_sales", true);
  Item(menu, "m_repair", false);
  // Written out in SQL because UserRow takes the user as an int.
  Run("INSERT INTO sys_user_security VALUES (5000000000, 'dealer', 'm_dealer_main', 'm_sales', 0)");
  GroupRow("m_repair", Sec(1));
  svc->uf_setmenu(rt::RefOf<Menu>(menu));
  EXPECT_EQ(State("m_sales"), "off");
  EXPECT_EQ(State("m_repair"), "on");
}

}  // namespace
}  // namespace dataserv_test

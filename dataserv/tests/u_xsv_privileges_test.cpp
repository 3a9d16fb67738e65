/*
 * Checks which rights an employee holds on a program and which program lists the service loads.
 * The two have different lifetimes: the lists and the super user's name are read when the service
 * is created, while uf_getright reads the rights again on each call. Who is asking comes from
 * globals, so a test sets those first and creates the service afterwards. Rights come back in a
 * caller's array, with element 1 for adding, 2 for modifying and 3 for deleting, and most tests
 * compare it as a string of letters.
 */
#include "u_xsv_privileges.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "privileges_fixture.h"

namespace dataserv_test {
namespace {

using rt::Any;
using rt::Array;
using rt::Boolean;
using rt::Long;
using rt::String;

// "T", "F" or "-" (null) for each element.
std::string Flags(const Array<Boolean>& a) {
  std::string out;
  // Runtime arrays count from 1, and the upper bound shows whether a call has made the array
  // longer.
  for (int64_t k = 1; k <= a.UpperBound().value(); ++k) {
    const Boolean& b = a.Get(k);
    out += b.IsNull() ? '-' : (b.value() ? 'T' : 'F');
  }
  return out;
}

Array<Boolean> Falses(int n) {
  Array<Boolean> a;
  for (int k = 1; k <= n; ++k) a[k] = Boolean(false);
  return a;
}

// "id name" of every row of a store.
std::vector<std::string> Programs(const u_xsv_privileges::Store& store) {
  std::vector<std::string> out;
  for (int32_t row = 1; row <= store->RowCount().value(); ++row) {
    out.push_back(store->GetItemString(Long(row), Any(String("program_id"))).str() + " " +
                  store->GetItemString(Long(row), Any(String("program_name"))).str());
  }
  return out;
}

// Sets up four top-level programs whose children are partly rights and partly ordinary programs,
// and grants them to two employees. A child counts as a right by its name, so program 003 has two
// children whose names nearly match: one with a trailing blank, one a character longer.
class RightsTest : public PrivilegesTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(PrivilegesTest::SetUp());
    Run("INSERT INTO sys_program VALUES"
        " ('001', NULL, '销售'), ('001001', '001', '车辆销售'),"
        " ('001001001', '001001', '新增'), ('001001002', '001001', '修改'), ('001001003', '001001', '删除'),"
        " ('002', NULL, '维修'), ('002001', '002', '新增'), ('002003', '002', '删除'),"
        " ('003', NULL, '配件'), ('003001', '003', '新增 '), ('003002', '003', '新增加'), ('003003', '003', '修改'),"
        " ('004', NULL, '财务'), ('004001', '004', '报表')");
    Run("INSERT INTO sys_employee VALUES ('E001', '张伟'), ('E002', '李娜'), ('E003', 'Admin')");
    Run("INSERT INTO sys_right VALUES"
        " ('001', '张伟'), ('001001', '张伟'), ('001001001', '张伟'), ('001001003', '张伟'),"
        " ('002', '张伟'), ('002001', '张伟'), ('002003', '张伟'),"
        " ('003001', '张伟'), ('003002', '张伟'), ('003003', '李娜'), ('004', '李娜')");
  }
  std::string Rights(const char* program, int elements = 3) {
    Array<Boolean> ret = Falses(elements);
    svc().uf_getright(String(program), ret);
    return Flags(ret);
  }
  u_xsv_privileges& svc() {
    // Created on first use, so a test can still set globals before it, and then kept: later calls
    // in the same test use the same service.
    if (!svc_) svc_ = &NewService();
    return *svc_;
  }

 private:
  u_xsv_privileges* svc_ = nullptr;
};

TEST_F(RightsTest, AnEmployeeHoldsTheRightsOfTheChildrenOneLevelDown) {
  Employee("张伟", "E001");
  // For 001001 the employee holds the children 001001001 (add) and 001001003 (delete) but not
  // 001001002 (modify), which gives "TFT". For 001 the only child one level down is 001001, whose
  // name is not a right, so nothing is granted.
  struct Case {
    const char* program;
    const char* rights;
  } cases[] = {
      {"001001", "TFT"},     // add and delete rows
      {"002", "TFT"},        // no modify child at all
      {"001", "FFF"},        // grandchildren are not counted
      {"001001001", "FFF"},  // nor the program's own row
      {"003", "FFF"},        // "新增 " and "新增加" are other names; the modify row is another employee's
      {"004", "FFF"},        // no right children
      {"009", "FFF"},        // no such program
      {"00_", "FFF"},        // "_" and "%" are ordinary characters of the id
      {"0%1", "FFF"},
      {"%", "FFF"},
      {"", "FFF"},
  };
  for (const Case& c : cases) EXPECT_EQ(Rights(c.program), c.rights) << c.program;
}

TEST_F(RightsTest, RightsOnlyEverBecomeTrue) {
  Employee("张伟", "E001");
  Array<Boolean> ret;
  ret[1] = Boolean(false);
  ret[2] = Boolean(true);
  ret[3] = Boolean::Null();
  ret[4] = Boolean(false);
  ret[5] = Boolean(false);
  // Program 002 grants elements 1 and 3. Element 2 stays true although no modify right exists, and
  // the null in 3 is overwritten, so callers must clear the array themselves before asking about
  // another program.
  svc().uf_getright(String("002"), ret);
  EXPECT_EQ(Flags(ret), "TTTFF");  // 2 kept as given; nothing past 3 touched

  Array<Boolean> none;
  // Setting element 3 of an empty array makes it three long, and the gap at 2 reads as false.
  svc().uf_getright(String("001001"), none);
  EXPECT_EQ(Flags(none), "TFT");  // the array grows to the highest element set
  Array<Boolean> ignored;
  svc().uf_getright(String::Null(), ignored);
  EXPECT_EQ(ignored.UpperBound().value(), 0);
}

TEST_F(RightsTest, EachCallReadsTheRightsAgain) {
  Employee("李娜", "E002");
  EXPECT_EQ(Rights("001001"), "FFF");
  // Granted while the service is already in use and visible in the next call. The employee holds
  // neither 001001 nor 001: the row of the child alone is enough.
  Run("INSERT INTO sys_right VALUES ('001001002', '李娜')");
  EXPECT_EQ(Rights("001001"), "FTF");
  EXPECT_EQ(Rights("003"), "FTF");
}

TEST_F(RightsTest, NoNameNoRights) {
  runtime().SetGlobal("gs_superuser_name", String("ADMIN"));
  runtime().SetGlobal("gs_employee_name", String::Null());
  EXPECT_EQ(Rights("001001"), "FFF");
  EXPECT_EQ(svc().ids_program->GetDataObject().str(), "d_right_01");
}

TEST_F(RightsTest, TheSuperUserHoldsEveryRightWithoutReadingTheDatabase) {
  runtime().SetGlobal("gs_superuser_name", String("ADMIN"));
  for (const char* name : {"ADMIN", "Admin", "admin"}) {
    runtime().SetGlobal("gs_employee_name", String(name));
    u_xsv_privileges& s = NewService();
    // A marker value: a statement run on sqlca would replace it, so finding 77 afterwards shows
    // that the rights were given without a query.
    sqlca().SQLCode = Long(77);
    Array<Boolean> ret = Falses(5);
    s.uf_getright(String("999999"), ret);
    EXPECT_EQ(Flags(ret), "TTTTT") << name;
    // For the super user only elements that already exist are set, so an empty array stays empty.
    // For an ordinary employee it would grow instead.
    Array<Boolean> empty;
    s.uf_getright(String("001"), empty);
    EXPECT_EQ(empty.UpperBound().value(), 0) << name;
    EXPECT_EQ(sqlca().SQLCode.value(), 77) << name;
  }
  runtime().SetGlobal("gs_employee_name", String("ADMIN "));
  EXPECT_EQ(Rights("001001"), "FFF");
}

TEST_F(RightsTest, TheSuperUserNameIsReadWhenTheServiceIsCreated) {
  runtime().SetGlobal("gs_employee_name", String("admin"));
  // Created before the setting exists, this service goes on treating the employee as an ordinary
  // one, even after the global has changed.
  u_xsv_privileges& before = NewService();
  runtime().SetGlobal("gs_superuser_name", String("admin"));
  EXPECT_EQ(Rights("001001"), "TTT");  // made now; the setting is upper-cased
  Array<Boolean> ret = Falses(3);
  before.uf_getright(String("001001"), ret);
  EXPECT_EQ(Flags(ret), "FFF");
}

TEST_F(RightsTest, AnEmptySuperUserSettingNamesNobody) {
  runtime().SetGlobal("gs_superuser_name", String(""));
  runtime().SetGlobal("gs_employee_name", String(""));
  EXPECT_EQ(Rights("001001"), "FFF");
  EXPECT_EQ(svc().ids_program->GetDataObject().str(), "d_right_01");
  runtime().SetGlobal("gs_superuser_name", String::Null());
  EXPECT_EQ(Rights("001001"), "FFF");
}

TEST_F(RightsTest, ADatabaseErrorGrantsNothingMore) {
  Employee("张伟", "E001");
  u_xsv_privileges& s = svc();
  Run("DROP TABLE sys_right");
  Array<Boolean> ret = Falses(3);
  s.uf_getright(String("001001"), ret);
  EXPECT_EQ(Flags(ret), "FFF");
  // The failure can be seen only in SQLCode. The array just keeps the values it came with.
  EXPECT_EQ(sqlca().SQLCode.value(), -1);
  database.Disconnect();
  s.uf_getright(String("001001"), ret);
  EXPECT_EQ(Flags(ret), "FFF");
}

TEST_F(RightsTest, TheEmployeesProgramListsAreLoadedOnce) {
  Employee("张伟", "E001");
  u_xsv_privileges& s = svc();
  EXPECT_EQ(s.ids_program->GetDataObject().str(), "d_right_01");
  // Program 003 is missing because the employee has no right row for 003 itself, although its
  // children 003001 and 003002 appear in the second list. That list holds six-character ids only,
  // so 001001001 is in neither.
  EXPECT_EQ(Programs(s.ids_program), (std::vector<std::string>{"001 销售", "002 维修"}));
  EXPECT_EQ(Programs(s.ids_content), (std::vector<std::string>{"001001 车辆销售", "002001 新增", "002003 删除",
                                                               "003001 新增 ", "003002 新增加"}));
  Run("INSERT INTO sys_right VALUES ('004', '张伟')");
  // The new right for 004 is not in the list until another service is created.
  EXPECT_EQ(Programs(s.ids_program).size(), 2u);
  EXPECT_EQ(s.is_app.str(), "");
  EXPECT_EQ(s.is_menu.str(), "");
  // The security stores stay unset at creation; uf_setmenu is what fills them.
  EXPECT_FALSE(s.ids_privil.IsValid());
  EXPECT_FALSE(s.ids_group.IsValid());
}

TEST_F(RightsTest, TheSuperUsersListsHoldEveryProgramOfTheLevel) {
  runtime().SetGlobal("gs_superuser_name", String("ADMIN"));
  // This employee has no right rows, so whatever the lists contain comes from the other data
  // object, d_right_02, which does not ask for rights.
  Employee("admin", "E003");  // holds no right row
  u_xsv_privileges& s = svc();
  EXPECT_EQ(s.ids_program->GetDataObject().str(), "d_right_02");
  EXPECT_EQ(s.ids_content->GetDataObject().str(), "d_right_02");
  EXPECT_EQ(Programs(s.ids_program), (std::vector<std::string>{"001 销售", "002 维修", "003 配件", "004 财务"}));
  EXPECT_EQ(Programs(s.ids_content),
            (std::vector<std::string>{"001001 车辆销售", "002001 新增", "002003 删除", "003001 新增 ", "003002 新增加",
                                      "003003 修改", "004001 报表"}));
}

TEST_F(RightsTest, AnUnknownEmployeeNumberOrNoDatabaseLeavesTheListsEmpty) {
  // The name is one that holds rights, but the number belongs to nobody. The lists go by the
  // number, so they stay empty.
  Employee("张伟", "E999");
  EXPECT_EQ(svc().ids_program->RowCount().value(), 0);
  database.Disconnect();
  u_xsv_privileges& s = NewService();
  EXPECT_EQ(s.ids_program->RowCount().value(), 0);
  EXPECT_EQ(s.ids_content->RowCount().value(), 0);
}

TEST_F(RightsTest, ReachableByName) {
  Employee("张伟", "E001");
  rt::Ref<rt::PowerObject> s = runtime().Create("u_xsv_privileges");
  // The array is passed by reference: the call writes its result back into args[1], so the
  // arguments need a variable that outlives the call.
  std::vector<Any> args = {Any(String("001001")), rt::ArgTraits<Array<Boolean>>::To(Falses(3))};
  s->Call("uf_getright", args);
  EXPECT_EQ(Flags(rt::ArgTraits<Array<Boolean>>::From(args[1])), "TFT");
  const rt::Ref<rt::PowerObject> store = s->GetProperty("ids_program").object();
  EXPECT_EQ(rt::ArgTraits<String>::From(store->GetProperty("dataobject")).str(), "d_right_01");
  runtime().Destroy(s);
}

TEST_F(RightsTest, TheServiceOwnsItsStores) {
  Employee("张伟", "E001");
  rt::Ref<u_xsv_privileges> s = runtime().Create<u_xsv_privileges>();
  const u_xsv_privileges::Store program = s->ids_program;
  // Running the constructor a second time destroys the stores of the first run, and a reference
  // kept from before becomes invalid.
  s->constructor();  // loading again replaces the stores
  EXPECT_FALSE(program.IsValid());
  const u_xsv_privileges::Store content = s->ids_content;
  EXPECT_TRUE(content.IsValid());
  // Destroying the service destroys its stores too. A reference held elsewhere does not keep them
  // alive, so nobody may use them after this.
  runtime().Destroy(s);
  EXPECT_FALSE(content.IsValid());
}

}  // namespace
}  // namespace dataserv_test

/*
 * Checks the database error report: when its window opens, what its lines say and how passwords in
 * the connection text are masked. No database is connected; the tests set the error state on a
 * transaction object, call uf_db_error and compare the text that a scripted user reads from the
 * window. The helper ShownDBParm() narrows this to the DBParm line for the masking cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/w_system_error.h"
#include "db/embedded_sql.h"
#include "testing/runtime_fixture.h"
#include "ui/scripted_user.h"
#include "u_xsv_dwserver.h"

namespace {

using rt::String;

class DbErrorReport : public rt::testing::RuntimeTest {
 protected:
  void SetUp() override {
    trans.DBMS = "SQLite";
    trans.Database = "dealer.db";
    trans.UserID = "dba";
    trans.LogID = "sa";
    // The passwords here and in DBParm all differ, so a failed check names the field that leaked.
    trans.LogPass = "LogSecret1";
    trans.DBPass = "DbSecret2";
    trans.ServerName = "srv01";
    trans.DBParm = "ConnectString='DSN=dealer;UID=dba;PWD=Hidden3',DisableBind=1,Password=Hidden4";
    trans.AutoCommit = false;
  }
  // Runs uf_db_error with a user that reads the error window's text, if
  // one opens.
  int Run(const String& text) {
    // The window step is optional because a transaction without an error opens none; opened then
    // stays false. The result is 1 when an error was reported and 0 otherwise.
    rt::ui::ScriptedUser user;
    user.When("w_system_error").Optional().Do("read", [this](rt::ui::Window& w) {
      shown = dynamic_cast<rt::w_system_error&>(w).is_text.str();
      opened = true;
    });
    return svc.uf_db_error(rt::RefOf(trans), text).value();
  }

  // The report's DBParm line for a connection text.
  std::string ShownDBParm(const std::string& dbparm) {
    // An error state is needed first, since without one no window opens and there is no line to
    // read.
    trans.Fail(1, "x");
    trans.DBParm = dbparm;
    // Cleared so that a window that fails to open gives the "no DBParm line" answer and not the
    // text of an earlier case.
    shown.clear();
    Run("x");
    const std::string label = "DBParm  : ";
    const size_t from = shown.find(label);
    if (from == std::string::npos) return "<no DBParm line>";
    const size_t to = shown.find("\r\n", from);
    // Takes the text between the label and the line end, so a connection text tried here must not
    // hold a line break.
    return shown.substr(from + label.size(), to - from - label.size());
  }

  rt::db::Transaction trans;
  u_xsv_dwserver svc;
  std::string shown;
  bool opened = false;
};

TEST_F(DbErrorReport, NoErrorNoWindow) {
  trans.Succeed();
  EXPECT_EQ(Run("查询失败"), 0);
  EXPECT_FALSE(opened);
}

TEST_F(DbErrorReport, TheReportLineByLine) {
  trans.Fail(19, "UNIQUE constraint failed: vehicle.vin");
  // Set apart from the database code 19, so that a report mixing up the two codes would fail.
  trans.SQLCode = -1;
  EXPECT_EQ(Run("保存车辆失败"), 1);
  ASSERT_TRUE(opened);
  // The whole text is compared, order and line ends included. The login and database passwords
  // have no line at all; those inside DBParm are masked in place.
  EXPECT_EQ(shown,
            "保存车辆失败\r\n\r\n"
            "事务错误代码 : -1\r\n"
            "数据库错误代码 : 19\r\n"
            "数据库管理系统 : SQLite\r\n"
            "数据库    : dealer.db\r\n"
            "用户标识号 : dba\r\n"
            "DBParm  : ConnectString='DSN=dealer;UID=dba;PWD=***',DisableBind=1,Password=***\r\n"
            "注册标识号 : sa\r\n"
            "服务器名  : srv01\r\n"
            "自动提交  : false\r\n"
            "数据库错误信息 : UNIQUE constraint failed: vehicle.vin\r\n");
  for (const char* secret : {"LogSecret1", "DbSecret2", "Hidden3", "Hidden4"}) {
    EXPECT_EQ(shown.find(secret), std::string::npos) << secret;
  }
}

TEST_F(DbErrorReport, NotFoundAndEmptyTextsAndNulls) {
  trans.NotFound();
  // Not found, code 100, counts as an error to report, and an empty message still leaves its two
  // line breaks at the top.
  EXPECT_EQ(Run(""), 1);
  EXPECT_EQ(shown.substr(0, 4), "\r\n\r\n");
  EXPECT_NE(shown.find("事务错误代码 : 100\r\n"), std::string::npos);
  EXPECT_EQ(shown.substr(shown.size() - 2), "\r\n");

  trans.SQLCode = rt::Long::Null();  // a null code is reported, not hidden
  trans.SQLErrText = String::Null();
  EXPECT_EQ(Run("x"), 1);
  // Null values print as nothing after the label; the line itself stays.
  EXPECT_NE(shown.find("事务错误代码 : \r\n"), std::string::npos);
  EXPECT_NE(shown.find("数据库错误信息 : \r\n"), std::string::npos);
  // A null transaction raises the error instead of returning a code.
  EXPECT_THROW(svc.uf_db_error(rt::Ref<rt::db::Transaction>(), "x"), rt::RuntimeError);
}

// The item name decides what is masked, not the value: DB_PASSWORD and dbPasswd are masked, while
// UID=pass and Passive=1 stay.
TEST_F(DbErrorReport, EveryPasswordItemIsScrubbedWhole) {
  struct Case {
    const char* dbparm;
    const char* shown;
  };
  // A comma ends a bare value only when another item follows: "ab,cd" is masked whole, but
  // ",DisableBind=1" is kept. Braces and quotes hold separators inside the value, and a doubled
  // "}}" does not close it. Within a quoted ConnectString the outer quote ends the value and is
  // kept. An unclosed quote runs to the end, so X=1 goes too. An empty password is masked like the
  // others.
  const std::vector<Case> cases = {
      {"PWD=ab,cd", "PWD=***"},
      {"PWD=ab,cd,DisableBind=1", "PWD=***,DisableBind=1"},
      {"PWD={se;cret},DisableBind=1", "PWD=***,DisableBind=1"},
      {"PWD={a}}b;c},X=1", "PWD=***,X=1"},
      {"PWD=se\"cret", "PWD=***"},
      {"Password='se,cret';X=1", "Password=***;X=1"},
      {"EncryptionPassword=k1;DB_PASSWORD=k2", "EncryptionPassword=***;DB_PASSWORD=***"},
      {"logpass = k3 , dbPasswd=k4", "logpass = ***, dbPasswd=***"},
      {"ConnectString='DSN=d;PWD=a,b;UID=u',X=1", "ConnectString='DSN=d;PWD=***;UID=u',X=1"},
      {"ConnectString=\"DSN=d;Pwd={x'y\"z}\",X=1", "ConnectString=\"DSN=d;Pwd=***\",X=1"},
      {"Opt=a PWD=k5;X=1", "Opt=a PWD=***;X=1"},
      {"PWD=", "PWD=***"},
      {"PWD='unclosed,X=1", "PWD=***"},
      {"DisableBind=1,UID=pass,Passive=1", "DisableBind=1,UID=pass,Passive=1"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShownDBParm(c.dbparm), c.shown) << c.dbparm;
}

TEST_F(DbErrorReport, ALongConnectionTextIsScrubbedInOnePass) {
  std::string dbparm = "ConnectString='DSN=d";
  // Thousands of harmless items before the password make a scan that starts over for each item
  // costly.
  for (int i = 0; i < 4000; ++i) dbparm += ";K" + std::to_string(i) + "=v";
  dbparm += ";PWD=" + std::string(30000, 's') + "',Password=" + std::string(30000, 't');
  // All before the password is unchanged, and the quote that closes ConnectString survives between
  // the two masks.
  std::string expected = dbparm.substr(0, dbparm.find(";PWD=")) + ";PWD=***',Password=***";
  EXPECT_EQ(ShownDBParm(dbparm), expected);
}

}  // namespace

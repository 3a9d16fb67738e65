#include <gtest/gtest.h>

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
    trans.LogPass = "LogSecret1";
    trans.DBPass = "DbSecret2";
    trans.ServerName = "srv01";
    trans.DBParm = "ConnectString='DSN=dealer;UID=dba;PWD=Hidden3',DisableBind=1,Password=Hidden4";
    trans.AutoCommit = false;
  }
  // Runs uf_db_error with a user that reads the error window's text, if
  // one opens.
  int Run(const String& text) {
    rt::ui::ScriptedUser user;
    user.When("w_system_error").Optional().Do("read", [this](rt::ui::Window& w) {
      shown = dynamic_cast<rt::w_system_error&>(w).is_text.str();
      opened = true;
    });
    return svc.uf_db_error(rt::RefOf(trans), text).value();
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
  trans.SQLCode = -1;
  EXPECT_EQ(Run("保存车辆失败"), 1);
  ASSERT_TRUE(opened);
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
  EXPECT_EQ(Run(""), 1);
  EXPECT_EQ(shown.substr(0, 4), "\r\n\r\n");
  EXPECT_NE(shown.find("事务错误代码 : 100\r\n"), std::string::npos);
  EXPECT_EQ(shown.substr(shown.size() - 2), "\r\n");

  trans.SQLCode = rt::Long::Null();  // a null code is reported, not hidden
  trans.SQLErrText = String::Null();
  EXPECT_EQ(Run("x"), 1);
  EXPECT_NE(shown.find("事务错误代码 : \r\n"), std::string::npos);
  EXPECT_NE(shown.find("数据库错误信息 : \r\n"), std::string::npos);
  EXPECT_THROW(svc.uf_db_error(rt::Ref<rt::db::Transaction>(), "x"), rt::RuntimeError);
}

}  // namespace

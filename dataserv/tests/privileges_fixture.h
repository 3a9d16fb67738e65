// The rights service's tests: the sample application's rights objects and
// schema on sqlca (a fresh database in memory unless a suite runs on every
// database, its sample rows of the rights tables removed), an application
// object and menus built by the tests.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/application.h"
#include "core/runtime.h"
#include "db/embedded_sql.h"
#include "db/sql_script.h"
#include "db/transaction.h"
#include "testing/demo_files.h"
#include "testing/database.h"
#include "testing/runtime_fixture.h"
#include "u_xsv_privileges.h"
#include "ui/menu.h"

namespace dataserv_test {

class dealer : public rt::Application {
  RT_DECLARE_CLASS(dealer)
};

class m_dealer_main : public rt::ui::Menu {
  RT_DECLARE_CLASS(m_dealer_main)
};

class PrivilegesTest : public rt::testing::RuntimeTest {
 protected:
  virtual rt::testing::DatabaseKind kind() const { return rt::testing::DatabaseKind::kSqlite; }
  void SetUp() override {
    RT_SKIP_UNAVAILABLE(kind());
    ASSERT_NO_FATAL_FAILURE(rt::testing::LoadLibraries({"dataserv"}));
    rt::testing::DefineDemoObjects({"d_right_01", "d_right_02", "d_user_id", "d_security", "d_security_group"});
    ASSERT_TRUE(database.Connect(kind()));
    ASSERT_NO_FATAL_FAILURE(RunDemoSchema());
    for (const char* table :
         {"sys_program", "sys_employee", "sys_right", "sys_user", "sys_user_security", "sys_group_security"}) {
      ASSERT_NO_FATAL_FAILURE(database.Run(std::string("DELETE FROM ") + table));
    }
    ASSERT_EQ(sqlca().Commit().value(), 0);
    rt::SetApplication(rt::RefOf(app));
  }
  void TearDown() override {
    rt::SetApplication(rt::Ref<rt::Application>());
    database.Disconnect();
    rt::testing::RuntimeTest::TearDown();
  }

  static rt::db::Transaction& sqlca() { return rt::db::sqlca(); }
  void Employee(const char* name, const char* number) {
    runtime().SetGlobal("gs_employee_name", rt::String(name));
    runtime().SetGlobal("gs_employee_no", rt::String(number));
  }
  // The sample application's tables and rows, as the demo makes them.
  void RunDemoSchema() {
    for (const std::string& sql : rt::db::ScriptStatements(rt::testing::DemoSchema(), sqlca().dialect())) {
      ASSERT_NO_FATAL_FAILURE(database.Run(sql));
    }
  }
  // A service made as the application makes it, its constructor run.
  u_xsv_privileges& NewService() { return *runtime().Create<u_xsv_privileges>(); }
  void Run(const std::string& sql, const std::vector<rt::Any>& params = {}) {
    ASSERT_NO_FATAL_FAILURE(database.Exec(sql, params));
  }

  rt::testing::TempDatabase database{rt::db::sqlca()};
  dealer app;
};

}  // namespace dataserv_test

// The rights service's tests: the sample application's rights objects and
// schema on sqlca (a fresh database in memory, its sample rows of the
// rights tables removed), an application object and menus built by the
// tests.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/application.h"
#include "core/runtime.h"
#include "db/embedded_sql.h"
#include "db/transaction.h"
#include "testing/demo_files.h"
#include "testing/database.h"
#include "testing/runtime_fixture.h"
#include "u_xsv_privileges.h"
#include "ui/menu.h"

namespace dataserv_test {

// The statements of an SQL script whose statements end with ";" at the end
// of a line; pieces holding only comments are left out.
inline std::vector<std::string> Statements(const std::string& script) {
  std::vector<std::string> out;
  std::istringstream lines(script);
  std::string line, current;
  bool code = false;
  while (std::getline(lines, line)) {
    const size_t first = line.find_first_not_of(" \t\r");
    if (first != std::string::npos && line.compare(first, 2, "--") != 0) code = true;
    current += line + "\n";
    const size_t last = line.find_last_not_of(" \t\r");
    if (last != std::string::npos && line[last] == ';') {
      if (code) out.push_back(current);
      current.clear();
      code = false;
    }
  }
  if (code) out.push_back(current);
  return out;
}

class dealer : public rt::Application {
  RT_DECLARE_CLASS(dealer)
};

class m_dealer_main : public rt::ui::Menu {
  RT_DECLARE_CLASS(m_dealer_main)
};

class PrivilegesTest : public rt::testing::RuntimeTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(rt::testing::LoadLibraries({"dataserv"}));
    rt::testing::DefineDemoObjects({"d_right_01", "d_right_02", "d_user_id", "d_security", "d_security_group"});
    ASSERT_TRUE(database.Connect());
    for (const std::string& sql : Statements(rt::testing::DemoSchema())) ASSERT_NO_FATAL_FAILURE(database.Run(sql));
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
  // A service made as the application makes it, its constructor run.
  u_xsv_privileges& NewService() { return *runtime().Create<u_xsv_privileges>(); }
  void Run(const std::string& sql, const std::vector<rt::Any>& params = {}) {
    ASSERT_NO_FATAL_FAILURE(database.Exec(sql, params));
  }

  rt::testing::TempDatabase database{rt::db::sqlca()};
  dealer app;
};

}  // namespace dataserv_test

// A grid that records its database events, and an in-memory car database
// for the retrieval, update and SyntaxFromSQL tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "db/embedded_sql.h"
#include "db/transaction.h"
#include "dw/datawindow.h"
#include "testing/database.h"
#include "testing/grid.h"

namespace rt::dw::testing {

// Declares the database events as the application's grids do; each answer
// is what the next event of that kind returns.
class u_dw_dbrecorder : public DataWindow {
  RT_DECLARE_CLASS(u_dw_dbrecorder)

 public:
  std::vector<std::string> journal;
  // The SQL of every sqlpreview, in order.
  std::vector<std::string> statements;
  Long start_answer = 0;
  Long preview_answer = 0;
  Long error_answer = 0;
  // Runs inside sqlpreview, as a script there would.
  std::function<void()> during_preview;

  Long retrievestart();
  Long retrieveend(Long rowcount);
  Long sqlpreview(Long request, Long sqltype, String sqlsyntax, Long buffer, Long row);
  Long dberror(Long sqldbcode, String sqlerrtext, String sqlsyntax, Long buffer, Long row);
  Long rowfocuschanged(Long currentrow);
  std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

using Journal = std::vector<std::string>;

// car(name primary key, price numeric, qty integer, sold date, rate double)
// with three rows, on SQLite unless the suite runs on every database
// (rt::testing::OnEveryDatabase).
class CarDatabase : public ::testing::Test {
 protected:
  virtual rt::testing::DatabaseKind kind() const { return rt::testing::DatabaseKind::kSqlite; }
  bool OnSqlite() const { return kind() == rt::testing::DatabaseKind::kSqlite; }
  void SetUp() override {
    RT_SKIP_UNAVAILABLE(kind());
    ASSERT_TRUE(database.Connect(kind()));
    Exec("create table car (name text primary key, price numeric, qty integer check (qty >= 0), sold date, "
         "rate double precision)");
    Exec("insert into car values ('Audi', 30000.5, 2, '2024-01-05', 1.5), ('BMW', 45000, 1, '2024-02-10', 2), "
         "('Citroen', 18000, 3, null, 0.5)");
  }
  // Runs and commits a statement, so that a test's Rollback keeps it.
  void Exec(std::string_view sql, const std::vector<Any>& params = {}) { database.Exec(sql, params); }
  // One value of the database as text ("<null>" for null, "<none>" for no row).
  std::string Query(std::string_view sql, const std::vector<Any>& params = {}) { return database.Query(sql, params); }
  db::Transaction trans;
  ::rt::testing::TempDatabase database{trans};
};

// The car database with a recording grid on it.
class CarGrid : public CarDatabase {
 protected:
  // The grid defined from `source`, on this database.
  void Load(std::string_view source) {
    ASSERT_TRUE(rt::testing::Define(dw.engine(), source));
    ASSERT_EQ(dw.engine().SetTransObject(&trans), 1);
  }
  // The names down the grid, "|"-joined.
  std::string Names() {
    std::string out;
    for (int64_t r = 1; r <= e().RowCount(); ++r) out += (r > 1 ? "|" : "") + e().GetItemString(r, "name").str();
    return out;
  }
  Engine& e() { return dw.engine(); }
  u_dw_dbrecorder dw;
};

// The car object over that table: updatable through name, with the given
// table properties added.
std::string CarSource(std::string_view table_extra = "update=\"car\" updatewhere=0",
                      std::string_view retrieve = "SELECT name, price, qty, sold, rate FROM car ORDER BY name");

}  // namespace rt::dw::testing

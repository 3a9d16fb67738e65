// The engine works through whatever driver the transaction has: a recording
// driver answers a retrieve and takes an update, with no database behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/convert.h"
#include "db/driver.h"
#include "db/transaction.h"
#include "dw/engine.h"
#include "tests/dw/db_fixture.h"

namespace rt::dw {
namespace {

using Journal = std::vector<std::string>;

struct Cell {
  db::ValueKind kind = db::ValueKind::kNull;
  int64_t integer = 0;
  double real = 0;
  std::string text;
};
Cell Int(int64_t v) { return {db::ValueKind::kInteger, v, 0, ""}; }
Cell Real(double v) { return {db::ValueKind::kFloat, 0, v, ""}; }
Cell Text(std::string v) { return {db::ValueKind::kText, 0, 0, std::move(v)}; }
using Rows = std::vector<std::vector<Cell>>;

class RecordingStatement final : public db::DriverStatement {
 public:
  // The journal is held by reference and must outlive the statement. Step has to return true
  // before a column is read, because the accessors index the current row without a check.
  RecordingStatement(Journal& journal, int parameters, Rows rows)
      : journal_(journal), parameters_(parameters), rows_(std::move(rows)) {}
  int ParameterCount() const override { return parameters_; }
  // Returns 0 for success. The index is logged just as the engine passes it, so the expected
  // journals also pin parameter numbering that starts at 1.
  int Bind(int index, const Any& value) override {
    journal_.push_back("bind " + std::to_string(index) + " " + ToString(value).str());
    return 0;
  }
  // row_ starts at the largest size_t, so the first increment wraps to 0 and lands on the first
  // row. With no rows, 0 < 0 is false and the result ends at once.
  bool Step() override { return ++row_ < rows_.size(); }
  bool failed() const override { return false; }
  bool ReadOnly() const override { return true; }
  // The width comes from the first row, so all rows need the same number of cells; an empty result
  // reports no columns.
  int ColumnCount() const override { return rows_.empty() ? 0 : static_cast<int>(rows_[0].size()); }
  std::string ColumnName(int) const override { return ""; }
  std::string ColumnDeclType(int) const override { return ""; }
  std::string ColumnOrigin(int) const override { return ""; }
  db::ValueKind Kind(int index) const override { return At(index).kind; }
  // Converted as a database would.
  int64_t Integer(int index) const override {
    return At(index).kind == db::ValueKind::kFloat ? static_cast<int64_t>(At(index).real) : At(index).integer;
  }
  double Float(int index) const override {
    return At(index).kind == db::ValueKind::kInteger ? static_cast<double>(At(index).integer) : At(index).real;
  }
  std::optional<std::string_view> Text(int index) const override {
    if (At(index).kind == db::ValueKind::kNull) return std::nullopt;
    return At(index).text;
  }
  std::string_view Bytes(int index) const override { return At(index).text; }

 private:
  const Cell& At(int index) const { return rows_[row_][static_cast<size_t>(index)]; }
  Journal& journal_;
  int parameters_;
  Rows rows_;
  size_t row_ = static_cast<size_t>(-1);
};

// Answers every SELECT with `rows`; other statements change one row.
class RecordingDriver final : public db::Driver {
 public:
  RecordingDriver(Journal& journal, Rows rows) : journal_(journal), rows_(std::move(rows)) {}
  Prepared Prepare(std::string_view sql) override {
    journal_.push_back("prepare " + std::string(sql));
    Prepared out;
    // On refusal the statement stays null, though the prepare has already been logged. This check
    // comes before the SELECT test, so a query can be refused too.
    if (sql.find("refused") != std::string_view::npos) {
      out.refused = true;
      return out;
    }
    const bool select = sql.substr(0, 6) == "SELECT";
    const auto parameters = static_cast<int>(std::count(sql.begin(), sql.end(), '?'));
    // The rows are copied into each SELECT, so preparing the query again starts from the first
    // row.
    out.statement = std::make_unique<RecordingStatement>(journal_, parameters, select ? rows_ : Rows{});
    return out;
  }
  bool InTransaction() const override { return open_; }
  bool Begin() override {
    open_ = true;
    return Record("begin");
  }
  bool Commit() override {
    open_ = false;
    return Record("commit");
  }
  bool Rollback() override {
    open_ = false;
    return Record("rollback");
  }
  bool Savepoint() override { return Record("savepoint"); }
  bool ReleaseSavepoint() override { return Record("release"); }
  bool RollbackToSavepoint() override { return Record("rollback to savepoint"); }
  int64_t LastIdentity() const override { return 42; }
  int64_t Changes() const override { return 1; }
  int ErrorCode() const override { return 77; }
  std::string ErrorText() const override { return "refused by the recorder"; }

 private:
  bool Record(std::string what) {
    journal_.push_back(std::move(what));
    return true;
  }
  Journal& journal_;
  Rows rows_;
  bool open_ = false;
};

class EngineDriver : public ::testing::Test {
 protected:
  void Connect(Rows rows, const std::string& source) {
    // The engine needs a connected transaction and a created definition before the two are joined.
    // A failing ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(trans.ConnectDriver(std::make_unique<RecordingDriver>(journal, std::move(rows))).value(), 0);
    std::string error;
    ASSERT_EQ(e.Create(source, &error), 1) << error;
    ASSERT_EQ(e.SetTransObject(&trans), 1);
  }
  // Declared before trans because the driver keeps a reference to it. Members are destroyed in
  // reverse order, so the journal outlives both the engine and the transaction.
  Journal journal;
  db::Transaction trans;
  Engine e;
};

TEST_F(EngineDriver, RetrieveReadsTheDriversRows) {
  Connect({{Text("Audi"), Real(30000.5), Int(2), Text("2024-01-05"), Real(1.5)},
           {Text("BMW"), Int(45000), Text("1"), Cell{}, Int(2)}},
          testing::CarSource(R"(arguments=(("al_qty", number)))",
                             "SELECT name, price, qty, sold, rate FROM car WHERE qty >= :al_qty ORDER BY name"));
  EXPECT_EQ(e.Retrieve({Any(Long(1))}), 2);
  // The named argument reaches the driver as a question mark with 1 bound to it. The transaction
  // begins before the prepare and no commit follows, so it is still open after Retrieve.
  EXPECT_EQ(journal,
            (Journal{"begin", "prepare SELECT name, price, qty, sold, rate FROM car WHERE qty >= ? ORDER BY name",
                     "bind 1 1"}));
  EXPECT_EQ(e.GetItemString(1, "name").str(), "Audi");
  EXPECT_EQ(e.GetItemDecimal(1, "price").ToString(), "30000.5");
  EXPECT_EQ(e.GetItemLong(1, "qty").value(), 2);
  EXPECT_EQ(e.GetItemDate(1, "sold"), Date(2024, 1, 5));
  EXPECT_EQ(e.GetItemNumber(1, "rate").value(), 1.5);
  EXPECT_EQ(e.GetItemDecimal(2, "price").ToString(), "45000");
  // This cell is the text "1", for which the statement's Integer() answers 0, so the expected 1
  // can only come from converting the text.
  EXPECT_EQ(e.GetItemLong(2, "qty").value(), 1);
  EXPECT_TRUE(e.GetItemDate(2, "sold").IsNull());
  EXPECT_EQ(e.GetItemNumber(2, "rate").value(), 2);
  EXPECT_EQ(trans.SQLNRows.value(), 2);
}

TEST_F(EngineDriver, ARefusedStatementReportsTheDriversError) {
  // The word refused in the column list is what makes the driver turn this SELECT down.
  Connect({}, testing::CarSource("update=\"car\"", "SELECT refused FROM car"));
  EXPECT_EQ(e.Retrieve(), -1);
  EXPECT_EQ(e.last_db_error(), "refused by the recorder");
  EXPECT_EQ(trans.SQLDBCode.value(), 77);
}

TEST_F(EngineDriver, UpdateRunsInASavepointAndReadsTheIdentityBack) {
  Connect({}, R"src(release 9;
datawindow(units=0 )
table(column=(type=long update=yes key=yes identity=yes name=id dbname="owner.id" )
 column=(type=char(20) update=yes name=name dbname="owner.name" )
 retrieve="SELECT id, name FROM owner" update="owner" updatewhere=0 )
)src");
  e.SetItem(e.InsertRow(0), "name", String("李娜"));
  ASSERT_EQ(e.Update(), 1) << e.last_db_error();
  ASSERT_EQ(trans.Commit().value(), 0);
  // The identity column id is left out of the INSERT. Update itself ends with the release of its
  // savepoint; the commit entry comes from the explicit Commit above.
  EXPECT_EQ(journal, (Journal{"begin", "savepoint", R"(prepare INSERT INTO "owner" ("name") VALUES (?))", "bind 1 李娜",
                              "release", "commit"}));
  // 42 is the recorder's LastIdentity, written into the row that was inserted without an id.
  EXPECT_EQ(e.GetItemLong(1, "id").value(), 42);
}

}  // namespace
}  // namespace rt::dw

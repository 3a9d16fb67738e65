// The fixtures the test programs share.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dw/engine.h"
#include "testing/database.h"
#include "testing/grid.h"
#include "testing/runtime_fixture.h"
#include "testing/temp_folder.h"
#include "ui/message_box.h"
#include "win32/path_map.h"

namespace {

using rt::testing::TempDatabase;
using rt::testing::TempFolder;

constexpr const char* kTwoColumns = R"src(release 9;
datawindow(units=0 )
detail(height=80 )
table(column=(type=char(10) name=a dbname="t.a" )
 column=(type=long name=b dbname="t.b" ) )
column(band=detail id=1 x="0" y="0" height="60" width="200" name=a )
)src";

// The folder is deleted with its object, so the path is copied out of the inner block to be
// checked afterwards. Its name carries the running test's suite and name, and two objects with the
// same prefix still get different folders.
TEST(TempFolder, IsFreshPerObjectAndGoesWithItsFiles) {
  std::filesystem::path kept;
  {
    TempFolder one("rt_fixture");
    TempFolder two("rt_fixture");
    ASSERT_TRUE(std::filesystem::is_directory(one.path()));
    EXPECT_NE(one.path(), two.path());
    EXPECT_NE(one.path().filename().string().find("TempFolder_IsFreshPerObjectAndGoesWithItsFiles"), std::string::npos);
    const std::string file = one.Write("sub/a.txt", "abc");
    EXPECT_EQ(file, (one / "sub" / "a.txt").string());
    EXPECT_EQ(one.Read("sub/a.txt"), "abc");
    // A missing file reads as empty text, not as an error.
    EXPECT_EQ(one.Read("none.txt"), "");
    kept = one.path();
  }
  EXPECT_FALSE(std::filesystem::exists(kept));
}

TEST(TempFolder, GivesItsFoldersToThePathMapUntilItGoes) {
  std::filesystem::path root;
  {
    TempFolder folder("rt_fixture");
    root = folder.path();
    folder.MapDrive('Q', "q");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "q"));
    EXPECT_EQ(*rt::PathMap::Get().ToHost("Q:\\x.txt"), folder / "q" / "x.txt");
    folder.AllowHostAccess();
    EXPECT_EQ(*rt::PathMap::Get().ToHost((folder / "y.txt").string()), folder / "y.txt");
  }
  // Only the mapping to this folder must be gone: Q: may still resolve elsewhere or to nothing,
  // and value_or covers both cases.
  EXPECT_NE(rt::PathMap::Get().ToHost("Q:\\x.txt").value_or(""), root / "q" / "x.txt");
  EXPECT_FALSE(rt::PathMap::Get().ToHost((root / "y.txt").string()).has_value());
}

// Query returns text for every outcome tested here: a null value, a result without rows and a
// failed statement each have their own marker.
TEST(TempDatabase, RunsStatementsAndReadsValues) {
  TempDatabase db;
  ASSERT_TRUE(db.Connect());
  db.Run("create table t (a text, b integer)");
  db.Exec("insert into t values ('x', 1), (null, 2)");
  EXPECT_EQ(db.Query("select a from t where b = ?", {rt::Long(1)}), "x");
  EXPECT_EQ(db.Query("select a from t where b = 2"), "<null>");
  EXPECT_EQ(db.Query("select a from t where b = 3"), "<none>");
  db.Run("insert into t values ('y', 3)");
  // Exec commits and Run does not, so the rollback drops y and leaves the two rows Exec inserted.
  // The table made by Run survives because the Exec after it committed.
  ASSERT_EQ(db.trans().Rollback().value(), 0);  // only what Exec committed stays
  EXPECT_EQ(db.Query("select count(*) from t"), "2");
  ::testing::TestPartResultArray failures;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    // Both calls report a test failure of their own, which the reporter catches so that this test
    // can pass; one failure each makes the two counted below.
    db.Run("insert into nowhere values (1)");
    EXPECT_EQ(db.Query("select a from nowhere"), "<error>");
  }
  ASSERT_EQ(failures.size(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NE(std::string(failures.GetTestPartResult(i).message()).find("no such table: nowhere"), std::string::npos);
  }
  db.Disconnect();
  EXPECT_FALSE(db.trans().IsConnected());
}

TEST(TempDatabase, OnAFileOrAGivenTransaction) {
  TempFolder folder("rt_fixture");
  {
    TempDatabase db;
    ASSERT_TRUE(db.Connect(folder / "a.db"));
    db.Exec("create table t (a integer)");
    db.Exec("insert into t values (7)");
  }
  EXPECT_TRUE(std::filesystem::exists(folder / "a.db"));
  rt::db::Transaction trans;
  {
    // Given a transaction, the helper uses that very object and disconnects it on leaving the
    // block, but does not own it: trans lives on.
    TempDatabase db(trans);
    ASSERT_TRUE(db.Connect(folder / "a.db"));
    EXPECT_EQ(&db.trans(), &trans);
    EXPECT_EQ(db.Query("select a from t"), "7");
  }
  EXPECT_FALSE(trans.IsConnected());
  // The folders above the file are not created, so connecting fails.
  EXPECT_FALSE(TempDatabase().Connect(folder / "no" / "such" / "b.db"));
}

TEST(Grid, DefinedFromSourceWithRows) {
  rt::dw::Engine e;
  ASSERT_TRUE(rt::testing::Define(e, kTwoColumns, "x\t1\ny\t2\n"));
  EXPECT_EQ(e.RowCount(), 2);
  EXPECT_EQ(e.GetItemString(2, "a").str(), "y");
  const ::testing::AssertionResult refused = rt::testing::Define(e, "release 9;\ndatawindow(");
  EXPECT_FALSE(refused);
  EXPECT_NE(std::string(refused.message()).find("the object: "), std::string::npos);
  // MakeEngine reports bad source as a non-fatal failure, which this macro demands, whereas Define
  // returns a result that the caller checks.
  EXPECT_NONFATAL_FAILURE(rt::testing::MakeEngine("nothing like an object"), "the object: ");
  EXPECT_EQ(rt::testing::MakeEngine(kTwoColumns)->RowCount(), 0);
}

TEST(Grid, TracedTextsAndStrings) {
  auto e = rt::testing::MakeEngine(kTwoColumns);
  e->SetTrace(true);
  e->Modify("a.width=100");
  const std::vector<std::string> sent = rt::testing::Sent(*e);
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back(), "Modify: a.width=100");
  // TakeSent returns the same texts as Sent and also empties the trace.
  EXPECT_EQ(rt::testing::TakeSent(*e), sent);
  EXPECT_TRUE(rt::testing::Sent(*e).empty());
  rt::Array<rt::String> a;
  // rt::Array elements are filled from index 1, and Strings keeps their order.
  a[1] = "p";
  a[2] = "q";
  EXPECT_EQ(rt::testing::Strings(a), (std::vector<std::string>{"p", "q"}));
}

using UserFixture = rt::testing::ScriptedUserTest;

TEST_F(UserFixture, TheTestsUserAnswers) {
  // The answer must be set before the box is shown; 2 picks the second button, which is No here.
  user().AnswerMessageBoxes({2});
  EXPECT_EQ(rt::ui::MessageBox("t", "?", rt::ui::Icon::kQuestion, rt::ui::Buttons::kYesNo).value(), 2);
  ASSERT_EQ(user().message_boxes().size(), 1u);
  EXPECT_EQ(user().message_boxes()[0].title, "t");
}

}  // namespace

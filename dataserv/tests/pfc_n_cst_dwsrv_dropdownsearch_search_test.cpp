#include <gtest/gtest.h>

#include "db/embedded_sql.h"
#include "db/transaction.h"
#include "dropdownsearch_fixture.h"
#include "testing/database.h"

namespace dataserv_test {
namespace {

using rt::Integer;
using rt::Long;
using rt::String;

class DropDownTypingTest : public DropDownSearchTest {
 protected:
  void SetUp() override {
    DropDownSearchTest::SetUp();
    ASSERT_EQ(svc.of_register().value(), 3);
    grid.engine().ClearTrace();
    SentToChild("brand");
  }
  // Types into the current cell; each keystroke reaches the service.
  std::string Type(const std::string& text) {
    grid.engine().Type(text);
    return Edit();
  }
};

TEST_F(DropDownTypingTest, PrefixSearchCompletesAndSelectsTheRest) {
  Enter(1, "brand");
  EXPECT_TRUE(svc.ib_performsearch.value());
  EXPECT_EQ(svc.ii_currentindex.value(), 1);
  SentToChild("brand");
  EXPECT_EQ(Type("a"), "Apple|2,4");
  EXPECT_EQ(Type("b"), "About|3,3");  // "Ab": the b replaced the selection
  EXPECT_EQ(SentToChild("brand"),
            (std::vector<std::string>{"Find: Lower (Left (name, 1)) = 'a'", "Find: Lower (Left (name, 2)) = 'ab'"}));
  EXPECT_EQ(svc.is_data.str(), "Ab");
  EXPECT_EQ(svc.ii_index.value(), 1);
  EXPECT_EQ(Type("out"), "About|6,0");  // the whole entry: caret after it
  EXPECT_EQ(Type("x"), "Aboutx|7,0");   // no match: as typed
}

TEST_F(DropDownTypingTest, DeletingAndCaseOnlyChangesSearchNothing) {
  Enter(1, "brand");
  Type("ab");
  SentToChild("brand");
  EXPECT_EQ(Type("\b"), "Ab|3,0");  // the selection goes
  EXPECT_EQ(svc.is_textprev.str(), "");
  EXPECT_TRUE(SentToChild("brand").empty());
  EXPECT_EQ(Type("o"), "About|4,2");  // judged against "" again: the whole text
  EXPECT_EQ(SentToChild("brand"), std::vector<std::string>{"Find: Lower (Left (name, 3)) = 'abo'"});

  svc.is_textprev = "abc";
  svc.pfc_editchanged(Long(1), grid.ObjectOf("brand"), "ABC");
  EXPECT_TRUE(SentToChild("brand").empty());
  EXPECT_EQ(svc.is_textprev.str(), "");
}

TEST_F(DropDownTypingTest, AFilledCellSearchesFromTheSecondKeystroke) {
  Enter(2, "brand");
  EXPECT_EQ(svc.is_textprev.str(), "Apple");
  SentToChild("brand");
  EXPECT_EQ(Type("b"), "b|2,0");  // shorter than the cell's text
  EXPECT_TRUE(SentToChild("brand").empty());
  EXPECT_EQ(Type("a"), "Banana|3,4");
}

TEST_F(DropDownTypingTest, QuotesAndTildesAreEscaped) {
  Enter(1, "brand");
  SentToChild("brand");
  EXPECT_EQ(Type("o'"), "O'Brien|3,5");
  Type("~");
  std::vector<std::string> sent = SentToChild("brand");
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[1], "Find: Lower (Left (name, 2)) = 'o~''");
  EXPECT_EQ(sent[2], "Find: Lower (Left (name, 3)) = 'o~'~~'");
}

TEST_F(DropDownTypingTest, LikeModeNarrowsUntilTheNextDropDownColumn) {
  svc.of_set_mode(Integer(2));
  Enter(1, "brand");
  SentToChild("brand");
  EXPECT_EQ(Type("b"), "b|2,0");
  EXPECT_EQ(brand->RowCount().value(), 3);
  EXPECT_EQ(Type("r"), "br|3,0");
  EXPECT_EQ(SentToChild("brand"),
            (std::vector<std::string>{"SetFilter: lower(name) like '%b%'", "SetFilter: lower(name) like '%br%'"}));
  EXPECT_EQ(brand->RowCount().value(), 1);
  Type("\b\b");
  EXPECT_EQ(brand->RowCount().value(), 1);  // not widened by deleting

  // An edit column clears nothing; the next drop-down column clears it.
  grid.SetColumn(rt::Any(String("note")));
  EXPECT_TRUE(SentToChild("brand").empty());
  grid.SetColumn(rt::Any(String("color")));
  EXPECT_EQ(SentToChild("brand"), std::vector<std::string>{"SetFilter: "});
  EXPECT_EQ(brand->RowCount().value(), 4);
}

TEST_F(DropDownTypingTest, ModeOffLeavesDropDownListsSearching) {
  svc.of_set_mode(Integer(3));
  EXPECT_EQ(svc.ii_mode.value(), -1);
  svc.of_set_mode(Integer::Null());
  EXPECT_EQ(svc.ii_mode.value(), -1);
  Enter(1, "brand");
  SentToChild("brand");
  EXPECT_EQ(Type("a"), "a|2,0");
  EXPECT_TRUE(SentToChild("brand").empty());
  EXPECT_EQ(svc.is_data.str(), "a");  // still the search path
  Enter(1, "color");
  EXPECT_EQ(Type("r"), "r|2,0");  // shorter than the row's entry, Red
  EXPECT_EQ(Type("o"), "Rose|3,2");
  EXPECT_EQ(Type("x"), "Rox|4,0");
}

TEST_F(DropDownTypingTest, DropDownListStartsFromTheEntryOfTheRow) {
  struct Case {
    int row;
    const char* textprev;
  };
  ASSERT_EQ(grid.InsertRow(Long(0)).value(), 4);
  for (const Case& c : std::vector<Case>{{1, "Red"}, {3, "Blue"}, {4, ""}}) {
    Enter(c.row, "color");
    EXPECT_EQ(svc.is_textprev.str(), c.textprev) << c.row;
    EXPECT_EQ(svc.ii_currentindex.value(), 2);
  }
  // An unregistered drop-down column arms nothing.
  Enter(1, "code");
  EXPECT_FALSE(svc.ib_performsearch.value());
  EXPECT_EQ(svc.ii_currentindex.value(), 0);
}

TEST_F(DropDownTypingTest, StoringAddsTheTypedTextWhenNoEntryEqualsIt) {
  svc.of_set_updata(true);
  struct Case {
    const char* typed;
    int rows_after;  // in the child once the next drop-down column is entered
  };
  // What the edit held: a completed Apple taken on by typing b, an entry
  // exactly, and (completion off) an entry in other case.
  const std::vector<Case> cases = {{"Ab", 5}, {"Apple", 5}, {"apple", 6}};
  for (const Case& c : cases) {
    if (std::string(c.typed) == "apple") svc.of_set_mode(Integer(-1));
    Enter(1, "brand");
    grid.engine().SetText("");
    Type(std::string(c.typed) == "Ab" ? "ab" : c.typed);
    EXPECT_EQ(svc.is_data.str(), c.typed);
    grid.SetColumn(rt::Any(String("note")));
    SentToChild("brand");
    grid.engine().ClearTrace();
    grid.SetColumn(rt::Any(String("model")));
    EXPECT_EQ(Sent(grid.engine()), std::vector<std::string>{"Describe: brand.dddw.displaycolumn"});
    const std::vector<std::string> sent = SentToChild("brand");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), std::string("Find: name = '") + c.typed + "'");
    EXPECT_EQ(sent.back(), "SetFilter: ");
    EXPECT_EQ(brand->RowCount().value(), c.rows_after) << c.typed;
  }
  EXPECT_EQ(brand->GetItemString(Long(5), "name").str(), "Ab");  // as typed, not as completed
  EXPECT_EQ(brand->GetItemString(Long(6), "name").str(), "apple");
}

class DropDownStoring : public DropDownTypingTest, public ::testing::WithParamInterface<rt::testing::DatabaseKind> {};
RT_ON_EVERY_DATABASE(DropDownStoring);

TEST_P(DropDownStoring, UpdateWritesAndCommitsThroughSqlca) {
  RT_SKIP_UNAVAILABLE(GetParam());
  rt::db::Transaction& sqlca = rt::db::sqlca();
  rt::testing::TempDatabase database(sqlca);
  ASSERT_TRUE(database.Connect(GetParam()));
  database.Exec("CREATE TABLE brand (name TEXT PRIMARY KEY)");
  database.Exec("INSERT INTO brand VALUES ('Apple'), ('About')");

  EXPECT_EQ(svc.of_retrievedddw().value(), 1);
  EXPECT_EQ(brand->RowCount().value(), 2);  // retrieved, replacing the imported rows
  EXPECT_EQ(model->RowCount().value(), 2);
  rt::Ref<rt::dw::DataWindowChild> code;
  grid.GetChild("code", code);
  EXPECT_EQ(SentToChild("brand"), std::vector<std::string>{"Describe: name.coltype"});

  Enter(1, "brand");
  Type("Zed");
  EXPECT_EQ(svc.of_update(svc.is_data).value(), 1);
  EXPECT_EQ(brand->RowCount().value(), 3);
  EXPECT_EQ(brand->ModifiedCount().value(), 0);  // written
  rt::db::Execute(sqlca, "ROLLBACK");  // nothing pending: it was committed
  Long count;
  rt::db::SelectIntoVars(sqlca, "SELECT count(*) FROM brand WHERE name = ?", {String("Zed")}, count);
  EXPECT_EQ(count.value(), 1);
  sqlca.Disconnect();
}

TEST_F(DropDownTypingTest, FinishingBeforeAnySearchTouchesNoChild) {
  EXPECT_EQ(svc.of_update("x").value(), -1);
  svc.of_filter();
  EXPECT_TRUE(SentToChild("brand").empty());
  // An entry number left beyond the table names no column.
  Enter(1, "brand");
  Type("a");
  svc.of_unregister();
  EXPECT_EQ(svc.of_update("a").value(), -1);
  svc.ii_currentindex = Integer(1);
  svc.ib_performsearch = true;
  SentToChild("brand");
  svc.pfc_editchanged(Long(1), grid.ObjectOf("brand"), "ab");
  EXPECT_TRUE(SentToChild("brand").empty());
}

TEST_F(DropDownTypingTest, EventsWithoutObjectOrRowDisarm) {
  Enter(1, "brand");
  ASSERT_TRUE(svc.ib_performsearch.value());
  svc.pfc_itemfocuschanged(Long(0), grid.ObjectOf("brand"));
  EXPECT_FALSE(svc.ib_performsearch.value());
  svc.pfc_itemfocuschanged(Long(1), rt::Ref<rt::dw::DwObject>());
  EXPECT_EQ(svc.ii_currentindex.value(), 0);
  svc.pfc_editchanged(Long(1), rt::Ref<rt::dw::DwObject>(), "a");
  svc.pfc_editchanged(Long(1), grid.ObjectOf("brand"), String::Null());
  EXPECT_EQ(svc.is_textprev.str(), "");
}

}  // namespace
}  // namespace dataserv_test

/*
 * Checks the two calls that fill the drop-down grids of a grid. One puts the children on sqlca and
 * retrieves them; the other keeps the connection each child has and passes over those that need
 * arguments. The fixture gives the same table different contents on two connections, so a child's
 * row count shows where its rows came from: four from sqlca, one from the other. The suite runs on
 * every database.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dwserver_fixture.h"
#include "selectcode_fixture.h"
#include "ui/scripted_user.h"

namespace dataserv_test {
namespace {

using rt::String;

// The number argument is the point of this source: it cannot be retrieved without a value for
// al_seats.
constexpr const char* kCodesBySeats = R"src(release 9;
datawindow(units=0 )
detail(height=80 )
table(column=(type=char(6) name=code dbname="model_codes.code" )
 column=(type=char(20) name=name dbname="model_codes.name" )
 retrieve="SELECT code, name FROM model_codes WHERE seats = :al_seats"
 arguments=(("al_seats", number)) )
)src";

// One column for each case: vin has no drop-down, model has one without arguments and seven has
// one that needs an argument.
constexpr const char* kTwoDropDowns = R"src(release 9;
datawindow(units=0 )
detail(height=80 )
table(column=(type=char(20) name=vin dbname="orders.vin" )
 column=(type=char(6) name=model dbname="orders.model" )
 column=(type=char(6) name=seven dbname="orders.seven" ) )
column(band=detail id=1 x="9" y="8" height="64" width="200" name=vin )
column(band=detail id=2 x="220" y="8" height="64" width="200" name=model dddw.name=d_code_list dddw.datacolumn=code dddw.displaycolumn=name )
column(band=detail id=3 x="430" y="8" height="64" width="200" name=seven dddw.name=d_codes_by_seats dddw.datacolumn=code dddw.displaycolumn=name )
)src";

// The model child's own connection is an in-memory one beside sqlca.
class DropDownRetrieval : public rt::testing::OnEveryDatabase<SelectCodeTest> {
 protected:
  void SetUp() override {
    SelectCodeTest::SetUp();
    // The base SetUp() returns here even after a skip or a fatal failure, so going on would use a
    // connection that may not exist.
    if (IsSkipped() || HasFatalFailure()) return;
    rt::Runtime::Get().DefineObject("d_codes_by_seats", kCodesBySeats);
    // Replaces the grid the base class defined; children must be fetched after this.
    ASSERT_TRUE(rt::testing::Define(dw.engine(), kTwoDropDowns));
    ASSERT_TRUE(other_db.Connect());
    other_db.Run("create table model_codes (seq integer, code text, name text, seats integer)");
    other_db.Run("insert into model_codes values (1, 'CR', '凯美瑞', 5)");
  }
  void TearDown() override {
    other_db.Disconnect();
    SelectCodeTest::TearDown();
  }
  rt::dw::DataWindowChild& Child(const char* column) {
    rt::Ref<rt::dw::DataWindowChild> child;
    // The local reference ends with the call, so the result relies on the grid still holding the
    // child. Fetch it again after a new definition.
    dw.GetChild(column, child);
    return *child;
  }
  // A row that only a retrieval would take away.
  void Mark(const char* column) { Child(column).SetItem(Child(column).InsertRow(0), String("code"), String("old")); }

  rt::db::Transaction other;
  rt::testing::TempDatabase other_db{other};
};

RT_ON_EVERY_DATABASE(DropDownRetrieval);

TEST_P(DropDownRetrieval, CatalogueDropDownsThroughSqlca) {
  // Put on the other connection first, so that the check below proves the call moved it to sqlca.
  Child("model").engine().SetTransObject(&other);
  Mark("seven");
  rt::ui::ScriptedUser user;
  // The result counts the drop-downs, including seven, whose retrieval fails.
  EXPECT_EQ(svc.uf_dwc_retrieve(grid).value(), 2);
  EXPECT_EQ(Child("model").engine().transaction(), &rt::db::sqlca());
  EXPECT_EQ(Child("model").RowCount().value(), 4);
  // Retrieved without its argument: the retrieval fails and nothing asks for it.
  EXPECT_EQ(Child("seven").engine().transaction(), &rt::db::sqlca());
  EXPECT_EQ(Child("seven").engine().Retrieve(), -1);
  // The failure stays silent: no argument window and no message box.
  EXPECT_TRUE(user.windows().empty());
  EXPECT_TRUE(user.message_boxes().empty());
}

TEST_P(DropDownRetrieval, RefreshSkipsChildrenThatNeedArguments) {
  Child("model").engine().SetTransObject(&other);
  Mark("seven");
  dw.engine().SetTrace(true);
  // Seven is counted here too, although it is not retrieved.
  EXPECT_EQ(svc.uf_refreshdddws(grid).value(), 2);
  EXPECT_EQ(Child("model").engine().transaction(), &other);  // its own connection
  EXPECT_EQ(Child("model").RowCount().value(), 1);
  EXPECT_EQ(Child("seven").RowCount().value(), 1);  // left as it was
  // The marked row survives, which shows that no retrieval was tried on this child.
  EXPECT_EQ(Child("seven").GetItemString(1, String("code")).str(), "old");
  std::vector<std::string> sent;
  for (const auto& e : dw.engine().trace()) sent.push_back(e.text);
  // Each column is first asked for its drop-down data column; the name is read only for those that
  // have one, so #1 has no name query.
  EXPECT_EQ(sent, (std::vector<std::string>{"DataWindow.Column.Count", "#1.DDDW.DataColumn", "#2.DDDW.DataColumn",
                                            "#2.Name", "#3.DDDW.DataColumn", "#3.Name"}));
}

TEST_P(DropDownRetrieval, GridsWithoutDropDowns) {
  ASSERT_EQ(dw.engine().SetDefinition(kVehicleSource), 1);  // a code table, no drop-down grid
  EXPECT_EQ(svc.uf_dwc_retrieve(grid).value(), 0);
  EXPECT_EQ(svc.uf_refreshdddws(grid).value(), 0);
  // Without a definition there are no columns to go through, and both calls return 0; a null grid
  // raises the error instead.
  dw.engine().ClearDefinition();
  EXPECT_EQ(svc.uf_dwc_retrieve(grid).value(), 0);
  EXPECT_EQ(svc.uf_refreshdddws(grid).value(), 0);
  EXPECT_THROW(svc.uf_refreshdddws(u_xsv_dwserver::Grid()), rt::RuntimeError);
}

}  // namespace
}  // namespace dataserv_test

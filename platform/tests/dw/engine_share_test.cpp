// Drop-down children, shared data and the owners reached by name.
#include <gtest/gtest.h>

#include "core/library.h"
#include "core/runtime.h"
#include "dw/datastore.h"
#include "dw/datawindow.h"
#include "dw/datawindowchild.h"
#include "testing/runtime_fixture.h"
#include "tests/dw/engine_fixture.h"

namespace rt::dw {
namespace {

using testing::MakeEngine;
using testing::Names;

// The drop-down list: kind_id is the stored code and kind_name the text shown for it.
constexpr std::string_view kKinds = R"src(release 9;
table(column=(type=long name=kind_id dbname="kind_id" )
 column=(type=char(20) name=kind_name dbname="kind_name" ) )
)src";

// Only kind has a drop-down, which looks up its code in kind_id and shows kind_name; vin has none
// and so gets no child.
constexpr std::string_view kStock = R"src(release 9;
table(column=(type=char(10) name=vin dbname="vin" )
 column=(type=long name=kind dbname="kind" ) )
column(band=detail id=1 name=vin tabsequence=10 )
column(band=detail id=2 name=kind tabsequence=20 dddw.name=d_share_kinds dddw.datacolumn=kind_id dddw.displaycolumn=kind_name )
)src";

const EmbeddedObject kObjects[] = {
    {"d_share_kinds", kKinds}, {"d_share_stock", kStock}, {"d_share_cars", testing::kCars}, {"", {}}};
// No test refers to this object directly; it makes the names above resolvable. It lives at
// namespace scope so that the names hold for as long as the tests run.
const ObjectResources kRegistered(kObjects);

// A drop-down child is an engine of its own, filled separately from the grid that owns it. Column
// names are matched without regard to case, and asking again gives the same child.
TEST(EngineChild, OneChildPerColumnSharedByAllRows) {
  auto e = MakeEngine(kStock);
  Engine* child = e->GetChild("kind");
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(e->GetChild("KIND"), child);
  EXPECT_EQ(e->GetChild("vin"), nullptr);     // no dddw
  EXPECT_EQ(e->GetChild("nosuch"), nullptr);
  ASSERT_EQ(child->ImportString("1\tNew\n2\tUsed\n"), 2);
  // The codes are 2, 1 and 7 while the child lists only 1 and 2, so the third row falls back to
  // showing the code itself.
  e->ImportString("V1\t2\nV2\t1\nV3\t7\n");
  EXPECT_EQ(e->Describe("Evaluate('lookupdisplay(kind)', 1)"), "Used");
  EXPECT_EQ(e->Describe("Evaluate('lookupdisplay(kind)', 2)"), "New");
  EXPECT_EQ(e->Describe("Evaluate('lookupdisplay(kind)', 3)"), "7");  // not in the list

  // Another drop-down object replaces the child; an unknown one leaves none.
  EXPECT_EQ(e->Modify("kind.dddw.name='d_share_kinds'"), "");
  // The name set was the one the column already had, and the pointer handed out before still
  // matches.
  EXPECT_EQ(e->GetChild("kind"), child);
  EXPECT_EQ(e->Modify("kind.dddw.name='d_nosuch'"), "");
  // Modify accepts a name it cannot resolve and reports no error, so callers must check GetChild
  // for null.
  EXPECT_EQ(e->GetChild("kind"), nullptr);
}

TEST(EngineShare, SecondaryShowsThePrimarysRows) {
  auto primary = MakeEngine();
  auto secondary = MakeEngine();
  primary->ImportString(testing::kCarRows);
  ASSERT_EQ(primary->ShareData(*secondary), 1);
  EXPECT_EQ(Names(*secondary), "Audi|BMW|Citroen");
  EXPECT_EQ(secondary->GetRow(), 1);

  // A change made through either grid acts on the same rows: the secondary's new row shows in the
  // primary, and the primary's sort reorders the secondary.
  secondary->InsertRow(0);
  secondary->SetItem(4, "name", String("Dacia"));
  EXPECT_EQ(Names(*primary), "Audi|BMW|Citroen|Dacia");
  primary->SetSort("name D");
  primary->Sort();
  EXPECT_EQ(Names(*secondary), "Dacia|Citroen|BMW|Audi");
  // Each grid keeps its own current row and sort criteria.
  secondary->SetRow(3);
  EXPECT_EQ(primary->GetRow(), 1);
  EXPECT_EQ(secondary->Describe("DataWindow.Table.Sort"), "?");

  auto third = MakeEngine();
  ASSERT_EQ(secondary->ShareData(*third), 1);  // shares the primary's rows
  EXPECT_EQ(third->RowCount(), 4);
  // A grid that leaves the share loses its view of the rows, while the others keep theirs.
  EXPECT_EQ(third->ShareDataOff(), 1);
  EXPECT_EQ(third->RowCount(), 0);
  EXPECT_EQ(primary->RowCount(), 4);

  // Called on the primary, the same function ends the share for the secondaries too; the primary
  // owns the rows and keeps all four.
  EXPECT_EQ(primary->ShareDataOff(), 1);
  EXPECT_EQ(secondary->RowCount(), 0);
  EXPECT_EQ(primary->RowCount(), 4);

  auto other = MakeEngine(kStock);
  // Sharing needs the same columns, and a grid cannot share with itself.
  EXPECT_EQ(primary->ShareData(*other), -1);
  EXPECT_EQ(primary->ShareData(*primary), -1);
}

// Destroying a column gives the grid another shape: the share ends, and
// the other grid keeps every column of its own.
TEST(EngineShare, DestroyingAColumnEndsTheShare) {
  auto primary = MakeEngine();
  auto secondary = MakeEngine();
  primary->ImportString(testing::kCarRows);
  ASSERT_EQ(primary->ShareData(*secondary), 1);
  // First the secondary changes shape. It is left with four columns and no rows, and the primary
  // must still read price and rate from the right places.
  ASSERT_EQ(secondary->Modify("destroy column price"), "");
  EXPECT_EQ(secondary->ColumnCount(), 4);
  EXPECT_EQ(secondary->RowCount(), 0);
  EXPECT_EQ(primary->ColumnCount(), 5);
  EXPECT_EQ(primary->GetItemDecimal(1, "price").ToString(), "30000.5");
  EXPECT_EQ(primary->GetItemNumber(3, "rate").value(), 0.5);

  ASSERT_EQ(primary->ShareData(*secondary), -1);  // the shapes differ now
  auto third = MakeEngine();
  ASSERT_EQ(primary->ShareData(*third), 1);
  // Now the primary changes shape. It keeps its three rows without qty, while the other grid loses
  // the rows but keeps all five columns and their initial values.
  ASSERT_EQ(primary->Modify("destroy column qty"), "");
  EXPECT_EQ(third->RowCount(), 0);
  EXPECT_EQ(third->ColumnCount(), 5);
  EXPECT_EQ(primary->RowCount(), 3);
  EXPECT_EQ(primary->GetItemNumber(3, "rate").value(), 0.5);
  EXPECT_EQ(third->InsertRow(0), 1);
  EXPECT_EQ(third->GetItemLong(1, "qty").value(), 1);
}

TEST(EngineShare, PrimaryGoingAwayLeavesSecondaryEmpty) {
  auto secondary = MakeEngine();
  {
    auto primary = MakeEngine();
    primary->ImportString(testing::kCarRows);
    primary->ShareData(*secondary);
    EXPECT_EQ(secondary->RowCount(), 3);
  }
  // The primary was destroyed at the end of the block. The secondary must let go of its rows yet
  // stay usable, so an insert gives row 1.
  EXPECT_EQ(secondary->RowCount(), 0);
  EXPECT_EQ(secondary->InsertRow(0), 1);
}

// Supplies the runtime through which objects are created by class name.
class EngineOwners : public rt::testing::RuntimeTest {};

// Drives a datastore as scripts do, with methods and properties found by name and every argument
// and result passed as Any.
TEST_F(EngineOwners, DataStoreByName) {
  Ref<PowerObject> ds = runtime().Create("datastore");
  ASSERT_TRUE(ds->IsA("nonvisualobject"));
  ds->SetProperty("dataobject", String("d_share_cars"));
  EXPECT_EQ(ds->GetProperty("dataobject").as<String>().str(), "d_share_cars");
  EXPECT_EQ(ds->Call("importstring", {String(std::string(testing::kCarRows))}).as<Long>().value(), 3);
  EXPECT_EQ(ds->Call("rowcount").as<Long>().value(), 3);
  EXPECT_EQ(ds->Call("getitemstring", {Long(2), String("name")}).as<String>().str(), "BMW");
  // Columns can be given by number as well as by name; 2 is price.
  EXPECT_EQ(ds->Call("getitemnumber", {Long(1), Long(2)}).as<Double>().value(), 30000.5);
  EXPECT_EQ(ds->Call("setitem", {Long(1), String("qty"), Long(9)}).as<Long>().value(), 1);
  // The arguments are row, column, buffer and whether the original is wanted; buffer 0 is the
  // primary one. The original 2 comes back although the item now holds 9, and a long column can be
  // read as a decimal.
  EXPECT_EQ(ds->Call("getitemdecimal", {Long(1), String("qty"), Long(0), Boolean(true)}).as<Decimal>().ToString(),
            "2");
  // Text that is no number is refused for a long column, and the find that follows shows the 9
  // still in place.
  EXPECT_EQ(ds->Call("setitem", {Long(1), String("qty"), String("many")}).as<Long>().value(), -1);
  EXPECT_EQ(ds->Call("find", {String("qty = 9"), Long(1), Long(3)}).as<Long>().value(), 1);
  EXPECT_EQ(ds->Call("describe", {String("qty.coltype")}).as<String>().str(), "long");
  // Moves row 1 from the primary buffer (0) to the delete buffer (1) of the same datastore. Two
  // rows remain, which is what the sharing datastore sees below.
  EXPECT_EQ(ds->Call("rowsmove", {Long(1), Long(1), Long(0), ds, Long(1), Long(1)}).as<Long>().value(), 1);
  EXPECT_EQ(ds->Call("deletedcount").as<Long>().value(), 1);

  Ref<PowerObject> other = runtime().Create("datastore");
  other->SetProperty("dataobject", String("d_share_cars"));
  EXPECT_EQ(ds->Call("sharedata", {other}).as<Long>().value(), 1);
  EXPECT_EQ(other->Call("rowcount").as<Long>().value(), 2);

  ds->SetProperty("dataobject", String(""));
  EXPECT_EQ(ds->Call("rowcount").as<Long>().value(), 0);
  EXPECT_EQ(ds->Call("insertrow", {Long(0)}).as<Long>().value(), -1);
}

TEST_F(EngineOwners, GetChildHandsOutAChildThatDiesWithItsColumn) {
  DataWindow dw;
  dw.SetDataObject("d_share_stock");
  // The arguments need a named vector, because getchild hands the child back by writing it into
  // the second one.
  std::vector<Any> args = {String("kind"), Any()};
  EXPECT_EQ(dw.Call("getchild", args).as<Long>().value(), 1);
  Ref<DataWindowChild> child = Ref<DataWindowChild>::FromLife(args[1].object().life());
  ASSERT_TRUE(child.IsValid());
  EXPECT_EQ(child->Call("importstring", {String("1\tNew\n")}).as<Long>().value(), 1);
  Ref<DataWindowChild> again;
  EXPECT_EQ(dw.GetChild("kind", again), 1);
  // The call by name and the typed call must give one and the same object, so rows imported
  // through one reference are seen through the other.
  EXPECT_EQ(again, child);
  EXPECT_EQ(again->RowCount().value(), 1);
  // A failed call also clears the reference passed in, so the earlier child is not mistaken for
  // the answer.
  EXPECT_EQ(dw.GetChild("vin", again), -1);
  EXPECT_FALSE(again.IsValid());

  // A new drop-down object ends the old child. References to it turn invalid instead of dangling,
  // and the next GetChild gives a different child, here with the five car columns.
  dw.Modify("kind.dddw.name='d_share_cars'");
  EXPECT_FALSE(child.IsValid());
  EXPECT_EQ(dw.GetChild("kind", again), 1);
  EXPECT_EQ(again->Describe("DataWindow.Column.Count").str(), "5");
}

}  // namespace
}  // namespace rt::dw

// A grid or data store destroyed by a script in one of the events its own
// operation raised: the operation stops with -1 and touches nothing of the
// freed engine (the sanitizer build catches any use).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/library.h"
#include "core/runtime.h"
#include "dw/datastore.h"
#include "dw/dwobject.h"
#include "dw/grid_input.h"
#include "testing/grid.h"
#include "tests/dw/db_fixture.h"

namespace rt::dw {
namespace {

// A grid that destroys itself in the event named by `doom_in`.
class u_dw_doomed : public DataWindow {
  RT_DECLARE_CLASS(u_dw_doomed)

 public:
  // Stays empty until the test sets it, and an empty name matches no event. The setup raises some
  // of the same events, such as retrievestart, and must not destroy the grid.
  std::string doom_in;

  // The handlers ignore their arguments and pass on their own event name, which has to be spelled
  // as in the test cases. A new handler also needs its entry in the class definition below.
  Long clicked(Integer, Integer, Long, Ref<DwObject>) { return Doom("clicked"); }
  Long retrievestart() { return Doom("retrievestart"); }
  Long retrieveend(Long) { return Doom("retrieveend"); }
  Long sqlpreview(Long, Long, String, Long, Long) { return Doom("sqlpreview"); }
  Long dberror(Long, String, String, Long, Long) { return Doom("dberror"); }
  Long itemchanged(Long, Ref<DwObject>, String) { return Doom("itemchanged"); }
  Long itemerror(Long, Ref<DwObject>, String) { return Doom("itemerror"); }
  Long rowfocuschanging(Long, Long) { return Doom("rowfocuschanging"); }
  Long rowfocuschanged(Long) { return Doom("rowfocuschanged"); }
  Long itemfocuschanged(Long, Ref<DwObject>) { return Doom("itemfocuschanged"); }
  Long editchanged(Long, Ref<DwObject>, String) { return Doom("editchanged"); }

 private:
  Long Doom(const std::string& event) {
    // Destroy runs while the engine is still inside the operation that raised the event. No member
    // may be read after it, so the function just returns a constant.
    if (event == doom_in) Runtime::Get().Destroy(RefOf(*this));
    return 0;
  }
};

RT_DEFINE_CLASS(u_dw_doomed, "datawindow") {
  c.Event("clicked", &u_dw_doomed::clicked)
      .Event("retrievestart", &u_dw_doomed::retrievestart)
      .Event("retrieveend", &u_dw_doomed::retrieveend)
      .Event("sqlpreview", &u_dw_doomed::sqlpreview)
      .Event("dberror", &u_dw_doomed::dberror)
      .Event("itemchanged", &u_dw_doomed::itemchanged)
      .Event("itemerror", &u_dw_doomed::itemerror)
      .Event("rowfocuschanging", &u_dw_doomed::rowfocuschanging)
      .Event("rowfocuschanged", &u_dw_doomed::rowfocuschanged)
      .Event("itemfocuschanged", &u_dw_doomed::itemfocuschanged)
      .Event("editchanged", &u_dw_doomed::editchanged);
}

// A data store that destroys itself in the event named by `doom_in`.
class u_ds_doomed : public DataStore {
  RT_DECLARE_CLASS(u_ds_doomed)

 public:
  std::string doom_in;

  Long retrievestart() { return Doom("retrievestart"); }
  Long sqlpreview(Long, Long, String, Long, Long) { return Doom("sqlpreview"); }

 private:
  Long Doom(const std::string& event) {
    if (event == doom_in) Runtime::Get().Destroy(RefOf(*this));
    return 0;
  }
};

RT_DEFINE_CLASS(u_ds_doomed, "datastore") {
  c.Event("retrievestart", &u_ds_doomed::retrievestart).Event("sqlpreview", &u_ds_doomed::sqlpreview);
}

class OwnerGone : public testing::CarDatabase {
 protected:
  // The owners and the drop-down object are made through the one shared runtime, so it is reset
  // after each test.
  void TearDown() override { Runtime::Get().Reset(); }
  // Made by the runtime, so that a script can destroy it; three rows retrieved.
  template <class T>
  Ref<T> Make() {
    Ref<T> owner = Runtime::Get().Create<T>();
    // The definition comes before the transaction, and both before Retrieve. The checks are EXPECT
    // because gtest's ASSERT macros return without a value and do not compile in a function that
    // has to return one.
    EXPECT_TRUE(rt::testing::Define(owner->engine(), testing::CarSource()));
    EXPECT_EQ(owner->SetTransObject(trans).value(), 1);
    EXPECT_EQ(owner->Retrieve().value(), 3);
    return owner;
  }
};

TEST_F(OwnerGone, GridDestroyedInItsEventStopsTheOperation) {
  using Grid = u_dw_doomed;
  struct Case {
    std::string event;
    std::string operation;
    // Runs before doom_in is set, so the events it raises do no harm. run is the call during which
    // the grid has to go, and it gives back the operation's result.
    std::function<void(Grid&)> prepare;
    std::function<int(Grid&)> run;
  };
  const auto nothing = [](Grid&) {};
  // Leaves an edit pending in the current column. The operation under test has to accept it first,
  // and that is where itemchanged comes from in Update, SetRow, SetColumn and ScrollNextRow.
  const auto typed = [](Grid& g) { g.SetText("Zeta"); };
  const auto bad_qty = [](Grid& g) {
    g.SetColumn(Any("qty"));
    // This text is no number, so accepting it ends in itemerror.
    g.SetText("many");
  };
  // The change also gives Update a statement to send, which sqlpreview and dberror both depend on.
  const auto negative_qty = [](Grid& g) { g.SetItem(1, Any("qty"), Any(Long(-1))); };  // breaks the check
  const auto retrieve = [](Grid& g) { return g.Retrieve().value(); };
  const auto update = [](Grid& g) { return g.Update().value(); };
  const auto accept = [](Grid& g) { return g.AcceptText().value(); };
  const auto next_row = [](Grid& g) { return g.SetRow(2).value(); };
  const auto next_column = [](Grid& g) { return g.SetColumn(Any("price")).value(); };
  // An operation appears with several events because each is a different point at which control
  // returns to a freed engine: Retrieve is cut off at its start, at its statement, on a database
  // error and at its end.
  const std::vector<Case> cases = {
      {"retrievestart", "Retrieve", nothing, retrieve},
      {"sqlpreview", "Retrieve", nothing, retrieve},
      {"retrieveend", "Retrieve", nothing, retrieve},
      {"dberror", "Retrieve", [](Grid& g) { EXPECT_EQ(g.Modify("datawindow.table.select='SELECT nope FROM car'").str(), ""); },
       retrieve},
      {"sqlpreview", "Update", negative_qty, update},
      {"dberror", "Update", negative_qty, update},
      {"itemchanged", "Update", typed, update},
      {"itemerror", "Update", bad_qty, update},
      {"itemchanged", "AcceptText", typed, accept},
      {"itemerror", "AcceptText", bad_qty, accept},
      {"itemchanged", "SetRow", typed, next_row},
      {"rowfocuschanging", "SetRow", nothing, next_row},
      {"rowfocuschanged", "SetRow", nothing, next_row},
      {"rowfocuschanged", "DeleteRow", nothing, [](Grid& g) { return g.DeleteRow(1).value(); }},
      {"itemchanged", "SetColumn", typed, next_column},
      {"itemfocuschanged", "SetColumn", nothing, next_column},
      {"editchanged", "Type", nothing, [](Grid& g) { return g.engine().Type("ab"); }},
      {"rowfocuschanged", "ScrollToRow", nothing, [](Grid& g) { return g.ScrollToRow(3).value(); }},
      {"rowfocuschanged", "ScrollNextRow", nothing, [](Grid& g) { return g.ScrollNextRow().value(); }},
      {"itemchanged", "ScrollNextRow", typed, [](Grid& g) { return g.ScrollNextRow().value(); }},
      {"itemchanged", "EditGridCell", nothing, [](Grid& g) { return EditGridCell(g, 1, "name", "Zeta"); }},
      {"editchanged", "EditGridCell", nothing, [](Grid& g) { return EditGridCell(g, 1, "name", "Zeta"); }},
      {"rowfocuschanged", "EditGridCell", nothing, [](Grid& g) { return EditGridCell(g, 2, "name", "Zeta"); }},
      // A click answers nothing: -1 stands for the grid being gone.
      {"clicked", "ClickGrid", nothing, [](Grid& g) { ClickGrid(g, 2, "qty"); return -1; }},
      {"rowfocuschanged", "ClickGrid", nothing, [](Grid& g) { ClickGrid(g, 2, "qty"); return -1; }},
      {"itemfocuschanged", "ClickGrid", nothing, [](Grid& g) { ClickGrid(g, 2, "qty"); return -1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event + " in " + c.operation);
    Ref<Grid> grid = Make<Grid>();
    c.prepare(*grid);
    grid->doom_in = c.event;
    EXPECT_EQ(c.run(*grid), -1);
    // The -1 alone proves little: AcceptText answers -1 to a refused text anyway, and the
    // ClickGrid cases return it as a constant. The dead reference shows that the event ran and
    // destroyed the grid.
    EXPECT_FALSE(grid.IsValid()) << "the event never ran";
  }
}

TEST_F(OwnerGone, DataStoreDestroyedInItsEventStopsTheOperation) {
  const std::vector<std::string> events = {"retrievestart", "sqlpreview"};
  for (const std::string& event : events) {
    SCOPED_TRACE(event);
    Ref<u_ds_doomed> store = Make<u_ds_doomed>();
    store->doom_in = event;
    EXPECT_EQ(store->Retrieve().value(), -1);
    EXPECT_FALSE(store.IsValid());

    store = Make<u_ds_doomed>();
    store->SetItem(1, Any("qty"), Any(Long(5)));
    store->doom_in = event;
    // Update does not raise retrievestart, so in that round the store must survive and report 1.
    // The item changed above makes it send a statement, so sqlpreview does run and destroys the
    // store.
    EXPECT_EQ(store->Update().value(), event == "sqlpreview" ? -1 : 1);
    EXPECT_EQ(store.IsValid(), event != "sqlpreview");
  }
}

// The drop-down object of the child tests.
void DefineModels() {
  // The sources below refer to this object in dddw.name, so the tests define it before they create
  // an engine from them.
  Runtime::Get().DefineObject("d_gone_models", R"src(release 9;
datawindow(units=0 )
table(column=(type=char(20) name=model ) retrieve="SELECT name FROM car" )
)src");
}

// Events a drop-down child raises while its grid retrieves it may destroy
// the grid, and the child with it.
TEST_F(OwnerGone, ChildDestroyingItsGridStopsTheGridsRetrieve) {
  DefineModels();
  const std::string_view source = R"src(release 9;
datawindow(units=0 )
table(column=(type=char(20) name=name ) retrieve="SELECT name FROM car" )
column(band=detail id=1 name=name dddw.name=d_gone_models dddw.displaycolumn=model dddw.datacolumn=model )
)src";
  struct Destroyer : EngineEvents {
    // Points to the test's owning pointer rather than to the engine: reset frees the engine and
    // leaves null behind, which the test can check afterwards.
    std::unique_ptr<Engine>* doomed;
    std::string in;
    int RetrieveStart() override { return Doom("retrievestart"); }
    void RetrieveEnd(int64_t) override { Doom("retrieveend"); }
    int Doom(std::string_view event) {
      if (event == in) doomed->reset();
      return 0;
    }
  };
  for (const std::string event : {"retrievestart", "retrieveend"}) {
    SCOPED_TRACE(event);
    auto doomed = std::make_unique<Engine>();
    ASSERT_EQ(doomed->Create(source), 1);
    ASSERT_EQ(doomed->SetTransObject(&trans), 1);
    Destroyer destroyer;
    destroyer.doomed = &doomed;
    destroyer.in = event;
    // The child goes with its grid, so its event frees the very engine that raised it, and control
    // then passes back through both.
    Engine* child = doomed->GetChild("name");
    ASSERT_NE(child, nullptr);
    child->SetEvents(&destroyer);
    // doomed becomes null during the call, so the call goes through a plain pointer, which dangles
    // afterwards and must not be used again.
    Engine* raw = doomed.get();
    EXPECT_EQ(raw->Retrieve(), -1);
    EXPECT_EQ(doomed, nullptr);
  }
}

// A drop-down child's events may destroy the transaction the grid retrieves
// through: the children after it are not retrieved through the freed one.
TEST_F(OwnerGone, ChildDestroyingTheTransactionSparesTheOtherChildren) {
  DefineModels();
  const std::string_view source = R"src(release 9;
datawindow(units=0 )
table(column=(type=char(20) name=name ) column=(type=char(20) name=other ) retrieve="SELECT name, name FROM car" )
column(band=detail id=1 name=name dddw.name=d_gone_models dddw.displaycolumn=model dddw.datacolumn=model )
column(band=detail id=2 name=other dddw.name=d_gone_models dddw.displaycolumn=model dddw.datacolumn=model )
)src";
  struct Destroyer : EngineEvents {
    std::unique_ptr<db::Transaction>* doomed;
    int RetrieveStart() override {
      doomed->reset();
      return 0;
    }
  };
  // The event destroys this transaction, so the test makes one of its own instead of using up the
  // fixture's, and fills its own car table with one row.
  auto doomed = std::make_unique<db::Transaction>();
  ASSERT_EQ(doomed->Connect().value(), 0);
  ASSERT_EQ(db::Execute(*doomed, "create table car (name text)").value(), 0);
  ASSERT_EQ(db::Execute(*doomed, "insert into car values ('Audi')").value(), 0);
  Engine grid;
  ASSERT_EQ(grid.Create(source), 1);
  ASSERT_EQ(grid.SetTransObject(doomed.get()), 1);
  Destroyer destroyer;
  destroyer.doomed = &doomed;
  // Only the first child destroys the transaction; the child of other comes later and must notice
  // that it is gone.
  grid.GetChild("name")->SetEvents(&destroyer);
  // Losing the transaction does not fail the grid: it still reports its one row, whereas a grid
  // destroyed in a child's event answers -1.
  EXPECT_EQ(grid.Retrieve(), 1);
  EXPECT_EQ(doomed, nullptr);
  // Retrieving this child would have brought in one row, Audi, so 0 shows that it was skipped.
  EXPECT_EQ(grid.GetChild("other")->RowCount(), 0);
}

}  // namespace
}  // namespace rt::dw

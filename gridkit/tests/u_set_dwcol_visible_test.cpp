/*
 * Drives a list control that shows the columns of a target grid with a check box for their
 * visibility. Binding a target with of_settargetdw fills the list by asking the grid for names,
 * headers and visibility, and of_getdwvisible fills it again from the grid's present state. A
 * click on a check box raises itemchanged, which in immediate mode sends a Modify to the grid and
 * in deferred mode changes just the list. Most checks read the engine's trace, so it is switched
 * on after binding wherever the fill's own questions should stay out of it.
 */
#include "u_set_dwcol_visible.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "column_grid_fixture.h"
#include "core/library.h"
#include "dw/grid_input.h"

namespace gridkit_test {
namespace {

using rt::Long;
using rt::String;

// A window to host the list, since the scripted user finds its target by window class and control
// name.
class w_t_collist : public rt::ui::Window {
  RT_DECLARE_CLASS(w_t_collist)

 public:
  // The name "dw_list" is the one the GridClick and GridEdit steps use, so the two must agree.
  u_set_dwcol_visible& dw_list = AddControl<u_set_dwcol_visible>("dw_list");
};
RT_DEFINE_CLASS(w_t_collist, "window") {}

// "colname|coltext|checked" for every row of the list.
std::vector<std::string> Rows(u_set_dwcol_visible& list) {
  std::vector<std::string> out;
  // Rows count from 1, and the row count itself is a valid row.
  for (Long r = 1; r <= list.RowCount(); ++r) {
    out.push_back(list.GetItemString(r, String("colname")).str() + "|" +
                  list.GetItemString(r, String("coltext")).str() + "|" +
                  list.GetItemString(r, String("checked")).str());
  }
  return out;
}

// What the fixture's grid lists once SetUp has hidden model. price is N because its visible
// property is an expression and not a plain 1. The header of mileage keeps its outer spaces, and
// the computed field follows the columns.
const std::vector<std::string> kListed = {"vin|车架号|Y", "model|车型|N",     "price|价格|N",
                                          "seats|座|Y",   "mileage| 里程 |N", "COMPUTE_1|合计价格|Y"};

class VisibilityList : public ColumnGridTest {
 protected:
  void SetUp() override {
    ColumnGridTest::SetUp();
    // Done before any test binds the grid, so the first fill already finds a hidden column. An
    // empty answer from Modify means it succeeded.
    ASSERT_EQ(grid.Modify("model.visible='0'").str(), "");
    ASSERT_EQ(rt::ui::Open(window).value(), 1);
  }
  u_set_dwcol_visible& List() { return window->dw_list; }
  rt::Ref<w_t_collist> window;
};

// The defaults a window gets if it does nothing: immediate mode, no target and no rows. The
// coltext column is protected, so the user can change a check box but not a header text.
TEST_F(VisibilityList, AListNobodyBindsIsEmptyInImmediateMode) {
  EXPECT_EQ(List().GetDataObject().str(), "d_dwshowcol");
  EXPECT_TRUE(static_cast<bool>(List().ib_flag));
  EXPECT_FALSE(List().idw_target.IsValid());
  EXPECT_EQ(List().RowCount().value(), 0);
  EXPECT_TRUE(static_cast<bool>(List().VScrollBar));
  EXPECT_TRUE(static_cast<bool>(List().LiveScroll));
  EXPECT_EQ(List().Describe("checked.checkbox.on\nchecked.checkbox.off\ncoltext.protect").str(), "Y\nN\n1");
}

// Pins the exact sequence of questions, not just the resulting rows. Visibility is asked only
// after a header has been accepted, so note, code, spare and COMPUTE_2 have no Visible question.
TEST_F(VisibilityList, ListsHeadedColumnsThenComputedFieldsAskingInThatOrder) {
  grid.engine().SetTrace(true);
  std::vector<rt::Any> args = {rt::Any(Grid())};
  // Called by name with untyped arguments, which also checks that the function is registered for
  // such calls.
  List().Call("of_settargetdw", args);
  EXPECT_EQ(Rows(List()), kListed);
  // Redrawing must be on after the fill, or the control would stay frozen on screen.
  EXPECT_TRUE(List().redraw());
  const std::vector<std::string> sent = rt::testing::Sent(grid.engine());
  // Per column: name, header and, when listed, visibility; then per object its type, and for a
  // computed field its header and, when listed, its visibility.
  const std::vector<std::string> expected = {
      "Describe: #1.name", "Describe: vin_t.text", "Describe: #1.Visible",
      "Describe: #2.name", "Describe: model_t.text", "Describe: #2.Visible",
      "Describe: #3.name", "Describe: price_t.text", "Describe: #3.Visible",
      "Describe: #4.name", "Describe: seats_t.text", "Describe: #4.Visible",
      "Describe: #5.name", "Describe: note_t.text",
      "Describe: #6.name", "Describe: code_t.text",
      "Describe: #7.name", "Describe: spare_t.text",
      "Describe: #8.name", "Describe: mileage_t.text", "Describe: #8.Visible",
      "Describe: DataWindow.Objects",
      "Describe: VIN_T.Type", "Describe: MODEL_T.Type", "Describe: PRICE_T.Type", "Describe: SEATS_T.Type",
      "Describe: CODE_T.Type", "Describe: SPARE_T.Type", "Describe: MILEAGE_T.Type",
      "Describe: VIN.Type", "Describe: MODEL.Type", "Describe: PRICE.Type", "Describe: SEATS.Type",
      "Describe: NOTE.Type", "Describe: CODE.Type", "Describe: SPARE.Type", "Describe: MILEAGE.Type",
      "Describe: COMPUTE_1.Type", "Describe: COMPUTE_1_t.text", "Describe: COMPUTE_1.Visible",
      "Describe: COMPUTE_1_T.Type",
      "Describe: COMPUTE_2.Type", "Describe: COMPUTE_2_t.text"};
  EXPECT_EQ(sent, expected);
}

// The length is taken after trimming and in bytes: " b " has three characters but leaves one byte
// and is dropped, while 座 is a single character of several bytes and is kept.
TEST_F(VisibilityList, HeaderTextsShorterThanTwoBytesAreLeftOut) {
  struct Case {
    const char* header;
    bool listed;
  };
  const std::vector<Case> cases = {{"A", false}, {"   ", false}, {"", false},   {" b ", false},
                                   {"ab", true}, {"座", true},   {" 座 ", true}};
  for (const Case& c : cases) {
    ASSERT_EQ(grid.Modify(String(std::string("code_t.text='") + c.header + "'")).str(), "") << c.header;
    List().of_settargetdw(Grid());
    const std::vector<std::string> rows = Rows(List());
    // The row is looked up with the header untrimmed, as trimming decides whether a column is
    // listed but does not alter the text shown.
    const bool listed = std::find(rows.begin(), rows.end(), std::string("code|") + c.header + "|Y") != rows.end();
    EXPECT_EQ(listed, c.listed) << "[" << c.header << "]";
    // The total catches rows left over from the previous case, which a search for one row would
    // miss.
    EXPECT_EQ(rows.size(), kListed.size() + (c.listed ? 1 : 0)) << c.header;
  }
  // A computed field without a header object, and one given a header.
  ASSERT_EQ(grid.Modify("create text(band=summary text=\"件数\" x=\"0\" y=\"0\" height=\"64\" width=\"100\" "
                        "visible=\"1\" name=compute_2_t )")
                .str(),
            "");
  // With a header of its own COMPUTE_2 now qualifies, and it comes last because computed fields
  // are added after the columns.
  List().of_getdwvisible();
  EXPECT_EQ(Rows(List()).back(), "COMPUTE_2|件数|Y");
}

// A refill replaces the rows and does not append to them, so six stay six.
TEST_F(VisibilityList, RefillingGivesTheSameRowsAndATargetWithoutColumnsKeepsThem) {
  List().of_settargetdw(Grid());
  List().of_getdwvisible();
  EXPECT_EQ(Rows(List()), kListed);
  ASSERT_EQ(grid.Modify("vin.visible='0' model.visible='1'").str(), "");
  List().of_getdwvisible();  // the target changed by someone else
  EXPECT_EQ(Rows(List())[0], "vin|车架号|N");
  EXPECT_EQ(Rows(List())[1], "model|车型|Y");

  // The new target is taken over, but having no columns it leaves the rows of the earlier grid
  // standing, including the N just read for vin.
  rt::dw::DataWindow empty;
  List().of_settargetdw(rt::RefOf(empty));
  EXPECT_EQ(List().idw_target.get(), &empty);
  EXPECT_EQ(Rows(List()).size(), kListed.size());
  EXPECT_EQ(Rows(List())[0], "vin|车架号|N");
}

// Each click flips one box and sends one Modify for that column. The header object is not touched:
// vin_t stays visible while vin is hidden.
TEST_F(VisibilityList, ImmediateModeShowsAndHidesAtOnce) {
  List().of_settargetdw(Grid());
  grid.engine().SetTrace(true);
  user()
      .When("w_t_collist")
      .Then(rt::dw::GridClick("dw_list", 1, "checked"))
      .Do("hidden",
          [&](rt::ui::Window&) {
            // This step runs between the clicks, so it sees the effect of the first one alone. The
            // trace is emptied afterwards and the final check starts with the click on row 2.
            EXPECT_EQ(rt::testing::TakeSent(grid.engine()), (std::vector<std::string>{"Modify: vin.visible='0'"}));
            EXPECT_EQ(Visibility({"vin", "vin_t"}), (std::vector<std::string>{"0", "1"}));
            grid.engine().ClearTrace();
          })
      .Then(rt::dw::GridClick("dw_list", 2, "checked"))
      .Then(rt::dw::GridClick("dw_list", 1, "checked"));
  // The scripted steps are carried out here; up to this call the grid has received nothing.
  rt::ui::RunEventLoop();
  EXPECT_EQ(rt::testing::Sent(grid.engine()),
            (std::vector<std::string>{"Modify: model.visible='1'", "Modify: vin.visible='1'"}));
  EXPECT_EQ(Visibility({"vin", "vin_t", "model", "model_t"}), (std::vector<std::string>{"1", "1", "1", "1"}));
  EXPECT_EQ(Rows(List())[0], "vin|车架号|Y");
  EXPECT_EQ(Rows(List())[1], "model|车型|Y");
  EXPECT_TRUE(user().errors().empty());
}

// Clicks and typing still change the list's rows in deferred mode, but no Modify reaches the grid,
// whose visibility stays as it was at binding.
TEST_F(VisibilityList, DeferredModeAndScriptedValuesLeaveTheTargetAlone) {
  List().of_setmode(false);
  List().of_settargetdw(Grid());
  EXPECT_EQ(Rows(List()), kListed);  // switching the mode first changes no row
  grid.engine().SetTrace(true);
  user()
      .When("w_t_collist")
      .Then(rt::dw::GridClick("dw_list", 1, "checked"))
      .Then(rt::dw::GridClick("dw_list", 2, "checked"))
      .Then(rt::dw::GridEdit("dw_list", 3, "checked", "Y"))  // typed into the box
      .Do("by SetItem, in either mode", [&](rt::ui::Window&) {
        List().SetItem(5, String("checked"), String("Y"));
        // Going back to immediate mode does not send the changes collected so far. The SetItem
        // after it sends nothing either, because a value set by script raises no itemchanged.
        List().of_setmode(true);
        List().SetItem(4, String("checked"), String("N"));
      });
  rt::ui::RunEventLoop();
  EXPECT_TRUE(rt::testing::Sent(grid.engine()).empty());
  EXPECT_EQ(Visibility({"vin", "model", "price", "seats", "mileage"}),
            (std::vector<std::string>{"1", "0", "\"1\tif(price > 100, 1, 0)\"", "1", "0"}));
  EXPECT_EQ(Rows(List())[0], "vin|车架号|N");
  EXPECT_EQ(Rows(List())[1], "model|车型|Y");
  EXPECT_EQ(Rows(List())[2], "price|价格|Y");
  EXPECT_EQ(Rows(List())[3], "seats|座|N");
  EXPECT_EQ(Rows(List())[4], "mileage| 里程 |Y");
}

// The list has six rows, so 0 and 7 are the nearest rows outside it on either side. The event is
// raised directly because a click could not produce these arguments.
TEST_F(VisibilityList, ChangesOutsideTheRowsOrOfOtherColumnsDoNothing) {
  List().of_settargetdw(Grid());
  grid.engine().SetTrace(true);
  struct Case {
    int row;
    const char* column;
  };
  for (const Case& c : std::vector<Case>{{0, "checked"}, {7, "checked"}, {1, "coltext"}, {1, "colname"}}) {
    std::vector<rt::Any> args = {rt::Any(Long(c.row)), rt::Any(List().ObjectOf(c.column)), rt::Any(String("N"))};
    List().TriggerEvent("itemchanged", args);
  }
  // A null column object must be ignored before its name is read.
  std::vector<rt::Any> no_object = {rt::Any(Long(1)), rt::Any(rt::Ref<rt::dw::DwObject>()), rt::Any(String("N"))};
  List().TriggerEvent("itemchanged", no_object);
  EXPECT_TRUE(rt::testing::Sent(grid.engine()).empty());
  // Any value other than "Y" hides.
  std::vector<rt::Any> other = {rt::Any(Long(1)), rt::Any(List().ObjectOf("checked")), rt::Any(String("x"))};
  List().TriggerEvent("itemchanged", other);
  EXPECT_EQ(rt::testing::Sent(grid.engine()), (std::vector<std::string>{"Modify: vin.visible='0'"}));
}

// The list refers to its target without keeping it alive, so after the block ends the reference
// points at a destroyed grid and using it raises an error.
TEST_F(VisibilityList, ATargetThatIsGoneIsTheRuntimesError) {
  {
    rt::dw::DataWindow gone;
    List().of_settargetdw(rt::RefOf(gone));
  }
  EXPECT_THROW(List().of_getdwvisible(), rt::RuntimeError);
  // The destroyed grid had no columns, so nothing was listed at binding, and the failed refill
  // adds nothing.
  EXPECT_EQ(List().RowCount().value(), 0);
}

}  // namespace
}  // namespace gridkit_test

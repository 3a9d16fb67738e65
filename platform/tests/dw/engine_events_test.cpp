// The edit control and the events a grid raises, seen from a descendant of
// DataWindow that declares the events, as the application's u_dw does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/library.h"
#include "core/strings.h"
#include "dw/datawindow.h"
#include "dw/dwobject.h"
#include "dw/grid_input.h"
#include "tests/dw/engine_fixture.h"

namespace rt::dw {
namespace {

const EmbeddedObject kObjects[] = {{"d_event_cars", testing::kCars}, {"", {}}};
const ObjectResources kRegistered(kObjects);

class u_dw_recorder : public DataWindow {
  RT_DECLARE_CLASS(u_dw_recorder)

 public:
  std::vector<std::string> journal;
  Long accept = 0;          // itemchanged's answer
  Long error_answer = 0;    // itemerror's answer
  Long keep_row = 0;        // rowfocuschanging's answer

  Long itemchanged(Long row, Ref<DwObject> dwo, String data) {
    Note("itemchanged " + N(row) + " " + dwo->name() + " " + data.str());
    return accept;
  }
  Long itemerror(Long row, Ref<DwObject> dwo, String data) {
    Note("itemerror " + N(row) + " " + dwo->name() + " " + data.str());
    return error_answer;
  }
  Long rowfocuschanging(Long current, Long next) {
    Note("rowfocuschanging " + N(current) + " " + N(next));
    return keep_row;
  }
  Long rowfocuschanged(Long current) {
    Note("rowfocuschanged " + N(current));
    return 0;
  }
  Long itemfocuschanged(Long row, Ref<DwObject> dwo) {
    Note("itemfocuschanged " + N(row) + " " + dwo->name());
    return 0;
  }
  Long editchanged(Long row, Ref<DwObject> dwo, String data) {
    Note("editchanged " + N(row) + " " + dwo->name() + " " + data.str());
    return 0;
  }
  // What happened since the last call.
  std::vector<std::string> Take() { return std::exchange(journal, {}); }

 private:
  static std::string N(const Long& v) { return std::to_string(v.value()); }
  void Note(std::string s) { journal.push_back(std::move(s)); }
};

RT_DEFINE_CLASS(u_dw_recorder, "datawindow") {
  c.Event("itemchanged", &u_dw_recorder::itemchanged)
      .Event("itemerror", &u_dw_recorder::itemerror)
      .Event("rowfocuschanging", &u_dw_recorder::rowfocuschanging)
      .Event("rowfocuschanged", &u_dw_recorder::rowfocuschanged)
      .Event("itemfocuschanged", &u_dw_recorder::itemfocuschanged)
      .Event("editchanged", &u_dw_recorder::editchanged);
}

using Journal = std::vector<std::string>;

class EngineEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    dw.SetDataObject("d_event_cars");
    ASSERT_EQ(dw.engine().ImportString(testing::kCarRows), 3);
  }
  Engine& e() { return dw.engine(); }
  u_dw_recorder dw;
};

TEST_F(EngineEvents, ArrivingRowsAndDataOperationsRaiseNothing) {
  EXPECT_EQ(e().GetRow(), 1);  // rows arrived: row 1 without rowfocuschanged
  EXPECT_EQ(e().GetColumn(), 1);
  EXPECT_EQ(e().GetColumnName(), "name");
  e().SetItem(1, "name", String("Aixam"));
  e().SetText("typed by script");
  e().InsertRow(0);
  e().SetSort("name D");
  e().Sort();
  e().SetFilter("qty < 3");
  e().Filter();
  e().SetRow(e().GetRow());
  EXPECT_EQ(dw.Take(), Journal{});
  EXPECT_EQ(e().GetText(), e().GetItemString(e().GetRow(), "name").str());  // Sort dropped the script's text
}

TEST_F(EngineEvents, AcceptTextRaisesItemChangedAndHonoursTheAnswer) {
  EXPECT_EQ(e().SetText("Alpine"), 1);
  EXPECT_EQ(e().GetText(), "Alpine");
  EXPECT_EQ(e().GetItemString(1, "name").str(), "Audi");
  EXPECT_EQ(e().AcceptText(), 1);
  EXPECT_EQ(dw.Take(), Journal{"itemchanged 1 name Alpine"});
  EXPECT_EQ(e().GetItemString(1, "name").str(), "Alpine");
  EXPECT_EQ(e().GetItemStatus(1, 0, Buffer::kPrimary), static_cast<int>(RowStatus::kNewModified));
  EXPECT_EQ(e().AcceptText(), 1);  // nothing pending: no event
  EXPECT_EQ(dw.Take(), Journal{});

  dw.accept = 1;  // reject, keep the focus
  e().SetText("Bugatti");
  EXPECT_EQ(e().AcceptText(), -1);
  EXPECT_EQ(e().GetItemString(1, "name").str(), "Alpine");
  EXPECT_EQ(e().GetText(), "Bugatti");
  EXPECT_EQ(e().SetRow(2), -1);  // the text still does not pass
  EXPECT_EQ(e().GetRow(), 1);
  dw.accept = 2;  // reject, let the focus go
  EXPECT_EQ(e().AcceptText(), 1);
  EXPECT_EQ(e().GetText(), "Alpine");
  EXPECT_EQ(dw.Take(), (Journal{"itemchanged 1 name Bugatti", "itemchanged 1 name Bugatti",
                                "itemchanged 1 name Bugatti"}));
}

TEST_F(EngineEvents, BadTextRaisesItemErrorNotItemChanged) {
  EXPECT_EQ(e().SetColumn("qty"), 1);
  EXPECT_EQ(dw.Take(), Journal{"itemfocuschanged 1 qty"});
  e().SetText("many");
  EXPECT_EQ(e().AcceptText(), -1);
  EXPECT_EQ(dw.Take(), Journal{"itemerror 1 qty many"});
  EXPECT_EQ(e().GetItemLong(1, "qty").value(), 2);
  dw.error_answer = 3;  // reject and let the focus go
  EXPECT_EQ(e().AcceptText(), 1);
  EXPECT_EQ(e().GetText(), "2");

  // A validation rule sees the value being entered.
  ASSERT_EQ(e().Modify("qty.validation='qty > 0'"), "");
  dw.error_answer = 0;
  e().SetText("-4");
  EXPECT_EQ(e().AcceptText(), -1);
  e().SetText("4");
  EXPECT_EQ(e().AcceptText(), 1);
  EXPECT_EQ(e().GetItemLong(1, "qty").value(), 4);
  EXPECT_EQ(dw.Take(), (Journal{"itemerror 1 qty many", "itemerror 1 qty -4", "itemchanged 1 qty 4"}));
}

// A rule is checked as written: one that does not parse, or that names
// what the grid does not have, passes no value.
TEST_F(EngineEvents, AValidationRuleThatIsNoExpressionPassesNoValue) {
  struct Case {
    const char* rule;
    const char* text;
    int accepted;
  };
  const std::vector<Case> cases = {
      {"qty > 0", "4", 1},       {"qty > 0", "-4", -1},     {"qty >", "4", -1},
      {"nosuch > 0", "4", -1},   {"qty > 'x", "4", -1},     {"gettext() = '5'", "5", 1},
      {"qty > 0 /* positive */", "6", 1},
  };
  EXPECT_EQ(e().SetColumn("qty"), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.rule) + " with " + c.text);
    ASSERT_EQ(e().Modify(std::string("qty.validation=\"") + Escape(c.rule) + "\""), "");
    e().SetText("7");
    e().SetItem(1, "qty", Any(Long(7)));
    dw.Take();
    e().SetText(c.text);
    EXPECT_EQ(e().AcceptText(), c.accepted);
    EXPECT_EQ(dw.Take(), Journal{std::string(c.accepted == 1 ? "itemchanged" : "itemerror") + " 1 qty " + c.text});
    EXPECT_EQ(e().GetItemLong(1, "qty").value(), c.accepted == 1 ? std::stoi(c.text) : 7);
    dw.error_answer = 3;  // let the text go
    e().AcceptText();
    dw.error_answer = 0;
  }
}

// gettext() reads the edit control of the current cell, isrownew() whether
// a row was inserted rather than retrieved.
TEST_F(EngineEvents, ExpressionsSeeTheEditAndNewRows) {
  e().ResetUpdate();  // the imported rows as if retrieved
  EXPECT_EQ(e().InsertRow(0), 4);
  EXPECT_EQ(e().SetColumn("name"), 1);
  EXPECT_EQ(e().Describe("Evaluate('gettext()', 1)"), "Audi");
  e().SetText("Alpine");
  EXPECT_EQ(e().Describe("Evaluate('gettext()', 2)"), "Alpine");
  EXPECT_EQ(e().Describe("Evaluate('if(isrownew(), ~'new~', ~'old~')', 1)"), "old");
  EXPECT_EQ(e().Describe("Evaluate('if(isrownew(), ~'new~', ~'old~')', 4)"), "new");
  EXPECT_EQ(e().Describe("Evaluate('isrownew()', 9)"), "false");
  EXPECT_EQ(e().SetItem(4, "qty", Any(Long(2))), 1);  // NewModified is new too
  EXPECT_EQ(e().Describe("Evaluate('isrownew()', 4)"), "true");
}

TEST_F(EngineEvents, TypingRaisesEditChanged) {
  // The whole text is selected when the cell gets the focus, so typing replaces it.
  EXPECT_EQ(e().SelectedLength(), 4);
  EXPECT_EQ(e().Type("Ab"), 1);
  e().SelectText(2, 1);
  e().Type("x");
  e().Type("\b");
  e().Type("\b\b");  // the second has nothing left to delete
  EXPECT_EQ(e().GetText(), "");
  EXPECT_EQ(dw.Take(), (Journal{"editchanged 1 name A", "editchanged 1 name Ab", "editchanged 1 name Ax",
                                "editchanged 1 name A", "editchanged 1 name "}));
  e().Type("123456789");  // edit.limit=8
  EXPECT_EQ(e().GetText(), "12345678");
  dw.Take();
  // Moving to another row puts the text into the item first.
  EXPECT_EQ(e().SetRow(3), 1);
  EXPECT_EQ(dw.Take(), (Journal{"itemchanged 1 name 12345678", "rowfocuschanging 1 3", "rowfocuschanged 3"}));
  EXPECT_EQ(e().GetItemString(1, "name").str(), "12345678");

  // Cells that take no input: no tab order, protected by an expression.
  e().SetColumn("rate");
  EXPECT_EQ(e().Type("1"), -1);
  ASSERT_EQ(e().Modify("qty.protect='0~tif(qty > 2, 1, 0)'"), "");
  e().SetColumn("qty");  // row 3 has qty 3
  EXPECT_EQ(e().Type("1"), -1);
  e().SetRow(1);
  EXPECT_EQ(e().Type("1"), 1);
  EXPECT_EQ(e().GetText(), "1");
}

// The user's typing reaches only cells that take input; others keep their item.
TEST_F(EngineEvents, EditGridCellTypesOnlyIntoCellsThatTakeInput) {
  EXPECT_EQ(EditGridCell(dw, 2, "qty", "7"), 1);
  EXPECT_EQ(e().GetItemLong(2, "qty").value(), 7);
  EXPECT_EQ(EditGridCell(dw, 2, "rate", "9"), -1);  // no tab order
  EXPECT_EQ(e().GetItemNumber(2, "rate").value(), 2);
  EXPECT_EQ(EditGridCell(dw, 9, "qty", "5"), -1);  // no such row
  EXPECT_EQ(e().GetItemLong(2, "qty").value(), 7);
  EXPECT_EQ(dw.Take(), (Journal{"rowfocuschanging 1 2", "rowfocuschanged 2", "itemfocuschanged 2 qty",
                                "editchanged 2 qty 7", "itemchanged 2 qty 7", "itemfocuschanged 2 rate"}));
}

// Choosing from a cell's list types the chosen entry's data value.
TEST_F(EngineEvents, ChooseGridCellItemAcceptsTheEntrysDataValue) {
  EXPECT_EQ(ChooseGridCellItem(dw, 2, "qty", "Two"), 1);  // the code table
  EXPECT_EQ(e().GetItemLong(2, "qty").value(), 2);
  EXPECT_EQ(ChooseGridCellItem(dw, 2, "qty", "2"), -1);  // a data value is not what the list shows
  EXPECT_EQ(ChooseGridCellItem(dw, 2, "qty", "Three"), -1);
  EXPECT_EQ(ChooseGridCellItem(dw, 2, "rate", "Two"), -1);  // no list
  EXPECT_EQ(e().GetItemLong(2, "qty").value(), 2);
  // A drop-down DataWindow: the first row whose display column shows the text.
  ASSERT_EQ(e().Modify("name.dddw.name=d_event_cars name.dddw.displaycolumn=name name.dddw.datacolumn=qty"), "");
  Engine* child = e().GetChild("name");
  ASSERT_NE(child, nullptr);
  ASSERT_EQ(child->ImportString("Audi\t1\t5\nBMW\t2\t7\nBMW\t3\t9\n"), 3);
  EXPECT_EQ(ChooseGridCellItem(dw, 3, "name", "BMW"), 1);
  EXPECT_EQ(e().GetItemString(3, "name").str(), "7");
  EXPECT_EQ(ChooseGridCellItem(dw, 3, "name", "Citroen"), -1);
  EXPECT_EQ(dw.Take(), (Journal{"rowfocuschanging 1 2", "rowfocuschanged 2", "itemfocuschanged 2 qty",
                                "itemchanged 2 qty 2", "rowfocuschanging 2 3", "rowfocuschanged 3",
                                "itemfocuschanged 3 name", "itemchanged 3 name 7"}));
}

TEST_F(EngineEvents, SelectionCountsCodePage936Bytes) {
  e().SetText("车架号ab");
  EXPECT_EQ(e().SelectText(3, 4), 4);
  EXPECT_EQ(e().SelectedText(), "架号");
  EXPECT_EQ(e().SelectedStart(), 3);
  EXPECT_EQ(e().SelectText(7, 99), 2);  // to the end
  EXPECT_EQ(e().SelectedText(), "ab");
  EXPECT_EQ(e().SelectText(2, 2), 2);   // a range inside a character takes whole characters only
  EXPECT_EQ(e().SelectedText(), "");
  EXPECT_EQ(e().SelectText(0, 1), -1);
}

TEST_F(EngineEvents, RowFocusRules) {
  EXPECT_EQ(e().SetRow(2), 1);
  EXPECT_EQ(e().SetRow(2), 1);
  EXPECT_EQ(e().SetRow(9), -1);
  dw.keep_row = 1;
  EXPECT_EQ(e().SetRow(3), -1);
  EXPECT_EQ(e().GetRow(), 2);
  dw.keep_row = 0;
  // Deleting the current row moves the focus to the row taking its place.
  EXPECT_EQ(e().DeleteRow(0), 1);
  EXPECT_EQ(e().GetRow(), 2);
  EXPECT_EQ(e().GetItemString(2, "name").str(), "Citroen");
  // Rows inserted or deleted before it leave the focus on its row.
  e().InsertRow(1);
  EXPECT_EQ(e().GetRow(), 3);
  e().DeleteRow(1);
  EXPECT_EQ(e().GetRow(), 2);
  EXPECT_EQ(dw.Take(), (Journal{"rowfocuschanging 1 2", "rowfocuschanged 2", "rowfocuschanging 2 3",
                                "rowfocuschanged 2"}));
}

TEST_F(EngineEvents, TheDwObjectOfAnEventDescribesItsObject) {
  Ref<DwObject> dwo = dw.ObjectOf("price");
  EXPECT_EQ(dwo->name(), "price");
  EXPECT_EQ(dwo->GetProperty("coltype").as<String>().str(), "decimal(2)");
  EXPECT_EQ(dwo->GetProperty("Type").as<String>().str(), "column");
  dwo->SetProperty("width", Long(150));
  EXPECT_EQ(e().Describe("price.width"), "150");
  dwo->SetProperty("tag", String("say \"hi\""));
  EXPECT_EQ(e().Describe("price.tag"), "say \"hi\"");
  try {
    dwo->GetProperty("nonsense");
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& err) {
    EXPECT_EQ(err.code(), ErrorCode::kBadPropertyAccess);
  }
  EXPECT_THROW(dwo->SetProperty("nonsense", Long(1)), RuntimeError);
  EXPECT_EQ(dw.ObjectOf("PRICE"), dwo);  // one object per name
}

}  // namespace
}  // namespace rt::dw

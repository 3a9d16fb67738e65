/*
 * Checks the Modify language: setting properties, creating and destroying objects, switching edit
 * styles, and the messages for bad statements. Most tests are tables of cases passed to RunCases,
 * which applies the statements to a new Host, reads the results through Describe and then writes
 * and parses the definition again. Host supplies the definition and records the notifications that
 * Modify sends, which two tests inspect directly. Statements in one call run from left to right,
 * so later ones see the effects of earlier ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dw/syntax/properties.h"

namespace rt::dw {
namespace {

// The cases depend on details here: note is a table column without an object, vin has an x but no
// y, vin starts with the edit style and price with dddw, and there is one group and no footer.
constexpr std::string_view kSource = R"src(release 9;
datawindow(units=0 processing=1 )
header(height=72 )
detail(height=84 )
table(column=(type=char(20) name=vin dbname="vehicle.vin" key=yes )
 column=(type=decimal(2) name=price dbname="vehicle.price" )
 column=(type=long name=kind dbname="vehicle.kind" )
 column=(type=char(10) name=note dbname="vehicle.note" )
 retrieve="SELECT vin, price, kind, note FROM vehicle" sort="vin A" )
group(level=1 header.height=76 trailer.height=0 by=("kind" ) )
text(band=header text="车架号" x="9" name=vin_t )
column(band=detail id=1 x="9" name=vin edit.limit=20 edit.case=any )
column(band=detail id=2 x="420" name=price dddw.name=d_price dddw.datacolumn=kind_id )
column(band=detail id=3 x="640" name=kind )
)src";

// Owns a definition parsed afresh from kSource, so changes made in one case cannot reach the next.
// The source has to parse, because definition() dereferences the pointer.
class Host : public PropertyHost {
 public:
  Host() {
    std::string error;
    def_ = Definition::Parse(kSource, &error);
    EXPECT_NE(def_, nullptr) << error;
  }
  Definition& definition() override { return *def_; }
  std::string EvaluateText(std::string_view, int64_t) override { return "!"; }
  void ColumnRemoved(int index) override { removed.push_back(index); }
  void DefinitionChanged() override { ++changes; }

  // Column numbers as they stood at the moment of each removal, counted from 1.
  std::vector<int> removed;
  int changes = 0;

 private:
  std::unique_ptr<Definition> def_;
};

struct Check {
  std::string_view request;
  std::string_view answer;
};

// An empty error means every statement was accepted. The checks run after a failure too, to show
// what was kept.
struct Case {
  std::string_view statements;
  std::string_view error;
  std::vector<Check> checks;
};

void RunCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.statements));
    Host host;
    EXPECT_EQ(Modify(host, c.statements), c.error);
    for (const Check& k : c.checks) EXPECT_EQ(Describe(host, k.request), k.answer) << k.request;
    std::string error;
    // Whatever the statements did, even when they stopped at an error, the written source must
    // parse back to an equal definition. The ASSERT leaves this function, so a failed parse also
    // skips the remaining cases of the table.
    auto again = Definition::Parse(host.definition().Write(), &error);
    ASSERT_NE(again, nullptr) << error;
    EXPECT_EQ(*again, host.definition());
  }
}

TEST(Modify, SetsPropertiesInEveryForm) {
  // No blank is needed after a closing quote, so 'a b'vin.x=1 is two statements. Inside quotes a
  // tilde escapes: it~'s~~ becomes it's~. #2 means the second table column, price, and names
  // ignore case. A value holding an expression after a tab is answered in double quotes. After a
  // rename the new name works at once and the old one answers "!".
  RunCases({
      {"vin.x=100", "", {{"vin.x", "100"}}},
      {"vin.x = '200'  vin_t.text=\"新~\"的~\"\"\tprice.y=5", "",
       {{"vin.x", "200"}, {"vin_t.text", "新\"的\""}, {"price.y", "5"}}},
      {"vin_t.text='a b'vin.x=1", "", {{"vin_t.text", "a b"}, {"vin.x", "1"}}},
      {"vin_t.text='it~'s~~'", "", {{"vin_t.text", "it's~"}}},
      {"#2.x=7 VIN.Font.Face='宋体'", "", {{"price.x", "7"}, {"vin.font.face", "宋体"}}},
      {"vin.visible='0~tif(price > 0, 1, 0)'", "", {{"vin.visible", "\"0\tif(price > 0, 1, 0)\""}}},
      {"kind.values='新车~t1/二手车~t2/' vin.key=no note.initial=x", "",
       {{"kind.values", "新车\t1/二手车\t2/"}, {"vin.key", "no"}, {"note.initial", "x"}}},
      {"vin_t.name=t_vin t_vin.x=3", "", {{"t_vin.x", "3"}, {"vin_t.x", "!"}}},
  });
}

TEST(Modify, ChangesTheDataWindowTableAndBands) {
  // UpdateTable is read back as Update, and the footer height can be set although the source has
  // no footer band.
  RunCases({
      {"DataWindow.Table.Filter='price > 10' DataWindow.Table.Sort='vin D'", "",
       {{"DataWindow.Table.Filter", "price > 10"}, {"DataWindow.Table.Sort", "vin D"}}},
      {"DataWindow.Table.Select='SELECT 1' DataWindow.Table.UpdateTable=vehicle", "",
       {{"DataWindow.Table.Select", "SELECT 1"}, {"DataWindow.Table.Update", "vehicle"}}},
      {"DataWindow.Detail.Height=100 DataWindow.Header.1.Height=0 DataWindow.Trailer.1.Height=12 "
       "Datawindow.Footer.Height=5",
       "",
       {{"DataWindow.Detail.Height", "100"}, {"DataWindow.Header.1.Height", "0"},
        {"DataWindow.Trailer.1.Height", "12"}, {"DataWindow.Footer.Height", "5"}}},
      {"DataWindow.Color=255 DataWindow.ReadOnly=yes DataWindow.Print.Preview='yes'", "",
       {{"DataWindow.Color", "255"}, {"DataWindow.ReadOnly", "yes"}, {"DataWindow.Print.Preview", "yes"}}},
  });
}

TEST(Modify, CreatesAndDestroysObjects) {
  // One create can introduce several objects, and a plain assignment may follow them. "destroy
  // vin" removes only the object, so x answers "?" while coltype still answers from the table;
  // "destroy column" removes the table column as well.
  RunCases({
      {"create text(band=header name=t_new text=\"new\" x=5)", "",
       {{"t_new.type", "text"}, {"t_new.x", "5"}, {"DataWindow.Objects", "vin_t\tvin\tprice\tkind\tt_new"}}},
      {"create compute(name=c1 expression=\"1\") compute(name=c2 expression=\"2\") c1.x=3", "",
       {{"c2.type", "compute"}, {"c1.x", "3"}}},
      {"create column(band=detail id=4 name=note x=9)", "", {{"note.x", "9"}, {"note.edit.style", "edit"}}},
      {"destroy vin_t", "", {{"vin_t.type", "!"}, {"DataWindow.Objects", "vin\tprice\tkind"}}},
      {"destroy vin", "", {{"vin.x", "?"}, {"vin.coltype", "char(20)"}}},  // the table column stays
      {"destroy column note", "", {{"note.type", "!"}, {"DataWindow.Column.Count", "3"}}},
  });
}

TEST(Modify, DestroyColumnTellsTheHostAndRenumbers) {
  Host host;
  EXPECT_EQ(Modify(host, "destroy column price"), "");
  EXPECT_EQ(host.removed, std::vector<int>{2});
  EXPECT_EQ(host.changes, 1);
  // With column 2 gone, kind moves from 3 to 2, and both its id and #2 follow. The next line
  // checks that the stored id was rewritten too, not just the answer.
  EXPECT_EQ(Describe(host, "price.type DataWindow.Objects kind.id #2.name"), "!\nvin_t\tvin\tkind\n2\nkind");
  EXPECT_EQ(host.definition().FindObject("kind")->Get("id"), "2");
  EXPECT_EQ(Modify(host, "destroy column #1"), "");
  EXPECT_EQ(host.removed, (std::vector<int>{2, 1}));
  EXPECT_EQ(Describe(host, "kind.id"), "1");
}

TEST(Modify, EditStylePropertiesSwitchTheStyle) {
  // Setting a property of another style switches the column to it and drops the old style's
  // properties, so edit.limit then answers "?". Setting one of the current style keeps the rest:
  // edit.limit=5 leaves edit.case at any. A refused style name changes nothing.
  RunCases({
      {"vin.dddw.name='d_x'", "",
       {{"vin.edit.style", "dddw"}, {"vin.dddw.name", "d_x"}, {"vin.edit.limit", "?"}, {"vin.edit.case", "?"}}},
      {"vin.checkbox.on='Y' vin.checkbox.off='N'", "",
       {{"vin.edit.style", "checkbox"}, {"vin.checkbox.on", "Y"}, {"vin.radiobuttons.columns", "0"}}},
      {"price.edit.limit=10", "", {{"price.edit.style", "edit"}, {"price.dddw.name", "?"}, {"price.edit.limit", "10"}}},
      {"price.ddlb.limit=0", "", {{"price.edit.style", "ddlb"}, {"price.dddw.datacolumn", "?"}}},
      {"vin.radiobuttons.columns=2", "", {{"vin.edit.style", "radiobuttons"}, {"vin.radiobuttons.columns", "2"}}},
      {"vin.editmask.mask='###' vin.edit.limit=3", "", {{"vin.edit.style", "edit"}, {"vin.editmask.mask", "?"}}},
      {"vin.edit.limit=5", "", {{"vin.edit.style", "edit"}, {"vin.edit.limit", "5"}, {"vin.edit.case", "any"}}},
      {"vin.edit.style=checkbox", "", {{"vin.edit.style", "checkbox"}, {"vin.edit.limit", "?"}}},
      {"price.Edit.Style='edit'", "", {{"price.edit.style", "edit"}, {"price.dddw.name", "?"}}},
      {"vin.edit.style=bogus", "Line 1  Column 16: invalid value.", {{"vin.edit.limit", "20"}}},
  });
}

// edit.name names a stored style whatever the column's style: switching
// the style keeps it, and setting it switches nothing.
TEST(Modify, EditStyleNameBelongsToEveryStyle) {
  // The second and third cases hold the same two statements in opposite order and must end alike.
  // The last goes to dddw and back to edit without losing the name.
  RunCases({
      {"vin.edit.name='colours' vin.ddlb.limit=0", "",
       {{"vin.edit.style", "ddlb"}, {"vin.edit.name", "colours"}, {"vin.ddlb.limit", "0"}}},
      {"vin.edit.name='models' vin.dddw.name='d_x'", "",
       {{"vin.edit.style", "dddw"}, {"vin.edit.name", "models"}, {"vin.dddw.name", "d_x"}}},
      {"vin.dddw.name='d_x' vin.edit.name='models'", "",
       {{"vin.edit.style", "dddw"}, {"vin.edit.name", "models"}, {"vin.dddw.name", "d_x"}}},
      {"vin.checkbox.on='Y' vin.edit.name='yes/no' vin.edit.name='flags'", "",
       {{"vin.edit.style", "checkbox"}, {"vin.edit.name", "flags"}, {"vin.checkbox.on", "Y"}}},
      {"vin.edit.name='models' vin.edit.style=dddw vin.edit.style=edit", "",
       {{"vin.edit.style", "edit"}, {"vin.edit.name", "models"}}},
  });
}

TEST(Modify, ErrorsStopAtTheFailingStatement) {
  // Statements before the failing one stay applied and those after it do not run: vin.x becomes 1
  // while vin.y stays unset. Lines and columns count from 1, and a missing value is reported just
  // past the text, so the six characters of "vin.x=" give column 7. An unclosed quote is reported
  // where it opens, and a refused create at the object type, column 8.
  RunCases({
      {"nosuch.x=1", "Unknown object name: nosuch", {}},
      {"vin.x=1 vin.foo=2 vin.y=3", "Unknown property name: vin.foo", {{"vin.x", "1"}, {"vin.y", "?"}}},
      {"vin.x=", "Line 1  Column 7: incorrect syntax.", {}},
      {"vin.x", "Line 1  Column 6: incorrect syntax.", {}},
      {"vin.x='abc", "Line 1  Column 7: incorrect syntax.", {{"vin.x", "9"}}},
      {"vin.x=1\n  vin.y=", "Line 2  Column 9: incorrect syntax.", {{"vin.x", "1"}}},
      {"=5", "Line 1  Column 1: incorrect syntax.", {}},
      {"vin=5", "Line 1  Column 1: incorrect syntax.", {}},
      {"vin.type=text", "Read-only property: vin.type", {}},
      {"vin.coltype='long'", "Read-only property: vin.coltype", {}},
      {"DataWindow.Syntax='x'", "Read-only property: DataWindow.Syntax", {}},
      {"DataWindow.Bogus=1", "Unknown property name: DataWindow.Bogus", {}},
      {"vin.edit.#1=1", "Unknown property name: vin.edit.#1", {}},
      {"DataWindow.Table.Bogus=1", "Unknown property name: DataWindow.Table.Bogus", {}},
      {"DataWindow.Header.9.Height=1", "Unknown property name: DataWindow.Header.9.Height", {}},
      {"destroy nosuch", "Unknown object name: nosuch", {}},
      {"destroy column vin_t", "Unknown object name: vin_t", {{"vin_t.type", "text"}}},
      {"destroy ", "Line 1  Column 9: incorrect syntax.", {}},
      {"create text(name=vin_t)", "Line 1  Column 8: object name already exists: vin_t.", {}},
      {"create text(name=", "Line 1  Column 18: incorrect syntax.", {}},
      {"create table(x=1)", "Line 1  Column 8: cannot create table.", {}},
      {"create column(name=c id=9)", "Line 1  Column 8: a column object needs the id of a table column.", {}},
      {"vin.x=1 create", "Line 1  Column 15: incorrect syntax.", {{"vin.x", "1"}}},
  });
}

TEST(Modify, TellsTheHostOnlyWhenSomethingChanged) {
  struct Count {
    std::string_view statements;
    int changes;
  };
  // The host is told once per call, not once per statement: two assignments count 1. A call that
  // fails after one success still counts 1, and one that fails at its first statement counts 0.
  const std::vector<Count> cases = {
      {"vin.x=1 vin.y=2", 1}, {"vin.foo=1", 0}, {"vin.x=1 vin.foo=1", 1}, {"", 0}, {"destroy nosuch", 0},
  };
  for (const Count& c : cases) {
    Host host;
    Modify(host, c.statements);
    EXPECT_EQ(host.changes, c.changes) << c.statements;
  }
}

}  // namespace
}  // namespace rt::dw

/*
 * Checks how Describe turns a request string into text, using a parsed definition and a small
 * host. Properties are answered from the definition, while display state and Evaluate expressions
 * are passed to the host. The later cases test the helpers that work out a column's edit style and
 * split a property into its default and its expression.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "dw/syntax/properties.h"

namespace rt::dw {
namespace {

// Built so that the objects differ where the answers should. The column note is in the table but
// never drawn, so it has a type and an id but no x. vin, price and kind each have another edit
// style, and price's visible holds a default and an expression, parted by an escaped tab.
constexpr std::string_view kSource = R"src(release 9;
datawindow(units=0 color=1073741824 processing=1 print.margin.left=110 )
header(height=72 )
detail(height=84 )
table(column=(type=char(20) name=vin dbname="vehicle.vin" key=yes )
 column=(type=decimal(2) name=price dbname="vehicle.price" )
 column=(type=long name=kind dbname="vehicle.kind" values="新车	1/二手车	2/" )
 column=(type=char(10) name=note dbname="vehicle.note" )
 retrieve="SELECT vin, price, kind, note FROM vehicle" update="vehicle" updatewhere=1 sort="vin A"
 arguments=(("as_model", string),("al_id", number)) )
group(level=1 header.height=76 trailer.height=0 by=("kind" ) )
group(level=2 header.height=40 trailer.height=8 by=("vin" ) )
text(band=Header text="车架号" x="9" name=vin_t )
column(band=detail id=1 x="9" tabsequence=10 format="[general]" name=vin visible="1" edit.limit=20 font.face="宋体" )
column(band=detail id=2 x="420" name=price visible="1~tif(price > 0, 1, 0)" dddw.name=d_price dddw.datacolumn=kind_id )
column(band=header.1 id=3 name=kind radiobuttons.columns=2 )
compute(band=detail expression="price * 2" name=compute_1 )
line(band=header x1="0" x2="900" name=l_1 pen.width="5" )
report(band=detail dataobject="d_sub" name=dw_1 )
)src";

class Host : public PropertyHost {
 public:
  // Uses EXPECT because an ASSERT returns from its function, which a constructor does not allow.
  Host() {
    std::string error;
    def_ = Definition::Parse(kSource, &error);
    EXPECT_NE(def_, nullptr) << error;
  }
  Definition& definition() override { return *def_; }
  // Echoes the expression and the row, so a test sees exactly what Describe passed on after
  // removing quotes and escapes. The one expression that throws shows that an evaluation error
  // becomes an answer of "!" and does not escape.
  std::string EvaluateText(std::string_view expression, int64_t row) override {
    if (expression == "boom") throw std::runtime_error("boom");
    return "eval:" + std::string(expression) + "@" + std::to_string(row);
  }
  void ColumnRemoved(int) override {}
  void DefinitionChanged() override {}
  // True means the host has answered; false leaves the request to the definition. The name arrives
  // in lower case, whatever the case of the request.
  bool DescribeState(std::string_view request, std::string* answer) override {
    if (request != "datawindow.firstrowonpage") return false;
    *answer = "1";
    return true;
  }

 private:
  std::unique_ptr<Definition> def_;
};

TEST(Describe, AnswersEveryKindOfRequest) {
  struct Case {
    std::string_view request;
    std::string_view answer;
  };
  // "!" stands for a request that cannot be answered: an unknown object, a property its type does
  // not have, or a malformed Evaluate. "?" stands for a known property that has no value here.
  // Some properties answer a default instead, such as 0 for protect and no for key. A property
  // with an expression comes back in quotes as default, tab, expression.
  const std::vector<Case> cases = {
      // types, bands, edit styles and column types in lower case
      {"vin.type", "column"}, {"VIN.Type", "column"}, {"vin_t.type", "text"}, {"compute_1.type", "compute"},
      {"l_1.type", "line"}, {"dw_1.type", "report"}, {"note.type", "column"},
      {"vin_t.band", "header"}, {"kind.band", "header.1"},
      {"vin.edit.style", "edit"}, {"price.Edit.Style", "dddw"}, {"kind.edit.style", "radiobuttons"},
      {"vin.coltype", "char(20)"}, {"price.ColType", "decimal(2)"}, {"#3.coltype", "long"},
      // the table column's side of a column
      {"vin.key", "yes"}, {"price.key", "no"}, {"#2.name", "price"}, {"price.id", "2"}, {"note.id", "4"},
      {"vin.dbname", "vehicle.vin"}, {"kind.values", "新车\t1/二手车\t2/"}, {"note.values", "?"},
      // the drawn object's side
      {"vin.x", "9"}, {"vin_t.text", "车架号"}, {"vin.format", "[general]"}, {"vin.tabsequence", "10"},
      {"vin.font.face", "宋体"}, {"vin.protect", "0"}, {"vin.font.italic", "?"}, {"note.x", "?"},
      {"price.visible", "\"1\tif(price > 0, 1, 0)\""}, {"vin.visible", "1"},
      {"compute_1.expression", "price * 2"}, {"l_1.x2", "900"}, {"l_1.pen.width", "5"}, {"l_1.y1", "?"},
      {"dw_1.dataobject", "d_sub"},
      // edit-style properties of another style
      {"vin.edit.limit", "20"}, {"price.edit.limit", "?"}, {"vin.dddw.datacolumn", "?"},
      {"price.dddw.datacolumn", "kind_id"}, {"vin.checkbox.on", "?"}, {"vin.radiobuttons.columns", "0"},
      {"kind.radiobuttons.columns", "2"},
      // what cannot be described
      {"vin.foo", "!"}, {"vin_t.expression", "!"}, {"vin_t.dddw.name", "!"}, {"nosuch.x", "!"}, {"vin", "!"},
      {"vin.", "!"}, {"#9.name", "!"}, {"#x.name", "!"},
      // the DataWindow itself
      {"DataWindow.Objects", "vin_t\tvin\tprice\tkind\tcompute_1\tl_1\tdw_1"},
      {"DataWindow.Bands", "header\tdetail\tsummary\tfooter\theader.1\ttrailer.1\theader.2\ttrailer.2"},
      {"DataWindow.Header.Height", "72"}, {"Datawindow.Detail.Height", "84"},
      {"DataWindow.Header.1.Height", "76"}, {"Datawindow.Trailer.1.Height", "0"},
      {"DataWindow.Trailer.2.Height", "8"}, {"DataWindow.Header.3.Height", "!"},
      {"DataWindow.Footer.Height", "?"}, {"DataWindow.Detail.Color", "?"}, {"DataWindow.Detail.Foo", "!"},
      {"DataWindow.Column.Count", "4"},
      {"DataWindow.Table.Select", "SELECT vin, price, kind, note FROM vehicle"},
      {"DataWindow.Table.Sort", "vin A"}, {"DataWindow.Table.Filter", "?"}, {"DataWindow.Table.Update", "vehicle"},
      {"DataWindow.Table.UpdateWhere", "1"}, {"DataWindow.Table.Arguments", "as_model\tstring\nal_id\tnumber"},
      {"DataWindow.Table.Bogus", "!"},
      {"DataWindow.Processing", "1"}, {"DataWindow.Units", "0"}, {"DataWindow.Print.Margin.Left", "110"},
      {"DataWindow.ReadOnly", "?"}, {"DataWindow.Nonsense", "!"},
      {"DataWindow.FirstRowOnPage", "1"},  // answered by the host
      // Evaluate goes to the host
      {"Evaluate('price * 2', 3)", "eval:price * 2@3"}, {"evaluate ( \"a ~\"b~\"\" , 0 )", "eval:a \"b\"@0"},
      {"Evaluate('x')", "!"}, {"Evaluate('x', y)", "!"}, {"Evaluate('x, 1)", "!"}, {"Evaluate('boom', 1)", "!"},
  };
  Host host;
  for (const Case& c : cases) EXPECT_EQ(Describe(host, c.request), c.answer) << c.request;
}

TEST(Describe, SeveralRequestsAnswerOneLineEach) {
  Host host;
  // Blanks and line breaks part the requests, but not inside the brackets of Evaluate. Answers are
  // joined by line breaks with none at the end, and a bad request yields its own "!" without
  // stopping the rest.
  EXPECT_EQ(Describe(host, "vin.type  price.coltype\nDataWindow.Column.Count Evaluate('if(a, 1, 2)', 1) nosuch.x"),
            "column\ndecimal(2)\n4\neval:if(a, 1, 2)@1\n!");
  EXPECT_EQ(Describe(host, "  "), "");
  EXPECT_EQ(Describe(host, "DataWindow.Syntax"), host.definition().Write());
}

TEST(Describe, EditStyleHelpers) {
  struct Case {
    std::vector<Property> props;
    std::string_view style;
  };
  // An explicit edit.style wins, in any case: DDDW beats the edit.limit beside it. Otherwise the
  // prefix of a property decides, and a column with no such property is a plain edit.
  const std::vector<Case> cases = {
      {{}, "edit"},
      {{{"x", "1"}, {"edit.limit", "5"}}, "edit"},
      {{{"EditMask.Mask", "###"}}, "editmask"},
      {{{"ddlb.limit", "0"}}, "ddlb"},
      {{{"checkbox.on", "Y"}}, "checkbox"},
      {{{"edit.style", "DDDW"}, {"edit.limit", "2"}}, "dddw"},
  };
  for (const Case& c : cases) {
    Clause column("column");
    column.Assign(c.props);
    EXPECT_EQ(EditStyleOf(column), c.style);
  }
  EXPECT_EQ(EditStyleOfProperty("dddw.name"), "dddw");
  EXPECT_EQ(EditStyleOfProperty("editmask.mask"), "editmask");
  // The part before the dot has to be a whole style name, so neither a name without a dot nor a
  // longer word that merely starts with edit gives a style.
  EXPECT_EQ(EditStyleOfProperty("edit"), "");
  EXPECT_EQ(EditStyleOfProperty("editx.a"), "");
  EXPECT_EQ(EditStyleOfProperty("Edit.Name"), "");  // every style has one
  Clause named("column");
  // edit.name comes first but says nothing about the style, so ddlb.limit decides.
  named.Assign({{"edit.name", "colours"}, {"ddlb.limit", "0"}});
  EXPECT_EQ(EditStyleOf(named), "ddlb");

  std::string def, expr;
  EXPECT_TRUE(SplitPropertyExpression("1\tif(a, 1, 0)", &def, &expr));
  EXPECT_EQ(def + "|" + expr, "1|if(a, 1, 0)");
  // Without a tab the answer is false, yet both outputs are still written: def gets the whole text
  // and expr is emptied, so the expression of the call before does not linger.
  EXPECT_FALSE(SplitPropertyExpression("7", &def, &expr));
  EXPECT_EQ(def + "|" + expr, "7|");
}

}  // namespace
}  // namespace rt::dw

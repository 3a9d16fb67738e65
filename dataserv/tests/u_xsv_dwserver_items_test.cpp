#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/convert.h"
#include "core/runtime.h"
#include "dw/datawindow.h"
#include "testing/grid.h"
#include "testing/runtime_fixture.h"
#include "u_xsv_dwserver.h"

namespace {

using rt::Any;
using rt::Boolean;
using rt::Integer;
using rt::Long;
using rt::String;

constexpr const char* kCells = R"src(release 9;
datawindow(units=0 )
detail(height=80 )
table(column=(type=char(10) name=plate dbname="v.plate" )
 column=(type=decimal(2) name=price dbname="v.price" )
 column=(type=number name=km dbname="v.km" )
 column=(type=date name=sold dbname="v.sold" )
 column=(type=datetime name=seen dbname="v.seen" )
 column=(type=time name=at dbname="v.at" )
 column=(type=char(2) name=color dbname="v.color" values="红色	R/白色	W/" )
 column=(type=char(4) name=model dbname="v.model" )
 column=(type=char(1) name=flag dbname="v.flag" )
 column=(type=int name=doors dbname="v.doors" )
 column=(type=char(1) name=gear dbname="v.gear" values="手动	M/自动	A/" )
 column=(type=long name=owner dbname="v.owner" ) )
text(band=header text="车牌" x="9" y="8" height="64" width="200" name=plate_t )
column(band=detail id=1 x="9" y="8" height="76" width="200" name=plate editmask.mask="!!-###ax" )
column(band=detail id=2 x="220" y="8" height="76" width="200" name=price format="#,##0.00" )
column(band=detail id=3 x="430" y="8" height="76" width="200" name=km )
column(band=detail id=4 x="640" y="8" height="76" width="200" name=sold format="yyyy/mm/dd" )
column(band=detail id=5 x="850" y="8" height="76" width="200" name=seen )
column(band=detail id=6 x="1060" y="8" height="76" width="200" name=at editmask.mask="hh:mm" )
column(band=detail id=7 x="1270" y="8" height="76" width="200" name=color edit.codetable=yes )
column(band=detail id=8 x="1480" y="8" height="76" width="200" name=model dddw.name=d_item_model dddw.datacolumn=code dddw.displaycolumn=name )
column(band=detail id=9 x="1690" y="8" height="76" width="200" name=flag checkbox.on="Y" checkbox.off="N" checkbox.text="已售" )
column(band=detail id=10 x="1900" y="8" height="76" width="200" name=doors )
column(band=detail id=11 x="2110" y="8" height="76" width="200" name=gear radiobuttons.columns=2 )
column(band=detail id=12 x="2320" y="8" height="76" width="200" name=owner format="[general]" )
compute(band=detail expression="if(km > 1000, 'used', ~"new~")" x="2530" y="8" height="76" width="200" name=state )
compute(band=detail expression="km * 2" format="0.0" x="2740" y="8" height="76" width="200" name=double_km )
)src";

constexpr const char* kModels = R"src(release 9;
datawindow(units=0 )
detail(height=80 )
table(column=(type=char(4) name=code dbname="m.code" )
 column=(type=char(20) name=name dbname="m.name" ) )
)src";

class CellTest : public rt::testing::RuntimeTest {
 protected:
  void SetUp() override {
    rt::Runtime::Get().DefineObject("d_item_model", kModels);
    ASSERT_TRUE(rt::testing::Define(dw.engine(), kCells));
    rt::Ref<rt::dw::DataWindowChild> child;
    ASSERT_EQ(dw.GetChild("model", child).value(), 1);
    child->InsertRow(0);
    child->SetItem(1, String("code"), String("PST"));
    child->SetItem(1, String("name"), String("帕萨特"));
    dw.InsertRow(0);
    Set("plate", String("ab123cd"));
    Set("price", *rt::Decimal::Parse("189000.5"));
    Set("km", rt::Double(7.9));
    Set("sold", rt::Date(2026, 3, 15));
    Set("seen", rt::DateTime(rt::Date(2026, 3, 15), rt::Time(9, 5, 0)));
    Set("at", rt::Time(14, 30, 0));
    Set("color", String("W"));
    Set("model", String("PST"));
    Set("flag", String("Y"));
    Set("doors", Integer(4));
    Set("gear", String("A"));
    Set("owner", Long(12));
    dw.engine().SetTrace(true);
  }
  void Set(const char* column, const Any& value) {
    ASSERT_EQ(dw.SetItem(1, String(column), value).value(), 1) << column;
  }
  std::vector<std::string> Sent() const { return rt::testing::Sent(dw.engine()); }

  rt::dw::DataWindow dw;
  u_xsv_dwserver::Grid grid = rt::RefOf(dw);
  u_xsv_dwserver svc;
};

TEST_F(CellTest, TextAsTheUserReadsIt) {
  struct Case {
    const char* column;
    const char* text;
  };
  const std::vector<Case> cases = {
      {"plate", "ab-123cd"},    // every mask character a "@", literal "a" and "x" too
      {"price", "189,000.50"},  // the display format
      {"km", "7"},              // truncated, no format
      {"sold", "2026/03/15"},
      {"seen", "2026-03-15 09:05:00"},  // plain conversion
      {"at", "14:30"},                  // the edit mask
      {"color", "白色"},                // code table through LookUpDisplay
      {"model", "帕萨特"},              // drop-down grid
      {"flag", "Y\tY"},                 // check box: value, tab, LookUpDisplay answer
      {"doors", ""},                    // a type no branch takes
      {"gear", "自动"},                 // radio buttons
      {"owner", "12"},
      {"state", "new"},       // computed field, quotes escaped
      {"double_km", "15.8"},  // computed field under its format
      {"plate_t", ""},
      {"nothing", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(svc.uf_getitem(grid, 1, String(c.column)).str(), c.text) << c.column;
  EXPECT_FALSE(svc.uf_getitem(grid, 1, String("nothing")).IsNull());
}

TEST_F(CellTest, ExactTextsSent) {
  dw.engine().ClearTrace();
  svc.uf_getitem(grid, 1, Integer(8));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"Describe: #8.name", "Describe: model.format",
                                              "Describe: model.editmask.mask", "Describe: model.ColType",
                                              "Describe: model.Edit.CodeTable", "Describe: model.EditMask.CodeTable",
                                              "Describe: model.RadioButtons.Columns", "Describe: model.DDDW.DataColumn",
                                              "Describe: Evaluate('LookUpDisplay(model)', 1)"}));
  dw.engine().ClearTrace();
  svc.uf_getitem(grid, 1, String("state"));
  EXPECT_EQ(Sent(),
            (std::vector<std::string>{"Describe: state.format", "Describe: state.editmask.mask",
                                      "Describe: state.ColType", "Describe: state.Type", "Describe: state.Expression",
                                      "Describe: Evaluate('if(km > 1000, ~'used~', ~\"new~\")', 1)"}));
  dw.engine().ClearTrace();
  svc.uf_getitem(grid, 1, String("flag"));
  EXPECT_EQ(Sent().back(), "Describe: Evaluate('LookUpDisplay(flag)', 1)");
  EXPECT_EQ(Sent()[Sent().size() - 2], "Describe: flag.CheckBox.On");
  dw.engine().ClearTrace();
  svc.uf_getitemany(grid, 1, String("double_km"));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"Describe: double_km.ColType", "Describe: double_km.Type",
                                              "Describe: double_km.Expression", "Describe: Evaluate('km * 2', 1)"}));
}

TEST_F(CellTest, ComputedFieldsWithTildesAndQuotes) {
  // The expressions 'it~'s' and 'a~~b': each tilde survives the Evaluate text.
  constexpr const char* kQuoted = R"src(release 9;
datawindow(units=0 )
detail(height=80 )
table(column=(type=char(10) name=plate dbname="v.plate" ) )
column(band=detail id=1 x="9" y="8" height="76" width="200" name=plate )
compute(band=detail expression="'it~~~'s'" x="220" y="8" height="76" width="200" name=quote )
compute(band=detail expression="'a~~~~b'" x="430" y="8" height="76" width="200" name=tilde )
)src";
  ASSERT_EQ(dw.engine().SetDefinition(kQuoted), 1);
  dw.InsertRow(0);
  EXPECT_EQ(svc.uf_getitem(grid, 1, String("quote")).str(), "it's");
  EXPECT_EQ(svc.uf_getitem(grid, 1, String("tilde")).str(), "a~b");
  EXPECT_EQ(rt::ToString(svc.uf_getitemany(grid, 1, String("tilde"))).str(), "a~b");
  dw.engine().ClearTrace();
  svc.uf_getitemany(grid, 1, String("quote"));
  EXPECT_EQ(Sent().back(), "Describe: Evaluate('~'it~~~'s~'', 1)");
}

TEST_F(CellTest, OtherBuffersAndOriginalValues) {
  dw.ResetUpdate();
  Set("model", String("XX"));
  Set("km", rt::Double(-2.75));
  // The retrieved value, yet the primary buffer still shows the display text.
  EXPECT_EQ(svc.uf_getitem(grid, 1, String("model"), Long(0), Boolean(true)).str(), "XX");
  EXPECT_EQ(svc.uf_getitem(grid, 1, String("km"), Long(0), Boolean(true)).str(), "7");
  EXPECT_EQ(svc.uf_getitem(grid, 1, String("km")).str(), "-2");
  EXPECT_EQ(rt::ToString(svc.uf_getitemany(grid, 1, String("km"), Long(0), Boolean(true))).str(), "7.9");

  Set("model", String("PST"));
  ASSERT_EQ(dw.SetFilter("km > 0").value(), 1);
  ASSERT_EQ(dw.Filter().value(), 1);
  EXPECT_EQ(svc.uf_getitem(grid, 1, String("model"), Long(2), Boolean(false)).str(), "PST");
  EXPECT_EQ(svc.uf_getitem(grid, 1, Integer(7), Long(2), Boolean(false)).str(), "W");
  EXPECT_EQ(svc.uf_getitem(grid, 1, String("flag"), Long(2), Boolean(false)).str(), "Y");
  dw.SetFilter("");
  dw.Filter();
  dw.ResetUpdate();
  ASSERT_EQ(dw.DeleteRow(1).value(), 1);
  EXPECT_EQ(svc.uf_getitem(grid, 1, String("color"), Long(1), Boolean(false)).str(), "W");
  EXPECT_EQ(svc.uf_getitemany(grid, 1, String("price"), Long(1), Boolean(false)).as<rt::Decimal>().ToString(),
            "189000.5");
}

TEST_F(CellTest, NullsAndColumnsThatAreNone) {
  dw.InsertRow(0);
  EXPECT_TRUE(svc.uf_getitem(grid, 2, String("km")).IsNull());
  EXPECT_TRUE(svc.uf_getitem(grid, 2, String("plate")).IsNull());
  EXPECT_TRUE(svc.uf_getitem(grid, 2, String("flag")).IsNull());  // null joined with the tab stays null
  EXPECT_EQ(svc.uf_getitem(grid, 2, String("color")).str(), "");  // LookUpDisplay of null
  EXPECT_TRUE(svc.uf_getitemany(grid, 2, String("sold")).IsNull());
  EXPECT_EQ(svc.uf_getitemany(grid, 2, String("sold")).type(), rt::Type::kDate);
  for (int n : {0, 13}) {
    EXPECT_EQ(svc.uf_getitem(grid, 1, Integer(static_cast<int16_t>(n))).str(), "") << n;
    EXPECT_TRUE(svc.uf_getitemany(grid, 1, Integer(static_cast<int16_t>(n))).IsNull()) << n;
  }
  EXPECT_TRUE(svc.uf_getitemany(grid, 1, String("doors")).IsNull());
  EXPECT_TRUE(svc.uf_getitemany(grid, 1, String("plate_t")).IsNull());
  EXPECT_THROW(svc.uf_getitem(u_xsv_dwserver::Grid(), 1, String("km")), rt::RuntimeError);
}

TEST_F(CellTest, ValuesWithTheirOwnTypes) {
  struct Case {
    const char* column;
    rt::Type type;
    const char* text;
  };
  const std::vector<Case> cases = {
      {"plate", rt::Type::kString, "ab123cd"},
      {"price", rt::Type::kDecimal, "189000.5"},
      {"km", rt::Type::kDouble, "7.9"},
      {"sold", rt::Type::kDate, "2026-03-15"},
      {"seen", rt::Type::kDateTime, "2026-03-15 09:05:00"},
      {"at", rt::Type::kTime, "14:30:00"},
      {"model", rt::Type::kString, "PST"},
      {"owner", rt::Type::kDouble, "12"},
      {"state", rt::Type::kString, "new"},
      {"double_km", rt::Type::kString, "15.8"},
  };
  for (const Case& c : cases) {
    const Any v = svc.uf_getitemany(grid, 1, String(c.column));
    EXPECT_EQ(v.type(), c.type) << c.column;
    EXPECT_EQ(rt::ToString(v).str(), c.text) << c.column;
  }
  EXPECT_EQ(rt::ToString(svc.uf_getitemany(grid, 1, Integer(3), Long(0), Boolean(false))).str(), "7.9");
  // Reachable by name.
  std::vector<Any> args{Any(grid), Any(Long(1)), Any(String("model"))};
  EXPECT_EQ(svc.Call("uf_getitem", args).as<String>().str(), "帕萨特");
}

TEST_F(CellTest, AssignmentFromText) {
  struct Case {
    const char* column;
    const char* text;
    int rc;
    const char* stored;  // the cell afterwards, as uf_getitemany shows it
  };
  const std::vector<Case> cases = {
      {"price", "($1,234.50)", 1, "-1234.5"},
      {"price", "12.5%", 1, "0.125"},
      {"price", "$,", 1, "0"},
      {"km", "1,234", 1, "1234"},
      {"km", "7%", 1, "0"},
      {"km", "150%", 1, "1"},
      {"km", "-250%", 1, "-2"},
      {"owner", "(42)", 1, "-42"},
      {"plate", "$1,2(3)%", 1, "$1,2(3)%"},
      {"sold", "2025-12-31", 1, "2025-12-31"},
      {"seen", "2025-12-31 08:15:30", 1, "2025-12-31 08:15:30"},
      {"at", "08:15", 1, "08:15:00"},
      {"doors", "5", 0, "4"},
      {"plate_t", "x", 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(svc.uf_setitem(grid, 1, String(c.column), String(c.text)).value(), c.rc) << c.column << " " << c.text;
    if (c.rc == 1 || std::string(c.column) == "doors") {
      EXPECT_EQ(rt::ToString(dw.engine().GetItem(1, c.column)).str(), c.stored) << c.column << " " << c.text;
    }
  }
  EXPECT_EQ(svc.uf_setitem(grid, 1, Integer(13), String("1")).value(), 0);
  EXPECT_EQ(svc.uf_setitem(grid, 1, Integer(1), String("zz9")).value(), 1);
  EXPECT_EQ(dw.GetItemString(1, String("plate")).str(), "zz9");
  EXPECT_EQ(svc.uf_setitem(grid, 5, String("plate"), String("x")).value(), -1);  // the engine's answer

  // A null text reaches the cell as null, through every branch.
  for (const char* column : {"plate", "price", "km", "sold", "seen", "at"}) {
    EXPECT_EQ(svc.uf_setitem(grid, 1, String(column), String::Null()).value(), 1) << column;
    EXPECT_TRUE(dw.engine().GetItem(1, column).IsNull()) << column;
  }
  dw.engine().ClearTrace();
  svc.uf_setitem(grid, 1, Integer(2), String("1"));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"Describe: #2.Name", "Describe: price.ColType"}));
}

}  // namespace

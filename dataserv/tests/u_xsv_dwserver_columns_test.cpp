/*
 * Checks what the service reads out of a grid's definition: column records, column types, key
 * columns, retrieval arguments and the extent of bands and objects. The tests call the service on
 * the fixture's vehicle grid, change that grid through Modify() where a case needs it, and define
 * small grids of their own for the rest. Output arrays are often filled beforehand, so that a test
 * can tell entries that were written, kept or cut off.
 */
#include <gtest/gtest.h>

#include "core/runtime.h"
#include "dwserver_fixture.h"

namespace dataserv_test {
namespace {

using rt::String;

// The records are filled in advance so that untouched fields show. The edit style decides which
// fields are written: a code table fills is_value, a drop-down grid fills the object, data and
// display columns.
TEST_F(DwServerTest, ColumnInfoFillsOneRecordPerColumn) {
  // Modify() answers an empty text on success, so a mistake in the attribute text fails here and
  // not in the checks below.
  ASSERT_EQ(dw.Modify("price.dddw.name='d_price' price.dddw.datacolumn='p' price.dddw.displaycolumn='d'").str(), "");
  u_xsv_dwserver::Records records;
  records[3].is_value = "kept";
  records[1].is_dataobject = "kept";
  // Lies past the last column of the grid; the call neither clears nor removes it.
  records[5].is_column = "old";
  EXPECT_EQ(svc.uf_getcolumninfo(grid, records).value(), 1);
  ASSERT_EQ(records.size(), 5u);
  const u_xsv_dwobjectattrib& vin = records.Get(1);
  EXPECT_EQ(vin.is_column.str(), "vin");
  EXPECT_EQ(vin.is_coldbname.str(), "vehicle.vin");
  EXPECT_EQ(vin.is_header.str(), "车架号");
  // Types are cut to five characters, so a char type of any width gives "char(" and a decimal
  // gives "decim".
  EXPECT_EQ(vin.is_datatype.str(), "char(");
  EXPECT_EQ(vin.is_editstyle.str(), "edit");
  EXPECT_EQ(vin.is_dataobject.str(), "kept");  // not a drop-down grid: left alone
  const u_xsv_dwobjectattrib& model = records.Get(2);
  EXPECT_EQ(model.is_editstyle.str(), "ddlb");
  // Code table entries are display text, tab, data value, each closed by a slash.
  EXPECT_EQ(model.is_value.str(), "帕萨特\tPST/途观\tTG/");
  const u_xsv_dwobjectattrib& price = records.Get(3);
  EXPECT_EQ(price.is_datatype.str(), "decim");
  EXPECT_EQ(price.is_editstyle.str(), "dddw");
  EXPECT_EQ(price.is_dataobject.str(), "d_price");
  EXPECT_EQ(price.is_valuecol.str(), "p");
  EXPECT_EQ(price.is_displaycol.str(), "d");
  EXPECT_EQ(price.is_value.str(), "kept");  // a drop-down grid: left alone
  EXPECT_EQ(records.Get(5).is_column.str(), "old");
}

TEST_F(DwServerTest, ColumnTypeAndKeyColumns) {
  EXPECT_EQ(svc.uf_getcolumntype(grid, "MODEL").str(), "char(");
  // Case is ignored in a column name but blanks are not trimmed; an unknown name gives an empty
  // text.
  EXPECT_EQ(svc.uf_getcolumntype(grid, " model").str(), "");
  EXPECT_EQ(svc.uf_getcolumntype(grid, "price").str(), "decim");
  // The same call takes a data store as well as a window grid.
  rt::dw::DataStore store;
  ASSERT_EQ(store.engine().SetDefinition(kVehicleSource), 1);
  EXPECT_EQ(svc.uf_getcolumntype(rt::RefOf(store), "Vin").str(), "char(");

  rt::Array<String> keys, types;
  EXPECT_EQ(svc.uf_getdwkeycolumn(grid, keys, types).value(), 1);
  // The second call is deliberate: keys are appended to what the arrays hold, so a caller that
  // wants just one grid's keys must pass empty arrays.
  EXPECT_EQ(svc.uf_getdwkeycolumn(grid, keys, types).value(), 1);
  EXPECT_EQ(Names(keys), (std::vector<std::string>{"vin", "vin"}));
  EXPECT_EQ(Names(types), (std::vector<std::string>{"char(", "char("}));

  rt::dw::DataWindow none;
  // No column is marked as a key here; the call still returns 1 and adds nothing.
  ASSERT_EQ(none.engine().SetDefinition("release 9;\ndatawindow()\ndetail(height=80)\ntable(column=(type=long name=a dbname=\"t.a\"))\n"), 1);
  rt::Array<String> k2, t2;
  k2[1] = "x";
  EXPECT_EQ(svc.uf_getdwkeycolumn(rt::RefOf(none), k2, t2).value(), 1);
  EXPECT_EQ(Names(k2), std::vector<std::string>{"x"});
}

// As_Brand is in mixed case because the service returns argument names in lower case.
const char* kArgsSource = R"src(release 9;
datawindow()
detail(height=80)
table(column=(type=char(10) name=model_id dbname="model.model_id")
 column=(type=char(20) name=model_name dbname="model.model_name")
 retrieve="SELECT model_id, model_name FROM model WHERE brand = :As_Brand AND year > :al_year"
 arguments=(("As_Brand", string),("al_year", number)) )
)src";

TEST_F(DwServerTest, RetrievalArgumentsOfAGrid) {
  rt::dw::DataWindow with_args;
  ASSERT_EQ(with_args.engine().SetDefinition(kArgsSource), 1);
  rt::Array<String> names, types;
  // Five old entries against two arguments: the arrays must shrink to two, with no old entry left
  // behind.
  for (int i = 1; i <= 5; ++i) names[i] = types[i] = "old";
  EXPECT_EQ(svc.uf_dwarguments(rt::RefOf(with_args), names, types).value(), 2);
  EXPECT_EQ(Names(names), (std::vector<std::string>{"as_brand", "al_year"}));
  EXPECT_EQ(Names(types), (std::vector<std::string>{"string", "number"}));

  rt::Array<String> kept;
  kept[1] = "kept";
  // Both failures return -1 but treat the names differently: a grid without an argument list
  // leaves them as they were, a null grid empties them.
  EXPECT_EQ(svc.uf_dwarguments(grid, kept, types).value(), -1);  // no argument list
  EXPECT_EQ(Names(kept), std::vector<std::string>{"kept"});
  EXPECT_EQ(svc.uf_dwarguments(u_xsv_dwserver::Grid(), kept, types).value(), -1);
  EXPECT_TRUE(kept.empty());
}

// A child without arguments gives 0 and empty arrays, where a grid without them gives -1. A null
// child gives -1 in both tests' sense of failure.
TEST_F(DwServerTest, RetrievalArgumentsOfADropDownChild) {
  runtime().DefineObject("d_model_args", kArgsSource);
  runtime().DefineObject("d_model_plain", R"src(release 9;
datawindow()
detail(height=80)
table(column=(type=char(10) name=model_id dbname="model.model_id") retrieve="SELECT model_id FROM model" )
)src");
  // Model gets the child with two arguments and vin the one with none, so one grid serves both
  // cases.
  ASSERT_EQ(dw.Modify("model.dddw.name='d_model_args' model.dddw.datacolumn='model_id' "
                      "model.dddw.displaycolumn='model_name' "
                      "vin.dddw.name='d_model_plain' vin.dddw.datacolumn='model_id' vin.dddw.displaycolumn='model_id'")
                .str(),
            "");
  rt::Ref<rt::dw::DataWindowChild> child;
  ASSERT_EQ(dw.GetChild("model", child).value(), 1);
  rt::Array<String> names, types;
  EXPECT_EQ(svc.uf_dwarguments(child, names, types).value(), 2);
  EXPECT_EQ(Names(names), (std::vector<std::string>{"as_brand", "al_year"}));
  EXPECT_EQ(Names(types), (std::vector<std::string>{"string", "number"}));

  ASSERT_EQ(dw.GetChild("vin", child).value(), 1);
  EXPECT_EQ(svc.uf_dwarguments(child, names, types).value(), 0);
  EXPECT_TRUE(names.empty());
  EXPECT_TRUE(types.empty());
  EXPECT_EQ(svc.uf_dwarguments(rt::Ref<rt::dw::DataWindowChild>(), names, types).value(), -1);
}

TEST_F(DwServerTest, ExtentOfBandsAndVisibleObjects) {
  // Header 72, detail 80, summary 0 and footer 20 make 172.
  EXPECT_EQ(svc.uf_getheight(grid).value(), 72 + 80 + 0 + 20);
  ASSERT_EQ(dw.Modify("DataWindow.Header.Height=100").str(), "");
  // The new header height counts at once: 100 + 80 + 0 + 20.
  EXPECT_EQ(svc.uf_getheight(grid).value(), 200);
  // vin 9+398, model 420+300, total 730+90; price is not plainly visible.
  EXPECT_EQ(svc.uf_getwidth(grid).value(), 820);
  ASSERT_EQ(dw.Modify("total.visible='0'").str(), "");
  // With total hidden, the right edge of model is the furthest: 420 + 300.
  EXPECT_EQ(svc.uf_getwidth(grid).value(), 720);

  rt::dw::DataWindow grouped;
  ASSERT_EQ(grouped.engine().SetDefinition(R"src(release 9;
datawindow()
header(height=10)
detail(height=5)
summary(height=1)
footer(height=2)
table(column=(type=long name=a dbname="t.a"))
group(level=1 header.height=30 trailer.height=40 by=("a"))
)src"),
            1);
  // Group headers and trailers count too, which gives 88 in all.
  EXPECT_EQ(svc.uf_getheight(rt::RefOf(grouped)).value(), 10 + 30 + 5 + 40 + 1 + 2);
  // The grid has bands but no objects in them, so there is no right edge to measure.
  EXPECT_EQ(svc.uf_getwidth(rt::RefOf(grouped)).value(), 0);
}

}  // namespace
}  // namespace dataserv_test

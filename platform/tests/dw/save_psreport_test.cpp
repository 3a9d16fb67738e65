// Save as PSReport: the object source with its rows, read back by the engine.
#include <cmath>
#include <limits>
#include <string>

#include "core/convert.h"
#include "testing/grid.h"
#include "tests/dw/save_fixture.h"

namespace rt::dw::testing {
namespace {

using SavePsReport = SaveTest;

// Saves a grid as PSReport, a data object's source with the rows in a data block, and loads that
// text into a second engine with SetDefinition. The loaded rows must match the saved ones in type,
// null and text, and layout properties must survive. Infinities and NaN make their own round trip,
// through the file and through DataWindow.Syntax. A last test checks that a save leaves the trace
// empty.
TEST_F(SavePsReport, TheFileLoadsAsAnObjectWithTheSameRows) {
  ASSERT_EQ(engine().SetItem(2, "note", Any(String("~tilde \"quoted\" 中文"))), 1);
  ASSERT_EQ(engine().SetFilter("qty < 7"), 1);
  ASSERT_EQ(engine().Filter(), 1);  // the filtered row is not saved
  ASSERT_EQ(Save("C:\\cars.psr", SaveAsType::kPsReport), 1);
  const std::string source = Bytes("cars.psr");
  EXPECT_NE(source.find("data("), std::string::npos);

  Ref<PowerObject> ds = runtime().Create("datastore");
  Engine& loaded = dynamic_cast<DataStore&>(*ds).engine();
  std::string error;
  ASSERT_EQ(loaded.SetDefinition(source, &error), 1) << error;
  ASSERT_EQ(loaded.RowCount(), 2);
  // The filter takes out row 3, whose qty is 7, so rows 1 and 2 have the same numbers in both
  // engines.
  for (int64_t row = 1; row <= 2; ++row) {
    for (int col = 1; col <= loaded.ColumnCount(); ++col) {
      const Any want = engine().GetItem(row, col), got = loaded.GetItem(row, col);
      // The type is checked by itself, since two values of different types can give the same text.
      EXPECT_EQ(got.type(), want.type()) << row << "," << col;
      EXPECT_EQ(got.IsNull(), want.IsNull()) << row << "," << col;
      if (!want.IsNull()) {
        EXPECT_EQ(ToString(got).str(), ToString(want).str()) << row << "," << col;
      }
    }
  }
  EXPECT_EQ(loaded.Describe("name_t.text"), "车名");
  EXPECT_EQ(loaded.Describe("price.format"), "#,##0.00");
}

TEST_F(SavePsReport, InfinitiesAndNaNReloadFromTheFileAndTheSyntax) {
  Engine& e = engine();
  // This definition replaces the fixture's grid and its rows, so the five rows inserted below are
  // the only ones.
  ASSERT_EQ(e.SetDefinition(R"src(release 9;
datawindow(units=0 )
detail(height=84 )
table(column=(type=number name=d dbname="t.d" ) column=(type=real name=r dbname="t.r" )
 column=(type=char(8) name=s dbname="t.s" ) )
)src"),
            1);
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  const double values[] = {inf, -inf, nan, -nan, 1.5};
  for (const double v : values) {
    // Row 0 appends, which keeps row n at values[n - 1].
    const int64_t row = e.InsertRow(0);
    ASSERT_EQ(e.SetItem(row, "d", Any(Double(v))), 1);
    ASSERT_EQ(e.SetItem(row, "r", Any(Real(static_cast<float>(v)))), 1);
    // The text inf stands beside the number, so a reload has to keep the two apart.
    ASSERT_EQ(e.SetItem(row, "s", Any(String("inf"))), 1);
  }
  ASSERT_EQ(Save("C:\\t.psr", SaveAsType::kPsReport), 1);
  for (const std::string& source : {Bytes("t.psr"), e.Describe("DataWindow.Syntax")}) {
    Engine loaded;
    std::string error;
    ASSERT_EQ(loaded.SetDefinition(source, &error), 1) << error;
    ASSERT_EQ(loaded.RowCount(), 5);
    for (int64_t row = 1; row <= 5; ++row) {
      const double want = values[row - 1];
      const double d = loaded.GetItem(row, "d").as<Double>().value();
      const float r = loaded.GetItem(row, "r").as<Real>().value();
      // NaN is not equal to itself, so it needs isnan; its sign is not compared.
      EXPECT_TRUE(std::isnan(want) ? std::isnan(d) : d == want) << row;
      EXPECT_TRUE(std::isnan(want) ? std::isnan(r) : r == static_cast<float>(want)) << row;
      EXPECT_EQ(loaded.GetItemString(row, "s").str(), "inf");
    }
  }
  // Minus NaN is written without its sign, while minus infinity keeps it.
  EXPECT_EQ(ToString(Any(Double(-nan))).str(), "nan");
  EXPECT_EQ(ToString(Any(Real(-std::numeric_limits<float>::infinity()))).str(), "-inf");
}

TEST_F(SavePsReport, ATracedGridRecordsNothingOfTheSave) {
  engine().SetTrace(true);
  ASSERT_EQ(Save("C:\\cars.psr", SaveAsType::kPsReport), 1);
  EXPECT_EQ(rt::testing::Sent(engine()), std::vector<std::string>{});
}

}  // namespace
}  // namespace rt::dw::testing

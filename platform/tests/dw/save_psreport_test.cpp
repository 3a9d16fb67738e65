// Save as PSReport: the object source with its rows, read back by the engine.
#include <string>

#include "core/convert.h"
#include "testing/grid.h"
#include "tests/dw/save_fixture.h"

namespace rt::dw::testing {
namespace {

using SavePsReport = SaveTest;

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
  for (int64_t row = 1; row <= 2; ++row) {
    for (int col = 1; col <= loaded.ColumnCount(); ++col) {
      const Any want = engine().GetItem(row, col), got = loaded.GetItem(row, col);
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

TEST_F(SavePsReport, ATracedGridRecordsNothingOfTheSave) {
  engine().SetTrace(true);
  ASSERT_EQ(Save("C:\\cars.psr", SaveAsType::kPsReport), 1);
  EXPECT_EQ(rt::testing::Sent(engine()), std::vector<std::string>{});
}

}  // namespace
}  // namespace rt::dw::testing

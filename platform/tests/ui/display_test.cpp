/*
 * Tests the screen-level services of the windows layer: unit conversion, the environment record,
 * the mouse pointer and Yield. The first two tests write settings into the shared Display() and
 * check what the next call makes of them. The last two run lambdas through Runtime::Deliver,
 * because pointer changes and posted work depend on whether a script is running.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/runtime.h"
#include "tests/ui/ui_fixture.h"
#include "ui/desktop.h"
#include "ui/display.h"
#include "ui/pointer.h"

namespace rt::ui {
namespace {

using DisplayTest = testing::UiTest;

TEST_F(DisplayTest, UnitsAndPixelsConvertByTheSystemFontCellOnSixteenBits) {
  struct Case {
    int ppi;
    int16_t value;
    ConvertType type;
    bool to_units;
    int16_t expected;
  };
  // At 96 pixels per inch a pixel is 32/7 units across and 4 units down; at 120 both shrink by
  // 96/120, so 1024 * 32 / 8.75 gives 3745. Results keep only sixteen bits: 45714 - 65536 =
  // -19822. A type that names the opposite direction yields -1.
  const std::vector<Case> cases = {
      {96, 1024, ConvertType::kXPixelsToUnits, true, 4681},   // 1024 * 32 / 7
      {96, 768, ConvertType::kYPixelsToUnits, true, 3072},
      {96, 7, ConvertType::kXPixelsToUnits, true, 32},
      {96, -7, ConvertType::kXPixelsToUnits, true, -32},
      {96, 1, ConvertType::kXPixelsToUnits, true, 5},        // 4.57 rounds up
      {96, 100, ConvertType::kXUnitsToPixels, false, 22},    // 21.875
      {96, 100, ConvertType::kYUnitsToPixels, false, 25},
      {96, 2, ConvertType::kYUnitsToPixels, false, 1},       // a half rounds away from zero
      {120, 1024, ConvertType::kXPixelsToUnits, true, 3745},
      {120, 100, ConvertType::kYUnitsToPixels, false, 31},
      {96, 10000, ConvertType::kXPixelsToUnits, true, -19822},  // 45714 wraps
      {96, 100, ConvertType::kXUnitsToPixels, true, -1},     // the other direction
      {96, 100, ConvertType::kXPixelsToUnits, false, -1},
  };
  for (const Case& c : cases) {
    // Display() is shared by the cases, so each one sets its own resolution before converting.
    Display().pixels_per_inch = c.ppi;
    const Integer got = c.to_units ? PixelsToUnits(Integer(c.value), c.type) : UnitsToPixels(Integer(c.value), c.type);
    EXPECT_EQ(got.value(), c.expected) << c.value << " at " << c.ppi;
  }
  EXPECT_TRUE(PixelsToUnits(Integer::Null(), ConvertType::kXPixelsToUnits).IsNull());
}

TEST_F(DisplayTest, TheEnvironmentReportsTheScreenOrFailsWhenToldTo) {
  Environment env;
  EXPECT_EQ(GetEnvironment(env).value(), 1);
  EXPECT_EQ(env.ScreenWidth.value(), 1024);
  EXPECT_EQ(env.ScreenHeight.value(), 768);
  EXPECT_EQ(env.PBMajorRevision.value(), 9);
  Display().screen_width = 1920;
  Display().screen_height = 1080;
  // The record is a snapshot; a changed screen size shows only after another call fills it.
  GetEnvironment(env);
  EXPECT_EQ(env.GetProperty("screenwidth").as<Long>().value(), 1920);
  Display().environment_fails = true;
  // A fresh record, so that the zero below proves the failing call wrote nothing.
  Environment untouched;
  EXPECT_EQ(GetEnvironment(untouched).value(), -1);
  EXPECT_EQ(untouched.ScreenWidth.value(), 0);
}

TEST_F(DisplayTest, PointerComesBackWhenTheScriptEnds) {
  Runtime& rt = Runtime::Get();
  PointerShape inside = PointerShape::kArrow;
  rt.Deliver([&] {
    SetPointer(PointerShape::kHourGlass);
    // The inner script's end does not restore the pointer; only the outermost one's does, so the
    // I-beam is still there on the next line.
    rt.Deliver([&] { SetPointer(PointerShape::kIBeam); });
    inside = CurrentPointer();
  });
  EXPECT_EQ(inside, PointerShape::kIBeam);
  EXPECT_EQ(CurrentPointer(), PointerShape::kArrow);
  SetPointer(PointerShape::kCross);  // outside any script it stays
  rt.Deliver([] {});
  EXPECT_EQ(CurrentPointer(), PointerShape::kCross);
  EXPECT_STREQ(PointerName(PointerShape::kHourGlass), "HourGlass!");
}

TEST_F(DisplayTest, YieldRunsPostedWorkFromInsideAScript) {
  Runtime& rt = Runtime::Get();
  std::vector<std::string> order;
  rt.Deliver([&] {
    rt.PostFunction([&] { order.push_back("posted"); });
    EXPECT_TRUE(Yield().value());
    order.push_back("after yield");
    // The first Yield emptied the queue, so this one has nothing to run and answers false.
    EXPECT_FALSE(Yield().value());
  });
  EXPECT_EQ(order, (std::vector<std::string>{"posted", "after yield"}));
}

}  // namespace
}  // namespace rt::ui

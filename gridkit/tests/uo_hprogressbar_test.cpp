// The Word exporter's progress bar: its controls, where an export opens it,
// and how it follows the export.
#include "uo_hprogressbar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime.h"
#include "nvo_dwtoword.h"
#include "word_export_fixture.h"

namespace gridkit_test {
namespace {

using rt::Any;
using rt::String;

// The bar is opened alone, with no export running, so these are its values before any progress has
// been reported.
TEST_F(WordExportTest, TheBarsControlsAndLook) {
  rt::Ref<rt::ui::DragObject> opened;
  ASSERT_EQ(host_->OpenUserObject(opened, String("uo_hprogressbar"), rt::Integer(0), rt::Integer(0)).value(), 1);
  // The cast to a reference throws when the opened object is of another class, so everything below
  // can count on the real type.
  auto& bar = dynamic_cast<uo_hprogressbar&>(*opened);
  EXPECT_EQ(bar.Width.value(), 1454);
  EXPECT_EQ(bar.Height.value(), 228);
  EXPECT_FALSE(bar.Visible.value());
  EXPECT_EQ(bar.BackColor.value(), 67108864);
  std::vector<std::string> names;
  // The names are compared as an ordered list, so a control that is added, dropped or moved in the
  // array fails here.
  for (const auto& c : bar.ControlArray()) names.push_back(c->ClassName().str());
  EXPECT_EQ(names, (std::vector<std::string>{"st_position", "st_positionbar", "st_maxbar", "st_info", "st_1", "st_2",
                                             "st_3"}));
  EXPECT_EQ(bar.st_position.Text.str(), "0%");
  EXPECT_EQ(bar.st_position.BackColor.value(), 536870912);  // made transparent when constructed
  EXPECT_EQ(bar.st_position.Weight.value(), 700);
  EXPECT_EQ(bar.st_position.TextColor.value(), 134217857);
  EXPECT_EQ(bar.st_positionbar.Width.value(), 0);
  EXPECT_EQ(bar.st_maxbar.Width.value(), 1399);
  EXPECT_FALSE(bar.st_maxbar.Visible.value());
  EXPECT_EQ(bar.st_positionbar.BackColor.value(), 16711680);
  EXPECT_EQ(bar.st_info.Text.str(), "正在创建WORD文档....");
  EXPECT_EQ(bar.st_info.BorderStyle, rt::ui::BorderStyle::kLowered);
  EXPECT_EQ(bar.st_1.BorderStyle, rt::ui::BorderStyle::kRaised);
  // A braced list in a range-for needs one element type throughout, hence the cast of the first
  // pointer to the base class.
  for (rt::ui::StaticText* s : {static_cast<rt::ui::StaticText*>(&bar.st_position), &bar.st_info, &bar.st_3}) {
    EXPECT_EQ(s->FaceName.str(), "Arial");
    EXPECT_EQ(s->TextSize.value(), -9);
    EXPECT_FALSE(s->FocusRectangle.value());
  }
}

// Its paint lets nothing the user or the application posted run.
TEST_F(WordExportTest, ThePercentagesPaintRunsNoPendingWork) {
  rt::Ref<rt::ui::DragObject> opened;
  host_->OpenUserObject(opened, String("uo_hprogressbar"), rt::Integer(0), rt::Integer(0));
  auto& bar = dynamic_cast<uo_hprogressbar&>(*opened);
  bool ran = false;
  // Posting comes before the paint, so there is work waiting in the queue that a paint which
  // yields would run.
  runtime().PostFunction([&] { ran = true; });
  EXPECT_EQ(bar.st_position.TriggerEvent("ue_paint", {Any(rt::Long(0))}).value.as<rt::Long>().value(), 0);
  EXPECT_FALSE(ran);
  // The flag has to be down again once the event returns, not just while nothing paints.
  EXPECT_FALSE(bar.ib_painting.value());
  // Draining now runs the posted function, which proves it was really pending and that the earlier
  // false was no accident.
  runtime().DrainPosted();
  EXPECT_TRUE(ran);
}

TEST_F(WordExportTest, TheBarOpensOverTheGridsMiddleOnItsWindow) {
  struct Case {
    rt::dw::DataWindow* grid;
    int x, y;
  };
  // dw_1 at (100, 200), 3000 x 2000; dw_2 at (50, 60), 2000 x 1000 on a tab
  // page at (20, 100) of a tab at (300, 400).
  const std::vector<Case> cases = {{&host_->dw_1, 100 + 1500 - 727, 200 + 1000 - 86},
                                   {&host_->dw_2, 50 + 1000 - 727 + 20 + 300, 60 + 500 - 86 + 100 + 400}};
  for (const Case& c : cases) {
    Call("uf_setposition", {Any(rt::RefOf(*c.grid))});
    const auto bar = exporter_->GetProperty("uo_jdt").object();
    const auto mle = exporter_->GetProperty("mle_dwlinecount").object();
    ASSERT_TRUE(bar && mle);
    auto& b = dynamic_cast<uo_hprogressbar&>(*bar);
    auto& m = dynamic_cast<rt::ui::MultiLineEdit&>(*mle);
    EXPECT_EQ(b.X.value(), c.x);
    EXPECT_EQ(b.Y.value(), c.y);
    EXPECT_TRUE(b.Visible.value());
    EXPECT_TRUE(b.BringToTop.value());
    EXPECT_EQ(b.ParentWindow(), host_.get());
    // Being visible is not enough: the bar must also come first in the window's z-order, or the
    // grid beneath could cover it.
    EXPECT_EQ(host_->Controls()->z_order().front(), &b);
    EXPECT_FALSE(m.Visible.value());
    EXPECT_EQ(m.Height.value(), 2000);
    EXPECT_EQ(m.ParentWindow(), host_.get());
  }
}

// Five header texts and a column over 15 rows: 20 placements, each 5%.
TEST_F(WordExportTest, TheBarFollowsThePlacements) {
  std::string source = R"src(release 9;
datawindow(units=1 processing=0 )
header(height=20 )
detail(height=12 )
table(column=(type=char(10) name=a dbname="t.a" ) )
column(band=detail id=1 x="0" y="0" height="10" width="50" name=a )
)src";
  // Each text gets its own x, from 60 to 300 in steps of 60, so none shares a place with another
  // or with the column at 0.
  for (int i = 1; i <= 5; ++i) {
    source += "text(band=header text=\"t\" x=\"" + std::to_string(i * 60) +
              "\" y=\"0\" height=\"10\" width=\"50\" name=t_" + std::to_string(i) + " )\n";
  }
  std::string rows;
  for (int i = 0; i < 15; ++i) rows += "r\n";
  ASSERT_TRUE(Grid(source, rows));
  const std::vector<std::string> seen = WatchingTheBar([&] { Export(); });
  std::vector<std::string> expected = {"0% 0"};
  for (int i = 1; i <= 20; ++i) {
    // The width is the share of 1399 cut to a whole number: step 1 gives 69.95, so "5% 69", and
    // step 20 gives "100% 1399". The tiny addend keeps a whole product from being cut one short by
    // rounding.
    expected.push_back(std::to_string(i * 5) + "% " + std::to_string(static_cast<int>(1399 * (i * 0.05) + 1e-9)));
  }
  EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace gridkit_test

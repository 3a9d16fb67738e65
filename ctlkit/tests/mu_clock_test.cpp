#include "mu_clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clock_fixture.h"
#include "core/runtime.h"
#include "ui/display.h"

namespace {

using clock_testing::End;
using clock_testing::Tip;
using clock_testing::w_t_clock;
using rt::Ref;
using rt::Time;

class ClockMenu : public clock_testing::ClockTest {
 protected:
  Ref<mu_clock> Make() { return Ref<mu_clock>::FromLife(runtime().Create("mu_clock").life()); }
};

TEST_F(ClockMenu, OneItemHoldingOneSubItem) {
  const Ref<mu_clock> menu = Make();
  EXPECT_EQ(menu->Text.str(), "mu_clock");
  EXPECT_FALSE(menu->luo_dtpicker.IsValid());
  ASSERT_EQ(menu->Item().size(), 1u);
  const Ref<rt::ui::Menu> gomenu = menu->Item().items()[0];
  EXPECT_EQ(gomenu->ClassName().str(), "m_gomenu");
  EXPECT_EQ(gomenu->Text.str(), "gomenu");
  EXPECT_EQ(menu->GetProperty("m_gomenu").object().get(), gomenu.get());
  ASSERT_EQ(gomenu->Item().size(), 1u);
  const Ref<rt::ui::Menu> gotonow = gomenu->Item().items()[0];
  EXPECT_EQ(gotonow->ClassName().str(), "m_gotonow");
  EXPECT_EQ(gotonow->Text.str(), "转到现在(&N)");
  EXPECT_EQ(gotonow->Caption(), "转到现在(N)");
  EXPECT_TRUE(gotonow->Item().empty());
  EXPECT_EQ(menu->FindItem("m_gomenu.m_gotonow"), gotonow.get());
}

TEST_F(ClockMenu, MakingOnePointsTheGlobalAtIt) {
  EXPECT_FALSE(runtime().GetGlobal("mu_clock").object().IsValid());
  const Ref<mu_clock> first = Make();
  EXPECT_EQ(runtime().GetGlobal("mu_clock").object().get(), first.get());
  const Ref<mu_clock> second = Make();
  EXPECT_EQ(runtime().GetGlobal("mu_clock").object().get(), second.get());
  runtime().Destroy(second);
  EXPECT_FALSE(runtime().GetGlobal("mu_clock").object().IsValid());
}

TEST_F(ClockMenu, RightClickPopsTheOneEntryAndItsChoiceSetsTheClock) {
  struct Case {
    const char* choice;  // "&N" presses N
    bool set;
  };
  for (const Case& c :
       std::vector<Case>{{"转到现在(N)", true}, {"&N", true}, {"&n", true}, {"m_gotonow", true}, {"", false}}) {
    SCOPED_TRACE(c.choice);
    rt::ui::ScriptedUser user;
    user.When("w_t_clock").RightClick("uo_clock.em_time", 20, 10);
    user.ChoosePopupItems({c.choice});
    SetNow(Time(10, 10, 30));
    w_t_clock& w = OpenWindow();
    rt::ui::RunEventLoop();
    ASSERT_EQ(user.popups().size(), 1u);
    EXPECT_EQ(user.popups()[0].menu, "m_gomenu");
    EXPECT_EQ(user.popups()[0].items, (std::vector<std::string>{"转到现在(N)"}));
    // The edit's own pointer position, in layout units.
    EXPECT_EQ(user.popups()[0].x, rt::ui::PixelsToUnits(rt::Integer(20), rt::ui::ConvertType::kXPixelsToUnits).value());
    EXPECT_EQ(user.popups()[0].y, rt::ui::PixelsToUnits(rt::Integer(10), rt::ui::ConvertType::kYPixelsToUnits).value());
    EXPECT_EQ(user.popups()[0].chosen, c.set ? "转到现在(N)" : "");
    EXPECT_EQ(w.uo_clock.em_time.Text.str(), c.set ? "10:10:30" : "");
    EXPECT_EQ(End(w.uo_clock.ln_hours), c.set ? Tip(81, 88) : Tip(215, 80));
    EXPECT_EQ(End(w.uo_clock.ln_minutes), c.set ? Tip(437, 82) : Tip(334, 208));
    // The menu is gone once the handler returns.
    EXPECT_FALSE(runtime().GetGlobal("mu_clock").object().IsValid());
    EXPECT_TRUE(user.errors().empty());
    EXPECT_TRUE(runtime().Errors().empty());
    rt::ui::Close(w);
  }
}

TEST_F(ClockMenu, EachClockGetsItsOwnMenuAndTheItemActsOnTheClockClicked) {
  user()
      .When("w_t_clock")
      .RightClick("uo_clock2.em_time")
      .Do("the time moves on", [&](rt::ui::Window&) { SetNow(Time(3, 0, 15)); })
      .RightClick("uo_clock.em_time");
  user().ChoosePopupItems({"&N", "&N"});
  SetNow(Time(10, 10, 30));
  w_t_clock& w = OpenWindow();
  rt::ui::RunEventLoop();
  EXPECT_EQ(w.uo_clock2.em_time.Text.str(), "10:10:30");
  EXPECT_EQ(End(w.uo_clock2.ln_hours), Tip(81, 88));
  EXPECT_EQ(w.uo_clock.em_time.Text.str(), "03:00:15");
  EXPECT_EQ(End(w.uo_clock.ln_hours), Tip(398, 178));
  EXPECT_EQ(End(w.uo_clock.ln_seconds), Tip(473, 178));
  ASSERT_EQ(user().popups().size(), 2u);
}

TEST_F(ClockMenu, ChoosingWithoutAClockIsTheNullObjectError) {
  const Ref<mu_clock> menu = Make();
  rt::ui::ScriptedUser user;
  user.ChoosePopupItems({"&N"});
  OpenWindow();
  EXPECT_EQ(menu->m_gomenu->PopMenu(rt::Integer(0), rt::Integer(0)).value(), 1);
  ASSERT_EQ(runtime().Errors().size(), 1u);
  EXPECT_EQ(runtime().Errors()[0].code, rt::ErrorCode::kNullObjectReference);
  EXPECT_EQ(runtime().Errors()[0].script, "clicked");
}

TEST_F(ClockMenu, AClockDestroyedMeanwhileIsTheNullObjectError) {
  const Ref<mu_clock> menu = Make();
  rt::Ref<rt::PowerObject> clock = runtime().Create("u_analog_clock");
  menu->luo_dtpicker = Ref<u_analog_clock>::FromLife(clock.life());
  runtime().Destroy(clock);
  runtime().Deliver(*menu->m_gomenu->m_gotonow, "clicked");
  ASSERT_EQ(runtime().Errors().size(), 1u);
  EXPECT_EQ(runtime().Errors()[0].code, rt::ErrorCode::kNullObjectReference);
}

TEST_F(ClockMenu, AnItemOutsideItsMenuHasNoParentToGoUpTo) {
  rt::Ref<rt::PowerObject> item = runtime().Create("mu_clock_m_gotonow");
  runtime().Deliver(*item, "clicked");
  ASSERT_EQ(runtime().Errors().size(), 1u);
  EXPECT_EQ(runtime().Errors()[0].code, rt::ErrorCode::kNullObjectReference);
  runtime().Destroy(item);
}

}  // namespace

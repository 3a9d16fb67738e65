/*
 * Checks an analog clock control whose hands are three lines running from the centre of an
 * invisible base rectangle to tips computed from a time. A drawing can be started directly, by
 * typing into the time edit, or by the button that takes over the current time; the last two also
 * leave the time as text in the edit. The clock remembers the last minute and hour tips and moves
 * those hands only when a tip changes, so many tests plant false end points and see which ones
 * survive. A second fixture reads pixels to confirm that the lines appear where the coordinates
 * say.
 */
#include "u_analog_clock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "clock_fixture.h"
#include "core/runtime.h"
#include "testing/temp_folder.h"
#include "ui/timers.h"
#include "win32/control_painting.h"
#include "win32/png_file.h"
#include "win32/window_manager.h"

namespace {

using clock_testing::Begin;
using clock_testing::End;
using clock_testing::Tip;
using clock_testing::w_t_clock;
using rt::Time;

class AnalogClock : public clock_testing::ClockTest {};

TEST_F(AnalogClock, ControlsInCreationOrderWithTheirPlaces) {
  w_t_clock& w = OpenWindow();
  u_analog_clock& clock = w.uo_clock;
  EXPECT_EQ(clock.Width.value(), 489);
  EXPECT_EQ(clock.Height.value(), 476);
  EXPECT_TRUE(clock.Border.value());
  EXPECT_EQ(clock.BackColor.value(), 78682240);
  EXPECT_EQ(clock.TabTextColor.value(), 33554432);
  // The order matters beyond creation: controls listed earlier lie on top. The hour hand therefore
  // covers the second hand, which covers the minute hand, and r_base comes last.
  const std::vector<std::string> names = {"cb_tonw", "em_time",  "st_12",      "st_11",      "st_10", "st_9", "st_8",
                                          "st_7",    "st_6",     "st_5",       "st_4",       "st_3",  "st_2", "st_1",
                                          "gb_1",    "ln_hours", "ln_seconds", "ln_minutes", "r_base"};
  const rt::Array<rt::Ref<rt::ui::WindowObject>> controls = clock.ControlArray();
  ASSERT_EQ(controls.size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(controls.items()[i]->ClassName().str(), names[i]) << i;
    EXPECT_EQ(controls.items()[i]->GetParent().get(), &clock) << names[i];
  }
  EXPECT_EQ(clock.cb_tonw.Text.str(), "现在");
  EXPECT_EQ(clock.cb_tonw.TabOrder.value(), 20);
  EXPECT_EQ(clock.em_time.Mask.str(), "hh:mm:ss");
  EXPECT_EQ(clock.em_time.MaskDataType, rt::ui::MaskDataType::kTime);
  EXPECT_TRUE(clock.em_time.Spin.value());
  EXPECT_EQ(clock.em_time.TabOrder.value(), 10);
  EXPECT_EQ(clock.em_time.Text.str(), "");
  EXPECT_EQ(clock.em_time.BorderStyle, rt::ui::BorderStyle::kLowered);
  // The button and the edit form one row, so they share their vertical place and font. The edit
  // ends at 9 + 297 = 306, exactly where the button begins.
  for (rt::ui::DragObject* c : std::vector<rt::ui::DragObject*>{&clock.cb_tonw, &clock.em_time}) {
    EXPECT_EQ(c->Y.value(), 384);
    EXPECT_EQ(c->Height.value(), 76);
    EXPECT_EQ(c->FaceName.str(), "Arial");
    EXPECT_EQ(c->TextSize.value(), -8);
    EXPECT_EQ(c->Weight.value(), 700);
    EXPECT_EQ(c->FontPitch, rt::ui::FontPitch::kVariable);
    EXPECT_EQ(c->FontFamily.value(), 2);
  }
  EXPECT_EQ(clock.cb_tonw.X.value(), 306);
  EXPECT_EQ(clock.cb_tonw.Width.value(), 165);
  EXPECT_EQ(clock.em_time.X.value(), 9);
  EXPECT_EQ(clock.em_time.Width.value(), 297);
  EXPECT_EQ(clock.gb_1.Y.value(), 368);
  EXPECT_EQ(clock.gb_1.Width.value(), 494);
  EXPECT_EQ(clock.gb_1.Height.value(), 12);
  EXPECT_EQ(clock.gb_1.TextSize.value(), -4);
  EXPECT_EQ(clock.gb_1.BorderStyle, rt::ui::BorderStyle::kRaised);
  EXPECT_FALSE(clock.r_base.Visible.value());
  EXPECT_EQ(clock.r_base.Width.value(), 448);
  EXPECT_EQ(clock.r_base.Height.value(), 356);
}

TEST_F(AnalogClock, HourLabelsStandWhereTheTableSays) {
  struct Label {
    const char* name;
    const char* text;
    int x, y, width;
  };
  // The control names do not follow the numbers shown: st_1 carries "12" and st_9 carries "1". The
  // table runs clockwise by text, so look a label up by its text and not by its name.
  const std::vector<Label> labels = {
      {"st_1", "12", 192, 12, 55}, {"st_9", "1", 297, 12, 55},   {"st_10", "2", 375, 76, 55},
      {"st_3", "3", 375, 164, 55}, {"st_11", "4", 375, 248, 55}, {"st_12", "5", 293, 324, 55},
      {"st_2", "6", 197, 324, 55}, {"st_7", "7", 101, 324, 50},  {"st_8", "8", 14, 252, 55},
      {"st_4", "9", 14, 164, 55},  {"st_6", "10", 14, 76, 55},   {"st_5", "11", 96, 12, 55},
  };
  w_t_clock& w = OpenWindow();
  for (const Label& l : labels) {
    // The clock is nested in the window, so its labels are found by a dotted path that starts with
    // the clock's own name.
    auto* st = dynamic_cast<rt::ui::StaticText*>(w.FindControl(std::string("uo_clock.") + l.name));
    ASSERT_NE(st, nullptr) << l.name;
    EXPECT_EQ(st->Text.str(), l.text) << l.name;
    EXPECT_EQ(st->X.value(), l.x) << l.name;
    EXPECT_EQ(st->Y.value(), l.y) << l.name;
    EXPECT_EQ(st->Width.value(), l.width) << l.name;
    EXPECT_EQ(st->Height.value(), 48) << l.name;
    EXPECT_EQ(st->TextSize.value(), -6) << l.name;
    EXPECT_EQ(st->Weight.value(), 400) << l.name;
    EXPECT_EQ(st->Alignment, rt::ui::Alignment::kCenter) << l.name;
    EXPECT_EQ(st->BackColor.value(), 134217750) << l.name;
  }
  // Drawing never moves them.
  Draw(w.uo_clock, Time(10, 10, 30));
  EXPECT_EQ(w.uo_clock.st_3.X.value(), 375);
  EXPECT_EQ(w.uo_clock.st_3.Y.value(), 164);
}

TEST_F(AnalogClock, DesignTimeHandsUntilTheFirstDrawing) {
  u_analog_clock& clock = OpenWindow().uo_clock;
  // The three hands do not share a starting point as designed; the first drawing moves their
  // beginnings to the common centre.
  EXPECT_EQ(Begin(clock.ln_hours), Tip(215, 172));
  EXPECT_EQ(End(clock.ln_hours), Tip(215, 80));
  EXPECT_EQ(Begin(clock.ln_seconds), Tip(210, 172));
  EXPECT_EQ(End(clock.ln_seconds), Tip(210, 264));
  EXPECT_EQ(Begin(clock.ln_minutes), Tip(224, 176));
  EXPECT_EQ(End(clock.ln_minutes), Tip(334, 208));
  EXPECT_EQ(clock.ln_hours.LineColor.value(), 255);
  EXPECT_EQ(clock.ln_hours.LineThickness.value(), 16);
  EXPECT_EQ(clock.ln_seconds.LineColor.value(), 41943040);
  EXPECT_EQ(clock.ln_seconds.LineThickness.value(), 4);
  EXPECT_EQ(clock.ln_minutes.LineColor.value(), 134217729);
  EXPECT_EQ(clock.ln_minutes.LineThickness.value(), 10);
  // These hold the last minute tip (2) and hour tip (3). Their zero start decides whether the
  // first drawing moves a hand.
  EXPECT_EQ(clock.ii_oldx2.value() + clock.ii_oldy2.value() + clock.ii_oldx3.value() + clock.ii_oldy3.value(), 0);
}

// Each case on a fresh clock; 0 in a tip's x means the hand is not checked.
TEST_F(AnalogClock, TipsForGivenTimes) {
  struct Case {
    Time t;
    Tip seconds, minutes, hours;
  };
  const Tip any{0, 0};
  // The tips fit ellipses around (224, 178) with half-widths 250, 240 and 175 and half-heights
  // 220, 210 and 155 for seconds, minutes and hours. At 10:10:30 the minute hand stands at 63
  // degrees: 224 + 240 * 0.891 = 437.8 and 178 - 210 * 0.454 = 82.7, floored to (437, 82). Exact
  // quarter positions can land one unit lower, such as 473 for 474, because a tiny rounding error
  // in the sine or cosine is floored too.
  const std::vector<Case> cases = {
      {Time(0, 0, 0), {224, -42}, {224, -32}, {224, 23}},
      {Time(3, 0, 0), any, any, {398, 178}},
      {Time(15, 0, 0), any, any, {398, 177}},
      {Time(6, 0, 0), any, any, {223, 332}},
      {Time(0, 0, 30), {223, 397}, any, any},
      {Time(0, 0, 15), {473, 178}, any, any},
      {Time(10, 10, 30), {223, 397}, {437, 82}, {81, 88}},
      {Time(1, 0, 0), any, any, {311, 43}},
      {Time(13, 0, 0), any, any, {311, 43}},
  };
  for (const Case& c : cases) {
    // A new clock for each case starts with zeroed remembered tips, so no case can pass on a
    // position left by the one before. It is drawn without being placed in a window.
    rt::Ref<rt::PowerObject> made = runtime().Create("u_analog_clock");
    auto& clock = rt::Deref<u_analog_clock>(made);
    Draw(clock, c.t);
    const std::string at = rt::ToString(rt::Any(c.t)).str();
    // The centre is half of r_base's size: 448 / 2 = 224 and 356 / 2 = 178.
    EXPECT_EQ(clock.ii_midx.value(), 224) << at;
    EXPECT_EQ(clock.ii_midy.value(), 178) << at;
    for (rt::ui::Line* hand : {&clock.ln_seconds, &clock.ln_minutes, &clock.ln_hours}) {
      EXPECT_EQ(Begin(*hand), Tip(224, 178)) << at;
    }
    if (c.seconds != any) {
      EXPECT_EQ(End(clock.ln_seconds), c.seconds) << at;
    }
    if (c.minutes != any) {
      EXPECT_EQ(End(clock.ln_minutes), c.minutes) << at;
      // The remembered tip must match the one just drawn, since the next drawing compares against
      // it.
      EXPECT_EQ(Tip(clock.ii_oldx2.value(), clock.ii_oldy2.value()), c.minutes) << at;
    }
    if (c.hours != any) {
      EXPECT_EQ(End(clock.ln_hours), c.hours) << at;
      EXPECT_EQ(Tip(clock.ii_oldx3.value(), clock.ii_oldy3.value()), c.hours) << at;
    }
    runtime().Destroy(made);
  }
}

TEST_F(AnalogClock, TheLastSecondOfTheDayDoesNotOverflow) {
  u_analog_clock& clock = OpenWindow().uo_clock;
  Draw(clock, Time(23, 59, 59));
  // Just short of twelve on every hand; the second tip is truncated
  // toward zero (-40.79 gives -40), the others floored.
  EXPECT_EQ(End(clock.ln_seconds), Tip(197, -40));
  EXPECT_EQ(End(clock.ln_minutes), Tip(223, -32));
  EXPECT_EQ(End(clock.ln_hours), Tip(223, 23));
}

TEST_F(AnalogClock, RememberedEndPointsStartAtZero) {
  u_analog_clock& clock = OpenWindow().uo_clock;
  // A face whose centre is (0, 210): at 00:00:00 the minute tip is (0, 0)
  // and the hour tip's x 0, both equal to the remembered values.
  clock.r_base.Width = rt::Integer(1);
  clock.r_base.Height = rt::Integer(420);
  Draw(clock, Time(0, 0, 0));
  EXPECT_EQ(Begin(clock.ln_minutes), Tip(0, 210));
  EXPECT_EQ(End(clock.ln_seconds), Tip(0, -10));
  // The minute hand keeps its designed end because its computed tip equals the remembered (0, 0).
  // For the hour hand only y differs, 210 - 155 = 55, so EndY moves and EndX stays at 215.
  EXPECT_EQ(End(clock.ln_minutes), Tip(334, 208));
  EXPECT_EQ(End(clock.ln_hours), Tip(215, 55));
  // Once the minute tip differs from the remembered one it follows; the
  // hour tip's x is still 0 and stays as designed.
  Draw(clock, Time(0, 0, 15));
  // Fifteen seconds turn the minute hand by 1.5 degrees, and 240 * 0.026 = 6.3 gives x = 6.
  EXPECT_EQ(End(clock.ln_minutes), Tip(6, 0));
  EXPECT_EQ(End(clock.ln_hours), Tip(215, 55));
}

TEST_F(AnalogClock, TheSameTimeTwiceReassignsOnlyTheSecondHand) {
  u_analog_clock& clock = OpenWindow().uo_clock;
  Draw(clock, Time(10, 10, 30));
  for (rt::ui::Line* hand : {&clock.ln_seconds, &clock.ln_minutes, &clock.ln_hours}) {
    // These values belong to no time, so any coordinate that the next drawing assigns becomes
    // visible.
    hand->EndX = rt::Integer(1);
    hand->EndY = rt::Integer(2);
    hand->BeginX = rt::Integer(3);
  }
  Draw(clock, Time(10, 10, 30));
  EXPECT_EQ(End(clock.ln_seconds), Tip(223, 397));
  EXPECT_EQ(End(clock.ln_minutes), Tip(1, 2));
  EXPECT_EQ(End(clock.ln_hours), Tip(1, 2));
  // The beginnings return to the centre on a repeated time too; only the tips of the minute and
  // hour hands depend on the comparison.
  for (rt::ui::Line* hand : {&clock.ln_seconds, &clock.ln_minutes, &clock.ln_hours}) {
    EXPECT_EQ(Begin(*hand), Tip(224, 178));
  }
  // One second on, the minute tip moves to (438, 82); the hour tip is
  // still (81, 88), so the hour hand is left alone.
  Draw(clock, Time(10, 10, 31));
  EXPECT_EQ(End(clock.ln_seconds), Tip(197, 396));
  // Only x changed, from 437 to 438, yet y is restored from the planted 2 to 82. The minute hand's
  // two coordinates are assigned together as soon as one differs, unlike those of the hour hand.
  EXPECT_EQ(End(clock.ln_minutes), Tip(438, 82));
  EXPECT_EQ(End(clock.ln_hours), Tip(1, 2));
}

TEST_F(AnalogClock, HourCoordinatesAreAssignedSeparately) {
  u_analog_clock& clock = OpenWindow().uo_clock;
  Draw(clock, Time(3, 0, 0));
  ASSERT_EQ(End(clock.ln_hours), Tip(398, 178));
  // With 5 and 6 planted, the result (5, 177) shows that x was skipped as unchanged while y was
  // assigned. A joint assignment would give (398, 177).
  clock.ln_hours.EndX = rt::Integer(5);
  clock.ln_hours.EndY = rt::Integer(6);
  // 15:00:00 differs from 03:00:00 in y only.
  Draw(clock, Time(15, 0, 0));
  EXPECT_EQ(End(clock.ln_hours), Tip(5, 177));
}

TEST_F(AnalogClock, ANullTimeSetsTheCentreAndMovesNoTip) {
  u_analog_clock& clock = OpenWindow().uo_clock;
  // A null time still places the beginnings at the centre, but the tips keep their designed places
  // and no error is recorded.
  Draw(clock, Time::Null());
  EXPECT_EQ(Begin(clock.ln_hours), Tip(224, 178));
  EXPECT_EQ(End(clock.ln_hours), Tip(215, 80));
  EXPECT_EQ(End(clock.ln_seconds), Tip(210, 264));
  EXPECT_EQ(End(clock.ln_minutes), Tip(334, 208));
  EXPECT_TRUE(runtime().Errors().empty());
}

TEST_F(AnalogClock, TypingATimeRedrawsTheHands) {
  struct Case {
    const char* typed;
    Tip seconds, minutes, hours;
  };
  // A text that is no time draws 00:00:00.
  const std::vector<Case> cases = {
      {"10:10:30", {223, 397}, {437, 82}, {81, 88}},
      {"abc", {224, -42}, {224, -32}, {224, 23}},
      {"03:00:15", {473, 178}, {230, -32}, {398, 178}},
  };
  for (const Case& c : cases) {
    // The typing is scripted before the window opens and takes place while the event loop runs, so
    // the hands may be checked only after the loop returns.
    user().When("w_t_clock").Type("uo_clock.em_time", c.typed);
    w_t_clock& w = OpenWindow();
    rt::ui::RunEventLoop();
    u_analog_clock& clock = w.uo_clock;
    EXPECT_EQ(clock.em_time.Text.str(), c.typed);
    EXPECT_EQ(End(clock.ln_seconds), c.seconds) << c.typed;
    EXPECT_EQ(End(clock.ln_minutes), c.minutes) << c.typed;
    EXPECT_EQ(End(clock.ln_hours), c.hours) << c.typed;
    // The other clock is untouched.
    EXPECT_EQ(End(w.uo_clock2.ln_seconds), Tip(210, 264)) << c.typed;
    // The window is closed after the checks because w and clock refer into it; the next case opens
    // a fresh one.
    rt::ui::Close(w);
  }
  EXPECT_TRUE(user().errors().empty());
  EXPECT_TRUE(runtime().Errors().empty());
}

TEST_F(AnalogClock, TypingTheSameTextAgainDrawsNothing) {
  u_analog_clock* clock = nullptr;
  user()
      .When("w_t_clock")
      .Type("uo_clock.em_time", "10:10:30")
      .Do("mark the second hand",
          [&](rt::ui::Window& w) {
            // The pointer is kept for the check after the loop. The planted 7 would become 223 if
            // the second typing caused another drawing, because the second hand is assigned on
            // each drawing.
            clock = &dynamic_cast<w_t_clock&>(w).uo_clock;
            clock->ln_seconds.EndX = rt::Integer(7);
          })
      .Type("uo_clock.em_time", "10:10:30");
  OpenWindow();
  rt::ui::RunEventLoop();
  ASSERT_NE(clock, nullptr);
  EXPECT_EQ(clock->ln_seconds.EndX.value(), 7);
}

TEST_F(AnalogClock, NowButtonShowsAndDrawsTheCurrentTime) {
  user().When("w_t_clock").Click("uo_clock.cb_tonw");
  // The quarter second is there to show that fractions reach neither the text nor the hands: the
  // results equal those for 10:10:30 exactly.
  SetNow(Time(10, 10, 30, 250000));
  w_t_clock& w = OpenWindow();
  rt::ui::RunEventLoop();
  EXPECT_EQ(w.uo_clock.em_time.Text.str(), "10:10:30");
  EXPECT_EQ(End(w.uo_clock.ln_seconds), Tip(223, 397));
  EXPECT_EQ(End(w.uo_clock.ln_minutes), Tip(437, 82));
  EXPECT_EQ(End(w.uo_clock.ln_hours), Tip(81, 88));
  EXPECT_EQ(w.uo_clock2.em_time.Text.str(), "");
  // The clock started no timer.
  EXPECT_FALSE(rt::ui::Timers::Get().Running(w.uo_clock));
  EXPECT_FALSE(rt::ui::Timers::Get().Running(w));
  EXPECT_TRUE(runtime().Errors().empty());
}

TEST_F(AnalogClock, SetNowByNameFromOutside) {
  u_analog_clock& clock = OpenWindow().uo_clock;
  SetNow(Time(0, 0, 15));
  // One call by name does both jobs of the button: it writes the text into the edit and draws the
  // hands.
  clock.Call("of_setnow");
  EXPECT_EQ(clock.em_time.Text.str(), "00:00:15");
  EXPECT_EQ(End(clock.ln_seconds), Tip(473, 178));
}

TEST_F(AnalogClock, AnEditWithoutItsClockFailsWithTheNullObjectError) {
  rt::Ref<rt::PowerObject> made = runtime().Create("u_analog_clock_em_time");
  rt::Deref<u_analog_clock_em_time>(made).Text = "10:00:00";
  // The edit is created alone, without a clock around it. The change event then has no clock to
  // draw, and the failure is recorded in the runtime's error list instead of being thrown to the
  // caller.
  runtime().Deliver(*made, "ue_enchange");
  ASSERT_EQ(runtime().Errors().size(), 1u);
  EXPECT_EQ(runtime().Errors()[0].code, rt::ErrorCode::kNullObjectReference);
  runtime().Destroy(made);
}

TEST_F(AnalogClock, ClosingTheWindowDestroysEveryControl) {
  w_t_clock& w = OpenWindow();
  const rt::Array<rt::Ref<rt::ui::WindowObject>> listed = w.uo_clock.ControlArray();
  // The references are copied out before the window closes, as the clock itself is gone
  // afterwards. They do not keep the controls alive: closing makes them invalid.
  const std::vector<rt::Ref<rt::ui::WindowObject>> controls = listed.items();
  ASSERT_EQ(controls.size(), 19u);
  rt::ui::Close(w);
  for (const rt::Ref<rt::ui::WindowObject>& c : controls) EXPECT_FALSE(c.IsValid());
}

}  // namespace

namespace {

using rt::win32::ColorRef;

// Adds pixel access to the clock fixture. A drawing changes coordinates first; the surface follows
// with a repaint, so the tests that use Pixel() call Draw, then Repaint, then read.
class ClockPicture : public clock_testing::ClockTest {
 protected:
  // Repaints the clock's window whole and answers its client pixel.
  ColorRef Pixel(u_analog_clock& clock, int x, int y) {
    const rt::win32::Handle h = rt::win32::HandleOf(clock);
    // The surface covers the whole window with its border, so client coordinates are shifted by
    // the client area's corner.
    const rt::win32::Rect c = rt::win32::ClientArea(h);
    return rt::win32::SurfaceOf(h)->Get(c.left + x, c.top + y);
  }
  static void Repaint(u_analog_clock& clock) {
    const rt::win32::Handle h = rt::win32::HandleOf(clock);
    // The whole window is marked invalid first, because an update paints only what is marked.
    rt::win32::InvalidateWindow(h);
    rt::win32::UpdateWindow(h);
  }
  rt::testing::TempFolder temp_{"rt_clock"};
};

TEST_F(ClockPicture, SavedPictureShowsTheHandsUpToTheirTips) {
  u_analog_clock& clock = OpenWindow().uo_clock;
  Draw(clock, Time(10, 10, 30));
  Repaint(clock);
  const rt::win32::Handle h = rt::win32::HandleOf(clock);
  const std::filesystem::path file = temp_ / "clock.png";
  ASSERT_TRUE(rt::win32::SaveWindowPng(h, file));
  // The first eight bytes are the PNG signature, compared with an explicit length.
  EXPECT_EQ(temp_.Read("clock.png").substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  const rt::win32::Bitmap* s = rt::win32::SurfaceOf(h);
  EXPECT_EQ(s->width(), 107);   // 489 units across
  EXPECT_EQ(s->height(), 119);  // 476 units down

  const ColorRef face = rt::win32::GetSysColor(rt::win32::kColorBtnFace);
  const ColorRef red = rt::win32::Rgb(255, 0, 0);
  const ColorRef minutes = rt::win32::GetSysColor(1);
  const ColorRef seconds = rt::win32::GetSysColor(8);
  // If a hand had the colour of the face, the cases below could not tell a drawn hand from a
  // missing one.
  ASSERT_NE(minutes, face);
  ASSERT_NE(seconds, face);
  struct Case {
    const char* what;
    int x, y;  // client pixels: layout units x 7/32 across, / 4 down
    ColorRef want;
  };
  // The pixels follow from the tips: 81 * 7 / 32 = 17.7 gives 18 and 88 / 4 = 22. For each hand
  // one point lies at the tip, one on the way to it and one beyond it, so both a hand that is too
  // short and one that is too long are caught.
  const std::vector<Case> cases = {
      {"hour tip (81, 88)", 18, 22, red},
      {"on the hour hand", 33, 34, red},
      {"past the hour tip", 14, 19, face},
      {"minute tip (437, 82)", 96, 21, minutes},
      {"on the minute hand", 73, 33, minutes},
      {"past the minute tip", 100, 19, face},
      {"second tip (223, 397)", 49, 99, seconds},
      {"on the second hand", 49, 80, seconds},
      {"past the second tip", 49, 102, face},
      {"the centre: the hour hand lies on top, first in Control[]", 49, 45, red},
      {"the face: the invisible r_base is not drawn", 70, 70, face},
  };
  for (const Case& c : cases) EXPECT_EQ(Pixel(clock, c.x, c.y), c.want) << c.what;
}

// As the screen shows it: the hour labels and the edit row lie over the
// face, and the edit hides the second hand's end.
TEST_F(ClockPicture, OnScreenTheLabelsAndTheEditLieOverTheFace) {
  u_analog_clock& clock = OpenWindow().uo_clock;
  Draw(clock, Time(10, 10, 30));
  clock.em_time.Text = "10:10:30";
  const rt::win32::Handle h = rt::win32::HandleOf(clock);
  ASSERT_TRUE(rt::win32::SaveScreenPng(h, temp_ / "clock.png"));
  EXPECT_EQ(temp_.Read("clock.png").substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  const std::unique_ptr<rt::win32::Bitmap> screen = rt::win32::ScreenImage(h);
  ASSERT_NE(screen, nullptr);
  // Dark pixels (text) inside a label's rectangle, in window pixels.
  auto inked = [&](int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        const ColorRef c = screen->Get(x, y);
        // A pixel counts as ink when its three channels add up to less than 300 of 765. Pure red
        // adds up to 255 and counts as well, so a rectangle tested here must stay clear of the
        // hour hand.
        if ((c & 0xFF) + (c >> 8 & 0xFF) + (c >> 16 & 0xFF) < 300) ++n;
      }
    }
    return n;
  };
  struct Label {
    const char* text;
    int x, y, width;  // layout units, as placed
  };
  for (const Label& l : std::vector<Label>{{"12", 192, 12, 55}, {"3", 375, 164, 55}, {"7", 101, 324, 50}}) {
    const rt::win32::Point tl = rt::win32::PixelsOf(l.x, l.y);
    const rt::win32::Point size = rt::win32::PixelsOf(l.width, 48);
    // The added 1 steps over the window's border, since the picture is addressed in window pixels
    // and the labels are placed in client units.
    EXPECT_GT(inked(1 + tl.x, 1 + tl.y, 1 + tl.x + size.x, 1 + tl.y + size.y), 0) << l.text;
  }
  // Between the labels the face is bare.
  EXPECT_EQ(inked(1 + 12, 1 + 50, 1 + 30, 1 + 58), 0);
  // The second tip (49, 99) lies under the edit's white field, which shows
  // the time.
  EXPECT_EQ(screen->Get(1 + 49, 1 + 99), rt::win32::Rgb(255, 255, 255));
  // The rectangle stays just inside the edit, which spans about 2 to 67 pixels across and 384 / 4
  // = 96 to 460 / 4 = 115 down.
  EXPECT_GT(inked(1 + 3, 1 + 97, 1 + 66, 1 + 114), 10);
  // The hands above the edit row are as on the clock's own surface.
  EXPECT_EQ(screen->Get(1 + 18, 1 + 22), rt::win32::Rgb(255, 0, 0));
  // Row 70 is above the edit's top at 96 and below the centre, so the second hand is visible
  // there.
  EXPECT_EQ(screen->Get(1 + 49, 1 + 70), rt::win32::GetSysColor(8));
  // The next picture shows the hands where the next drawing put them.
  Draw(clock, Time(3, 0, 15));
  const std::unique_ptr<rt::win32::Bitmap> next = rt::win32::ScreenImage(h);
  // No repaint is requested here, yet the old hour tip already shows the face again: taking the
  // picture brings the clock up to date.
  EXPECT_EQ(next->Get(1 + 18, 1 + 22), rt::win32::GetSysColor(rt::win32::kColorBtnFace));
  EXPECT_EQ(next->Get(1 + 70, 1 + 45), rt::win32::Rgb(255, 0, 0));  // its tip lies under the "3"
}

TEST_F(ClockPicture, TheNextDrawingMovesTheHandsInThePicture) {
  u_analog_clock& clock = OpenWindow().uo_clock;
  Draw(clock, Time(10, 10, 30));
  Repaint(clock);
  Draw(clock, Time(3, 0, 15));
  Repaint(clock);
  const ColorRef face = rt::win32::GetSysColor(rt::win32::kColorBtnFace);
  // Hour tip (398, 178), second tip (473, 178), minute tip (230, -32) above
  // the face, clipped.
  EXPECT_EQ(Pixel(clock, 87, 45), rt::win32::Rgb(255, 0, 0));
  // At 03:00:15 the hour and second hands both point right and overlap. The second hand is
  // therefore read at 103, beyond the hour tip at 398 * 7 / 32 = 87.
  EXPECT_EQ(Pixel(clock, 103, 45), rt::win32::GetSysColor(8));
  EXPECT_EQ(Pixel(clock, 50, 0), rt::win32::GetSysColor(1));
  // The old hour and minute tips must be face again, which shows that the repaint erases the
  // previous hands before drawing the new ones.
  EXPECT_EQ(Pixel(clock, 18, 22), face);
  EXPECT_EQ(Pixel(clock, 96, 21), face);
}

}  // namespace

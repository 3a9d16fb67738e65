/*
 * Shows a time as three line hands over twelve hour labels and lets the user change that time.
 * Typing in em_time, or a click on cb_tonw by way of of_setnow, ends in the clock's timer event,
 * which takes the time as its argument and places the hands. While ib_showing is false, timer also
 * takes the hands' common starting point from the middle of r_base. The last minute and hour end
 * points are kept between calls so that an unchanged end is not assigned again. The two child
 * controls reach the clock through Parent(), so they work only when placed directly on a
 * u_analog_clock.
 */
#include "u_analog_clock.h"

#include <cmath>
#include <initializer_list>

#include "core/convert.h"
#include "core/datetime.h"
#include "core/library.h"
#include "core/runtime.h"
#include "mu_clock.h"

using rt::Any;
using rt::Integer;
using rt::Long;
using rt::String;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int32_t kWindowText = 33554432;

u_analog_clock& ParentClock(const rt::ui::GraphicObject& control) {
  auto* clock = dynamic_cast<u_analog_clock*>(control.Parent());
  // The cast gives null both for a control with no parent and for a parent of another class, so
  // both end in the same runtime error.
  if (!clock) throw rt::RuntimeError(rt::ErrorCode::kNullObjectReference, "no parent clock");
  return *clock;
}

// Each step of the angle is stored in a single-precision variable.
float Stored(double v) { return static_cast<float>(v); }

// A hand's angle in radians from its doubled count of seconds: divided
// step by step, then times pi, each step rounded to single precision.
float HandAngle(int32_t doubled, std::initializer_list<float> divisors) {
  float xx = Stored(doubled);
  // The count is doubled because a full turn is two pi. For 15 seconds, 30 / 60 gives 0.5, and
  // times pi that is a quarter turn.
  for (float d : divisors) xx = xx / d;
  return Stored(static_cast<double>(xx) * kPi);
}

// The runtime's Int: the largest whole number not above v, 0 outside the
// 16-bit range.
int16_t Floor16(double v) {
  const double f = std::floor(v);
  // Written as a negated range test so that NaN, which fails every comparison, also gives 0 and
  // never reaches the cast.
  if (!(f >= -32768.0 && f <= 32767.0)) return 0;
  return static_cast<int16_t>(f);
}

int16_t Truncate16(double v) {
  // Rounds towards zero, so it parts from Floor16 below zero: -0.5 becomes 0 here and -1 there.
  const double t = std::trunc(v);
  if (!(t >= -32768.0 && t <= 32767.0)) return 0;
  return static_cast<int16_t>(t);
}

void Font(rt::ui::DragObject& c, int points, int weight) {
  c.FaceName = "Arial";
  c.TextSize = static_cast<int16_t>(-points);
  c.Weight = static_cast<int16_t>(weight);
  c.FontCharSet = Integer(0);
  c.FontPitch = rt::ui::FontPitch::kVariable;
  c.FontFamily = Integer(2);
}

void Hand(rt::ui::Line& line, int32_t color, int thickness, int bx, int by, int ex, int ey) {
  line.LineColor = color;
  line.LineThickness = static_cast<int16_t>(thickness);
  line.BeginX = static_cast<int16_t>(bx);
  line.BeginY = static_cast<int16_t>(by);
  line.EndX = static_cast<int16_t>(ex);
  line.EndY = static_cast<int16_t>(ey);
}

// One dial label: the name of the control to look up, its text, and its place. The control names
// do not follow the hours; st_9 shows 1 and st_4 shows 9.
struct HourLabel {
  const char* label;
  const char* text;
  int x, y, width;
};
constexpr HourLabel kLabels[] = {
    {"st_1", "12", 192, 12, 55}, {"st_9", "1", 297, 12, 55},   {"st_10", "2", 375, 76, 55},
    {"st_3", "3", 375, 164, 55}, {"st_11", "4", 375, 248, 55}, {"st_12", "5", 293, 324, 55},
    {"st_2", "6", 197, 324, 55}, {"st_7", "7", 101, 324, 50},  {"st_8", "8", 14, 252, 55},
    {"st_4", "9", 14, 164, 55},  {"st_6", "10", 14, 76, 55},   {"st_5", "11", 96, 12, 55},
};

// The current time to the second, the resolution of the time edit.
rt::Time CurrentTime() {
  // The clock is read once, so that hour, minute and second belong to the same instant even when a
  // minute turns over.
  const rt::Time now = rt::Now();
  return rt::Time(rt::Hour(now).value(), rt::Minute(now).value(), rt::Second(now).value());
}

}  // namespace

RT_DEFINE_CLASS(u_analog_clock_cb_tonw, "commandbutton") {}

RT_DEFINE_CLASS(u_analog_clock_em_time, "editmask") { c.Event("ue_enchange", &u_analog_clock_em_time::ue_enchange); }

RT_DEFINE_CLASS(u_analog_clock, "userobject") {
  c.Event("timer", &u_analog_clock::timer).Function("of_setnow", &u_analog_clock::of_setnow);
}

Long u_analog_clock_cb_tonw::clicked() {
  ParentClock(*this).of_setnow();
  return rt::message().ReturnValue;
}

Long u_analog_clock_em_time::ue_enchange() {
  u_analog_clock& clock = ParentClock(*this);
  clock.TriggerEvent("timer", {Any(rt::ToTime(Text))});
  return rt::message().ReturnValue;
}

Long u_analog_clock_em_time::rbuttondown(rt::ULong, Integer, Integer) {
  rt::Runtime& rt = rt::Runtime::Get();
  const rt::Ref<mu_clock> m_pop = rt.Create<mu_clock>();
  const Integer li_x = PointerX();
  const Integer li_y = PointerY();
  // The new menu is reached through the global its creation set.
  mu_clock& menu = rt::Deref<mu_clock>(rt.GetGlobal("mu_clock").object());
  // The menu is handed the clock, not the edit, and this has to come before PopMenu so that the
  // reference is there while the menu is open.
  menu.luo_dtpicker = rt::RefOf(ParentClock(*this));
  menu.m_gomenu->PopMenu(li_x, li_y);
  rt.Destroy(m_pop);
  return rt::message().ReturnValue;
}

bool u_analog_clock_em_time::AcceptTyping(const String& text) {
  const String before = Text;
  if (!EditMask::AcceptTyping(text)) return false;
  // The text is compared before and after, so accepted typing that leaves it as it was moves no
  // hands. The event goes out after the base class has updated Text, which ue_enchange reads.
  if (Text.str() != before.str()) rt::Runtime::Get().Deliver(*this, "ue_enchange");
  return true;
}

u_analog_clock::u_analog_clock() {
  Width = Integer(489);
  Height = Integer(476);
  Border = true;
  BackColor = Long(78682240);
  TabTextColor = Long(kWindowText);

  rt::ui::Place(cb_tonw, 306, 384, 165, 76);
  cb_tonw.Text = "现在";
  cb_tonw.TabOrder = Integer(20);
  Font(cb_tonw, 8, 700);

  rt::ui::Place(em_time, 9, 384, 297, 76);
  em_time.MaskDataType = rt::ui::MaskDataType::kTime;
  em_time.Mask = "hh:mm:ss";
  em_time.Spin = true;
  em_time.TabOrder = Integer(10);
  Font(em_time, 8, 700);
  em_time.TextColor = Long(kWindowText);
  em_time.Border = true;
  em_time.BorderStyle = rt::ui::BorderStyle::kLowered;
  em_time.Text = "";

  for (const HourLabel& l : kLabels) {
    // Labels are found by name, so the names in kLabels must match those of the clock's controls.
    auto& label = dynamic_cast<rt::ui::StaticText&>(*Controls()->Find(l.label));
    rt::ui::Place(label, l.x, l.y, l.width, 48);
    label.Text = l.text;
    Font(label, 6, 400);
    label.Alignment = rt::ui::Alignment::kCenter;
    label.TextColor = Long(kWindowText);
    label.BackColor = Long(134217750);
    label.FocusRectangle = false;
  }

  rt::ui::Place(gb_1, 0, 368, 494, 12);
  gb_1.TabOrder = Integer(10);
  Font(gb_1, 4, 700);
  gb_1.TextColor = Long(kWindowText);
  gb_1.BackColor = Long(67108864);
  gb_1.Border = true;
  gb_1.BorderStyle = rt::ui::BorderStyle::kRaised;

  // These are starting positions. A timer call with ib_showing false moves the three beginnings to
  // the middle of r_base.
  Hand(ln_hours, 255, 16, 215, 172, 215, 80);
  Hand(ln_seconds, 41943040, 4, 210, 172, 210, 264);
  Hand(ln_minutes, 134217729, 10, 224, 176, 334, 208);

  rt::ui::Place(r_base, 0, 0, 448, 356);
  // Hidden, but its size still counts: 448 by 356 puts the hands' centre at 224, 178.
  r_base.Visible = false;
  r_base.LineColor = Long(255);
  r_base.LineThickness = Integer(4);
  r_base.FillColor = Long(1073741824);
}

// The controls go in creation order, not the list's default reverse order.
u_analog_clock::~u_analog_clock() {
  // Remove shortens the list, so the front is fetched again each round instead of being reached by
  // an iterator.
  rt::ui::ControlList& list = *Controls();
  while (list.size() > 0) list.Remove(*list.items().front());
}

Long u_analog_clock::timer(rt::Time lt_time) {
  if (!ib_showing.value()) {
    ii_midx = static_cast<int16_t>(r_base.Width.value() * 0.5);
    ii_midy = static_cast<int16_t>(r_base.Height.value() * 0.5);
    for (rt::ui::Line* hand : {&ln_seconds, &ln_minutes, &ln_hours}) {
      hand->BeginX = ii_midx;
      hand->BeginY = ii_midy;
    }
  }
  // A null time still gets the centre set above, but the hands' ends stay where they were.
  if (lt_time.IsNull()) return Long(0);
  const double midx = ii_midx.value(), midy = ii_midy.value();
  const int32_t h = rt::Hour(lt_time).value(), m = rt::Minute(lt_time).value(), s = rt::Second(lt_time).value();

  float xx = HandAngle(2 * s, {60.0f});
  ln_seconds.EndX = Truncate16(midx + std::sin(static_cast<double>(xx)) * 250);
  // Y grows downwards, so the cosine is subtracted to make zero point up. The reach differs by
  // axis, 250 across and 220 down, so the tip follows an ellipse.
  ln_seconds.EndY = Truncate16(midy - std::cos(static_cast<double>(xx)) * 220);

  // The seconds are included, so the minute hand creeps between marks: 30 minutes 30 seconds gives
  // 3660 / 3600, half a turn and three degrees more.
  xx = HandAngle(2 * (60 * m + s), {3600.0f});
  const int16_t x2 = Floor16(midx + std::sin(static_cast<double>(xx)) * 240);
  const int16_t y2 = Floor16(midy - std::cos(static_cast<double>(xx)) * 210);
  // A change in either coordinate writes both here, while the hour hand below checks x and y
  // separately.
  if (x2 != ii_oldx2.value() || y2 != ii_oldy2.value()) {
    ln_minutes.EndX = x2;
    ii_oldx2 = x2;
    ln_minutes.EndY = y2;
    ii_oldy2 = y2;
  }

  // Hours after noon need no reduction: 15:00:00 gives 108000 / 3600 / 12 = 2.5, one full turn and
  // a quarter, which sine and cosine treat as a quarter.
  xx = HandAngle(2 * (3600 * h + 60 * m + s), {3600.0f, 12.0f});
  const int16_t x3 = Floor16(midx + std::sin(static_cast<double>(xx)) * 175);
  if (x3 != ii_oldx3.value()) {
    ln_hours.EndX = x3;
    ii_oldx3 = x3;
  }
  const int16_t y3 = Floor16(midy - std::cos(static_cast<double>(xx)) * 155);
  if (y3 != ii_oldy3.value()) {
    ln_hours.EndY = y3;
    ii_oldy3 = y3;
  }
  return Long(0);
}

void u_analog_clock::of_setnow() {
  em_time.Text = rt::ToString(Any(CurrentTime()));
  // ue_enchange is delivered for typed text by AcceptTyping, so after setting the text from code
  // the hands are moved by triggering timer here.
  TriggerEvent("timer", {Any(CurrentTime())});
}

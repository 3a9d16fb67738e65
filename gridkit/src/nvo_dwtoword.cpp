// The exporter's registration, its progress bar, the unit and colour
// conversions and the Word member paths every phase uses.
#include "nvo_dwtoword.h"

#include <algorithm>
#include <cmath>

#include "core/convert.h"
#include "core/library.h"
#include "core/names.h"
#include "core/strings.h"
#include "dw/paint/grid_colors.h"
#include "nvo_dwtoword_frame.h"
#include "ole/member_path.h"
#include "ui/display.h"
#include "ui/window.h"
#include "win32/external_call.h"

using rt::Any;
using rt::Decimal;
using rt::Integer;
using rt::Long;
using rt::Ref;
using rt::String;

// Each method is registered under its own name in lower case, so a rename has to change both
// halves of the pair.
RT_DEFINE_CLASS(nvo_dwtoword, "nonvisualobject") {
  c.Function("getcurrentdirectorya", &nvo_dwtoword::getcurrentdirectorya)
      .Function("uf_getrgb", &nvo_dwtoword::uf_getrgb)
      .Function("uf_grid_to_word", &nvo_dwtoword::uf_grid_to_word)
      .Function("uf_setposition", &nvo_dwtoword::uf_setposition)
      .Function("uf_zhuanxiangshu", &nvo_dwtoword::uf_zhuanxiangshu)
      .Function("uf_getvisible", &nvo_dwtoword::uf_getvisible)
      .Function("uf_getcompute", &nvo_dwtoword::uf_getcompute)
      .Function("uf_to_word_other", &nvo_dwtoword::uf_to_word_other)
      .Function("uf_bandsheight", &nvo_dwtoword::uf_bandsheight)
      .Function("uf_zhuan_pbunit", &nvo_dwtoword::uf_zhuan_pbunit)
      .Function("uf_zhuanhuan", &nvo_dwtoword::uf_zhuanhuan)
      .Function("uf_getvalue", &nvo_dwtoword::uf_getvalue)
      .Function("uf_get_columnheight", &nvo_dwtoword::uf_get_columnheight)
      .Function("uf_getvalue2", &nvo_dwtoword::uf_getvalue2)
      .Function("uf_report_retrieve", &nvo_dwtoword::uf_report_retrieve)
      .Function("uf_export_report", &nvo_dwtoword::uf_export_report)
      .Function("uf_bandsheight_report", &nvo_dwtoword::uf_bandsheight_report)
      .Function("uf_get_columnheight_report", &nvo_dwtoword::uf_get_columnheight_report)
      .Function("uf_getcompute_report", &nvo_dwtoword::uf_getcompute_report)
      .Function("uf_getvalue_report", &nvo_dwtoword::uf_getvalue_report)
      .Function("uf_getvisible_report", &nvo_dwtoword::uf_getvisible_report)
      .Function("uf_to_word_other_report", &nvo_dwtoword::uf_to_word_other_report)
      .Function("uf_childreport_retrieve", &nvo_dwtoword::uf_childreport_retrieve)
      .Function("uf_getvalue_report2", &nvo_dwtoword::uf_getvalue_report2)
      .Function("uf_frontbandheight", &nvo_dwtoword::uf_frontbandheight)
      .Function("uf_linecount", &nvo_dwtoword::uf_linecount)
      .Function("uf_linecount_report", &nvo_dwtoword::uf_linecount_report)
      .Function("uf_frontbandheight_report", &nvo_dwtoword::uf_frontbandheight_report)
      .Function("uf_datawindow_to_word", &nvo_dwtoword::uf_datawindow_to_word)
      .Function("uf_cncharnum", &nvo_dwtoword::uf_cncharnum);
}

// --- shared helpers ---

std::string DescribeText(rt::dw::DataWindowMembers& dw, const std::string& request) {
  return dw.Describe(String(request)).str();
}

std::string Property(rt::dw::DataWindowMembers& dw, const std::string& name, std::string_view suffix) {
  return DescribeText(dw, name + std::string(suffix));
}

std::string LowerTrim(const std::string& text) { return rt::ToLowerAscii(rt::Trim(String(text)).str()); }

long TextToLong(const std::string& text) { return rt::ToLong(String(text)).value(); }

// The band must already be in lower case and name its group: "header.1" passes, while "header" and
// the bare "header." do not.
bool IsGroupBand(const std::string& band) {
  return (band.rfind("header.", 0) == 0 && band.size() > 7) || (band.rfind("trailer.", 0) == 0 && band.size() > 8);
}

bool IsTextual(const std::string& type) { return type == "text" || type == "column" || type == "compute"; }

// An empty result means transparent, which callers must keep apart from black, 0. Text that
// ParseColor does not take is read as a number and cut to its low 24 bits, so 16777471 gives 255.
std::optional<int32_t> ColorOf(const std::string& text) {
  if (const std::optional<rt::dw::paint::GridColor> c = rt::dw::paint::ParseColor(text)) {
    if (c->transparent) return std::nullopt;
    return static_cast<int32_t>(c->color & 0xFFFFFF);
  }
  return static_cast<int32_t>(TextToLong(text) & 0xFFFFFF);
}

// The property is both the end of the request and the key of the default, so it has to be passed
// with its leading dot, as ".border".
std::string nvo_dwtoword::Attribute(rt::dw::DataWindowMembers& dw, std::string_view object,
                                    std::string_view property) {
  return WithDefault(DescribeText(dw, std::string(object) + std::string(property)), property);
}

std::string nvo_dwtoword::Frame::Attribute(const std::string& name, std::string_view suffix) {
  return WithDefault(Property(dw, name, suffix), suffix);
}

// Replaces only the answer "?". Any other answer, "!" and the empty text included, passes through,
// and so does "?" itself for a property that the table does not list.
std::string nvo_dwtoword::WithDefault(std::string answer, std::string_view property) {
  if (answer != "?") return answer;
  // What the grid draws for a property it holds no value for.
  struct Default {
    const char* property;
    const char* value;
  };
  // Keys are compared with the lowered property, so an entry must be written in lower case and
  // with its dot or it will not match.
  static constexpr Default kDefaults[] = {
      {".alignment", "0"},        {".border", "0"},       {".font.face", "宋体"},         {".font.height", "-9"},
      {".font.weight", "400"},    {".font.italic", "0"},  {".font.underline", "0"},      {".color", "0"},
      {".background.color", "536870912"}, {".brush.color", "16777215"}, {".pen.color", "0"}, {".pen.style", "0"},
  };
  const std::string lower = rt::ToLowerAscii(property);
  for (const Default& d : kDefaults) {
    if (lower == d.property) return d.value;
  }
  return answer;
}

// --- the external function ---

rt::ULong nvo_dwtoword::getcurrentdirectorya(rt::ULong nbufferlength, String& lpbuffer) {
  return rt::win32::Bind<rt::ULong>("kernel32", "GetCurrentDirectoryA", nbufferlength, lpbuffer);
}

// --- units and colours ---

namespace {

// Whatever is not "x" or "X" counts as vertical, null included.
bool Horizontal(const String& xy) { return !xy.IsNull() && rt::ToLowerAscii(xy.str()) == "x"; }

// A length as the runtime's 16-bit conversions take it.
Integer Short(int64_t n) { return Integer(static_cast<int16_t>(n)); }
// Rounds to a whole number before the narrowing to 16 bits, so 10.6 goes in as 11. The result has
// to fit -32768 to 32767.
Integer Short(const Decimal& d) { return Short(d.RoundToInt64()); }

// Null is carried over as null, so the value of a null conversion result is not read.
Long Widened(const Integer& i) { return i.IsNull() ? Long::Null() : Long(i.value()); }

// The axis matters because a layout unit covers a different number of pixels across than down.
Long ToPixels(const Integer& units, bool x) {
  return Widened(rt::ui::UnitsToPixels(units, x ? rt::ui::ConvertType::kXUnitsToPixels
                                                  : rt::ui::ConvertType::kYUnitsToPixels));
}
Long ToUnits(const Integer& pixels, bool x) {
  return Widened(rt::ui::PixelsToUnits(pixels, x ? rt::ui::ConvertType::kXPixelsToUnits
                                                   : rt::ui::ConvertType::kYPixelsToUnits));
}

Long Whole(const Decimal& d) { return Long(static_cast<int32_t>(d.RoundToInt64())); }

}  // namespace

// Turns a length in the unit named by as_type into pixels: "0" is layout units, "1" pixels, and
// "2" and "3" are scaled by a factor. An unknown type gives 0 even for a null length, because the
// type is checked first.
Long nvo_dwtoword::uf_zhuanxiangshu(String as_type, Long al_num, String as_xy) {
  const bool x = Horizontal(as_xy);
  const std::string type = as_type.IsNull() ? std::string() : as_type.str();
  if (type != "0" && type != "1" && type != "2" && type != "3") return Long(0);
  if (al_num.IsNull()) return Long::Null();
  if (type == "0") return ToPixels(Short(al_num.value()), x);
  if (type == "1") return al_num;
  const Decimal factor = type == "2" ? kPixelsPerMilliInch : kPixelsPerCentiMillimetre;
  return Whole(Decimal(al_num.value()) * factor);
}

// The way into layout units, with the same type codes. Type "0" comes back as it is; the scaled
// types pass through whole pixels, so their results move in steps of one pixel.
Long nvo_dwtoword::uf_zhuan_pbunit(String as_disptype, Long al_num, String as_xy) {
  const bool x = Horizontal(as_xy);
  const std::string type = as_disptype.IsNull() ? std::string() : as_disptype.str();
  if (type != "0" && type != "1" && type != "2" && type != "3") return Long(0);
  if (al_num.IsNull()) return Long::Null();
  if (type == "0") return al_num;
  if (type == "1") return ToUnits(Short(al_num.value()), x);
  const Decimal factor = type == "2" ? kPixelsPerMilliInch : kPixelsPerCentiMillimetre;
  return ToUnits(Short(Decimal(al_num.value()) * factor), x);
}

// Converts between two of the four units by way of pixels. as_xy has an effect only when one side
// is layout units, since the other factors are the same on both axes.
Long nvo_dwtoword::uf_zhuanhuan(String as_ytype, String as_mtype, Long al_num, String as_xy) {
  const bool x = Horizontal(as_xy);
  // Exactly one digit from 0 to 3 is a unit; null, "" and "12" give -1, which makes the whole
  // conversion answer 0.
  const auto code = [](const String& s) {
    if (s.IsNull() || s.str().size() != 1 || s.str()[0] < '0' || s.str()[0] > '3') return -1;
    return s.str()[0] - '0';
  };
  const int from = code(as_ytype), to = code(as_mtype);
  if (from < 0 || to < 0) return Long(0);
  if (al_num.IsNull()) return Long::Null();
  // Equal units return early, so the number is neither rounded nor narrowed to 16 bits.
  if (from == to) return al_num;
  const Decimal n(al_num.value());
  // Indexed by unit code. Entry 0 only fills the place of layout units, which have no fixed
  // factor, and must not be used as a divisor: the return for to == 0 comes before the division.
  const Decimal per_unit[] = {Decimal(0), Decimal(1), kPixelsPerMilliInch, kPixelsPerCentiMillimetre};
  // Into pixels first: layout units through the runtime's conversion.
  const Decimal pixels = from == 0 ? Decimal(ToPixels(Short(al_num.value()), x).value()) : n * per_unit[from];
  if (to == 0) return ToUnits(Short(pixels), x);
  if (to == 1) return Whole(pixels);
  // Between the two scaled units the pixel value stays a decimal, and only the final result is
  // rounded.
  return Whole(from == 0 ? pixels / per_unit[to] : n * per_unit[from] / per_unit[to]);
}

// Splits a colour number into its parts, red lowest: 33023 is 255 + 128 * 256, so "r" gives 255,
// "g" 128 and "b" 0. The letter is checked before the colour, so a wrong letter throws even when
// the colour is null.
Long nvo_dwtoword::uf_getrgb(Long al_color, String as_str) {
  const std::string part = as_str.IsNull() ? std::string() : rt::ToLowerAscii(as_str.str());
  if (part != "r" && part != "g" && part != "b") {
    throw rt::RuntimeError(rt::ErrorCode::kApplication, "uf_getrgb ended without a value for " + part);
  }
  if (al_color.IsNull()) return Long::Null();
  // The divisor is the colour of green 1: 256. Remainders keep the sign of
  // the colour, quotients are cut toward zero.
  int64_t color = al_color.value();
  const int64_t red = color % 256;
  color /= 256;
  const int64_t green = color % 256;
  color /= 256;
  const int64_t blue = color % 256;
  return Long(static_cast<int32_t>(part == "r" ? red : part == "g" ? green : blue));
}

// Counts the double-byte characters of the text in code page 936. "AB中" becomes four bytes and
// counts 1; null counts 0.
Long nvo_dwtoword::uf_cncharnum(String as_string) {
  if (as_string.IsNull()) return Long(0);
  const std::string bytes = rt::ToCp936(as_string.str());
  int32_t count = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (static_cast<unsigned char>(bytes[i]) >= 128) {
      ++count;
      // Steps over the second byte of the pair. It can lie on either side of 128, so testing it by
      // itself would sometimes count one character twice.
      ++i;
    }
  }
  return Long(count);
}

// --- the progress bar and the measuring edit ---

void nvo_dwtoword::uf_setposition(Ref<rt::dw::DataWindow> adw) {
  // Opens the bar and the hidden edit that Progress and CloseProgress work with, so it has to run
  // before Progress.
  rt::dw::DataWindow& dw = *adw;
  // Starts from the middle of the grid: at X 100 with width 3000 this is 100 + 1500 - 727 = 873.
  // The half of an odd width is kept until the cut below.
  double x = dw.X.value() + (dw.Width.value() * 0.5 - 727);
  double y = dw.Y.value() + (dw.Height.value() * 0.5 - 86);
  int64_t left = static_cast<int64_t>(std::trunc(x)), top = static_cast<int64_t>(std::trunc(y));
  // Carried from the grid's containers (tab pages, user objects) out to the window.
  rt::ui::GraphicObject* parent = dw.Parent();
  // Each container's position is added because a control's X and Y count from its holder: 873 on a
  // holder at 20 becomes 893. The window's own position stays out, as the bar is placed inside it.
  while (parent && !dynamic_cast<rt::ui::Window*>(parent)) {
    if (auto* holder = dynamic_cast<rt::ui::WindowObject*>(parent)) {
      left += holder->X.value();
      top += holder->Y.value();
    }
    parent = parent->Parent();
  }
  auto* window = dynamic_cast<rt::ui::Window*>(parent);
  // Thrown before anything is opened, so a failure here leaves no control behind.
  if (!window) throw rt::RuntimeError(rt::ErrorCode::kNullObjectReference, "the grid lies on no window");

  Ref<rt::ui::DragObject> opened;
  window->OpenUserObject(opened, String("uo_hprogressbar"), Integer(0), Integer(0));
  uo_jdt = Ref<uo_hprogressbar>(dynamic_cast<uo_hprogressbar*>(opened.get()));
  uo_hprogressbar& bar = *uo_jdt;
  bar.Move(Short(left), Short(top));
  bar.SetPosition(rt::ui::WindowObject::ZPosition::kToTop);
  bar.BringToTop = true;
  bar.Visible = true;

  Ref<rt::ui::DragObject> edit;
  window->OpenUserObject(edit, String("multilineedit"), Integer(0), Integer(0));
  mle_dwlinecount = Ref<rt::ui::MultiLineEdit>(dynamic_cast<rt::ui::MultiLineEdit*>(edit.get()));
  rt::ui::MultiLineEdit& mle = *mle_dwlinecount;
  // Stays invisible for its whole life; CloseProgress removes it together with the bar.
  mle.Visible = false;
  mle.Height = Integer(2000);
}

// Takes the finished share of the work, 0 to 1, and needs the bar opened by uf_setposition, as
// uo_jdt is used without a check.
void nvo_dwtoword::Progress(double fraction) {
  uo_hprogressbar& bar = *uo_jdt;
  const int64_t percent = rt::ToWholeValue(Any(rt::Double(fraction * 100)));
  bar.st_position.Text = String(std::to_string(percent) + "%");
  const int32_t full = bar.st_maxbar.Width.value();
  // Cut down, not rounded: a full width of 1200 at 0.333 gives 399. Above 1 the bar stops at full
  // width and does not run past its frame.
  const double width = fraction > 1 ? full : std::trunc(full * fraction);
  bar.st_positionbar.Width = Short(static_cast<int64_t>(width));
}

void nvo_dwtoword::CloseProgress() {
  const auto close = [](Ref<rt::ui::DragObject> control) {
    // An empty reference is passed over, so CloseProgress may run before the bar was opened or
    // twice in a row.
    if (!control) return;
    control->Visible = false;
    if (rt::ui::Window* window = control->ParentWindow()) window->CloseUserObject(control);
  };
  close(uo_jdt);
  // Cleared so that no reference to a closed control is kept and a later call finds nothing to
  // close.
  uo_jdt = nullptr;
  close(mle_dwlinecount);
  mle_dwlinecount = nullptr;
}

// --- Word ---

Any nvo_dwtoword::Word(std::string_view path) { return rt::ole::GetPath(ole_object, path); }

// Reads, writes and calls all resolve their path from ole_object, so it must hold the Word object
// before any of the three is used.
void nvo_dwtoword::WordSet(std::string_view path, const Any& value) { rt::ole::SetPath(ole_object, path, value); }

// The arguments are taken by value and moved on, so a caller that needs its list again passes a
// copy.
Any nvo_dwtoword::WordCall(std::string_view path, std::vector<Any> args) {
  return rt::ole::CallPath(ole_object, path, std::move(args));
}

#include "uo_datawin_button.h"

#include <array>
#include <cctype>
#include <string_view>

#include "core/convert.h"
#include "core/library.h"
#include "core/runtime.h"
#include "core/strings.h"
#include "ui/desktop.h"
#include "ui/display.h"

using rt::Boolean;
using rt::Integer;
using rt::Long;
using rt::String;
using U = uo_datawin_button;

RT_DEFINE_CLASS(uo_datawin_button, "datawindow") {
  c.Function("add_3d_raised_border", &U::add_3d_raised_border)
      .Function("add_3d_lowered_border", &U::add_3d_lowered_border)
      .Function("hide_3d_border", &U::hide_3d_border)
      .Function("set_protect", &U::set_protect)
      .Function("uf_title", &U::uf_title)
      .Event<Long(Integer, Integer, Long, U::Dwo)>("clicked", &U::clicked)
      .Event("mousemove", &U::mousemove)
      .Event("mouseup", &U::mouseup)
      .Event("dwnkey", &U::dwnkey)
      .Event("timer", &U::timer)
      .Event("ue_eventclicked", &U::ue_eventclicked)
      .Event("ue_headinsert", &U::ue_headinsert)
      .Event("ue_modify", &U::ue_modify)
      .Event("ue_headdelete", &U::ue_headdelete)
      .Event("ue_detailinsert", &U::ue_detailinsert)
      .Event("ue_detaildelete", &U::ue_detaildelete)
      .Event("ue_search", &U::ue_search)
      .Event("ue_retrieve", &U::ue_retrieve)
      .Event("ue_print", &U::ue_print)
      .Event("ue_save", &U::ue_save)
      .Event("ue_first", &U::ue_first)
      .Event("ue_previous", &U::ue_previous)
      .Event("ue_next", &U::ue_next)
      .Event("ue_last", &U::ue_last)
      .Event("ue_locate", &U::ue_locate)
      .Event("ue_others", &U::ue_others)
      .Event("ue_close", &U::ue_close)
      .Event("ue_browse", &U::ue_browse)
      .Event("ue_cancel", &U::ue_cancel)
      .Event("ue_copy", &U::ue_copy)
      .Event("ue_ok", &U::ue_ok)
      .Event("ue_setup", &U::ue_setup)
      .Event("ue_sign", &U::ue_sign)
      .Event("ue_temp1", &U::ue_temp1)
      .Event("ue_temp2", &U::ue_temp2)
      .Event("ue_temp3", &U::ue_temp3)
      .Event("ue_temp4", &U::ue_temp4);
}

namespace {

constexpr std::string_view kButton = "button_";

std::string Str(const String& s) { return s.IsNull() ? std::string() : s.str(); }

// Trimmed and in lower case, as the pointer handling compares names.
std::string Folded(const String& s) { return s.IsNull() ? std::string() : rt::Lower(rt::Trim(s)).str(); }

bool NamesButton(const std::string& name) { return name.compare(0, kButton.size(), kButton) == 0; }

// What an object of the grid can be named: nothing that could end a
// statement of a modify text, which names go into unquoted.
bool PlainName(std::string_view name) {
  if (name.empty()) return false;
  for (unsigned char ch : name) {
    if (!std::isalnum(ch) && ch < 0x80 && ch != '_' && ch != '$' && ch != '#' && ch != '%' && ch != '-') return false;
  }
  return true;
}

// The request word: the name from its 8th character on.
std::string WordOf(const std::string& obj_name) { return Str(rt::Mid(String(obj_name), Long(8))); }

// A text made safe inside single quotes of a modify statement.
std::string Quoted(std::string_view text) {
  std::string out;
  for (char ch : text) {
    if (ch == '\'' || ch == '~') out += '~';
    out += ch;
  }
  return out;
}

int ToInt(const String& text) {
  const Integer v = rt::ToInteger(text);
  return v.IsNull() ? 0 : v.value();
}

std::string PropertyOf(const U::Dwo& dwo, std::string_view property) {
  if (!dwo) return std::string();
  return Folded(rt::ToString(dwo->GetProperty(property)));
}

// The four frame lines: name piece, whether their pen is the light colour,
// and their ends in the raised and lowered frame as indexes into
// {x, y, right, bottom}.
struct Line {
  const char* name;
  const char* create_piece;
  const char* move_pieces[4];
  bool light;
  std::array<int, 4> raised, lowered;
};
constexpr int kX = 0, kY = 1, kRight = 2, kBottom = 3;
const std::array<Line, 4> kLines = {{
    {"border_top", " name=border_top    x1='",
     {"border_top.x1   ='", "' border_top.y1   ='", "' border_top.x2   ='", "' border_top.y2   ='"},
     true, {kX, kY, kRight, kY}, {kX, kBottom, kRight, kBottom}},
    {"border_bottom", " name=border_bottom x1='",
     {"border_bottom.x1='", "' border_bottom.y1='", "' border_bottom.x2='", "' border_bottom.y2='"},
     false, {kX, kBottom, kRight, kBottom}, {kX, kY, kRight, kY}},
    {"border_left", " name=border_left   x1='",
     {"border_left.x1  ='", "' border_left.y1  ='", "' border_left.x2  ='", "' border_left.y2  ='"},
     true, {kX, kY, kX, kBottom}, {kRight, kY, kRight, kBottom}},
    {"border_right", " name=border_right  x1='",
     {"border_right.x1 ='", "' border_right.y1 ='", "' border_right.x2 ='", "' border_right.y2 ='"},
     false, {kRight, kY, kRight, kBottom}, {kX, kY, kX, kBottom}},
}};

// The lines' coordinates for the frame (or all -1 when `frame` is null).
std::string MoveText(const int* frame, bool lowered) {
  std::string out;
  for (const Line& line : kLines) {
    if (!out.empty()) out += "' ";
    const std::array<int, 4>& at = lowered ? line.lowered : line.raised;
    for (int i = 0; i < 4; ++i) out += line.move_pieces[i] + std::to_string(frame ? frame[at[i]] : -1);
  }
  return out + "'";
}

// Picture and tag of a picture object, blanks stripped.
struct Picture {
  std::string tag, file;
  bool named() const { return !tag.empty() && tag != "!" && tag != "?"; }
  bool framed() const { return tag.compare(0, 2, "##") == 0; }
};

}  // namespace

uo_datawin_button::uo_datawin_button() {
  Width = Integer(494);
  Height = Integer(360);
  TabOrder = Integer(10);
  LiveScroll = true;
  BorderStyle = rt::ui::BorderStyle::kLowered;
}

uo_datawin_button::~uo_datawin_button() {
  if (time.IsValid()) {
    time->Stop();
    rt::runtime().Destroy(time);
  }
}

Long U::constructor() {
  current_obj = String("");
  normal_color = String("0");
  selected_color = String("8388608");
  disable_color = String("33554431");
  shade_color = String("276856960");
  is_lowered = false;
  time = rt::runtime().Create<uo_timer>();
  time->object = rt::RefOf(*this);
  time->Start(rt::Double(uo_timer::kZeroInterval));
  set_protect(String("button_headinsert"), true);
  set_protect(String("button_modify"), true);
  set_protect(String("button_headdelete"), true);
  return Long(0);
}

// --- the frame ---

U::Frame U::ReadFrame(const std::string& obj_name) {
  std::string request;
  for (const char* a : {".x ", ".y ", ".width ", ".height ", ".band "}) request += obj_name + a;
  const std::string answer = Str(Describe(String(request)));
  int values[4] = {};
  size_t at = 0;
  for (int& v : values) {
    const size_t nl = answer.find('\n', at);
    v = ToInt(String(answer.substr(at, nl == std::string::npos ? std::string::npos : nl - at)));
    at = nl == std::string::npos ? answer.size() : nl + 1;
  }
  return Frame{values[0], values[1], values[0] + values[2], values[1] + values[3], answer.substr(at)};
}

bool U::LinesExist() { return rt::Len(Describe(String("border_top.name"))).value() >= 10; }

void U::CreateLines(const Frame& frame, bool lowered) {
  const int at[4] = {frame.x, frame.y, frame.right, frame.bottom};
  std::string text;
  for (const Line& line : kLines) {
    const std::array<int, 4>& end = lowered ? line.lowered : line.raised;
    const bool wide = !lowered && !line.light;  // the raised bottom and right lines
    text += "create line(band=" + frame.band + line.create_piece + std::to_string(at[end[0]]) + "' y1='" +
            std::to_string(at[end[1]]) + "' x2='" + std::to_string(at[end[2]]) + "' y2='" +
            std::to_string(at[end[3]]) + "' pen.style='0' pen.width='1' pen.color='" +
            Str(line.light ? disable_color : shade_color) +
            (wide ? "'   background.mode='2' background.color='16777215' )"
                  : "'  background.mode='2' background.color='16777215' )");
  }
  Modify(String(text));
  for (const Line& line : kLines) rt::dw::DataWindowMembers::SetPosition(String(line.name), String(""), true);
}

std::string U::RaisedLook(const std::string& obj_name) {
  const std::string word = WordOf(obj_name);
  const std::string p = "picture_" + word;
  const Picture pic{Str(rt::Trim(Describe(String(p + ".tag")))), Str(rt::Trim(Describe(String(p + ".filename"))))};
  std::string look;
  if (pic.named() && !pic.framed()) {
    look = " " + p + ".tag='##" + Quoted(pic.file) + "' " + p + ".filename='" + Quoted(pic.tag) + "'";
  }
  return look + "text_" + word + ".color='" + Str(selected_color) + "' ";
}

String U::add_3d_raised_border(String obj_name) {
  if (!PlainName(Str(obj_name))) return String("");
  current_obj = obj_name;
  is_lowered = false;
  const std::string name = Str(obj_name);
  const std::string look = RaisedLook(name);
  const Frame frame = ReadFrame(name);
  if (!LinesExist()) {
    CreateLines(frame, false);
    return String(look);
  }
  const int at[4] = {frame.x, frame.y, frame.right, frame.bottom};
  return String(look + " " + MoveText(at, false));
}

String U::add_3d_lowered_border(String obj_name) {
  if (!PlainName(Str(obj_name))) return String("");
  current_obj = obj_name;
  is_lowered = true;
  const Frame frame = ReadFrame(Str(obj_name));
  if (!LinesExist()) {
    CreateLines(frame, true);
    return String("");
  }
  const int at[4] = {frame.x, frame.y, frame.right, frame.bottom};
  return String(MoveText(at, true));
}

String U::hide_3d_border() {
  if (Str(current_obj).empty()) return String("");
  const std::string framed = Str(current_obj);
  const std::string word = WordOf(framed);
  const std::string c = "text_" + word, p = "picture_" + word;
  current_obj = String("");
  is_lowered = false;
  if (!PlainName(framed) || !LinesExist()) return String("");
  const Picture pic{Str(rt::Trim(Describe(String(p + ".tag")))), Str(rt::Trim(Describe(String(p + ".filename"))))};
  std::string text;
  if (pic.named() && pic.framed()) {
    text = " " + p + ".tag='" + Quoted(pic.file) + "' " + p + ".filename='" + Quoted(pic.tag.substr(2)) + "'";
  }
  return String(text + " " + c + ".color='" + Str(normal_color) + "' " + MoveText(nullptr, false));
}

// --- protection and titles ---

void U::set_protect(String button_name, Boolean on_off) {
  const std::string name = Folded(button_name);
  if (!NamesButton(name) || !PlainName(name)) return;
  const bool protect = on_off.IsNull() ? false : on_off.value();
  const bool disabled = Str(Describe(String(name + ".tag"))) == "disabled";
  if (disabled == protect) return;
  std::string text;
  if (protect && name == Str(current_obj)) text = Str(hide_3d_border());
  const std::string c = "text_" + WordOf(name);
  if (protect) {
    text += " " + name + ".tag='disabled' " + c + ".color='" + Str(disable_color) + "'";
    int dx = 1, dy = 1;
    if (ToInt(Describe(String("DataWindow.Units"))) == 0) {
      dx = rt::ui::PixelsToUnits(Integer(1), rt::ui::ConvertType::kXPixelsToUnits).value();
      dy = rt::ui::PixelsToUnits(Integer(1), rt::ui::ConvertType::kYPixelsToUnits).value();
    }
    const int x = ToInt(Describe(String(c + ".x"))) - dx;
    const int y = ToInt(Describe(String(c + ".y"))) - dy;
    text += " create text( name=" + c + "_tmp band=" + Str(Describe(String(c + ".band")));
    for (const char* a : {"alignment", "text", "font.face", "font.height", "font.weight", "font.family", "font.pitch",
                          "font.charset", "height", "width"}) {
      text += std::string(" ") + a + "='" + Quoted(Str(Describe(String(c + "." + a)))) + "'";
    }
    text += " x='" + std::to_string(x) + "' y='" + std::to_string(y) + "' border='0' color='" + Str(shade_color) +
            "' background.mode='1' background.color='0' )";
  } else {
    text += " " + name + ".tag='' " + c + ".color='" + Str(normal_color) + "' destroy " + c + "_tmp";
  }
  Modify(String(text));
}

void U::uf_title(String as_name) {
  if (as_name.IsNull() || Str(rt::Trim(as_name)).empty()) return;
  const std::string title = Quoted(Str(as_name));
  Modify(String("title_a1.text = '" + title + "'"));
  Modify(String("title_a2.text = '" + title + "'"));
}

// --- the pointer ---

Long U::mousemove(Integer, Integer, Long, Dwo dwo) {
  const std::string name = PropertyOf(dwo, "name");
  const std::string tag = NamesButton(name) ? PropertyOf(dwo, "tag") : std::string();
  const std::string current = Str(current_obj);
  if (NamesButton(name) && tag != "disabled") {
    if (current == name) return Long(0);
    std::string text = current.empty() ? std::string() : Str(hide_3d_border());
    current_obj = String(name);
    text += Str(add_3d_raised_border(current_obj));
    Modify(String(text));
  } else if (!current.empty()) {
    Modify(hide_3d_border());
    current_obj = String("");
  }
  return Long(0);
}

Long U::clicked(Integer, Integer, Long, Dwo dwo) {
  const std::string name = PropertyOf(dwo, "name");
  if (!name.empty() && name == Str(current_obj)) Modify(add_3d_lowered_border(String(name)));
  return Long(0);
}

Long U::mouseup(Integer, Integer, Long, Dwo dwo) {
  const std::string name = PropertyOf(dwo, "name");
  if (name.empty() || name != Str(current_obj) || !is_lowered.value()) return Long(0);
  Modify(add_3d_raised_border(String(name)));
  ue_eventclicked(String(name));
  return Long(0);
}

Long U::timer() {
  if (Str(current_obj).empty()) return Long(0);
  const int x = PointerX().value(), y = PointerY().value();
  if (x <= 0 || y <= 0 || x >= Width.value() || y >= Height.value()) {
    Modify(hide_3d_border());
    current_obj = String("");
  }
  return Long(0);
}

// --- requests ---

Long U::ue_eventclicked(String obj_name) {
  if (obj_name.IsNull()) return Long(0);
  static constexpr const char* kWords[] = {
      "headinsert", "modify", "headdelete", "detailinsert", "detaildelete", "search", "retrieve",
      "print",      "save",   "first",      "previous",     "next",         "last",   "locate",
      "others",     "exit",   "cancel",     "setup",        "copy",         "ok",     "browse",
      "sign",       "temp1",  "temp2",      "temp3",        "temp4"};
  const std::string word = WordOf(Str(obj_name));
  for (const char* w : kWords) {
    if (word != w) continue;
    TriggerEvent(word == "exit" ? std::string("ue_close") : "ue_" + word);
    break;
  }
  return Long(0);
}

Long U::Forward(const char* event) {
  rt::ui::GraphicObject* parent = Parent();
  if (!parent) throw rt::RuntimeError(rt::ErrorCode::kNullObjectReference, "parent of uo_datawin_button");
  parent->TriggerEvent(event);
  return Long(0);
}

Long U::ue_close() {
  rt::ui::GraphicObject* parent = Parent();
  if (!parent) throw rt::RuntimeError(rt::ErrorCode::kNullObjectReference, "parent of uo_datawin_button");
  auto* window = dynamic_cast<rt::ui::Window*>(parent);
  if (!window) throw rt::RuntimeError(rt::ErrorCode::kBadArgument, "Close: the bar's parent is not a window");
  rt::ui::Close(*window);
  return Long(0);
}

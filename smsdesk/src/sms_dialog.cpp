#include "sms_dialog.h"

#include <string>
#include <utility>

#include "core/convert.h"
#include "core/library.h"
#include "core/runtime.h"
#include "core/strings.h"
#include "db/embedded_sql.h"
#include "db/transaction.h"
#include "ui/desktop.h"
#include "ui/input.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "ui/window_object.h"

using rt::Any;
using rt::Integer;
using rt::Long;
using rt::String;

namespace {

constexpr int32_t kBlue = 255 * 65536;  // RGB(0, 0, 255)

void Font(rt::ui::DragObject& c, const char* face, int points, int weight, int32_t color) {
  c.FaceName = face;
  c.TextSize = Integer(static_cast<int16_t>(-points));
  c.Weight = Integer(static_cast<int16_t>(weight));
  c.TextColor = Long(color);
}

void Label(rt::ui::StaticText& st, const char* text, int x, int y, int width, int height) {
  st.Text = text;
  rt::ui::Place(st, x, y, width, height);
  Font(st, "宋体", 9, 400, 33554432);
  st.BackColor = Long(67108864);
}

void Button(sms_dialog_button& b, const char* text, int x, int y, int width, int tab, void (sms_dialog::*action)()) {
  b.Text = text;
  b.X = Integer(static_cast<int16_t>(x));
  b.Y = Integer(static_cast<int16_t>(y));
  b.Width = Integer(static_cast<int16_t>(width));
  b.TabOrder = Integer(static_cast<int16_t>(tab));
  b.action = action;
}

void Edit(rt::ui::TextEdit& e, int x, int y, int width, int height) {
  rt::ui::Place(e, x, y, width, height);
  Font(e, "Arial", 10, 400, 33554432);
  e.TabOrder = Integer(13);
}

bool Below(const Any& v, int32_t bound) {
  return v.IsNull() || !rt::IsNumeric(v.type()) || rt::ToWholeValue(v) < bound;
}

}  // namespace

RT_DEFINE_CLASS(sms_dialog_button, "u_command") {}

Long sms_dialog_button::clicked() {
  rt::u_command::clicked();
  auto& dialog = dynamic_cast<sms_dialog&>(*GetParent());
  if (action) (dialog.*action)();
  return Long(0);
}

sms_dialog::sms_dialog(const char* heading) {
  Title = "预约修车短信发送";
  Width = 2446;
  Height = 1436;

  Button(cb_2, "取消关闭(Esc)", 1728, 1092, 411, 50, &sms_dialog::Cancel);
  cb_2.Cancel = true;
  Button(cb_1, "发送短信(&O)", 1303, 1092, 384, 40, &sms_dialog::Send);
  Label(st_2, "短信内容：", 722, 612, 297, 64);
  Label(st_1, "目标号码：", 718, 376, 302, 64);
  rt::ui::Place(p_1, 0, 0, 667, 1064);
  p_1.PictureName = "resvqpic\\win\\backup.jpg";
  p_1.Border = true;
  Label(st_5, heading, 914, 12, 1015, 100);
  Font(st_5, "楷体_GB2312", 18, 700, kBlue);
  Button(cb_3, "查询余额(&P)", 896, 1092, 384, 50, &sms_dialog::Balance);
  Label(st_prompt_bytes, "短信字数字数: 0 / 70", 1545, 624, 622, 56);
  Label(st_3,
        "注意：输入手机号码时，请输入11位的手机号码。如果是小灵通号码，必须是加上区号，发送短信如遇延迟与当地网络有"
        "关,多个号码用分号隔开。",
        718, 128, 1710, 140);
  st_3.TextColor = Long(kBlue);
  Edit(sle_mobile, 727, 444, 1623, 128);
  Edit(mle_text, 727, 700, 1618, 304);
  mle_text.VScrollBar = true;
  mle_text.AutoVScroll = true;
  Label(st_4, "短信帐号：", 727, 280, 288, 56);
  Label(sle_user_name, "", 1051, 276, 489, 64);
  Label(st_7, "手机数量：", 1600, 284, 306, 48);
  Label(sle_user_pass, "", 1938, 60, 498, 76);
  sle_user_pass.Visible = false;
  Label(st_6, "", 1870, 280, 416, 56);
  rt::ui::Place(gb_1, 695, 312, 1691, 752);
  Font(gb_1, "隶书", 16, 700, kBlue);
  gb_1.Text = "";
  gb_1.TabOrder = Integer(10);
}

Long sms_dialog::open() {
  rt::w_response::open();
  rt::Runtime& rt = rt::Runtime::Get();
  rt.CallGlobal("window_center", {Any(rt::RefOf<rt::ui::Window>(*this))});
  String user = "";
  String password = "";
  rt::db::SelectIntoVars(rt::db::sqlca(), "select smsuser, smspassword from table_sms where id = ?", {Long(101)},
                         user, password);
  sle_user_pass.Text = rt::Trim(password);
  sle_user_name.Text = rt::Trim(user);
  sle_mobile.Text = rt::Trim(rt::ToString(rt.GetGlobal("is_电话号码")));
  st_6.Text = rt::ToString(rt.GetGlobal("is_shoujicount"));
  mle_text.Text = InitialText();
  Timer(rt::Double(0.2));
  return Long(0);
}

Long sms_dialog::timer() {
  rt::w_response::timer();
  const String text = mle_text.Text;
  std::vector<Any> args = {Any(rt::ULong(0u)), Any(rt::ULong(0u)), Any(text),
                           Any(rt::ULong(static_cast<uint32_t>(rt::Len(text).value()))), Any(String::Null()),
                           Any(rt::ULong(0u))};
  const Any count = rt::Runtime::Get().CallGlobal("multibytetowidechar", args);
  st_prompt_bytes.Text = "字数: " + rt::ToString(count) + " / 70";
  return Long(0);
}

Long sms_dialog::key(Integer key, rt::ULong keyflags) { return rt::w_response::key(key, keyflags); }

Long sms_dialog::closequery() {
  rt::w_response::closequery();
  rt::Runtime& rt = rt::Runtime::Get();
  rt.SetGlobal("is_电话号码", Any(String("")));
  rt.SetGlobal("is_shoujicount", Any(Integer(0)));
  return Long(0);
}

Long sms_dialog::close() {
  rt::w_response::close();
  // Before the controls go: no tick reaches a dialog being taken apart.
  Timer(rt::Double(0));
  return Long(0);
}

Any sms_dialog::Gateway(const char* function, std::vector<Any> args) {
  const Any result = rt::Runtime::Get().CallGlobal(function, args);
  rt::ui::input::DiscardQueuedClicks(*this);
  return result;
}

int32_t sms_dialog::OpenSession() {
  const Any url = rt::Runtime::Get().GetGlobal("gs_sms_gateway_url");
  const Any session = Gateway("wtsmsopen", {url, Any(sle_user_name.Text), Any(sle_user_pass.Text)});
  if (Below(session, 1)) {
    rt::ui::MessageBox("不能创建短信接口", "错误");
    return 0;
  }
  return static_cast<int32_t>(rt::ToWholeValue(session));
}

void sms_dialog::Send() {
  const String numbers = sle_mobile.Text;
  const String text = mle_text.Text;
  const int32_t session = OpenSession();
  if (session == 0) return;
  rt::ui::SetPointer(rt::ui::PointerShape::kHourGlass);
  const Any sent = Gateway("wtsmssendex", {Any(Long(session)), Any(numbers), Any(text), Any(rt::ULong(0u))});
  rt::ui::SetPointer(rt::ui::PointerShape::kArrow);
  if (Below(sent, 0)) {
    rt::ui::MessageBox("错误", rt::ToString(Gateway("wtsmsgeterrortext", {Any(Long(session))})));
    Gateway("wtsmsclose", {Any(Long(session))});
  } else {
    Gateway("wtsmsclose", {Any(Long(session))});
    rt::ui::MessageBox("发送短信", "短信发送成功");
  }
}

void sms_dialog::Balance() {
  const int32_t session = OpenSession();
  if (session == 0) return;
  rt::ui::SetPointer(rt::ui::PointerShape::kHourGlass);
  const Any left = Gateway("wtsmsqueryaccount", {Any(Long(session))});
  rt::ui::SetPointer(rt::ui::PointerShape::kArrow);
  if (Below(left, 0)) {
    rt::ui::MessageBox("错误", rt::ToString(Gateway("wtsmsgeterrortext", {Any(Long(session))})));
    Gateway("wtsmsclose", {Any(Long(session))});
  } else {
    Gateway("wtsmsclose", {Any(Long(session))});
    rt::ui::MessageBox("查询余额", "剩余发送量:" + rt::ToString(left));
  }
}

void sms_dialog::Cancel() { rt::ui::Close(*this); }

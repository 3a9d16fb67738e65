// An appointment reminder by SMS: the demo starts a fake SMS gateway on
// this machine's loopback address, points the application's gateway
// setting at it, and the user asks for the balance, sends the reminder and
// asks again.
#include <string>

#include "core/convert.h"
#include "core/datetime.h"
#include "core/runtime.h"
#include "scenes.h"
#include "testing/fake_gateway/fake_sms_gateway.h"
#include "ui/scripted_user.h"
#include "ui/window.h"

namespace demo {

namespace {

// A control that is missing or isn't a DragObject gives a marker such as "<no sle_mobile>", so the
// story or a failed check shows which one was absent.
std::string Text(rt::ui::Window& w, const char* control) {
  auto* c = dynamic_cast<rt::ui::DragObject*>(w.FindControl(control));
  return c ? c->Text.str() : "<no " + std::string(control) + ">";
}

}  // namespace

bool RunSmsScene(std::ostream& out) {
  out << "-- scene: appointment reminder by SMS\n";
  rt::testing::FakeSmsGateway gateway(20);
  // Without a gateway there is nothing to talk to. The line is written straight to `out` because
  // the story doesn't exist yet.
  if (!gateway.started()) {
    out << "  check failed: expected a fake SMS gateway on 127.0.0.1, found no socket could be made\n";
    return false;
  }
  // The account of table_sms, row 101, without the blanks stored around its name.
  gateway.AddAccount("dealer_sms", "demo-sms-2027", 50);
  rt::Runtime& runtime = rt::Runtime::Get();
  // These globals are set before the dialog opens, and the reminder is expected to carry the name
  // and time given here. The blanks around the number are deliberate input: the check on the sent
  // message expects it without them.
  runtime.SetGlobal("gs_sms_gateway_url", rt::String(gateway.base_url()));
  runtime.SetGlobal("is_电话号码", rt::String(" 13912345678 "));
  runtime.SetGlobal("is_shoujicount", rt::Integer(1));
  runtime.SetGlobal("is_预约车主姓名", rt::String("王先生"));
  runtime.SetGlobal("is_预约时间", rt::DateTime(rt::Date(2027, 1, 8), rt::Time(9, 30, 0)));

  rt::ui::ScriptedUser user;
  Story story(out, user);
  std::string reminder;
  user.When("w_sms_main_new")
      .Do("read the dialog",
          [&](rt::ui::Window& w) {
            // The clock moves before any text is read, so everything told below is the dialog
            // after that tick.
            rt::Clock::Advance(200000);  // one tick of the count
            reminder = Text(w, "mle_text");
            story.Tell("gateway " + gateway.base_url() + ", account " + Text(w, "sle_user_name") + ", to " +
                       Text(w, "sle_mobile") + " (" + Text(w, "st_6") + " phone)");
            story.Tell("text: " + reminder);
            story.Tell(Text(w, "st_prompt_bytes"));
          })
      .Click("cb_3")
      .Click("cb_1")
      .Click("cb_3")
      .Click("cb_2");
  // A failed run doesn't return here. The checks below still tell how far the user got.
  bool ok = RunWindow(story, user, "w_sms_main_new");

  const std::string expected_text = "王先生您好，您预约的修车时间为：" +
                                    rt::ToString(runtime.GetGlobal("is_预约时间")).str() +
                                    "，请提前10分钟到我店准备，谢谢！";
  ok &= story.Check(reminder == expected_text, "the reminder \"" + expected_text + "\"", "\"" + reminder + "\"");
  // Joins the boxes in the order shown, each as "title: text". The balance must fall from 50 to 49
  // between the two enquiries, so one reminder uses up one message.
  std::string boxes;
  for (const auto& box : user.message_boxes()) boxes += (boxes.empty() ? "" : " | ") + box.title + ": " + box.text;
  const std::string expected_boxes = "查询余额: 剩余发送量:50 | 发送短信: 短信发送成功 | 查询余额: 剩余发送量:49";
  ok &= story.Check(boxes == expected_boxes, expected_boxes, boxes);
  // Messages are joined without a separator, so a second one would make the text differ from the
  // single message expected.
  std::string sent;
  for (const auto& r : gateway.requests()) {
    if (r.path == "/cgi/send") sent += r.fields.at("to") + " <- " + r.fields.at("text");
  }
  ok &= story.Check(sent == "13912345678 <- " + expected_text, "one message to 13912345678", sent);
  // Each of the three clicks must open and close a session of its own, which makes nine requests
  // in this order.
  const std::string paths = gateway.Paths();
  ok &= story.Check(paths == "open balance close open send close open balance close",
                    "a session per click: open balance close open send close open balance close", paths);
  // Read only after the window has run, because the numbers are expected to be cleared when the
  // dialog closes.
  const std::string numbers = rt::ToString(runtime.GetGlobal("is_电话号码")).str();
  ok &= story.Check(numbers.empty(), "the numbers cleared when the dialog closed", "\"" + numbers + "\"");
  if (ok) story.Tell("the gateway took one message; " + std::to_string(gateway.Balance("dealer_sms")) + " are left");
  return ok && !story.failed();
}

}  // namespace demo

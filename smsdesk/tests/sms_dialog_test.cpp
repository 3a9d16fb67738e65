// What both SMS dialogs do alike, run on each of them.
#include "sms_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/w_response.h"
#include "core/convert.h"
#include "sms_fixture.h"
#include "ui/display.h"
#include "ui/input.h"
#include "ui/timers.h"

namespace {

using rt::String;
using sms_testing::kPassword;
using sms_testing::kUser;

class SmsDialog : public sms_testing::SmsDialogTest, public ::testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(BothDialogs, SmsDialog, ::testing::Values("w_sms_main_new", "w_sms_main_customer"));

TEST_P(SmsDialog, WindowAndControls) {
  user().When(GetParam()).Do("look", [](rt::ui::Window& w) {
    sms_dialog& d = Dialog(w);
    EXPECT_TRUE(w.IsA("w_response"));
    EXPECT_EQ(w.WindowType, rt::ui::WindowType::kResponse);
    EXPECT_EQ(w.Title.str(), "预约修车短信发送");
    EXPECT_EQ(w.Width.value(), 2446);
    EXPECT_EQ(w.Height.value(), 1436);
    std::vector<std::string> names;
    for (const auto& c : w.ControlArray()) names.push_back(c->ClassName().str());
    EXPECT_EQ(names, (std::vector<std::string>{"tab_1", "cb_2", "cb_1", "st_2", "st_1", "p_1", "st_5", "cb_3",
                                               "st_prompt_bytes", "st_3", "sle_mobile", "mle_text", "st_4",
                                               "sle_user_name", "st_7", "sle_user_pass", "st_6", "gb_1"}));
    struct Control {
      rt::ui::DragObject* c;
      const char* ancestor;
      int x, y, width, height, tab;
      const char* text;  // nullptr: not looked at
    };
    const std::vector<Control> controls = {
        {&d.cb_2, "u_command", 1728, 1092, 411, 88, 50, "取消关闭(Esc)"},
        {&d.cb_1, "u_command", 1303, 1092, 384, 88, 40, "发送短信(&O)"},
        {&d.st_2, "statictext", 722, 612, 297, 64, 0, "短信内容："},
        {&d.st_1, "statictext", 718, 376, 302, 64, 0, "目标号码："},
        {&d.p_1, "picture", 0, 0, 667, 1064, 0, nullptr},
        {&d.st_5, "statictext", 914, 12, 1015, 100, 0, nullptr},
        {&d.cb_3, "u_command", 896, 1092, 384, 88, 50, "查询余额(&P)"},
        {&d.st_prompt_bytes, "statictext", 1545, 624, 622, 56, 0, "短信字数字数: 0 / 70"},
        {&d.st_3, "statictext", 718, 128, 1710, 140, 0,
         "注意：输入手机号码时，请输入11位的手机号码。如果是小灵通号码，必须是加上区号，发送短信如遇延迟与当地网络"
         "有关,多个号码用分号隔开。"},
        {&d.sle_mobile, "singlelineedit", 727, 444, 1623, 128, 13, nullptr},
        {&d.mle_text, "multilineedit", 727, 700, 1618, 304, 13, nullptr},
        {&d.st_4, "statictext", 727, 280, 288, 56, 0, "短信帐号："},
        {&d.sle_user_name, "statictext", 1051, 276, 489, 64, 0, nullptr},
        {&d.st_7, "statictext", 1600, 284, 306, 48, 0, "手机数量："},
        {&d.sle_user_pass, "statictext", 1938, 60, 498, 76, 0, nullptr},
        {&d.st_6, "statictext", 1870, 280, 416, 56, 0, nullptr},
        {&d.gb_1, "groupbox", 695, 312, 1691, 752, 10, ""},
    };
    for (const Control& c : controls) {
      const std::string name = c.c->ClassName().str();
      EXPECT_TRUE(c.c->IsA(c.ancestor)) << name;
      EXPECT_EQ(std::vector<int>({c.c->X.value(), c.c->Y.value(), c.c->Width.value(), c.c->Height.value(),
                                  c.c->TabOrder.value()}),
                std::vector<int>({c.x, c.y, c.width, c.height, c.tab}))
          << name;
      if (c.text) {
        EXPECT_EQ(c.c->Text.str(), c.text) << name;
      }
    }
    struct Font {
      rt::ui::DragObject* c;
      const char* face;
      int size, weight, color;
    };
    const int blue = 16711680;
    const std::vector<Font> fonts = {
        {&d.st_1, "宋体", -9, 400, 33554432},       {&d.st_2, "宋体", -9, 400, 33554432},
        {&d.st_prompt_bytes, "宋体", -9, 400, 33554432}, {&d.st_3, "宋体", -9, 400, blue},
        {&d.st_4, "宋体", -9, 400, 33554432},       {&d.sle_user_name, "宋体", -9, 400, 33554432},
        {&d.st_6, "宋体", -9, 400, 33554432},       {&d.st_7, "宋体", -9, 400, 33554432},
        {&d.st_5, "楷体_GB2312", -18, 700, blue},   {&d.sle_mobile, "Arial", -10, 400, 33554432},
        {&d.mle_text, "Arial", -10, 400, 33554432}, {&d.gb_1, "隶书", -16, 700, blue},
    };
    for (const Font& f : fonts) {
      EXPECT_EQ(f.c->FaceName.str(), f.face) << f.c->ClassName().str();
      EXPECT_EQ(std::vector<int>({f.c->TextSize.value(), f.c->Weight.value(), f.c->TextColor.value()}),
                std::vector<int>({f.size, f.weight, f.color}))
          << f.c->ClassName().str();
    }
    EXPECT_EQ(d.st_3.BackColor.value(), 67108864);
    EXPECT_EQ(d.p_1.PictureName.str(), "resvqpic\\win\\backup.jpg");
    EXPECT_TRUE(d.p_1.Border.value());
    EXPECT_FALSE(d.sle_user_pass.Visible.value());
    EXPECT_TRUE(d.mle_text.VScrollBar.value());
    EXPECT_TRUE(d.mle_text.AutoVScroll.value());
    EXPECT_FALSE(d.cb_1.Default.value() || d.cb_3.Default.value() || d.cb_2.Default.value());
    EXPECT_TRUE(d.cb_2.Cancel.value());
    // Tab order: numbers, text, send, cancel, balance.
    std::vector<std::string> order;
    for (int i = 0; i < 6; ++i) {
      rt::ui::input::PressKey(w, rt::ui::Key::kTab);
      order.push_back(w.Focused() ? w.Focused()->ClassName().str() : "");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"sle_mobile", "mle_text", "cb_1", "cb_2", "cb_3", "sle_mobile"}));
  });
  Open(GetParam());
}

TEST_P(SmsDialog, OpenShowsTheAccountAndNumbersTrimmedCentredWithTheTimerRunning) {
  Account("  dealer01 ", " Pw-9s3cr3t  ");
  user().When(GetParam()).Do("look", [](rt::ui::Window& w) {
    sms_dialog& d = Dialog(w);
    EXPECT_EQ(d.sle_user_name.Text.str(), kUser);
    EXPECT_EQ(d.sle_user_pass.Text.str(), kPassword);
    EXPECT_EQ(d.sle_mobile.Text.str(), "13800000001;13800000002");
    EXPECT_EQ(d.st_6.Text.str(), "2");
    EXPECT_EQ(d.st_prompt_bytes.Text.str(), "短信字数字数: 0 / 70");
    EXPECT_TRUE(rt::ui::Timers::Get().Running(w));
    EXPECT_DOUBLE_EQ(rt::ui::Timers::Get().Interval(w), 0.2);
    const int screen_w = rt::ui::PixelsToUnits(rt::Integer(static_cast<int16_t>(rt::ui::Display().screen_width)),
                                               rt::ui::ConvertType::kXPixelsToUnits)
                             .value();
    const int screen_h = rt::ui::PixelsToUnits(rt::Integer(static_cast<int16_t>(rt::ui::Display().screen_height)),
                                               rt::ui::ConvertType::kYPixelsToUnits)
                             .value();
    EXPECT_EQ(w.X.value(), (screen_w - 2446) / 2);
    EXPECT_EQ(w.Y.value(), (screen_h - 1436) / 2);
  });
  Open(GetParam());
  EXPECT_EQ(Journal(), std::vector<std::string>{});
}

TEST_P(SmsDialog, WithoutAnAccountRowTheFieldsAreEmptyAndNothingShowsUntilAButton) {
  user().When(GetParam()).Do("look", [](rt::ui::Window& w) {
    EXPECT_EQ(Dialog(w).sle_user_name.Text.str(), "");
    EXPECT_EQ(Dialog(w).sle_user_pass.Text.str(), "");
  }).Click("cb_1");
  Open(GetParam());
  EXPECT_EQ(Journal(), (std::vector<std::string>{"request Arrow!", "box 不能创建短信接口: 错误"}));
  EXPECT_EQ(server.Paths(), "open");
  EXPECT_EQ(server.requests()[0].fields, (std::map<std::string, std::string>{{"user", ""}, {"password", ""}}));
  EXPECT_EQ(runtime().Errors().size(), 0u);
}

TEST_P(SmsDialog, TheCountFollowsTheTextOnEveryTick) {
  struct Case {
    std::string text;
    const char* shown;
  };
  std::string seventy;
  for (int i = 0; i < 70; ++i) seventy += "车";
  const std::vector<Case> cases = {
      {"", "字数: 0 / 70"},
      {"ab\r\nc", "字数: 5 / 70"},
      {seventy, "字数: 70 / 70"},
      {seventy + "车", "字数: 71 / 70"},
      {"张三 A1", "字数: 5 / 70"},
  };
  user().When(GetParam()).Do("type and wait", [&](rt::ui::Window& w) {
    sms_dialog& d = Dialog(w);
    for (const Case& c : cases) {
      rt::ui::input::Type(d.mle_text, String(c.text));
      EXPECT_NE(d.st_prompt_bytes.Text.str(), c.shown) << "before the tick: " << c.text;
      Tick();
      EXPECT_EQ(d.st_prompt_bytes.Text.str(), c.shown) << c.text;
    }
  });
  Open(GetParam());
}

TEST_P(SmsDialog, SendOpensSendsAndClosesBeforeSayingSo) {
  Account(" dealer01 ", " Pw-9s3cr3t ");
  user().When(GetParam()).Type("mle_text", " 您好，车已修好 ").Click("cb_1").Do("look", [](rt::ui::Window& w) {
    EXPECT_EQ(Dialog(w).sle_mobile.Text.str(), "13800000001;13800000002");
    EXPECT_EQ(Dialog(w).mle_text.Text.str(), " 您好，车已修好 ");
    EXPECT_EQ(rt::ui::CurrentPointer(), rt::ui::PointerShape::kArrow);
  });
  Open(GetParam());
  EXPECT_EQ(Journal(), (std::vector<std::string>{"request Arrow!", "request HourGlass!", "request Arrow!",
                                                 "box 发送短信: 短信发送成功"}));
  EXPECT_EQ(server.Paths(), "open send close");
  const auto r = server.requests();
  EXPECT_EQ(r[0].fields, (std::map<std::string, std::string>{{"user", kUser}, {"password", kPassword}}));
  EXPECT_EQ(r[1].fields, (std::map<std::string, std::string>{{"token", "s1"},
                                                             {"to", "13800000001;13800000002"},
                                                             {"text", " 您好，车已修好 "},
                                                             {"flags", "0"}}));
  EXPECT_EQ(server.Balance(kUser), 98);
  EXPECT_EQ(server.OpenSessions(), 0u);
  EXPECT_EQ(rt::net::OpenSmsSessions(), 0u);
}

TEST_P(SmsDialog, SeventyOneCharactersAreSentAsTheyAre) {
  Account(kUser, kPassword);
  std::string long_text;
  for (int i = 0; i < 71; ++i) long_text += "车";
  user().When(GetParam()).Type("mle_text", long_text).Do("tick", [](rt::ui::Window&) { Tick(); }).Click("cb_1");
  Open(GetParam());
  EXPECT_EQ(Journal().back(), "box 发送短信: 短信发送成功");
  ASSERT_EQ(server.Paths(), "open send close");
  EXPECT_EQ(server.requests()[1].fields.at("text"), long_text);
}

TEST_P(SmsDialog, FailuresShowTheGatewaysTextAndCloseTheSessionAfterTheBox) {
  Account(kUser, kPassword);
  rt::net::HttpLimits limits;
  limits.total_ms = 300;
  rt::net::SetSmsGatewayLimits(limits);
  struct Case {
    const char* button;
    const char* numbers;
    rt::testing::FakeSmsGateway::Reply reply;  // for the second request; status 0: the gateway's own
    const char* box;
  };
  const std::vector<Case> cases = {
      {"cb_1", "", {0, ""}, "box 错误: 没有目标号码"},
      {"cb_1", "13800000001", {200, "", true}, "box 错误: 短信网关没有在限定时间内答复"},
      {"cb_3", "", {500, ""}, "box 错误: 短信网关答复了 HTTP 状态 500"},
      {"cb_3", "", {200, "OK\n12x"}, "box 错误: 短信网关的答复无法识别"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    Journal().clear();
    const size_t before = server.requests().size();
    runtime().SetGlobal("is_电话号码", rt::Any(String(c.numbers)));
    user().When(GetParam()).Do("answer", [&](rt::ui::Window&) {
      if (c.reply.status) {
        rt::net::SetWaitHook([&, calls = 0]() mutable {
          rt::testing::Note(std::string("request ") + rt::ui::PointerName(rt::ui::CurrentPointer()));
          if (++calls == 2) server.Queue(c.reply);  // for the request after the open
        });
      }
    }).Click(c.button);
    Open(GetParam());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"request Arrow!", "request HourGlass!", c.box, "request Arrow!"}));
    EXPECT_EQ(server.requests().size() - before, 3u);
    EXPECT_EQ(rt::net::OpenSmsSessions(), 0u);
    rt::net::SetWaitHook([] {
      rt::testing::Note(std::string("request ") + rt::ui::PointerName(rt::ui::CurrentPointer()));
    });
  }
}

TEST_P(SmsDialog, ARefusedSessionShowsOneBoxAndCallsNothingElse) {
  Account(kUser, "wrong");
  for (const char* button : {"cb_1", "cb_3"}) {
    Journal().clear();
    user().When(GetParam()).Click(button).Do("look", [](rt::ui::Window&) {
      EXPECT_EQ(rt::ui::CurrentPointer(), rt::ui::PointerShape::kArrow);
    });
    Open(GetParam());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"request Arrow!", "box 不能创建短信接口: 错误"})) << button;
  }
  EXPECT_EQ(server.Paths(), "open open");
}

TEST_P(SmsDialog, BalanceShowsWhatIsLeftEvenZero) {
  Account(kUser, kPassword);
  for (int32_t left : {100, 0}) {
    Journal().clear();
    server.AddAccount(kUser, kPassword, left);
    user().When(GetParam()).Click("cb_3");
    Open(GetParam());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"request Arrow!", "request HourGlass!", "request Arrow!",
                                                   "box 查询余额: 剩余发送量:" + std::to_string(left)}));
  }
  EXPECT_EQ(server.Paths(), "open balance close open balance close");
}

TEST_P(SmsDialog, ClicksQueuedWhileAGatewayCallRunsAreDropped) {
  Account(kUser, kPassword);
  user().When(GetParam()).Do("click twice", [](rt::ui::Window& w) {
    sms_dialog& d = Dialog(w);
    // The user presses send and balance again while the message goes out.
    rt::net::SetWaitHook([&d] {
      rt::ui::input::QueueClick(d.cb_1);
      rt::ui::input::QueueClick(d.cb_3);
    });
    rt::ui::input::Click(d.cb_1);
    rt::net::SetWaitHook(nullptr);
  }).Click("cb_1");
  Open(GetParam());
  EXPECT_EQ(server.Paths(), "open send close open send close");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"box 发送短信: 短信发送成功", "box 发送短信: 短信发送成功"}));
  EXPECT_EQ(server.Balance(kUser), 96);
}

TEST_P(SmsDialog, CancelClearsTheNumbersAndStopsTheTimerBeforeTheControlsGo) {
  user().When(GetParam()).Do("cancel", [](rt::ui::Window& w) {
    EXPECT_TRUE(rt::ui::Timers::Get().Running(w));
    rt::ui::input::Click(Dialog(w).cb_2);
    EXPECT_FALSE(w.IsOpen());
    EXPECT_FALSE(rt::ui::Timers::Get().Running(w));
    EXPECT_TRUE(rt::RefOf(Dialog(w).mle_text));  // the controls are still there
  });
  Open(GetParam());
  EXPECT_EQ(rt::ToString(runtime().GetGlobal("is_电话号码")).str(), "");
  EXPECT_EQ(rt::ToWholeValue(runtime().GetGlobal("is_shoujicount")), 0);
  EXPECT_EQ(rt::ToString(runtime().GetGlobal("is_预约车主姓名")).str(), "张先生");
  EXPECT_EQ(runtime().GetGlobal("is_预约时间").as<rt::DateTime>(),
            rt::DateTime(rt::Date(2027, 1, 8), rt::Time(9, 30, 0)));
}

TEST_P(SmsDialog, EscapeAndTheCloseBoxClearTheNumbersToo) {
  for (bool escape : {true, false}) {
    runtime().SetGlobal("is_电话号码", rt::Any(String("13800000001")));
    runtime().SetGlobal("is_shoujicount", rt::Any(rt::Integer(1)));
    auto& script = user().When(GetParam());
    if (escape) script.Press(rt::ui::Key::kEscape);
    Open(GetParam());
    EXPECT_EQ(rt::ToString(runtime().GetGlobal("is_电话号码")).str(), "") << escape;
    EXPECT_EQ(rt::ToWholeValue(runtime().GetGlobal("is_shoujicount")), 0) << escape;
  }
}

TEST_P(SmsDialog, ThePasswordIsNeverShown) {
  Account(kUser, kPassword);
  rt::net::HttpLimits limits;
  limits.total_ms = 300;
  rt::net::SetSmsGatewayLimits(limits);
  user().When(GetParam()).Click("cb_1").Click("cb_3").Do("stall", [this](rt::ui::Window&) {
    server.Queue({200, "", true});
  }).Click("cb_1");
  Open(GetParam());
  for (const std::string& line : user().transcript()) EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
  for (const std::string& line : Journal()) EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
  EXPECT_EQ(user().message_boxes().size(), 3u);
}

}  // namespace

#include <gtest/gtest.h>

#include <vector>

#include "core/library.h"
#include "core/runtime.h"
#include "testing/runtime_fixture.h"
#include "win32/externals.h"
#include "win32/tooltip_control.h"
#include "win32/window_manager.h"

namespace rt::win32 {
namespace {

// A script record with the fields of a TOOLINFO and of a MSG alike: only
// the class and message it is sent with say which it is.
class t_either_record : public NonVisualObject {
  RT_DECLARE_CLASS(t_either_record)

 public:
  Long cbsize = 40, uflags = 0, hwnd = 0, uid = 0, message = 0, wparam = 0, lparam = 0;
  String lpsztext = "";
};
RT_DEFINE_CLASS(t_either_record, "nonvisualobject") {
  using R = t_either_record;
  c.Property("cbsize", &R::cbsize)
      .Property("uflags", &R::uflags)
      .Property("hwnd", &R::hwnd)
      .Property("uid", &R::uid)
      .Property("message", &R::message)
      .Property("wparam", &R::wparam)
      .Property("lparam", &R::lparam)
      .Property("lpsztext", &R::lpsztext);
}

// Reads TTM_RELAYEVENT's lParam as a TOOLINFO and answers its identifier.
class ProbeModel : public WindowModel {
 public:
  int32_t ToolId(uint32_t /*wparam*/, const MessageParam& lparam) {
    const RecordParam<ToolInfo> ti(lparam);
    return ti ? static_cast<int32_t>(ti->id) : -1;
  }
};

class WindowClasses : public testing::RuntimeTest {
 protected:
  void SetUp() override {
    InitCommonControls();
    RegisterWindowClass("t_probe", MessageTable<ProbeModel>().On(kTtmRelayEvent, &ProbeModel::ToolId));
    RegisterWindowClass("t_silent", MessageTable<WindowModel>());
    DeclareExternals();
  }
  // As a script sends it: SendMessageA with the record by reference.
  int32_t Send(Handle to, uint32_t msg, uint32_t wparam, const std::shared_ptr<t_either_record>& record) {
    std::vector<Any> args = {ULong(to), ULong(msg), ULong(wparam), Any::BoxValue(record)};
    return runtime().CallExternal("user32", "SendMessageA", args).as<Long>().value();
  }
};

TEST_F(WindowClasses, TheClassAndMessageSayHowARecordIsRead) {
  const Handle tt = CreateWindowEx(8, kTooltipsClass, 2, 0, 0, 0, 0, 0, 0, 0, 0);
  const Handle probe = CreateWindowEx(0, "T_PROBE", 0, 0, 0, 0, 0, 0, 0, 0, 0);
  const Handle silent = CreateWindowEx(0, "t_silent", 0, 0, 0, 0, 0, 0, 0, 0, 0);
  ToolInfo tool;
  tool.size = 40;
  tool.hwnd = silent;
  tool.id = 7;
  tool.rect = Rect{0, 0, 10, 10};
  tool.text = "tip";
  ASSERT_EQ(SendMessage(tt, kTtmAddTool, 0, MessageParam::Native(tool)), 1);

  auto record = std::make_shared<t_either_record>();
  record->hwnd = Long(static_cast<int32_t>(silent));
  record->uid = Long(7);
  record->message = Long(static_cast<int32_t>(kWmMouseMove));
  record->lparam = Long(MakeLParam(5, 5));
  struct Case {
    Handle to;
    uint32_t msg;
    int32_t answer;
    const char* shown;  // the tooltip's tip afterwards
  };
  for (const Case& c : std::vector<Case>{
           {tt, kTtmRelayEvent, 0, "tip"},   // a MSG: the pointer rests on tool 7
           {probe, kTtmRelayEvent, 7, "tip"},  // a TOOLINFO: its identifier
           {silent, kTtmRelayEvent, 0, "tip"},  // not in the class's table
           {probe, kTtmAddTool, 0, "tip"},
           {tt, kWmUser + 0x99, 0, "tip"},
       }) {
    EXPECT_EQ(Send(c.to, c.msg, 0, record), c.answer) << c.to << " " << c.msg;
    EXPECT_EQ(TooltipOf(tt)->ShownText(), c.shown) << c.msg;
  }
  EXPECT_EQ(TooltipOf(tt)->last_relayed().message, kWmMouseMove);

  // The same record as a TOOLINFO for the tooltip's other messages.
  EXPECT_EQ(Send(tt, kTtmAddTool, 0, record), 0);  // identifier 7 is taken
  record->uid = Long(8);
  record->lpsztext = String("second");
  EXPECT_EQ(Send(tt, kTtmAddTool, 0, record), 1);
  EXPECT_EQ(SendMessage(tt, kTtmGetToolCount, 0, 0), 2);
  record->uid = Long(7);
  record->lpsztext = String("     ");  // the caller's buffer: five bytes and the zero
  EXPECT_EQ(Send(tt, kTtmGetText, 0, record), 0);
  EXPECT_EQ(record->lpsztext, String("tip"));
}

TEST_F(WindowClasses, ANumberOrARecordOfAnotherKindIsNoRecord) {
  const Handle tt = CreateWindowEx(8, kTooltipsClass, 2, 0, 0, 0, 0, 0, 0, 0, 0);
  const Handle owner = CreateWindowEx(0, "t_silent", 0, 0, 0, 0, 0, 0, 0, 0, 0);
  Msg msg;
  msg.hwnd = owner;
  ToolInfo tool;
  tool.size = 40;
  tool.hwnd = owner;
  struct Case {
    uint32_t msg;
    MessageParam lparam;
  };
  for (const Case& c : std::vector<Case>{{kTtmAddTool, MessageParam(0)},
                                         {kTtmAddTool, MessageParam(0x1234)},
                                         {kTtmAddTool, MessageParam::Native(msg)},
                                         {kTtmRelayEvent, MessageParam(0)},
                                         {kTtmRelayEvent, MessageParam::Native(tool)}}) {
    EXPECT_EQ(SendMessage(tt, c.msg, 0, c.lparam), 0) << c.msg;
  }
  EXPECT_EQ(SendMessage(tt, kTtmGetToolCount, 0, 0), 0);
  EXPECT_EQ(TooltipOf(tt)->last_relayed().hwnd, 0u);
  EXPECT_EQ(TooltipOf(owner), nullptr);
}

}  // namespace
}  // namespace rt::win32

#include "n_tipcommandbtn.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/library.h"
#include "core/runtime.h"
#include "testing/journal.h"
#include "testing/runtime_fixture.h"
#include "ui/desktop.h"
#include "ui/window.h"

namespace {

using rt::Integer;
using rt::Long;
using rt::Ref;
using rt::String;
using rt::testing::Journal;
using rt::testing::Note;

// Notes every call it gets, then does what the application's does.
class n_t_noting_tooltip : public rt::nvo_tooltip {
  RT_DECLARE_CLASS(n_t_noting_tooltip)

 public:
  Integer noted_addtool(Ref<rt::ui::DragObject> control, String text, Integer flags) {
    Note("addtool " + control->ClassName().str() + " \"" + text.str() + "\" " + std::to_string(flags.value()));
    return addtool(control, text, flags);
  }
  Integer noted_relaymsg(Ref<rt::ui::DragObject> control) {
    Note("relaymsg " + control->ClassName().str());
    return relaymsg(control);
  }
};
RT_DEFINE_CLASS(n_t_noting_tooltip, "nvo_tooltip") {
  c.Function("addtool", &n_t_noting_tooltip::noted_addtool).Function("relaymsg", &n_t_noting_tooltip::noted_relaymsg);
}

class w_t_tipbtn_cb_close : public n_tipcommandbtn {
  RT_DECLARE_CLASS(w_t_tipbtn_cb_close)

 public:
  Long clicked() override {
    Note("cb_close clicked");
    return Long(0);
  }
};
RT_DEFINE_CLASS(w_t_tipbtn_cb_close, "n_tipcommandbtn") {}

class w_t_tipbtn_cb_ok : public n_tipcommandbtn {
  RT_DECLARE_CLASS(w_t_tipbtn_cb_ok)

 public:
  Long clicked() override {
    Note("cb_ok clicked");
    return Long(0);
  }
};
RT_DEFINE_CLASS(w_t_tipbtn_cb_ok, "n_tipcommandbtn") {}

// cb_close is placed with its tip text and as the cancel button; cb_ok as
// the default button with no tip text; cb_noted with a noting tooltip.
class w_t_tipbtn : public rt::ui::Window {
  RT_DECLARE_CLASS(w_t_tipbtn)

 public:
  w_t_tipbtn() {
    cb_close.powertip_text = "取消并返回";
    cb_close.Text = "关闭";
    cb_close.Cancel = true;
    rt::ui::Place(cb_close, 10, 10, 279, 112);
    cb_ok.Default = true;
    rt::ui::Place(cb_ok, 300, 10, 279, 112);
    cb_noted.powertip_text = "记下";
    cb_noted.tooltip = rt::RefOf<rt::nvo_tooltip>(*noting_);
    rt::ui::Place(cb_noted, 600, 10, 279, 112);
  }
  std::unique_ptr<n_t_noting_tooltip> noting_ = std::make_unique<n_t_noting_tooltip>();
  w_t_tipbtn_cb_close& cb_close = AddControl<w_t_tipbtn_cb_close>("cb_close");
  w_t_tipbtn_cb_ok& cb_ok = AddControl<w_t_tipbtn_cb_ok>("cb_ok");
  n_tipcommandbtn& cb_noted = AddControl<n_tipcommandbtn>("cb_noted");
};
RT_DEFINE_CLASS(w_t_tipbtn, "window") {}

class TipCommandButton : public rt::testing::ScriptedUserTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(rt::testing::LoadLibraries({"ctlkit"}));
    Journal().clear();
  }
  w_t_tipbtn& OpenWindow() {
    Ref<rt::ui::Window> w;
    EXPECT_EQ(rt::ui::Open(w, "w_t_tipbtn").value(), 1);
    window_ = Ref<w_t_tipbtn>::FromLife(w.life());
    return *window_;
  }
  Ref<w_t_tipbtn> window_;
};

TEST_F(TipCommandButton, ClassValues) {
  const Ref<rt::PowerObject> made = runtime().Create("n_tipcommandbtn");
  auto& b = rt::Deref<n_tipcommandbtn>(made);
  EXPECT_TRUE(b.IsA("commandbutton"));
  struct Case {
    const char* property;
    rt::Any want;
  };
  const std::vector<Case> cases = {
      {"width", Integer(279)},       {"height", Integer(112)},      {"textsize", Integer(-10)},
      {"weight", Integer(400)},      {"fontcharset", Integer(0)},   {"fontpitch", Integer(2)},
      {"fontfamily", Integer(2)},    {"facename", String("Arial")}, {"text", String("none")},
      {"powertip_text", String("")},
  };
  for (const Case& c : cases) EXPECT_EQ(rt::ToString(b.GetProperty(c.property)), rt::ToString(c.want)) << c.property;
  EXPECT_TRUE(b.tooltip.IsValid());
  EXPECT_EQ(b.tooltip->ClassName().str(), "nvo_tooltip");
  // Made by the runtime, its constructor registered it with the empty text.
  EXPECT_EQ(b.tooltip->ToolCount(), 1u);
  EXPECT_EQ(b.tooltip->relaymsg(rt::RefOf<rt::ui::DragObject>(b)).value(), 1);
  EXPECT_EQ(b.tooltip->ShownText().str(), "");
  // The tooltip object goes with the button.
  const Ref<rt::nvo_tooltip> tip = b.tooltip;
  runtime().Destroy(made);
  EXPECT_FALSE(tip.IsValid());
}

TEST_F(TipCommandButton, RestingOnThePlacedButtonShowsItsRegisteredText) {
  struct Case {
    const char* button;
    const char* shown;
  };
  for (const Case& c : std::vector<Case>{{"cb_close", "取消并返回"}, {"cb_ok", ""}}) {
    std::string shown = "?";
    user().When("w_t_tipbtn").MouseMove(c.button, 5, 5).Do("look at the tip", [&](rt::ui::Window& w) {
      auto& b = dynamic_cast<n_tipcommandbtn&>(*w.FindControl(c.button));
      EXPECT_EQ(b.tooltip->ToolCount(), 1u) << c.button;
      shown = b.tooltip->ShownText().str();
    });
    w_t_tipbtn& w = OpenWindow();
    rt::ui::RunEventLoop();
    EXPECT_EQ(shown, c.shown) << c.button;
    rt::ui::Close(w);
  }
  EXPECT_TRUE(runtime().Errors().empty());
}

TEST_F(TipCommandButton, TheTextIsHandedOverOnce) {
  std::string shown;
  user()
      .When("w_t_tipbtn")
      .MouseMove("cb_close", 5, 5)
      .Do("change the text", [&](rt::ui::Window& w) { dynamic_cast<w_t_tipbtn&>(w).cb_close.powertip_text = "别的"; })
      .MouseMove("cb_ok", 5, 5)
      .MouseMove("cb_close", 6, 6)
      .Do("look at the tip",
          [&](rt::ui::Window& w) { shown = dynamic_cast<w_t_tipbtn&>(w).cb_close.tooltip->ShownText().str(); });
  OpenWindow();
  rt::ui::RunEventLoop();
  EXPECT_EQ(shown, "取消并返回");
}

TEST_F(TipCommandButton, EveryMoveIsRelayedAndTheButtonStillActsAsAButton) {
  user()
      .When("w_t_tipbtn")
      .MouseMove("cb_noted", 1, 1)
      .MouseMove("cb_noted", 8, 3)
      .MouseMove("cb_noted", 30, 9)
      .Press(rt::ui::Key::kEnter)
      .Press(rt::ui::Key::kEscape)
      .Click("cb_close");
  OpenWindow();
  rt::ui::RunEventLoop();
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"addtool cb_noted \"记下\" 0", "relaymsg cb_noted", "relaymsg cb_noted",
                                      "relaymsg cb_noted", "cb_ok clicked", "cb_close clicked", "cb_close clicked"}));
  EXPECT_EQ(window_->cb_noted.tooltip->ShownText().str(), "记下");
  EXPECT_TRUE(user().errors().empty());
}

TEST_F(TipCommandButton, WithoutATooltipObjectEachCallIsTheNullObjectError) {
  const Ref<rt::PowerObject> made = runtime().Create("n_tipcommandbtn");
  auto& b = rt::Deref<n_tipcommandbtn>(made);
  b.tooltip = Ref<rt::nvo_tooltip>();
  for (const char* event : {"constructor", "ue_mousemove", "mousemove"}) {
    runtime().ClearErrors();
    runtime().Deliver(b, event);
    ASSERT_EQ(runtime().Errors().size(), 1u) << event;
    EXPECT_EQ(runtime().Errors()[0].code, rt::ErrorCode::kNullObjectReference) << event;
  }
  runtime().Destroy(made);
}

TEST_F(TipCommandButton, ANullTooltipLeavesAPlacedButtonClickable) {
  user()
      .When("w_t_tipbtn")
      .Do("drop the tooltip",
          [](rt::ui::Window& w) { dynamic_cast<w_t_tipbtn&>(w).cb_close.tooltip = Ref<rt::nvo_tooltip>(); })
      .MouseMove("cb_close", 5, 5)
      .Click("cb_close");
  OpenWindow();
  rt::ui::RunEventLoop();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"addtool cb_noted \"记下\" 0", "cb_close clicked"}));
  ASSERT_EQ(runtime().Errors().size(), 1u);
  EXPECT_EQ(runtime().Errors()[0].code, rt::ErrorCode::kNullObjectReference);
}

}  // namespace

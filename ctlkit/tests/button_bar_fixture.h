// The button bar on a window, over the sample application's bar objects:
// d_buttonbar_edit (layout units; headinsert, modify, headdelete,
// save and print with pictures, exit, two title objects) and
// d_buttonbar_nav (pixels; first, previous, next, last, locate, ok, exit).
// The window w_t_bar_requests has every forwarded request event but
// ue_save; each notes "window.<event>" in the journal.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/datetime.h"
#include "core/runtime.h"
#include "testing/grid.h"
#include "testing/journal.h"
#include "testing/demo_files.h"
#include "testing/runtime_fixture.h"
#include "ui/desktop.h"
#include "dw/grid_input.h"
#include "uo_datawin_button.h"

namespace ctlkit_test {

using rt::testing::DemoObject;

// The Modify texts a traced engine received since last asked.
inline std::vector<std::string> TakeModifies(rt::dw::Engine& engine) {
  std::vector<std::string> out;
  for (const std::string& s : rt::testing::TakeSent(engine)) {
    if (s.rfind("Modify: ", 0) == 0) out.push_back(s.substr(8));
  }
  return out;
}

// Button areas of d_buttonbar_edit (x, y, width, height): 160 x 144 from
// x 9 in steps of 169, y 8; a point inside each, away from the frame.
struct Area {
  int x, y, right, bottom;
  int px() const { return x + 40; }
  int py() const { return y + 50; }
};
inline Area EditButton(int index) { return Area{9 + 169 * index, 8, 9 + 169 * index + 160, 152}; }
enum EditIndex { kHeadInsert = 0, kModify, kHeadDelete, kSave, kPrint, kExit };

// The bar's place on the window and its size, in layout units.
constexpr int kBarX = 100, kBarY = 50, kBarWidth = 1700, kBarHeight = 170;

class BarTest : public rt::testing::ScriptedUserTest {
 protected:
  void SetUp() override {
    rt::testing::LoadLibraries({"ctlkit"});
    runtime().DefineObject("d_buttonbar_edit", DemoObject("d_buttonbar_edit"));
    runtime().DefineObject("d_buttonbar_nav", DemoObject("d_buttonbar_nav"));
    rt::Clock::Set(rt::DateTime(rt::Date(2026, 5, 1), rt::Time(9, 0, 0)));
    rt::testing::Journal().clear();
  }
  void TearDown() override {
    rt::testing::ScriptedUserTest::TearDown();
    rt::Clock::UseSystemTime();
    rt::testing::Journal().clear();
  }
  // A bar of its own, not on a window, showing `object`, traced from then on.
  uo_datawin_button& LooseBar(const char* object = "d_buttonbar_edit") {
    loose_ = runtime().Create<uo_datawin_button>();
    loose_->SetDataObject(rt::String(object));
    loose_->Width = rt::Integer(kBarWidth);
    loose_->Height = rt::Integer(kBarHeight);
    loose_->engine().SetTrace(true);
    return *loose_;
  }
  static void Tick() { rt::Clock::Advance(static_cast<int64_t>(uo_timer::kZeroInterval * 1e6)); }

  rt::Ref<uo_datawin_button> loose_;
};

}  // namespace ctlkit_test

/*
 * Checks which window f_getparentwindow names as the owner of each kind of window. Within a frame
 * the answer is the frame, for sheets and for children at any tested depth; a child outside a
 * frame gives its direct parent, and the other windows give themselves. The fixture opens small
 * window classes by name, one per window type, and compares the answers by identity. Most cases
 * sit in one table; response windows and null or closed references need tests of their own.
 */
#include "f_getparentwindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/error.h"
#include "core/library.h"
#include "core/runtime.h"
#include "testing/runtime_fixture.h"
#include "ui/desktop.h"
#include "ui/scripted_user.h"

namespace {

using rt::Any;
using rt::Ref;
using rt::ui::Window;
using rt::ui::WindowType;

// Open is given only a class name, so the kind of window has to be fixed by the class itself, in
// its constructor.
template <WindowType kType>
class TypedWindow : public Window {
 public:
  TypedWindow() { WindowType = kType; }
};

// Declares and registers a class under its own name, which is the name the tests pass to Open and
// OpenSheet.
#define GPW_WINDOW(name, type)                    \
  class name : public TypedWindow<type> {         \
    RT_DECLARE_CLASS(name)                        \
  };                                              \
  RT_DEFINE_CLASS(name, "window") {}

GPW_WINDOW(w_t_gpw_frame, WindowType::kMdi)
GPW_WINDOW(w_t_gpw_helpframe, WindowType::kMdiHelp)
GPW_WINDOW(w_t_gpw_main, WindowType::kMain)
GPW_WINDOW(w_t_gpw_child, WindowType::kChild)
GPW_WINDOW(w_t_gpw_popup, WindowType::kPopup)
GPW_WINDOW(w_t_gpw_response, WindowType::kResponse)

class GetParentWindow : public rt::testing::ScriptedUserTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(rt::testing::LoadLibraries({"gridkit"})); }
  // Uses EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
  // returns a value. The tests check the result where it matters.
  static Ref<Window> Opened(const char* class_name, Window* parent = nullptr) {
    Ref<Window> w;
    EXPECT_EQ(rt::ui::Open(w, class_name, parent).value(), 1) << class_name;
    return w;
  }
  static Ref<Window> Sheet(const char* class_name, Window& frame) {
    Ref<Window> w;
    EXPECT_EQ(rt::ui::OpenSheet(w, class_name, frame).value(), 1) << class_name;
    return w;
  }
  // By name, as the application calls it.
  Window* Owner(const Ref<Window>& w) {
    // The cast gives nullptr when the call answers no object, so a missing answer shows up as a
    // mismatch in the comparison.
    std::vector<Any> args = {Any(w)};
    return dynamic_cast<Window*>(runtime().CallGlobal("f_getparentwindow", args).object().get());
  }
};

TEST_F(GetParentWindow, OwnerOfEachKindOfWindow) {
  // A child window opened while no window is open has no parent.
  const Ref<Window> orphan = Opened("w_t_gpw_child");
  ASSERT_FALSE(orphan->ParentWindow().IsValid());

  const Ref<Window> frame = Opened("w_t_gpw_frame");
  const Ref<Window> first = Sheet("w_t_gpw_main", *frame);
  const Ref<Window> second = Sheet("w_t_gpw_popup", *frame);
  const Ref<Window> third = Sheet("w_t_gpw_main", *frame);
  // Opened after the first frame, so that two frames are open at once and a sheet has to be
  // matched with its own.
  const Ref<Window> help = Opened("w_t_gpw_helpframe");
  const Ref<Window> help_sheet = Sheet("w_t_gpw_main", *help);
  const Ref<Window> main = Opened("w_t_gpw_main");

  struct Case {
    const char* what;
    Ref<Window> window;
    Ref<Window> owner;
  };
  // For the child of a child of a sheet the parents run child, child, sheet, frame, and the frame
  // is expected rather than the nearest parent.
  const std::vector<Case> cases = {
      {"a sheet", first, frame},
      {"a sheet opened between others", second, frame},
      {"the sheet opened last", third, frame},
      {"a sheet of a frame with MicroHelp", help_sheet, help},
      {"a child of a sheet", Opened("w_t_gpw_child", second.get()), frame},
      {"a child of a child of a sheet", Opened("w_t_gpw_child", Opened("w_t_gpw_child", first.get()).get()), frame},
      {"a child of the frame", Opened("w_t_gpw_child", frame.get()), frame},
      {"a popup over a sheet", Opened("w_t_gpw_popup", first.get()), Ref<Window>()},
      {"a main window beside the frame", main, Ref<Window>()},
      {"a child of a main window", Opened("w_t_gpw_child", main.get()), main},
      {"a popup over a main window", Opened("w_t_gpw_popup", main.get()), Ref<Window>()},
      {"a child without a parent", orphan, Ref<Window>()},
      {"a frame", frame, Ref<Window>()},
      {"a frame with MicroHelp", help, Ref<Window>()},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.window.IsValid()) << c.what;
    Window* expected = c.owner.IsValid() ? c.owner.get() : c.window.get();  // none: the window itself
    EXPECT_EQ(Owner(c.window), expected) << c.what;
    // The direct C++ call must agree with the call by name.
    EXPECT_EQ(f_getparentwindow(c.window).get(), expected) << c.what;
  }
}

// The chain is inner, middle, main with no frame in it, so the answer is middle and not the main
// window at the far end.
TEST_F(GetParentWindow, ChildOfAChildWithoutFrameGivesItsDirectParent) {
  const Ref<Window> main = Opened("w_t_gpw_main");
  const Ref<Window> middle = Opened("w_t_gpw_child", main.get());
  const Ref<Window> inner = Opened("w_t_gpw_child", middle.get());
  EXPECT_EQ(Owner(inner), middle.get());
}

TEST_F(GetParentWindow, ResponseWindowOverASheetIsItsOwnOwner) {
  const Ref<Window> frame = Opened("w_t_gpw_frame");
  const Ref<Window> sheet = Sheet("w_t_gpw_main", *frame);
  Window* self = nullptr;
  Window* seen = nullptr;
  Window* parent = nullptr;
  // A response window is modal, so its owner has to be asked for while it is open, from a step set
  // up before Open is called. The pointers kept from that step are only compared afterwards, never
  // followed.
  user().When("w_t_gpw_response").Do("ask", [&](Window& w) {
    self = &w;
    parent = w.ParentWindow().get();
    seen = Owner(rt::RefOf(w));
  });
  Ref<Window> dialog;
  rt::ui::Open(dialog, "w_t_gpw_response", sheet.get());
  // The dialog does have the sheet as its parent, so the answer below is not due to a missing one.
  EXPECT_EQ(parent, sheet.get());
  ASSERT_NE(self, nullptr);
  EXPECT_EQ(seen, self);
  EXPECT_TRUE(user().errors().empty());
}

// A reference that never held a window is answered with null, but one whose window has been closed
// raises the null-object error.
TEST_F(GetParentWindow, NullAndDeadWindows) {
  std::vector<Any> args = {Any(Ref<Window>())};
  const Any answer = runtime().CallGlobal("f_getparentwindow", args);
  EXPECT_FALSE(answer.object().IsValid());
  EXPECT_FALSE(f_getparentwindow(Ref<Window>()).IsValid());

  Ref<Window> gone = Opened("w_t_gpw_main");
  rt::ui::Close(*gone);
  ASSERT_FALSE(gone.IsValid());
  try {
    f_getparentwindow(gone);
    // Reached only if the call returns normally, which would otherwise let the test pass.
    ADD_FAILURE() << "a dead window was accepted";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.code(), rt::ErrorCode::kNullObjectReference);
  }
}

}  // namespace

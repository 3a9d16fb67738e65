/*
 * Finds the window to treat as the parent of a given one. A child window gets the MDI frame above
 * it, or its plain parent when there is no frame. An open sheet gets its frame, and what is left
 * gets itself back.
 */
#include "f_getparentwindow.h"

#include "core/library.h"

using rt::Ref;
using rt::ui::Window;
using rt::ui::WindowType;

namespace {

bool IsFrame(const Window& w) { return w.WindowType == WindowType::kMdi || w.WindowType == WindowType::kMdiHelp; }

// The MDI frame on the parent chain of `w` (itself included); null for none.
Ref<Window> FrameAbove(const Ref<Window>& w) {
  for (Ref<Window> candidate = w; candidate.IsValid(); candidate = candidate->ParentWindow()) {
    if (IsFrame(*candidate)) return candidate;
  }
  return Ref<Window>();
}

}  // namespace

Ref<Window> f_getparentwindow(Ref<Window> v_win) {
  if (!v_win.life()) return v_win;
  const bool child = v_win->WindowType == WindowType::kChild;  // a dead window fails here
  const Ref<Window> frame = FrameAbove(v_win);
  if (frame.IsValid()) {
    if (child) return frame;
    // The frame itself reaches this loop too, since its own chain starts with it; it matches no
    // sheet and comes back unchanged.
    for (Ref<Window> sheet = frame->GetFirstSheet(); sheet.IsValid(); sheet = frame->GetNextSheet(sheet)) {
      if (sheet == v_win) return frame;
    }
    return v_win;
  }
  if (child) {
    const Ref<Window> parent = v_win->ParentWindow();
    if (parent.IsValid()) return parent;
  }
  return v_win;
}

RT_GLOBAL_FUNCTION("f_getparentwindow", f_getparentwindow)

// The controls a window, tab or user object holds: its Control[] array, in
// creation order (see child_list.h), and their z order, which SetPosition
// changes without touching Control[].
#pragma once

#include <vector>

#include "ui/child_list.h"
#include "ui/window_object.h"

namespace rt::ui {

class ControlList : public ChildList<WindowObject> {
 public:
  using ChildList<WindowObject>::ChildList;

  // Topmost first; controls never restacked keep their creation order.
  std::vector<WindowObject*> z_order() const;
  bool Restack(WindowObject& control, WindowObject::ZPosition position, WindowObject* other);

 private:
  void SyncZOrder() const;
  // By reference, so that a removed control drops out however its memory
  // is used again.
  mutable std::vector<Ref<WindowObject>> z_;
};

}  // namespace rt::ui

#include "ui/control_list.h"

#include <algorithm>

namespace pb::ui {

// Drops controls that left the list and appends new ones at the bottom.
void ControlList::SyncZOrder() const {
  z_.erase(std::remove_if(z_.begin(), z_.end(), [&](WindowObject* c) { return !Contains(*c); }), z_.end());
  for (WindowObject* c : items()) {
    if (std::find(z_.begin(), z_.end(), c) == z_.end()) z_.push_back(c);
  }
}

std::vector<WindowObject*> ControlList::z_order() const {
  SyncZOrder();
  return z_;
}

bool ControlList::Restack(WindowObject& control, WindowObject::ZPosition position, WindowObject* other) {
  SyncZOrder();
  auto it = std::find(z_.begin(), z_.end(), &control);
  if (it == z_.end()) return false;
  if (position == WindowObject::ZPosition::kBehind &&
      (!other || other == &control || std::find(z_.begin(), z_.end(), other) == z_.end())) {
    return false;
  }
  z_.erase(it);
  switch (position) {
    case WindowObject::ZPosition::kToTop: z_.insert(z_.begin(), &control); break;
    case WindowObject::ZPosition::kToBottom: z_.push_back(&control); break;
    case WindowObject::ZPosition::kBehind: z_.insert(std::find(z_.begin(), z_.end(), other) + 1, &control); break;
  }
  return true;
}

}  // namespace pb::ui

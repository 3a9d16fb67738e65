#include "ui/control_list.h"

#include <algorithm>

namespace rt::ui {

namespace {

// By life: a control made where a removed one died is not taken for it.
auto InZ(std::vector<Ref<WindowObject>>& z, WindowObject* c) {
  return std::find_if(z.begin(), z.end(), [&](const Ref<WindowObject>& r) { return r.life() == c->life(); });
}

}  // namespace

// Drops controls that left the list and appends new ones at the bottom.
void ControlList::SyncZOrder() const {
  std::erase_if(z_, [&](const Ref<WindowObject>& r) { return !r || !Contains(*r); });
  for (WindowObject* c : items()) {
    if (InZ(z_, c) == z_.end()) z_.push_back(RefOf(*c));
  }
}

std::vector<WindowObject*> ControlList::z_order() const {
  SyncZOrder();
  std::vector<WindowObject*> out;
  out.reserve(z_.size());
  for (const Ref<WindowObject>& r : z_) out.push_back(r.get());
  return out;
}

bool ControlList::Restack(WindowObject& control, WindowObject::ZPosition position, WindowObject* other) {
  SyncZOrder();
  auto it = InZ(z_, &control);
  if (it == z_.end()) return false;
  if (position == WindowObject::ZPosition::kBehind && (!other || other == &control || InZ(z_, other) == z_.end())) {
    return false;
  }
  Ref<WindowObject> moved = *it;
  z_.erase(it);
  switch (position) {
    case WindowObject::ZPosition::kToTop: z_.insert(z_.begin(), moved); break;
    case WindowObject::ZPosition::kToBottom: z_.push_back(moved); break;
    case WindowObject::ZPosition::kBehind: z_.insert(InZ(z_, other) + 1, moved); break;
  }
  return true;
}

}  // namespace rt::ui

#include "win32/handle_table.h"

#include <vector>

namespace rt::win32 {

HandleTable& HandleTable::Get() {
  static HandleTable table;
  return table;
}

Handle HandleTable::Add(std::unique_ptr<HandleObject> object, bool stock) {
  // Steps of 4 keep handles apart from small numbers such as colour indexes.
  next_ += 4;
  object->handle_ = next_;
  object->stock_ = stock;
  Handle h = next_;
  objects_[h] = std::move(object);
  return h;
}

HandleObject* HandleTable::Find(Handle h) const {
  auto it = objects_.find(h);
  return it == objects_.end() ? nullptr : it->second.get();
}

bool HandleTable::Remove(Handle h) {
  auto it = objects_.find(h);
  if (it == objects_.end() || it->second->stock()) return false;
  // The object may remove others while it dies; detach it first.
  std::unique_ptr<HandleObject> dying = std::move(it->second);
  objects_.erase(it);
  dying.reset();
  return true;
}

size_t HandleTable::Live(HandleKind kind) const {
  size_t n = 0;
  for (const auto& [h, o] : objects_) n += o->kind() == kind && !o->stock() && o->Alive();
  return n;
}

void HandleTable::Reset() {
  std::vector<Handle> doomed;
  for (const auto& [h, o] : objects_) {
    if (!o->stock()) doomed.push_back(h);
  }
  for (Handle h : doomed) Remove(h);
}

}  // namespace rt::win32

// Objects owned by another one, in creation order: a window's controls, a
// menu's items. Each child gets a class of its own named after it ("cb_ok",
// "m_sort") whose ancestor is the child's class, as the runtime names the
// controls of a window and the items of a menu: ClassName answers the name,
// IsA the class. The children die with the list, the last made first.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/names.h"
#include "core/runtime.h"
#include "ui/graphic_object.h"

namespace rt::ui {

template <class T>
class ChildList {
 public:
  explicit ChildList(GraphicObject& holder) : holder_(holder) {}
  ~ChildList() {
    while (!entries_.empty()) entries_.pop_back();
  }
  ChildList(const ChildList&) = delete;
  ChildList& operator=(const ChildList&) = delete;

  // A child of C++ class C (registered with the runtime), named `name`.
  template <class C>
  C& Add(std::string_view name) {
    auto child = std::make_unique<C>();
    C& ref = *child;
    Adopt(name, std::move(child), C::StaticClass().name());
    return ref;
  }
  // A child of a class known by name (a class of another library). A name
  // that is no class of T's kind is a class-not-found error.
  T& Add(std::string_view name, std::string_view class_name) {
    const ClassInfo* info = Runtime::Get().FindClass(class_name);
    if (!info || !info->IsA(T::StaticClass().name())) {
      throw RuntimeError(ErrorCode::kClassNotFound, std::string(class_name));
    }
    std::unique_ptr<PowerObject> made = info->Make();
    if (!dynamic_cast<T*>(made.get())) {
      throw RuntimeError(ErrorCode::kClassNotFound, std::string(class_name) + " cannot be created");
    }
    return Adopt(name, std::unique_ptr<T>(static_cast<T*>(made.release())), info->name());
  }
  T& Adopt(std::string_view name, std::unique_ptr<T> child, std::string_view class_name) {
    Entry e;
    e.cls = std::make_unique<ClassInfo>(std::string(name), std::string(class_name), nullptr);
    child->SetRuntimeClass(e.cls.get());
    child->SetParent(&holder_);
    e.child = std::move(child);
    T* raw = e.child.get();
    entries_.push_back(std::move(e));
    items_.push_back(raw);
    return *raw;
  }
  // Deletes a child now (the holder has made sure no script of it runs).
  void Remove(T& child) {
    items_.erase(std::remove(items_.begin(), items_.end(), &child), items_.end());
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.child.get() == &child; }),
                   entries_.end());
  }

  const std::vector<T*>& items() const { return items_; }
  size_t size() const { return items_.size(); }
  // By name, case-insensitive.
  T* Find(std::string_view name) const {
    for (T* c : items_) {
      if (EqualsIgnoreCase(c->Class().name(), name)) return c;
    }
    return nullptr;
  }
  bool Contains(const T& child) const { return std::find(items_.begin(), items_.end(), &child) != items_.end(); }
  Array<Ref<T>> AsArray() const {
    Array<Ref<T>> out;
    for (T* c : items_) out.Append(RefOf(*c));
    return out;
  }

 private:
  struct Entry {
    std::unique_ptr<ClassInfo> cls;
    std::unique_ptr<T> child;  // dies before its class
  };
  GraphicObject& holder_;
  std::vector<Entry> entries_;
  std::vector<T*> items_;
};

}  // namespace rt::ui

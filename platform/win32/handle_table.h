// The table of Win32 handles: windows, device contexts, bitmaps, pens,
// brushes, fonts and modules, each a 32-bit number that is never 0 and never
// handed out twice. The table owns the objects. Stock objects (system
// brushes, stock fonts and pens) are made once, cannot be deleted and are
// left out of the live counts, so a test can check that everything a
// caller created was deleted again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

namespace rt::win32 {

using Handle = uint32_t;

enum class HandleKind { kWindow, kDC, kBitmap, kPen, kBrush, kFont, kModule };

class HandleObject {
 public:
  explicit HandleObject(HandleKind kind) : kind_(kind) {}
  virtual ~HandleObject() = default;
  HandleKind kind() const { return kind_; }
  Handle handle() const { return handle_; }
  bool stock() const { return stock_; }
  // False for an object whose owner has gone (a dead control's window):
  // it no longer counts as live and is dropped when next looked up.
  virtual bool Alive() const { return true; }

 private:
  friend class HandleTable;
  HandleKind kind_;
  Handle handle_ = 0;
  bool stock_ = false;
};

class HandleTable {
 public:
  static HandleTable& Get();

  Handle Add(std::unique_ptr<HandleObject> object, bool stock = false);
  HandleObject* Find(Handle h) const;
  template <class T>
  T* Find(Handle h) const {
    return dynamic_cast<T*>(Find(h));
  }
  // Deletes a non-stock object; false for an unknown or stock handle.
  bool Remove(Handle h);
  // Objects of a kind that are alive and not stock.
  size_t Live(HandleKind kind) const;
  // Every non-stock object, in handle order (for walking the windows).
  template <class F>
  void ForEach(HandleKind kind, F&& f) const {
    for (const auto& [h, o] : objects_) {
      if (o->kind() == kind && !o->stock()) f(*o);
    }
  }
  // Drops every non-stock object (for tests).
  void Reset();

 private:
  HandleTable() = default;
  std::map<Handle, std::unique_ptr<HandleObject>> objects_;
  Handle next_ = 0x1000;
};

}  // namespace rt::win32

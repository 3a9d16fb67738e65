// Window classes that CreateWindowEx makes windows of ("tooltips_class32").
// A class has one message table: message id -> the handler that decodes
// that message's wParam and lParam. A record that lParam points to is
// therefore decoded as the class and message say, never guessed from the
// record's fields; a message missing from the table answers 0, as Win32
// does. Each window of a class owns a model (a tooltip's tools), made
// with the window and destroyed with it. Class names are case-insensitive.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "core/value.h"

namespace rt::win32 {

// What a window of a registered class keeps. The window manager attaches
// the model to its window once the window has its handle, style and place,
// and then runs Created.
class WindowModel {
 public:
  virtual ~WindowModel() = default;
  // 0 until attached.
  uint32_t window() const { return window_; }
  void Attach(uint32_t window) {
    window_ = window;
    Created();
  }

 protected:
  virtual void Created() {}

 private:
  uint32_t window_ = 0;
};

// A message's lParam: a number, a C++ record the caller owns, or a
// script's record (an object whose fields have the record's names). The
// records outlive the call.
class MessageParam {
 public:
  MessageParam(int32_t value = 0) : value_(value) {}  // NOLINT(google-explicit-constructor): a number is an lParam
  template <class R>
  static MessageParam Native(R& record) {
    MessageParam p;
    p.native_ = &record;
    p.native_type_ = &typeid(R);
    return p;
  }
  static MessageParam Script(Any& record) {
    MessageParam p;
    p.script_ = &record;
    return p;
  }
  // 0 for a record.
  int32_t value() const { return value_; }
  template <class R>
  R* native() const {
    return native_type_ && *native_type_ == typeid(R) ? static_cast<R*>(native_) : nullptr;
  }
  Any* script() const { return script_; }

 private:
  int32_t value_ = 0;
  void* native_ = nullptr;
  const std::type_info* native_type_ = nullptr;
  Any* script_ = nullptr;
};

// The lParam's record as an R: the caller's C++ record itself, or a copy
// read from a script's record by ReadRecord(const Any&, R*). Store writes
// what the message answers back into the script's record with
// WriteRecord(const R&, const Any&). Empty for a number or a C++ record of
// another type.
template <class R>
class RecordParam {
 public:
  explicit RecordParam(const MessageParam& p) : script_(p.script()) {
    if (R* own = p.template native<R>()) {
      record_ = own;
    } else if (script_ && ReadRecord(*script_, &copy_)) {
      record_ = &copy_;
    }
  }
  RecordParam(const RecordParam&) = delete;
  RecordParam& operator=(const RecordParam&) = delete;
  explicit operator bool() const { return record_ != nullptr; }
  R* operator->() const { return record_; }
  R& operator*() const { return *record_; }
  void Store() const {
    if (record_ == &copy_) WriteRecord(copy_, *script_);
  }

 private:
  Any* script_;
  R copy_{};
  R* record_ = nullptr;
};

// A class's messages as members of its model M.
template <class M>
class MessageTable {
 public:
  using Handler = int32_t (M::*)(uint32_t wparam, const MessageParam& lparam);
  MessageTable& On(uint32_t message, Handler handler) {
    handlers_[message] = handler;
    return *this;
  }
  const std::map<uint32_t, Handler>& handlers() const { return handlers_; }

 private:
  std::map<uint32_t, Handler> handlers_;
};

// A registered class, as the window manager keeps it.
class WindowClass {
 public:
  using Make = std::function<std::unique_ptr<WindowModel>()>;
  using Handler = std::function<int32_t(WindowModel&, uint32_t wparam, const MessageParam& lparam)>;
  WindowClass(Make make, std::map<uint32_t, Handler> messages)
      : make_(std::move(make)), messages_(std::move(messages)) {}
  std::unique_ptr<WindowModel> MakeModel() const { return make_(); }
  // 0 for a message the class has no handler for.
  int32_t Dispatch(WindowModel& model, uint32_t message, uint32_t wparam, const MessageParam& lparam) const;

 private:
  Make make_;
  std::map<uint32_t, Handler> messages_;
};

// A second registration under a name replaces the first for windows made
// after it.
void RegisterWindowClass(std::string name, WindowClass cls);
template <class M>
void RegisterWindowClass(std::string name, const MessageTable<M>& table) {
  std::map<uint32_t, WindowClass::Handler> messages;
  for (const auto& [id, handler] : table.handlers()) {
    messages[id] = [h = handler](WindowModel& model, uint32_t wparam, const MessageParam& lparam) {
      return (static_cast<M&>(model).*h)(wparam, lparam);
    };
  }
  RegisterWindowClass(std::move(name), WindowClass([] { return std::make_unique<M>(); }, std::move(messages)));
}
bool IsWindowClassRegistered(std::string_view name);
// Empty for a class nobody registered.
std::shared_ptr<const WindowClass> FindWindowClass(std::string_view name);

}  // namespace rt::win32

/*
 * Walks a dotted path one property at a time and acts on its last name. GetPath, SetPath and
 * CallPath split off that name and let ReachPath find the object before it; nothing is cached
 * between calls.
 */
#include "ole/member_path.h"

#include <string>

#include "core/error.h"

namespace rt::ole {

namespace {

// A null object anywhere on the way becomes a runtime error that names the place.
PowerObject& Live(const Ref<PowerObject>& o, std::string_view path) {
  if (!o) throw RuntimeError(ErrorCode::kNullObjectReference, "null object reference at " + std::string(path));
  return *o;
}

// The object before the last name, and that name.
std::pair<Ref<PowerObject>, std::string_view> Split(const Ref<PowerObject>& root, std::string_view path) {
  const size_t dot = path.rfind('.');
  // Without a dot the root itself is the target, and the caller's Live checks it for null.
  if (dot == std::string_view::npos) return {root, path};
  return {ReachPath(root, path.substr(0, dot)), path.substr(dot + 1)};
}

}  // namespace

Ref<PowerObject> ReachPath(const Ref<PowerObject>& root, std::string_view path) {
  Ref<PowerObject> o = root;
  Live(o, path);
  while (!path.empty()) {
    const size_t dot = path.find('.');
    const std::string_view name = path.substr(0, dot);
    // For "font.bold" the first pass reads "font" and the second "bold"; a value that is no object
    // stops the walk.
    const Any next = Live(o, name).GetProperty(name);
    if (next.type() != Type::kObject) {
      throw RuntimeError(ErrorCode::kNullObjectReference, std::string(name) + " is not an object");
    }
    o = next.object();
    Live(o, name);
    path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
  }
  return o;
}

Any GetPath(const Ref<PowerObject>& root, std::string_view path) {
  auto [o, name] = Split(root, path);
  return Live(o, path).GetProperty(name);
}

void SetPath(const Ref<PowerObject>& root, std::string_view path, const Any& value) {
  auto [o, name] = Split(root, path);
  Live(o, path).SetProperty(name, value);
}

// The arguments are this function's own copy, so changes the call makes to the vector do not reach
// the caller.
Any CallPath(const Ref<PowerObject>& root, std::string_view path, std::vector<Any> args) {
  auto [o, name] = Split(root, path);
  return Live(o, path).Call(name, args);
}

}  // namespace rt::ole

/*
 * Fills a module's class list: a by-name class is built in place, given its script members at once
 * and then listed beside the C++ classes. The deque never moves its elements, so the listed
 * pointers stay valid as more classes are added.
 */
#include "core/library.h"

namespace rt {

ClassInfo& ClassList::AddDescendant(std::string_view name, std::string_view ancestor,
                                    const std::function<void(ScriptClassBuilder&)>& script) {
  ClassInfo& info = descendants_.emplace_back(std::string(name), std::string(ancestor), nullptr);
  if (script) {
    ScriptClassBuilder builder(info);
    script(builder);
  }
  classes_.push_back(&info);
  return info;
}

ClassInfo& ClassList::AddReplacement(std::string_view name, const std::function<void(ScriptClassBuilder&)>& script) {
  ClassInfo& info = descendants_.emplace_back(std::string(name), std::string(name), nullptr);
  info.SetReplaces();
  if (script) {
    ScriptClassBuilder builder(info);
    script(builder);
  }
  classes_.push_back(&info);
  return info;
}

void ClassList::AddObjects(const EmbeddedObject* objects) {
  // The table ends at the first entry whose name is null or empty.
  for (const EmbeddedObject* o = objects; o->name && *o->name; ++o) objects_.push_back(*o);
}

}  // namespace rt

// What a module (the platform, one of the class libraries, a test program)
// hands the runtime: its classes, global functions and DataWindow object
// sources. Each module keeps its own list, filled by static registrars in
// its class files; a library's one exported entry point hands the list over
// when the runtime loads it, and nothing else runs at load time.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/object.h"

namespace rt {

struct EmbeddedObject {
  const char* name;
  std::string_view source;
};

struct GlobalFunction {
  std::string name;  // lower case
  std::vector<ParamInfo> params;
  bool variadic = false;
  std::function<Any(std::vector<Any>& args)> invoke;
};

struct GlobalVariable {
  std::string name;
  Type type;
  Any initial;
};

class ClassList {
 public:
  // Classes defined in C++ (by RT_DEFINE_CLASS).
  void AddClass(const ClassInfo* info) { classes_.push_back(info); }
  // A class that descends by name from a class of any library; `script`
  // adds its events and functions.
  ClassInfo& AddDescendant(std::string_view name, std::string_view ancestor,
                           const std::function<void(ScriptClassBuilder&)>& script = nullptr);
  // A class that replaces the class of that name of another library.
  ClassInfo& AddReplacement(std::string_view name, const std::function<void(ScriptClassBuilder&)>& script = nullptr);
  void AddFunction(GlobalFunction f) { functions_.push_back(std::move(f)); }
  void AddObjects(const EmbeddedObject* objects);
  void AddGlobal(GlobalVariable g) { globals_.push_back(std::move(g)); }

  const std::vector<const ClassInfo*>& classes() const { return classes_; }
  const std::vector<GlobalFunction>& functions() const { return functions_; }
  const std::vector<EmbeddedObject>& objects() const { return objects_; }
  const std::vector<GlobalVariable>& globals() const { return globals_; }

 private:
  std::deque<ClassInfo> descendants_;
  std::vector<const ClassInfo*> classes_;
  std::vector<GlobalFunction> functions_;
  std::vector<EmbeddedObject> objects_;
  std::vector<GlobalVariable> globals_;
};

// Each module defines its own (RT_LIBRARY_ENTRY or RT_MODULE_CLASSES).
__attribute__((visibility("hidden"))) ClassList& LocalClasses();

// A null ancestor declares a replacement of the class named `name`.
template <class T>
ClassInfo* MakeClassInfo(const char* name, const char* ancestor) {
  auto* info = new ClassInfo(name, ancestor ? ancestor : name, &typeid(T));
  if (!ancestor) info->SetReplaces();
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    info->SetFactory([] { return std::unique_ptr<PowerObject>(new T()); });
  }
  ClassBuilder<T> builder(*info);
  VariableDeclarations::Declare<T>(builder);
  T::DeclareMembers(builder);
  return info;
}

template <class R, class... A>
GlobalFunction MakeGlobalFunction(std::string_view name, R (*fn)(A...)) {
  GlobalFunction g;
  g.name = ToLowerAscii(name);
  g.params = ParamsOf<A...>();
  g.invoke = [fn](std::vector<Any>& args) { return InvokeWithArgs<R, A...>(args, [fn](auto&... a) -> R { return fn(a...); }); };
  return g;
}

// The registrars are hidden so that each module's inline copies call that
// module's own LocalClasses, not the first loaded module's.
#define RT_MODULE_LOCAL __attribute__((visibility("hidden")))

struct RT_MODULE_LOCAL ClassRegistrar {
  explicit ClassRegistrar(const ClassInfo& info) { LocalClasses().AddClass(&info); }
};
struct RT_MODULE_LOCAL FunctionRegistrar {
  template <class F>
  FunctionRegistrar(std::string_view name, F* fn) {
    LocalClasses().AddFunction(MakeGlobalFunction(name, fn));
  }
};
struct RT_MODULE_LOCAL DescendantRegistrar {
  DescendantRegistrar(std::string_view name, std::string_view ancestor,
                      const std::function<void(ScriptClassBuilder&)>& script = nullptr) {
    LocalClasses().AddDescendant(name, ancestor, script);
  }
};
struct RT_MODULE_LOCAL GlobalRegistrar {
  GlobalRegistrar(std::string_view name, Type type, Any initial = Any()) {
    LocalClasses().AddGlobal(GlobalVariable{std::string(name), type, std::move(initial)});
  }
};
// The object sources compiled into a module.
struct RT_MODULE_LOCAL ObjectResources {
  explicit ObjectResources(const EmbeddedObject* objects) { LocalClasses().AddObjects(objects); }
};

}  // namespace rt

#define RT_CONCAT_(a, b) a##b
#define RT_CONCAT(a, b) RT_CONCAT_(a, b)

// In the class's source file, followed by the body that declares members
// on the builder `c`.
#define RT_DEFINE_CLASS(T, ancestor) RT_DEFINE_NAMED_CLASS(T, #T, ancestor)

// The same for a C++ class whose runtime name differs from its C++ name.
#define RT_DEFINE_NAMED_CLASS(T, name, ancestor)                                  \
  const ::rt::ClassInfo& T::StaticClass() {                                       \
    static const ::rt::ClassInfo* info = ::rt::MakeClassInfo<T>(name, ancestor);  \
    return *info;                                                                 \
  }                                                                               \
  namespace {                                                                     \
  const ::rt::ClassRegistrar RT_CONCAT(rt_class_registrar_, __COUNTER__)(T::StaticClass()); \
  }                                                                               \
  void T::DeclareMembers([[maybe_unused]] ::rt::ClassBuilder<T>& c)

// A class that replaces the class registered under its own name by another
// module (the C++ class derives from that one): it takes the name for every
// caller and descendant, and inherits the replaced class's members.
#define RT_REPLACE_CLASS(T) RT_DEFINE_NAMED_CLASS(T, #T, nullptr)

// A global function reachable by name.
#define RT_GLOBAL_FUNCTION(name, fn) \
  namespace {                        \
  const ::rt::FunctionRegistrar RT_CONCAT(rt_function_registrar_, __LINE__)(name, &fn); \
  }

// A global variable of the application, declared when the module registers.
#define RT_GLOBAL_VARIABLE(name, ...) \
  namespace {                         \
  const ::rt::GlobalRegistrar RT_CONCAT(rt_global_registrar_, __LINE__)(name, __VA_ARGS__); \
  }

// A class that descends by name from a class of any library.
#define RT_DESCENDANT(name, ancestor, ...) \
  namespace {                              \
  const ::rt::DescendantRegistrar RT_CONCAT(rt_descendant_registrar_, __LINE__)(name, ancestor __VA_OPT__(,) __VA_ARGS__); \
  }

// The module's own list (for a program that defines classes itself).
#define RT_MODULE_CLASSES()         \
  ::rt::ClassList& rt::LocalClasses() { \
    static ::rt::ClassList list;    \
    return list;                    \
  }

// The one entry point of a class library.
#define RT_LIBRARY_ENTRY()                                                    \
  RT_MODULE_CLASSES()                                                         \
  extern "C" __attribute__((visibility("default"))) int rt_register_library( \
      ::rt::Runtime* runtime) {                                               \
    return runtime->Register(::rt::LocalClasses(), RT_LIBRARY_NAME);          \
  }

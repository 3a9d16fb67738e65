// The object model. Every runtime object derives from PowerObject. A class
// has a name, an ancestor and tables of functions, events and properties
// reachable by name; a C++ class declares its table once:
//
//   class u_thing : public NonVisualObject {
//     RT_DECLARE_CLASS(u_thing)
//    public:
//     String uf_name(Long& count);
//   };
//   RT_DEFINE_CLASS(u_thing, "nonvisualobject") {
//     c.Function("uf_name", &u_thing::uf_name);
//   }
//
// A class can also descend by name from a class of another library (see
// ClassList::AddDescendant); such a class reuses its ancestor's C++ object
// and adds or replaces events and functions with scripts.
//
// Objects made by the runtime (Runtime::Create) are owned by it until
// destroyed; objects declared as C++ values own themselves. References are
// weak: a Ref goes invalid when its object dies.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/binding.h"
#include "core/names.h"
#include "core/value.h"

// Inside a class body: the class's runtime identity and member table.
#define RT_DECLARE_CLASS(T)                                                  \
 public:                                                                     \
  static const ::rt::ClassInfo& StaticClass();                               \
  const ::rt::ClassInfo& CppClass() const override { return StaticClass(); } \
  static void DeclareMembers(::rt::ClassBuilder<T>& c);                      \
  RT_VARIABLE_TABLE(T)                                                       \
                                                                             \
 private:

// An instance variable reachable by name as a property of the same name,
// declared in the class body after RT_DECLARE_CLASS:
//   RT_VARIABLE(Boolean, EditLabels) = false;
// Each one numbers itself after the variables declared before it in the
// class; the class's registration declares them all.
#define RT_VARIABLE(type, name)                                                            \
  static constexpr int rt_variable_##name =                                                \
      decltype(rt_variable_count(::rt::VariableIndex<::rt::kMaxVariables>{}))::value + 1; \
  static auto rt_variable_count(::rt::VariableIndex<rt_variable_##name>)                   \
      -> ::rt::VariableCount<rt_variable_##name>;                                          \
  static void rt_variable(auto& c, ::rt::VariableIndex<rt_variable_##name>) {              \
    c.Property(#name, &rt_self::name);                                                     \
  }                                                                                        \
  type name

// The start of a class's variable numbering (it hides its C++ base's).
#define RT_VARIABLE_TABLE(T)                                                        \
  using rt_self = T;                                                                \
  friend struct ::rt::VariableDeclarations;                                         \
  static auto rt_variable_count(::rt::VariableIndex<0>) -> ::rt::VariableCount<0>; \
  static void rt_variable(auto&, ::rt::VariableIndex<0>) {}

namespace rt {

// The numbering of RT_VARIABLE: the overload of rt_variable_count taking
// the most derived index answers how many variables precede.
template <int N>
struct VariableIndex : VariableIndex<N - 1> {};
template <>
struct VariableIndex<0> {};
template <int N>
struct VariableCount {
  static constexpr int value = N;
};
inline constexpr int kMaxVariables = 128;

struct VariableDeclarations {
  // Declares every RT_VARIABLE of T on the builder, in declaration order.
  template <class T, class B>
  static void Declare(B& builder) {
    constexpr int count = decltype(T::rt_variable_count(VariableIndex<kMaxVariables>{}))::value;
    static_assert(count < kMaxVariables, "too many instance variables in one class");
    Each<T>(builder, std::make_integer_sequence<int, count>{});
  }

 private:
  template <class T, class B, int... I>
  static void Each(B& builder, std::integer_sequence<int, I...>) {
    (T::rt_variable(builder, VariableIndex<I + 1>{}), ...);
  }
};

class ClassInfo;
class PowerObject;

// A function or event reachable by name.
struct Member {
  std::string name;  // lower case
  std::vector<ParamInfo> params;
  // A script member (from a by-name class) takes whatever it is given.
  bool variadic = false;
  std::function<Any(PowerObject& self, std::vector<Any>& args)> invoke;
};

// A property reachable by name (an instance variable or a system property).
struct Property {
  std::string name;  // lower case
  std::function<Any(const PowerObject& self)> get;
  std::function<void(PowerObject& self, const Any& value)> set;  // empty: read-only
};

// How deeply scripts run by name (TriggerEvent, Call) may nest. One level
// deeper is a runtime error, so a script that calls itself ends well before
// the stack does, even with the sanitizers' larger frames.
inline constexpr int kMaxNestedScripts = 500;

// One script running by name, for as long as it lives. The count is the
// process's: a nested event loop still stands on the stack below it.
class NestedScript {
 public:
  NestedScript();  // a runtime error past kMaxNestedScripts
  ~NestedScript() { --depth_; }
  NestedScript(const NestedScript&) = delete;
  NestedScript& operator=(const NestedScript&) = delete;

 private:
  static int depth_;
};

// What a triggered event did: whether any script ran, and its result.
struct EventResult {
  bool ran = false;
  Any value;
  explicit operator bool() const { return ran; }
};

class ClassInfo {
 public:
  ClassInfo(std::string name, std::string ancestor, const std::type_info* cpp_type);

  const std::string& name() const { return name_; }  // lower case
  const std::string& ancestor_name() const { return ancestor_; }
  // A replacement takes the name of a class another module registers and
  // descends from that class; its ancestor name is its own.
  bool replaces() const { return replaces_; }
  void SetReplaces() {
    replaces_ = true;
    ancestor_ = name_;
  }
  // The ancestor class, looked up by name in the runtime and looked up again
  // after every registration; nullptr for the root or an ancestor no loaded
  // library has.
  const ClassInfo* ancestor() const;
  // This class is `name` or descends from it (case-insensitive).
  bool IsA(std::string_view name) const;
  const std::type_info* cpp_type() const { return cpp_type_; }
  const std::string& library() const { return library_; }

  // Makes an object of this class; nullptr when neither it nor an ancestor
  // can be made (an abstract base).
  std::unique_ptr<PowerObject> Make() const;

  // Lookups walk from this class up through its ancestors.
  // Functions named `name` visible here, most derived first, overridden
  // signatures left out.
  std::vector<const Member*> FindFunctions(std::string_view name) const;
  // The event script of this class or the nearest ancestor that has one.
  const Member* FindEvent(std::string_view name) const;
  const Property* FindProperty(std::string_view name) const;

  // This class's own tables, without its ancestors'.
  const std::vector<Member>& functions() const { return functions_; }
  const std::vector<Member>& events() const { return events_; }
  const std::vector<Property>& properties() const { return properties_; }

  // Building the tables.
  void AddFunction(Member m) { functions_.push_back(std::move(m)); }
  void AddEvent(Member m) { events_.push_back(std::move(m)); }
  void AddProperty(Property p) { properties_.push_back(std::move(p)); }
  void SetFactory(std::function<std::unique_ptr<PowerObject>()> f) { factory_ = std::move(f); }
  void SetLibrary(std::string library) { library_ = std::move(library); }

 private:
  std::string name_;
  std::string ancestor_;
  const std::type_info* cpp_type_;
  bool replaces_ = false;
  std::string library_;
  std::function<std::unique_ptr<PowerObject>()> factory_;
  std::vector<Member> functions_;
  std::vector<Member> events_;
  std::vector<Property> properties_;
  mutable const ClassInfo* ancestor_cache_ = nullptr;
  mutable uint64_t ancestor_generation_ = 0;  // the runtime's registrations when cached
};

class PowerObject {
 public:
  PowerObject() = default;
  // A copy is a new object with its own life (value-type objects).
  PowerObject(const PowerObject&) {}
  PowerObject& operator=(const PowerObject&) { return *this; }
  virtual ~PowerObject();

  static const ClassInfo& StaticClass();
  virtual const ClassInfo& CppClass() const { return StaticClass(); }
  // The class the runtime made this object as (a by-name descendant of the
  // C++ class, or the C++ class itself).
  const ClassInfo& Class() const { return runtime_class_ ? *runtime_class_ : CppClass(); }
  void SetRuntimeClass(const ClassInfo* c) { runtime_class_ = c; }
  String ClassName() const;
  bool IsA(std::string_view class_name) const { return Class().IsA(class_name); }

  // Calls a function by name (the runtime's dynamic call). By-reference
  // arguments are written back into args. No such function, or no overload
  // that takes these arguments, is a runtime error.
  Any Call(std::string_view function, std::vector<Any>& args);
  Any Call(std::string_view function, std::initializer_list<Any> args = {});
  bool HasFunction(std::string_view function) const;

  // Runs an event now. An event the class has no script for is ignored: the
  // result says nothing ran. Missing arguments arrive as fresh values.
  EventResult TriggerEvent(std::string_view event, std::vector<Any>& args);
  EventResult TriggerEvent(std::string_view event, std::initializer_list<Any> args = {});
  // Runs an event or function after the current event has returned.
  void PostEvent(std::string_view event, std::vector<Any> args = {});
  void PostCall(std::string_view function, std::vector<Any> args = {});

  // Properties by name; an unknown name is a bad-property-access error.
  // Objects whose properties are not a fixed table (a grid's dwobject)
  // answer them themselves.
  virtual Any GetProperty(std::string_view name) const;
  virtual void SetProperty(std::string_view name, const Any& value);

  // This object's life, shared by every reference to it.
  const std::shared_ptr<Life>& life();

 protected:
  // A call that no function of the class's table takes. Objects whose
  // functions are not a fixed table (automation objects) answer it
  // themselves; the default is the function-not-found error.
  virtual Any CallUnlisted(std::string_view function, std::vector<Any>& args);

 private:
  std::shared_ptr<Life> life_;
  const ClassInfo* runtime_class_ = nullptr;
};

// A reference to an object that already exists.
template <class T>
Ref<T> RefOf(T& object) {
  return Ref<T>::FromLife(object.life());
}

template <class T>
Ref<T>::Ref(T* object) : life_(object ? object->life() : nullptr) {}

template <class T>
T* Ref<T>::get() const {
  if (!life_ || !life_->object) return nullptr;
  if constexpr (std::is_same_v<T, PowerObject>) {
    return life_->object;
  } else {
    return dynamic_cast<T*>(life_->object);
  }
}

// The object behind a reference as class T, or a null-object-reference error.
template <class T>
T& Deref(const Ref<PowerObject>& r) {
  T* p = dynamic_cast<T*>(r.operator->());
  if (!p) throw RuntimeError(ErrorCode::kTypeMismatch, "object is a " + r->ClassName().str());
  return *p;
}

// The object a member of class T runs on; an object of another C++ class
// (one made before a library replaced its class) is a type-mismatch error.
template <class T>
T& SelfAs(PowerObject& self) {
  if (T* p = dynamic_cast<T*>(&self)) return *p;
  throw RuntimeError(ErrorCode::kTypeMismatch, "object is not a " + T::StaticClass().name());
}
template <class T>
const T& SelfAs(const PowerObject& self) {
  return SelfAs<T>(const_cast<PowerObject&>(self));
}

// The const-qualified twin of a function type: Integer(Long) const.
template <class Sig>
struct ConstSignature;
template <class R, class... A>
struct ConstSignature<R(A...)> {
  using type = R(A...) const;
};

// Declares the members of C++ class T in its ClassInfo. A member of an
// overload set, or one of a C++ base of T, names its signature:
// c.Function<Long(Long, String)>("insertitem", &T::InsertItem).
template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  template <class R, class... A>
  ClassBuilder& Function(std::string_view name, R (T::*fn)(A...)) {
    info_.AddFunction(MakeMember<R, A...>(name, fn));
    return *this;
  }
  template <class R, class... A>
  ClassBuilder& Function(std::string_view name, R (T::*fn)(A...) const) {
    info_.AddFunction(MakeMember<R, A...>(name, fn));
    return *this;
  }
  template <class Sig, class C>
    requires std::is_function_v<Sig> && std::is_base_of_v<C, T>
  ClassBuilder& Function(std::string_view name, Sig C::*fn) {
    return Function(name, static_cast<Sig T::*>(fn));
  }
  template <class Sig, class C>
    requires std::is_function_v<Sig> && std::is_base_of_v<C, T>
  ClassBuilder& Function(std::string_view name, typename ConstSignature<Sig>::type C::*fn) {
    return Function(name, static_cast<typename ConstSignature<Sig>::type T::*>(fn));
  }
  template <class R, class... A>
  ClassBuilder& Event(std::string_view name, R (T::*fn)(A...)) {
    info_.AddEvent(MakeMember<R, A...>(name, fn));
    return *this;
  }
  template <class Sig, class C>
    requires std::is_function_v<Sig> && std::is_base_of_v<C, T>
  ClassBuilder& Event(std::string_view name, Sig C::*fn) {
    return Event(name, static_cast<Sig T::*>(fn));
  }
  // A property bound to a member variable.
  template <class V>
    requires(!std::is_function_v<V>)
  ClassBuilder& Property(std::string_view name, V T::*member) {
    info_.AddProperty(rt::Property{
        Lower(name), [member](const PowerObject& self) { return ArgTraits<V>::To(SelfAs<T>(self).*member); },
        [member](PowerObject& self, const Any& v) { SelfAs<T>(self).*member = ArgTraits<V>::From(v); }});
    return *this;
  }
  // A read-only property that always holds `value` (a class's constants).
  ClassBuilder& Constant(std::string_view name, Any value) {
    info_.AddProperty(rt::Property{Lower(name), [value](const PowerObject&) { return value; }, nullptr});
    return *this;
  }
  // A property read and written through functions (a system property).
  template <class V>
  ClassBuilder& Property(std::string_view name, V (T::*get)() const, void (T::*set)(V) = nullptr) {
    rt::Property p{Lower(name), [get](const PowerObject& self) { return ArgTraits<V>::To((SelfAs<T>(self).*get)()); },
                   nullptr};
    if (set) p.set = [set](PowerObject& self, const Any& v) { (SelfAs<T>(self).*set)(ArgTraits<V>::From(v)); };
    info_.AddProperty(std::move(p));
    return *this;
  }

 private:
  static std::string Lower(std::string_view s);
  template <class R, class... A, class F>
  static Member MakeMember(std::string_view name, F fn) {
    Member m;
    m.name = Lower(name);
    m.params = ParamsOf<A...>();
    m.invoke = [fn](PowerObject& self, std::vector<Any>& args) -> Any {
      T& obj = SelfAs<T>(self);
      return InvokeWithArgs<R, A...>(args, [&](auto&... a) -> R { return (obj.*fn)(a...); });
    };
    return m;
  }

  ClassInfo& info_;
};

template <class T>
std::string ClassBuilder<T>::Lower(std::string_view s) {
  return ToLowerAscii(s);
}

// Script members of a by-name class: they receive the object and the raw
// arguments.
using Script = std::function<Any(PowerObject& self, std::vector<Any>& args)>;

class ScriptClassBuilder {
 public:
  explicit ScriptClassBuilder(ClassInfo& info) : info_(info) {}
  // Adds a function, or replaces the ancestor's of that name.
  ScriptClassBuilder& Function(std::string_view name, Script s);
  // Replaces the ancestor's event script.
  ScriptClassBuilder& OverrideEvent(std::string_view name, Script s);
  // Runs the ancestor's event script first, ignoring its result, then s.
  ScriptClassBuilder& ExtendEvent(std::string_view name, Script s);

 private:
  ClassInfo& info_;
};

// The candidate (a Member or GlobalFunction) whose parameters best fit the
// arguments, or nullptr. Counts must match unless a candidate is variadic;
// on a tie the first (most derived) wins.
template <class M>
const M* BestFit(const std::vector<const M*>& candidates, const std::vector<Any>& args) {
  const M* best = nullptr;
  int best_score = -1;
  for (const M* m : candidates) {
    int score = 0;
    if (!m->variadic) {
      if (m->params.size() != args.size()) continue;
      for (size_t i = 0; i < args.size() && score >= 0; ++i) {
        int fit = m->params[i].score(args[i]);
        score = fit < 0 ? -1 : score + fit;
      }
    }
    if (score > best_score) {
      best = m;
      best_score = score;
    }
  }
  return best;
}

// Runs the event script that `cls`'s ancestor has for `event` on `self`
// (what a descendant's script calls as "super").
EventResult CallAncestorEvent(const ClassInfo& cls, PowerObject& self, std::string_view event,
                              std::vector<Any>& args);

}  // namespace rt

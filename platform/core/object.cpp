/*
 * Implements lookup and dispatch by name. A call or event starts at the object's runtime class,
 * walks the ancestor chain for a matching member and invokes it on the object with the shared
 * argument vector. Ancestors are linked by name through the Runtime, so the chain can change
 * whenever a module registers. Script classes add variadic members to the same tables, and the fit
 * functions at the end rate arguments for choosing an overload. Calls and triggered events share
 * one process-wide nesting count.
 */
#include "core/object.h"

#include <set>

#include "core/library.h"
#include "core/names.h"
#include "core/runtime.h"

namespace rt {

// --- ClassInfo ---

ClassInfo::ClassInfo(std::string name, std::string ancestor, const std::type_info* cpp_type)
    : name_(ToLowerAscii(name)), ancestor_(ToLowerAscii(ancestor)), cpp_type_(cpp_type) {}

const ClassInfo* ClassInfo::ancestor() const {
  if (ancestor_.empty()) return nullptr;
  const Runtime& runtime = Runtime::Get();
  // The cached pointer holds for one registration count only, since a newly registered module may
  // supply a missing ancestor or replace the present one.
  if (ancestor_generation_ != runtime.registrations()) {
    ancestor_cache_ = runtime.FindAncestor(*this);
    ancestor_generation_ = runtime.registrations();
  }
  return ancestor_cache_;
}

bool ClassInfo::IsA(std::string_view name) const {
  for (const ClassInfo* c = this; c; c = c->ancestor()) {
    if (EqualsIgnoreCase(c->name_, name)) return true;
  }
  return false;
}

// A by-name class has no factory of its own and gets the C++ object of its nearest ancestor with
// one. The new object reports its C++ class until SetRuntimeClass is called on it.
std::unique_ptr<PowerObject> ClassInfo::Make() const {
  for (const ClassInfo* c = this; c; c = c->ancestor()) {
    if (c->factory_) return c->factory_();
  }
  return nullptr;
}

std::vector<const Member*> ClassInfo::FindFunctions(std::string_view name) const {
  std::vector<const Member*> found;
  // A signature is the parameter types; object parameters of different
  // classes differ by their fit function.
  using Signature = std::vector<std::pair<Type, Fit (*)(const Any&)>>;
  std::set<Signature> seen;
  for (const ClassInfo* c = this; c; c = c->ancestor()) {
    bool replaced_all = false;
    for (const Member& m : c->functions_) {
      if (!EqualsIgnoreCase(m.name, name)) continue;
      // A script member accepts any arguments, so it hides every ancestor function of that name;
      // the loop still finishes this class's own overloads first.
      if (m.variadic) replaced_all = true;
      Signature signature;
      for (const ParamInfo& p : m.params) signature.emplace_back(p.type, p.score);
      // Script members have an empty signature, the same as a function without parameters, so they
      // are let in even when that signature was already seen.
      if (seen.insert(signature).second || m.variadic) found.push_back(&m);
    }
    if (replaced_all) break;
  }
  return found;
}

const Member* ClassInfo::FindEvent(std::string_view name) const {
  for (const ClassInfo* c = this; c; c = c->ancestor()) {
    // The first match wins, so adding an event twice to one class leaves the second unreachable.
    for (const Member& m : c->events_) {
      if (EqualsIgnoreCase(m.name, name)) return &m;
    }
  }
  return nullptr;
}

const Property* ClassInfo::FindProperty(std::string_view name) const {
  for (const ClassInfo* c = this; c; c = c->ancestor()) {
    for (const Property& p : c->properties_) {
      if (EqualsIgnoreCase(p.name, name)) return &p;
    }
  }
  return nullptr;
}

// --- PowerObject ---

int NestedScript::depth_ = 0;

NestedScript::NestedScript() {
  // Checked before counting: a constructor that throws gets no destructor call, so a count taken
  // earlier would never be given back. With a limit of 500, the 501st nested script throws.
  if (depth_ >= kMaxNestedScripts) {
    throw RuntimeError(ErrorCode::kNestingTooDeep, "more than " + std::to_string(kMaxNestedScripts));
  }
  ++depth_;
}

const ClassInfo& PowerObject::StaticClass() {
  static const ClassInfo* info = new ClassInfo("powerobject", "", &typeid(PowerObject));
  return *info;
}

namespace {
const ClassRegistrar powerobject_registrar(PowerObject::StaticClass());
}

PowerObject::~PowerObject() {
  // The Life can outlast the object; clearing its pointer is what makes the remaining references
  // read as null.
  if (life_) life_->object = nullptr;
}

const std::shared_ptr<Life>& PowerObject::life() {
  // Made on first demand, so an object that was never referenced carries none.
  if (!life_) life_ = std::make_shared<Life>(Life{this});
  return life_;
}

String PowerObject::ClassName() const { return String(Class().name()); }

Any PowerObject::Call(std::string_view function, std::vector<Any>& args) {
  const Member* m = BestFit(Class().FindFunctions(function), args);
  // Declared before the branch so that it covers CallUnlisted as well as a listed function.
  NestedScript nested;
  if (!m) return CallUnlisted(function, args);
  return m->invoke(*this, args);
}

Any PowerObject::CallUnlisted(std::string_view function, std::vector<Any>& args) {
  throw RuntimeError(ErrorCode::kFunctionNotFound,
                     Class().name() + "." + std::string(function) + " with " + std::to_string(args.size()) +
                         " argument(s)");
}

Any PowerObject::Call(std::string_view function, std::initializer_list<Any> args) {
  // By-reference results land in this local copy and are lost to the caller; use the vector
  // overload to read them back.
  std::vector<Any> v(args);
  return Call(function, v);
}

bool PowerObject::HasFunction(std::string_view function) const { return !Class().FindFunctions(function).empty(); }

EventResult PowerObject::TriggerEvent(std::string_view event, std::vector<Any>& args) {
  const Member* m = Class().FindEvent(event);
  if (!m) return {};
  NestedScript nested;
  return {true, m->invoke(*this, args)};
}

EventResult PowerObject::TriggerEvent(std::string_view event, std::initializer_list<Any> args) {
  std::vector<Any> v(args);
  return TriggerEvent(event, v);
}

void PowerObject::PostEvent(std::string_view event, std::vector<Any> args) {
  // The last argument tells the two kinds of post apart: true for an event, false for a function.
  Runtime::Get().Post(RefOf(*this), event, std::move(args), true);
}

void PowerObject::PostCall(std::string_view function, std::vector<Any> args) {
  Runtime::Get().Post(RefOf(*this), function, std::move(args), false);
}

Any PowerObject::GetProperty(std::string_view name) const {
  const Property* p = Class().FindProperty(name);
  if (!p) throw RuntimeError(ErrorCode::kBadPropertyAccess, Class().name() + "." + std::string(name));
  return p->get(*this);
}

void PowerObject::SetProperty(std::string_view name, const Any& value) {
  const Property* p = Class().FindProperty(name);
  // An unknown name and a read-only property give the same error.
  if (!p || !p->set) throw RuntimeError(ErrorCode::kBadPropertyAccess, Class().name() + "." + std::string(name));
  p->set(*this, value);
}

// --- script classes ---

namespace {
Member ScriptMember(std::string_view name, Script s) {
  Member m;
  m.name = ToLowerAscii(name);
  m.variadic = true;
  m.invoke = std::move(s);
  return m;
}
}  // namespace

ScriptClassBuilder& ScriptClassBuilder::Function(std::string_view name, Script s) {
  info_.AddFunction(ScriptMember(name, std::move(s)));
  return *this;
}

ScriptClassBuilder& ScriptClassBuilder::OverrideEvent(std::string_view name, Script s) {
  info_.AddEvent(ScriptMember(name, std::move(s)));
  return *this;
}

ScriptClassBuilder& ScriptClassBuilder::ExtendEvent(std::string_view name, Script s) {
  const ClassInfo* cls = &info_;
  std::string event(name);
  // The ancestor is looked up when the event runs, because it may not be registered while the
  // class is being built. The name is copied since the view may not live that long. Both scripts
  // share args, so s sees what the ancestor changed.
  info_.AddEvent(ScriptMember(name, [cls, event, s](PowerObject& self, std::vector<Any>& args) {
    CallAncestorEvent(*cls, self, event, args);
    return s(self, args);
  }));
  return *this;
}

EventResult CallAncestorEvent(const ClassInfo& cls, PowerObject& self, std::string_view event,
                              std::vector<Any>& args) {
  // Starts from the ancestor of cls, not of self's class. For C over B over A, B's script passes B
  // and reaches A; starting from a C object's own ancestor would find B again and recurse without
  // end.
  const ClassInfo* ancestor = cls.ancestor();
  const Member* m = ancestor ? ancestor->FindEvent(event) : nullptr;
  if (!m) return {};
  return {true, m->invoke(self, args)};
}

// --- argument fit ---

template <class T, Type kType>
T ValueTraits<T, kType>::From(const Any& a) {
  // An unset argument becomes a typed null, not zero or empty text.
  if (a.IsUnset()) return T::Null();
  if (a.is<T>()) return a.as<T>();
  return ConvertTo(a, kType).template as<T>();
}
template <class T, Type kType>
Any ValueTraits<T, kType>::To(const T& v) {
  return Any(v);
}
// The definitions above are visible only in this source file, so each value type needs its
// instantiation here for other files to link.
template struct ValueTraits<Integer, Type::kInteger>;
template struct ValueTraits<Long, Type::kLong>;
template struct ValueTraits<ULong, Type::kULong>;
template struct ValueTraits<LongLong, Type::kLongLong>;
template struct ValueTraits<Decimal, Type::kDecimal>;
template struct ValueTraits<Double, Type::kDouble>;
template struct ValueTraits<Real, Type::kReal>;
template struct ValueTraits<Boolean, Type::kBoolean>;
template struct ValueTraits<String, Type::kString>;
template struct ValueTraits<Date, Type::kDate>;
template struct ValueTraits<Time, Type::kTime>;
template struct ValueTraits<DateTime, Type::kDateTime>;
template struct ValueTraits<Blob, Type::kBlob>;

Fit FitValue(const Any& arg, Type param) {
  Type t = arg.type();
  if (t == param) return kFitExact;
  // An unset argument fits every parameter type, but ranks as a conversion.
  if (t == Type::kUnset) return kFitConvert;
  if (IsNumeric(t) && IsNumeric(param)) return kFitConvert;
  // A DateTime fits a Date or a Time parameter, and a Date fits a DateTime, but a Time does not
  // fit a DateTime.
  if (t == Type::kDateTime && (param == Type::kDate || param == Type::kTime)) return kFitConvert;
  if (t == Type::kDate && param == Type::kDateTime) return kFitConvert;
  return kNoFit;
}

bool ObjectIsA(const PowerObject* object, const std::type_info& cpp_type) {
  if (!object) return false;
  if (cpp_type == typeid(PowerObject)) return true;
  for (const ClassInfo* c = &object->Class(); c; c = c->ancestor()) {
    // By-name classes have no C++ type and are passed over until a C++ ancestor matches.
    if (c->cpp_type() && *c->cpp_type() == cpp_type) return true;
  }
  return false;
}

}  // namespace rt

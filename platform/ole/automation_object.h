// An automation object: its properties and methods are reached late, by
// name without regard to case, through a table the class declares once.
// Every reach goes to the call log (call_log.h) before it runs. A member the
// object lacks is the runtime's bad-property-access (properties) or
// function-not-found (methods) error; arguments a member refuses are the
// bad-argument error. Results are values or other automation objects,
// which their server owns: a reference to one goes invalid when the server
// quits.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/object.h"

namespace rt::ole {

class AutomationObject;

// One member by its lower-case name: a property (get, and set when
// writable) or a method (call).
struct AutomationMember {
  const char* name;
  Any (*get)(AutomationObject& self) = nullptr;
  void (*set)(AutomationObject& self, const Any& value) = nullptr;
  Any (*call)(AutomationObject& self, std::vector<Any>& args) = nullptr;
};

class AutomationObject : public PowerObject {
 public:
  // The automation name of the object's type ("selection"), for the log.
  virtual const char* kind() const = 0;

  Any GetProperty(std::string_view name) const override;
  void SetProperty(std::string_view name, const Any& value) override;

 protected:
  Any CallUnlisted(std::string_view name, std::vector<Any>& args) override;
  virtual std::span<const AutomationMember> members() const = 0;
  // Runs after every property set and method call that succeeded (a
  // document counts its changes).
  virtual void Changed() {}

 private:
  const AutomationMember* Find(std::string_view name) const;
};

// The object a member runs on, as its class.
template <class T>
T& Self(AutomationObject& o) {
  return static_cast<T&>(o);
}

// An automation object as a member's result.
inline Any ObjectValue(PowerObject& o) { return Any(RefOf(o)); }

// Arguments as a member takes them; anything else is the bad-argument error
// naming `what`. Nulls are refused everywhere.
void CheckCount(const std::vector<Any>& args, size_t min, size_t max, std::string_view what);
// A finite number of any numeric type within [lo, hi].
double NumberArg(const Any& a, std::string_view what, double lo, double hi);
// A whole number of any numeric type within [lo, hi].
int32_t WholeArg(const Any& a, std::string_view what, int32_t lo, int32_t hi);
// A boolean, or a number (non-zero is true).
bool BoolArg(const Any& a, std::string_view what);
std::string TextArg(const Any& a, std::string_view what);
// A colour number: any long, kept to its low 24 bits.
int32_t ColorArg(const Any& a, std::string_view what);
// An automation object of class T.
template <class T>
T& ObjectArg(const Any& a, std::string_view what);
[[noreturn]] void Refuse(std::string_view what, std::string_view why);

template <class T>
T& ObjectArg(const Any& a, std::string_view what) {
  T* p = a.type() == Type::kObject ? dynamic_cast<T*>(a.object().get()) : nullptr;
  if (!p) Refuse(what, "an automation object of the right kind is expected");
  return *p;
}

}  // namespace rt::ole

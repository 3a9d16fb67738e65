#include "ole/automation_object.h"

#include <cmath>
#include <limits>

#include "core/convert.h"
#include "core/names.h"
#include "ole/call_log.h"

namespace rt::ole {

const AutomationMember* AutomationObject::Find(std::string_view name) const {
  const std::string lower = ToLowerAscii(name);
  for (const AutomationMember& m : members()) {
    if (lower == m.name) return &m;
  }
  return nullptr;
}

Any AutomationObject::GetProperty(std::string_view name) const {
  CallLog::Get().Add(kind(), name, CallLog::kGet, {});
  const AutomationMember* m = Find(name);
  if (!m || !m->get) throw RuntimeError(ErrorCode::kBadPropertyAccess, std::string(kind()) + "." + std::string(name));
  return m->get(const_cast<AutomationObject&>(*this));
}

void AutomationObject::SetProperty(std::string_view name, const Any& value) {
  CallLog::Get().Add(kind(), name, CallLog::kSet, {value});
  const AutomationMember* m = Find(name);
  if (!m || !m->set) throw RuntimeError(ErrorCode::kBadPropertyAccess, std::string(kind()) + "." + std::string(name));
  m->set(*this, value);
  Changed();
}

Any AutomationObject::CallUnlisted(std::string_view name, std::vector<Any>& args) {
  CallLog::Get().Add(kind(), name, CallLog::kCall, args);
  const AutomationMember* m = Find(name);
  if (!m || !m->call) throw RuntimeError(ErrorCode::kFunctionNotFound, std::string(kind()) + "." + std::string(name));
  Any result = m->call(*this, args);
  Changed();
  return result;
}

void Refuse(std::string_view what, std::string_view why) {
  throw RuntimeError(ErrorCode::kBadArgument, std::string(what) + ": " + std::string(why));
}

void CheckCount(const std::vector<Any>& args, size_t min, size_t max, std::string_view what) {
  if (args.size() < min || args.size() > max) Refuse(what, std::to_string(args.size()) + " argument(s)");
}

namespace {

double Number(const Any& a, std::string_view what) {
  if (a.IsNull() || !IsNumeric(a.type())) Refuse(what, std::string("a number is expected, not ") + a.TypeName());
  const double v = ToDoubleValue(a);
  if (!std::isfinite(v)) Refuse(what, "not a finite number");
  return v;
}

}  // namespace

double NumberArg(const Any& a, std::string_view what, double lo, double hi) {
  const double v = Number(a, what);
  if (v < lo || v > hi) Refuse(what, "out of range");
  return v;
}

int32_t WholeArg(const Any& a, std::string_view what, int32_t lo, int32_t hi) {
  const double v = Number(a, what);
  if (v != std::floor(v) || v < lo || v > hi) Refuse(what, "out of range");
  return static_cast<int32_t>(v);
}

bool BoolArg(const Any& a, std::string_view what) {
  if (!a.IsNull() && a.type() == Type::kBoolean) return a.as<Boolean>().value();
  return Number(a, what) != 0;
}

std::string TextArg(const Any& a, std::string_view what) {
  if (a.IsNull() || a.type() != Type::kString) Refuse(what, std::string("a string is expected, not ") + a.TypeName());
  return a.as<String>().str();
}

int32_t ColorArg(const Any& a, std::string_view what) {
  const double v = Number(a, what);
  if (v != std::floor(v) || v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<uint32_t>::max()) {
    Refuse(what, "not a colour number");
  }
  return static_cast<int32_t>(static_cast<int64_t>(v) & 0xFFFFFF);
}

}  // namespace rt::ole

/*
 * Supplies what depends on an Any's type tag: its name, its typed null, its fresh value and the
 * checks on what it holds. The tag is the index of the variant's active member, so the order of
 * Type and the variant's list must change together. Objects are reached through their shared Life,
 * which tells whether they still exist, while a boxed one is also owned by the Any. Asking for an
 * array of the wrong type throws, but asking for an object gives a null reference.
 */
#include "core/value.h"

#include "core/object.h"

namespace rt {

const char* TypeName(Type t) {
  switch (t) {
    case Type::kUnset: return "any";
    case Type::kInteger: return "integer";
    case Type::kLong: return "long";
    case Type::kULong: return "unsignedlong";
    case Type::kLongLong: return "longlong";
    case Type::kDecimal: return "decimal";
    case Type::kDouble: return "double";
    case Type::kReal: return "real";
    case Type::kBoolean: return "boolean";
    case Type::kString: return "string";
    case Type::kDate: return "date";
    case Type::kTime: return "time";
    case Type::kDateTime: return "datetime";
    case Type::kBlob: return "blob";
    case Type::kObject: return "powerobject";
    case Type::kArray: return "array";
  }
  return "any";
}

bool IsNumeric(Type t) {
  switch (t) {
    case Type::kInteger:
    case Type::kLong:
    case Type::kULong:
    case Type::kLongLong:
    case Type::kDecimal:
    case Type::kDouble:
    case Type::kReal:
      return true;
    default:
      return false;
  }
}

Any::Any(const Any& o) = default;
// A moved-from Any keeps its type, but an array's storage has left it; assign a new value before
// reading or copying it.
Any::Any(Any&& o) noexcept = default;
Any& Any::operator=(const Any& o) = default;
Any& Any::operator=(Any&& o) noexcept = default;
Any::~Any() = default;

Any Any::NullOf(Type t) {
  switch (t) {
    case Type::kUnset: return Any();
    case Type::kInteger: return Integer::Null();
    case Type::kLong: return Long::Null();
    case Type::kULong: return ULong::Null();
    case Type::kLongLong: return LongLong::Null();
    case Type::kDecimal: return Decimal::Null();
    case Type::kDouble: return Double::Null();
    case Type::kReal: return Real::Null();
    case Type::kBoolean: return Boolean::Null();
    case Type::kString: return String::Null();
    case Type::kDate: return Date::Null();
    case Type::kTime: return Time::Null();
    case Type::kDateTime: return DateTime::Null();
    case Type::kBlob: return Blob::Null();
    case Type::kObject: {
      Any a;
      a.v_ = ObjectRef{nullptr, true, nullptr};
      return a;
    }
    // Arrays have no null form: this is an empty array of any, and IsNull answers false for it.
    case Type::kArray: return AnyArray{};
  }
  return Any();
}

Any Any::DefaultOf(Type t) {
  switch (t) {
    case Type::kUnset: return Any();
    case Type::kInteger: return Integer(0);
    case Type::kLong: return Long(0);
    case Type::kULong: return ULong(0u);
    case Type::kLongLong: return LongLong(int64_t{0});
    case Type::kDecimal: return Decimal();
    case Type::kDouble: return Double(0.0);
    case Type::kReal: return Real(0.0f);
    case Type::kBoolean: return Boolean(false);
    case Type::kString: return String("");
    case Type::kDate: return Date();
    case Type::kTime: return Time();
    case Type::kDateTime: return DateTime();
    case Type::kBlob: return Blob();
    case Type::kObject: return NullOf(Type::kObject);
    case Type::kArray: return AnyArray{};
  }
  return Any();
}

bool Any::IsNull() const {
  return std::visit(
      [](const auto& v) -> bool {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return true;
        } else if constexpr (std::is_same_v<V, ObjectRef>) {
          // The flag decides, not the Life: a reference whose object was destroyed is not null
          // here, though the Ref from object() is no longer valid.
          return v.null;
        } else if constexpr (std::is_same_v<V, ArrayBox>) {
          return false;
        } else {
          return v.IsNull();
        }
      },
      v_);
}

Any Any::BoxValue(std::shared_ptr<PowerObject> object) {
  Any a;
  if (!object) return NullOf(Type::kObject);
  // Taken before `object` is moved from below. The moved pointer is what keeps the object alive,
  // since the Life alone does not own it.
  std::shared_ptr<Life> life = object->life();
  a.v_ = ObjectRef{std::move(life), false, std::move(object)};
  return a;
}

Ref<PowerObject> Any::object() const {
  // The Ref is weak even for a boxed object, so it holds only while this Any, a copy of it or
  // another owner keeps the object.
  if (auto p = std::get_if<ObjectRef>(&v_)) return Ref<PowerObject>::FromLife(p->life);
  return Ref<PowerObject>();
}

const AnyArray& Any::array() const {
  if (auto p = std::get_if<ArrayBox>(&v_)) return p->get();
  throw RuntimeError(ErrorCode::kTypeMismatch, std::string("any holds ") + TypeName());
}

// The reference points into this Any and ends when the Any is destroyed or given another value.
// Writes through it do not reach copies, which have their own elements.
AnyArray& Any::array() {
  if (auto p = std::get_if<ArrayBox>(&v_)) return p->get();
  throw RuntimeError(ErrorCode::kTypeMismatch, std::string("any holds ") + TypeName());
}

}  // namespace rt

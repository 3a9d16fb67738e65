// Values of the runtime: the blob, growable 1-based arrays, weak object
// references and `Any`, which carries its own type and may be unset.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/datetime.h"
#include "core/decimal.h"
#include "core/error.h"
#include "core/nullable.h"
#include "core/string.h"

namespace rt {

class PowerObject;

class Blob {
 public:
  Blob() = default;
  explicit Blob(std::string bytes) : b_(std::move(bytes)) {}
  static Blob Null() {
    Blob b;
    b.null_ = true;
    return b;
  }
  bool IsNull() const { return null_; }
  void SetNull() { *this = Null(); }
  const std::string& bytes() const { return b_; }
  friend bool operator==(const Blob& a, const Blob& b) { return !a.null_ && !b.null_ && a.b_ == b.b_; }

 private:
  std::string b_;
  bool null_ = false;
};

// The life of an object, shared by every reference to it. The object clears
// it when it dies, so references go invalid instead of dangling.
struct Life {
  PowerObject* object = nullptr;
};

// A weak reference to an object: a null reference, a live one or one whose
// object has been destroyed. Using a reference that is not valid raises the
// null-object-reference error.
template <class T = PowerObject>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* object);         // NOLINT: defined in object.h
  template <class U, std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>, int> = 0>
  Ref(const Ref<U>& o) : life_(o.life()) {}  // NOLINT

  bool IsValid() const { return life_ && life_->object; }
  // The object, or nullptr when not valid.
  T* get() const;
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  explicit operator bool() const { return get() != nullptr; }
  // Same object (both null counts as the same).
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

  const std::shared_ptr<Life>& life() const { return life_; }
  static Ref FromLife(std::shared_ptr<Life> life) {
    Ref r;
    r.life_ = std::move(life);
    return r;
  }

 private:
  T* Checked() const {
    T* p = get();
    if (!p) throw RuntimeError(ErrorCode::kNullObjectReference);
    return p;
  }
  std::shared_ptr<Life> life_;
};

enum class Type : uint8_t {
  kUnset,  // an `any` that was never assigned
  kInteger,
  kLong,
  kULong,
  kLongLong,
  kDecimal,
  kDouble,
  kReal,
  kBoolean,
  kString,
  kDate,
  kTime,
  kDateTime,
  kBlob,
  kObject,
  kArray,
};

// The runtime's name of a type: "integer", "long", "string", "any" ...
const char* TypeName(Type t);
bool IsNumeric(Type t);

class Any;

// The elements of an array held in an `Any`.
struct AnyArray {
  Type element = Type::kUnset;  // kUnset: an array of any
  std::vector<Any> items;
};

class Any {
 public:
  Any() = default;  // unset
  // Out of line, so that the variant's copy, move and destroy code is made
  // once instead of in every file that passes an Any around.
  Any(const Any& o);
  Any(Any&& o) noexcept;
  Any& operator=(const Any& o);
  Any& operator=(Any&& o) noexcept;
  ~Any();
  Any(Integer v) : v_(v) {}                    // NOLINT
  Any(Long v) : v_(v) {}                       // NOLINT
  Any(ULong v) : v_(v) {}                      // NOLINT
  Any(LongLong v) : v_(v) {}                   // NOLINT
  Any(Decimal v) : v_(v) {}                    // NOLINT
  Any(Double v) : v_(v) {}                     // NOLINT
  Any(Real v) : v_(v) {}                       // NOLINT
  Any(Boolean v) : v_(v) {}                    // NOLINT
  Any(String v) : v_(std::move(v)) {}          // NOLINT
  Any(Date v) : v_(v) {}                       // NOLINT
  Any(Time v) : v_(v) {}                       // NOLINT
  Any(DateTime v) : v_(v) {}                   // NOLINT
  Any(Blob v) : v_(std::move(v)) {}            // NOLINT
  Any(int16_t v) : v_(Integer(v)) {}           // NOLINT
  Any(int32_t v) : v_(Long(v)) {}              // NOLINT
  Any(uint32_t v) : v_(ULong(v)) {}            // NOLINT
  Any(int64_t v) : v_(LongLong(v)) {}          // NOLINT
  Any(double v) : v_(Double(v)) {}             // NOLINT
  Any(float v) : v_(Real(v)) {}                // NOLINT
  Any(bool v) : v_(Boolean(v)) {}              // NOLINT
  Any(const char* v) : v_(String(v)) {}        // NOLINT
  Any(std::string v) : v_(String(std::move(v))) {}  // NOLINT
  template <class T>
  Any(const Ref<T>& r) : v_(ObjectRef{r.life(), !r.life(), nullptr}) {}  // NOLINT
  // A value-type object (a record or service that exists once declared),
  // held by the Any itself; copies of the Any share it, so readers copy it
  // out (ArgTraits does).
  static Any BoxValue(std::shared_ptr<PowerObject> object);
  Any(AnyArray a) : v_(ArrayBox(std::move(a))) {}     // NOLINT

  // A null value of the given type (an `any` assigned a typed null).
  static Any NullOf(Type t);
  // The value a fresh variable of the type holds: 0, "", false, 1900-01-01,
  // 00:00:00, an empty blob or array, a null object reference.
  static Any DefaultOf(Type t);

  Type type() const { return static_cast<Type>(v_.index()); }
  bool IsUnset() const { return v_.index() == 0; }
  // Unset counts as null.
  bool IsNull() const;
  const char* TypeName() const { return rt::TypeName(type()); }

  // Exact accessors: the held value when it has that type, otherwise a
  // type-mismatch error.
  template <class T>
  const T& as() const;
  template <class T>
  bool is() const {
    return std::holds_alternative<T>(v_);
  }
  Ref<PowerObject> object() const;  // null reference for a null object or wrong type
  const AnyArray& array() const;
  AnyArray& array();

 private:
  struct ObjectRef {
    std::shared_ptr<Life> life;
    bool null = false;
    std::shared_ptr<PowerObject> boxed;  // set for a value-type object
  };
  // Value semantics for the nested array.
  class ArrayBox {
   public:
    explicit ArrayBox(AnyArray a) : p_(std::make_unique<AnyArray>(std::move(a))) {}
    ArrayBox(const ArrayBox& o) : p_(std::make_unique<AnyArray>(*o.p_)) {}
    ArrayBox& operator=(const ArrayBox& o) {
      p_ = std::make_unique<AnyArray>(*o.p_);
      return *this;
    }
    ArrayBox(ArrayBox&&) noexcept = default;
    ArrayBox& operator=(ArrayBox&&) noexcept = default;
    AnyArray& get() const { return *p_; }

   private:
    std::unique_ptr<AnyArray> p_;
  };

  std::variant<std::monostate, Integer, Long, ULong, LongLong, Decimal, Double, Real, Boolean, String,
               Date, Time, DateTime, Blob, ObjectRef, ArrayBox>
      v_;

  friend class AnyAccess;
};

template <class T>
const T& Any::as() const {
  if (auto p = std::get_if<T>(&v_)) return *p;
  throw RuntimeError(ErrorCode::kTypeMismatch, std::string("any holds ") + TypeName());
}

// A growable array whose first element is at index 1. Writing through
// operator[] past the end makes the array that long with fresh elements;
// reading with Get (or through a const array) past the end is an
// array-bounds error.
template <class T>
class Array {
 public:
  Array() = default;
  Array(std::initializer_list<T> items) : v_(items) {}

  T& operator[](int64_t i) {
    if (i < 1) throw RuntimeError(ErrorCode::kArrayBounds, std::to_string(i));
    if (static_cast<size_t>(i) > v_.size()) v_.resize(static_cast<size_t>(i));
    return v_[static_cast<size_t>(i - 1)];
  }
  const T& operator[](int64_t i) const { return Get(i); }
  const T& Get(int64_t i) const {
    if (i < 1 || static_cast<size_t>(i) > v_.size()) throw RuntimeError(ErrorCode::kArrayBounds, std::to_string(i));
    return v_[static_cast<size_t>(i - 1)];
  }
  Long UpperBound() const { return static_cast<int32_t>(v_.size()); }
  void Append(T v) { v_.push_back(std::move(v)); }
  void Clear() { v_.clear(); }
  size_t size() const { return v_.size(); }
  bool empty() const { return v_.empty(); }
  auto begin() const { return v_.begin(); }
  auto end() const { return v_.end(); }
  auto begin() { return v_.begin(); }
  auto end() { return v_.end(); }
  std::vector<T>& items() { return v_; }
  const std::vector<T>& items() const { return v_; }
  friend bool operator==(const Array& a, const Array& b) { return a.v_ == b.v_; }

 private:
  std::vector<T> v_;
};

// The runtime's IsNull for every type.
template <class T>
bool IsNull(const T& v) {
  return v.IsNull();
}
template <class T>
void SetNull(T& v) {
  v.SetNull();
}

}  // namespace rt

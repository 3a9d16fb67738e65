// How C++ parameters and results travel as `Any`: one traits class per
// parameter type. A member registered by pointer gets an invoker that reads
// its arguments from a vector of Any, calls it, and writes back the
// arguments it takes by non-const reference (the runtime's by-reference
// arguments).
#pragma once

#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/convert.h"
#include "core/value.h"

namespace rt {

class PowerObject;

// How well an argument fits a parameter: kNoFit rejects the overload.
enum Fit : int { kNoFit = -1, kFitAny = 1, kFitConvert = 2, kFitExact = 3 };

Fit FitValue(const Any& arg, Type param);
// The class of `object` is `class_name` or descends from it.
bool ObjectIsA(const PowerObject* object, const std::type_info& cpp_type);

template <class T, class = void>
struct ArgTraits;

// Value types held directly in an Any.
template <class T, Type kType>
struct ValueTraits {
  static constexpr Type type = kType;
  static Fit Score(const Any& a) { return FitValue(a, kType); }
  static T From(const Any& a) {
    if (a.IsUnset()) return T::Null();
    if (a.is<T>()) return a.as<T>();
    return ConvertTo(a, kType).template as<T>();
  }
  static Any To(const T& v) { return Any(v); }
};

template <> struct ArgTraits<Integer> : ValueTraits<Integer, Type::kInteger> {};
template <> struct ArgTraits<Long> : ValueTraits<Long, Type::kLong> {};
template <> struct ArgTraits<ULong> : ValueTraits<ULong, Type::kULong> {};
template <> struct ArgTraits<LongLong> : ValueTraits<LongLong, Type::kLongLong> {};
template <> struct ArgTraits<Decimal> : ValueTraits<Decimal, Type::kDecimal> {};
template <> struct ArgTraits<Double> : ValueTraits<Double, Type::kDouble> {};
template <> struct ArgTraits<Real> : ValueTraits<Real, Type::kReal> {};
template <> struct ArgTraits<Boolean> : ValueTraits<Boolean, Type::kBoolean> {};
template <> struct ArgTraits<String> : ValueTraits<String, Type::kString> {};
template <> struct ArgTraits<Date> : ValueTraits<Date, Type::kDate> {};
template <> struct ArgTraits<Time> : ValueTraits<Time, Type::kTime> {};
template <> struct ArgTraits<DateTime> : ValueTraits<DateTime, Type::kDateTime> {};
template <> struct ArgTraits<Blob> : ValueTraits<Blob, Type::kBlob> {};

// Plain C++ types stand for their nullable twins; a null reads as zero or "".
template <class Native, class Wrapped>
struct NativeTraits {
  static constexpr Type type = ArgTraits<Wrapped>::type;
  static Fit Score(const Any& a) { return ArgTraits<Wrapped>::Score(a); }
  static Native From(const Any& a) {
    if constexpr (std::is_same_v<Native, std::string>) {
      return ArgTraits<Wrapped>::From(a).str();
    } else {
      return ArgTraits<Wrapped>::From(a).value();
    }
  }
  static Any To(const Native& v) { return Any(Wrapped(v)); }
};
template <> struct ArgTraits<int16_t> : NativeTraits<int16_t, Integer> {};
template <> struct ArgTraits<int32_t> : NativeTraits<int32_t, Long> {};
template <> struct ArgTraits<uint32_t> : NativeTraits<uint32_t, ULong> {};
template <> struct ArgTraits<int64_t> : NativeTraits<int64_t, LongLong> {};
template <> struct ArgTraits<double> : NativeTraits<double, Double> {};
template <> struct ArgTraits<float> : NativeTraits<float, Real> {};
template <> struct ArgTraits<bool> : NativeTraits<bool, Boolean> {};
template <> struct ArgTraits<std::string> : NativeTraits<std::string, String> {};

template <>
struct ArgTraits<Any> {
  static constexpr Type type = Type::kUnset;
  static Fit Score(const Any&) { return kFitAny; }
  static Any From(const Any& a) { return a; }
  static Any To(const Any& v) { return v; }
};

// Enumerations travel as their runtime code, a long; a null reads as 0.
template <class E>
struct ArgTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static constexpr Type type = Type::kLong;
  static Fit Score(const Any& a) { return ArgTraits<Long>::Score(a); }
  static E From(const Any& a) { return static_cast<E>(ArgTraits<int32_t>::From(a)); }
  static Any To(E v) { return Any(Long(static_cast<int32_t>(v))); }
};

// Object references: the object must be of the parameter's class. A null
// reference, or one whose object was destroyed, fits as a conversion: the
// call runs and fails where the parameter is used.
template <class T>
struct ArgTraits<Ref<T>> {
  static constexpr Type type = Type::kObject;
  static Fit Score(const Any& a) {
    if (a.IsUnset() || (a.type() == Type::kObject && a.IsNull())) return kFitConvert;
    if (a.type() != Type::kObject) return kNoFit;
    const PowerObject* object = a.object().get();
    if (!object) return kFitConvert;
    return ObjectIsA(object, typeid(T)) ? kFitExact : kNoFit;
  }
  static Ref<T> From(const Any& a) {
    if (a.IsUnset()) return Ref<T>();
    Ref<PowerObject> r = a.object();
    if (a.type() != Type::kObject) throw RuntimeError(ErrorCode::kTypeMismatch, "object expected");
    if (r.get() && !ObjectIsA(r.get(), typeid(T))) throw RuntimeError(ErrorCode::kTypeMismatch, "object of another class");
    return Ref<T>::FromLife(r.life());
  }
  static Any To(const Ref<T>& v) { return Any(v); }
};

// How an argument fits a parameter of a class passed as a copy: unset fits
// by conversion, an object of the class exactly.
inline Fit CopiedObjectFit(const Any& a, const std::type_info& cpp_type) {
  if (a.IsUnset()) return kFitConvert;
  if (a.type() != Type::kObject) return kNoFit;
  return ObjectIsA(a.object().get(), cpp_type) ? kFitExact : kNoFit;
}

// Value-type objects (records, services declared as values) travel as a
// boxed copy and are copied out again.
template <class T>
struct ArgTraits<T, std::enable_if_t<std::is_base_of_v<PowerObject, T> && std::is_copy_constructible_v<T>>> {
  static constexpr Type type = Type::kObject;
  static Fit Score(const Any& a) { return CopiedObjectFit(a, typeid(T)); }
  static T From(const Any& a) {
    if (a.IsUnset()) return T();
    Ref<PowerObject> r = a.object();
    const T* p = dynamic_cast<const T*>(r.get());
    if (!p) throw RuntimeError(ErrorCode::kTypeMismatch, "record expected");
    return *p;
  }
  static Any To(const T& v) { return Any::BoxValue(std::make_shared<T>(v)); }
};

template <class E>
struct ArgTraits<Array<E>> {
  static constexpr Type type = Type::kArray;
  static Fit Score(const Any& a) {
    if (a.IsUnset()) return kFitConvert;
    if (a.type() != Type::kArray) return kNoFit;
    return a.array().element == ArgTraits<E>::type ? kFitExact : kFitConvert;
  }
  static Array<E> From(const Any& a) {
    Array<E> out;
    if (a.IsUnset()) return out;
    if (a.type() != Type::kArray) throw RuntimeError(ErrorCode::kTypeMismatch, "array expected");
    for (const Any& item : a.array().items) out.Append(ArgTraits<E>::From(item));
    return out;
  }
  static Any To(const Array<E>& v) {
    AnyArray arr;
    arr.element = ArgTraits<E>::type;
    for (const E& item : v) arr.items.push_back(ArgTraits<E>::To(item));
    return Any(std::move(arr));
  }
};

template <class A>
using ArgValue = std::remove_cvref_t<A>;

// A by-reference parameter: a non-const lvalue reference.
template <class A>
constexpr bool kByRef = std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>;

struct ParamInfo {
  Type type;
  bool by_ref;
  Fit (*score)(const Any&);
};

template <class... A>
std::vector<ParamInfo> ParamsOf() {
  return {ParamInfo{ArgTraits<ArgValue<A>>::type, kByRef<A>, &ArgTraits<ArgValue<A>>::Score}...};
}

// Calls f with arguments read from args (missing ones fresh), writes back the
// by-reference ones and answers the result as an Any (unset for void).
template <class R, class... A, class F, size_t... I>
Any InvokeWithArgs(std::vector<Any>& args, F&& f, std::index_sequence<I...>) {
  std::tuple<ArgValue<A>...> values{(I < args.size() ? ArgTraits<ArgValue<A>>::From(args[I]) : ArgValue<A>{})...};
  auto write_back = [&] {
    ((kByRef<A> && I < args.size() ? (void)(args[I] = ArgTraits<ArgValue<A>>::To(std::get<I>(values))) : (void)0), ...);
  };
  if constexpr (std::is_void_v<R>) {
    f(std::get<I>(values)...);
    write_back();
    return Any();
  } else {
    Any result = ArgTraits<std::remove_cvref_t<R>>::To(f(std::get<I>(values)...));
    write_back();
    return result;
  }
}

template <class R, class... A, class F>
Any InvokeWithArgs(std::vector<Any>& args, F&& f) {
  return InvokeWithArgs<R, A...>(args, std::forward<F>(f), std::index_sequence_for<A...>{});
}

}  // namespace rt

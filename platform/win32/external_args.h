// Reading the arguments of a declared external function: numbers as their
// 32-bit patterns (a null or a non-number reads 0), texts ("" for anything
// else), and missing arguments as null; and declaring one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/convert.h"
#include "core/runtime.h"
#include "core/value.h"

namespace rt::win32 {

using Args = std::vector<Any>;

inline const Any& Arg(const Args& a, size_t i) {
  static const Any kNone;
  return i < a.size() ? a[i] : kNone;
}
inline uint32_t U(const Args& a, size_t i) {
  const Any& v = Arg(a, i);
  return v.IsNull() || !IsNumeric(v.type()) ? 0u : static_cast<uint32_t>(ToWholeValue(v));
}
inline int32_t I(const Args& a, size_t i) { return static_cast<int32_t>(U(a, i)); }
inline std::string Text(const Args& a, size_t i) {
  return Arg(a, i).is<String>() ? Arg(a, i).as<String>().str() : "";
}
inline Any UL(uint32_t v) { return ULong(v); }
inline Any Ok(bool v) { return Boolean(v); }

// An entry the application declared itself is kept.
inline void Declare(std::string_view lib, std::string_view entry, Runtime::External fn) {
  if (!Runtime::Get().HasExternal(lib, entry)) Runtime::Get().DeclareExternal(lib, entry, std::move(fn));
}

}  // namespace rt::win32

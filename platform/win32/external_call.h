// A call of a Win32 export through the runtime's external function table,
// as a script's declared external function makes it: the arguments go as
// the external receives them, and every argument the caller passes as a
// modifiable lvalue is read back, as a by-reference argument is.
#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "core/runtime.h"
#include "win32/externals.h"

namespace rt::win32 {

template <class T>
void WriteBack(const T&, const Any&) {}
template <class T>
void WriteBack(T& v, const Any& a) {
  v = ArgTraits<T>::From(a);
}

template <class R, class... A>
R Bind(std::string_view library, std::string_view entry, A&&... a) {
  DeclareExternals();
  std::vector<Any> args = {ArgTraits<std::remove_cvref_t<A>>::To(a)...};
  const Any r = runtime().CallExternal(library, entry, args);
  [[maybe_unused]] size_t i = 0;
  (WriteBack(a, args[i++]), ...);
  if constexpr (!std::is_void_v<R>) return ArgTraits<R>::From(r);
}

}  // namespace rt::win32

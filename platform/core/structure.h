// The system's plain records (a tree-view item): C++ structs whose fields
// are declared with RT_VARIABLE. In an Any a record travels as a boxed copy
// whose fields are its properties by name; readers copy it out. Scripts can
// also make one by the record's name.
//
//   struct TreeViewItem {
//     RT_DECLARE_STRUCTURE(TreeViewItem)
//     RT_VARIABLE(String, Label);
//   };
//   RT_DEFINE_STRUCTURE(TreeViewItem, "treeviewitem")  // in its source file
#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "core/names.h"
#include "core/object.h"

// Inside the struct body, before its fields.
#define RT_DECLARE_STRUCTURE(T)                \
  using rt_structure = T;                      \
  static const ::rt::ClassInfo& StaticClass(); \
  RT_VARIABLE_TABLE(T)

// In the struct's source file (which includes core/library.h).
#define RT_DEFINE_STRUCTURE(T, name)                                                            \
  const ::rt::ClassInfo& T::StaticClass() {                                                     \
    static const ::rt::ClassInfo* info = ::rt::MakeStructureInfo<T>(name);                      \
    return *info;                                                                               \
  }                                                                                             \
  namespace {                                                                                   \
  const ::rt::ClassRegistrar RT_CONCAT(rt_structure_registrar_, __COUNTER__)(T::StaticClass()); \
  }

namespace rt {

template <class T>
concept Structure = requires {
  typename T::rt_structure;
};

// A record boxed as an object.
template <Structure T>
class BoxedStructure final : public PowerObject {
 public:
  BoxedStructure() = default;
  explicit BoxedStructure(T v) : value(std::move(v)) {}
  const ClassInfo& CppClass() const override { return T::StaticClass(); }
  T value;
};

// Declares a record's fields as properties of its boxed form.
template <Structure T>
class StructureBuilder {
 public:
  explicit StructureBuilder(ClassInfo& info) : info_(info) {}
  template <class V>
  void Property(std::string_view name, V T::*field) {
    info_.AddProperty(rt::Property{
        ToLowerAscii(name), [field](const PowerObject& self) { return ArgTraits<V>::To(Value(self).*field); },
        [field](PowerObject& self, const Any& v) { Value(self).*field = ArgTraits<V>::From(v); }});
  }

 private:
  static T& Value(const PowerObject& self) {
    return const_cast<BoxedStructure<T>&>(dynamic_cast<const BoxedStructure<T>&>(self)).value;
  }
  ClassInfo& info_;
};

template <Structure T>
ClassInfo* MakeStructureInfo(const char* name) {
  auto* info = new ClassInfo(name, "powerobject", &typeid(T));
  info->SetFactory([] { return std::unique_ptr<PowerObject>(new BoxedStructure<T>()); });
  StructureBuilder<T> builder(*info);
  VariableDeclarations::Declare<T>(builder);
  return info;
}

template <Structure T>
struct ArgTraits<T> {
  static constexpr Type type = Type::kObject;
  static Fit Score(const Any& a) { return CopiedObjectFit(a, typeid(T)); }
  static T From(const Any& a) {
    if (a.IsUnset()) return T();
    const auto* boxed = dynamic_cast<const BoxedStructure<T>*>(a.object().get());
    if (!boxed) throw RuntimeError(ErrorCode::kTypeMismatch, T::StaticClass().name() + " expected");
    return boxed->value;
  }
  static Any To(const T& v) { return Any::BoxValue(std::make_shared<BoxedStructure<T>>(v)); }
};

}  // namespace rt

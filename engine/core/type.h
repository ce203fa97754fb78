#pragma once
// Type descriptions. Each class lists its authored fields and bindable methods once, in
// `static void Describe(Type<T>& type)`; loading, cloning, dumps, event bindings and script calls all
// work from that one list.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/object.h"

namespace stagor {

class SceneObject;
class TypeInfo;
class EventList;

enum class ValueKind {
  Bool,
  Int,
  Float,
  String,
  Vec2,
  Vec3,
  Vec4,
  Quat,
  Enum,
  Ref,
  Asset,
  List,
  Record,
  Event
};

/// How one kind of value is stored; built once per C++ type.
struct ValueType {
  ValueKind kind;
  std::string name;
  void (*copy)(void* to, const void* from) = nullptr;
  // Int: the byte width (1, 2, 4, 8) and signedness.
  int intBytes = 4;
  bool intSigned = true;
  // Enum: the C++ enum, whose names come from the enum registry.
  std::type_index enumType = typeid(void);
  // Ref: finds the referenced object on a scene object, and tests an object for the target type.
  Object* (*refFromSceneObject)(SceneObject*) = nullptr;
  bool (*refAccepts)(Object*) = nullptr;
  // Asset: the asset type, and access to the shared pointer whatever its element type.
  std::type_index assetType = typeid(void);
  void (*setAsset)(void*, std::shared_ptr<Asset>) = nullptr;
  std::shared_ptr<Asset> (*getAsset)(const void*) = nullptr;
  // List: the element type and the vector's operations.
  const ValueType* element = nullptr;
  size_t (*listSize)(const void*) = nullptr;
  void (*listResize)(void*, size_t) = nullptr;
  void* (*listAt)(void*, size_t) = nullptr;
  // Record: a plain described struct.
  const TypeInfo* (*record)() = nullptr;
};

/// An argument of a bound method call: from data, from a script line or from code.
using Argument = std::variant<std::monostate, bool, int64_t, double, std::string, RefBase>;

struct FieldInfo {
  std::string name;
  const ValueType* type;
  std::function<void*(void* self)> address;
};

struct MethodInfo {
  std::string name;
  /// The kind of its one parameter, or nullptr when it takes none.
  const ValueType* parameter = nullptr;
  std::function<void(void* self, const Argument&)> invoke;
};

/// Which engine hooks a behaviour overrides; the frame visits only those.
enum HookBits : uint32_t {
  kHookFrame = 1,
  kHookFixedStep = 2,
  kHookLateFrame = 4,
  kHookPointer = 8,  // any of OnPointerEnter, Exit, Down, Up, Click: the UI delivers those to it
  kHookDrag = 16,    // OnDrag: the UI's drags go to the nearest such object, which may be an ancestor
  kHookAnimatorMove = 32,
  kHookAnimatorIK = 64,
  kHookVisibility = 128,  // OnBecameVisible or OnBecameInvisible
};

class TypeInfo {
 public:
  std::string name;
  size_t index = 0;  // registration order
  std::type_index cppType = typeid(void);
  const TypeInfo* base = nullptr;
  bool isComponent = false;
  bool isBehaviour = false;
  bool isDataAsset = false;
  uint32_t hooks = 0;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  /// Makes a new object of this type (components and data assets), or nullptr for abstract types.
  std::function<Object*()> createObject;
  /// Makes a new record (plain structs) as a type-erased owner.
  std::function<std::shared_ptr<void>()> createRecord;
  /// Adjusts an Object pointer of this type to the address its fields are relative to.
  void* (*cast)(Object*) = nullptr;
  /// True when the object is of this type or derives from it in C++ (whether or not Extends was used).
  bool (*isInstance)(Object*) = nullptr;

  /// Field or method by name, also from the base types.
  const FieldInfo* FindField(const std::string& fieldName) const;
  const MethodInfo* FindMethod(const std::string& methodName) const;
  bool IsA(const TypeInfo* other) const;
  /// All fields, base type's first, each with the type that declares it (whose `cast` gives the address
  /// its field functions take).
  void ForEachField(const std::function<void(const TypeInfo& owner, const FieldInfo&)>& visit) const;
};

template <class T>
class Type;

class Types {
 public:
  /// Registers T under `name` (namespace-qualified names like "Kit.Rope" are fine) and runs its Describe.
  template <class T>
  static TypeInfo& Register(const std::string& name);
  template <class T>
  static const TypeInfo* Of() {
    return Find(std::type_index(typeid(T)));
  }
  static const TypeInfo* Find(std::type_index type);
  static const TypeInfo* Find(const std::string& name);
  /// Every registered type in registration order.
  static const std::vector<TypeInfo*>& All();

  /// Registers the names of an enum's values, in declaration order or with their numbers.
  template <class E>
  static void RegisterEnum(const std::string& name, std::vector<std::pair<std::string, int64_t>> values) {
    RegisterEnum(std::type_index(typeid(E)), name, std::move(values));
  }
  static void RegisterEnum(std::type_index type, const std::string& name,
                           std::vector<std::pair<std::string, int64_t>> values);
  /// The names of an enum, or nullptr.
  static const std::vector<std::pair<std::string, int64_t>>* EnumValues(std::type_index type);
  static std::string EnumName(std::type_index type);

  static TypeInfo& Add(std::type_index type, const std::string& name);
};

template <class T>
struct ValueTypeOf;  // defined below for each supported C++ type

template <class T>
const ValueType* ValueTypeFor() {
  static const ValueType type = ValueTypeOf<T>::Make();
  return &type;
}

namespace detail {
template <class T>
void CopyValue(void* to, const void* from) {
  *static_cast<T*>(to) = *static_cast<const T*>(from);
}
template <class T>
ValueType Simple(ValueKind kind, const char* name) {
  ValueType type{kind, name};
  type.copy = &CopyValue<T>;
  return type;
}
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsAssetRef : std::false_type {};
template <class T>
struct IsAssetRef<std::shared_ptr<T>> : std::is_base_of<Asset, T> {};
template <class T>
concept Described = requires(Type<T>& type) {
  T::Describe(type);
};
}  // namespace detail

/// Implemented next to SceneObject: how a Ref<T> field finds its target on the object a path names.
template <class T>
Object* RefFromSceneObject(SceneObject* object);

template <class T>
struct ValueTypeOf {
  static ValueType Make() {
    if constexpr (std::is_same_v<T, bool>) {
      return detail::Simple<T>(ValueKind::Bool, "bool");
    } else if constexpr (std::is_enum_v<T>) {
      ValueType type = detail::Simple<T>(ValueKind::Enum, "enum");
      type.enumType = typeid(T);
      type.intBytes = sizeof(T);
      return type;
    } else if constexpr (std::is_integral_v<T>) {
      ValueType type = detail::Simple<T>(ValueKind::Int, "int");
      type.intBytes = sizeof(T);
      type.intSigned = std::is_signed_v<T>;
      return type;
    } else if constexpr (std::is_floating_point_v<T>) {
      static_assert(std::is_same_v<T, float>, "fields are 32-bit floats");
      return detail::Simple<T>(ValueKind::Float, "float");
    } else if constexpr (std::is_same_v<T, std::string>) {
      return detail::Simple<T>(ValueKind::String, "string");
    } else if constexpr (std::is_same_v<T, glm::vec2>) {
      return detail::Simple<T>(ValueKind::Vec2, "vec2");
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
      return detail::Simple<T>(ValueKind::Vec3, "vec3");
    } else if constexpr (std::is_same_v<T, glm::vec4>) {
      return detail::Simple<T>(ValueKind::Vec4, "vec4");
    } else if constexpr (std::is_same_v<T, glm::quat>) {
      return detail::Simple<T>(ValueKind::Quat, "quat");
    } else if constexpr (detail::IsRef<T>::value) {
      using Target = std::remove_cv_t<std::remove_pointer_t<decltype(std::declval<T>().Get())>>;
      ValueType type = detail::Simple<T>(ValueKind::Ref, "ref");
      type.refFromSceneObject = &RefFromSceneObject<Target>;
      type.refAccepts = [](Object* object) { return dynamic_cast<Target*>(object) != nullptr; };
      return type;
    } else if constexpr (detail::IsAssetRef<T>::value) {
      ValueType type = detail::Simple<T>(ValueKind::Asset, "asset");
      using Element = typename T::element_type;
      type.assetType = typeid(Element);
      type.setAsset = [](void* to, std::shared_ptr<Asset> asset) {
        *static_cast<T*>(to) = std::dynamic_pointer_cast<Element>(asset);
      };
      type.getAsset = [](const void* from) -> std::shared_ptr<Asset> { return *static_cast<const T*>(from); };
      return type;
    } else if constexpr (detail::IsVector<T>::value) {
      using Element = typename T::value_type;
      ValueType type = detail::Simple<T>(ValueKind::List, "list");
      type.element = ValueTypeFor<Element>();
      type.listSize = [](const void* list) { return static_cast<const T*>(list)->size(); };
      type.listResize = [](void* list, size_t size) { static_cast<T*>(list)->resize(size); };
      type.listAt = [](void* list, size_t i) -> void* {
        if constexpr (std::is_same_v<Element, bool>) {
          static_assert(!std::is_same_v<Element, bool>, "use std::vector<char> for lists of flags");
          return nullptr;
        } else {
          return &(*static_cast<T*>(list))[i];
        }
      };
      return type;
    } else if constexpr (std::is_same_v<T, EventList>) {
      // Copies the bindings; the cloner then remaps their targets.
      return detail::Simple<T>(ValueKind::Event, "event");
    } else if constexpr (detail::Described<T>) {
      ValueType type = detail::Simple<T>(ValueKind::Record, "record");
      type.record = [] { return Types::Of<T>(); };
      return type;
    } else {
      static_assert(sizeof(T) == 0, "this field type cannot be described");
    }
  }
};

namespace detail {
[[noreturn]] void ThrowArgument(const std::string& expected);
double NumberArgument(const Argument& argument);

// Converts a method argument to the parameter's C++ type.
template <class P>
P FromArgument(const Argument& argument) {
  if constexpr (std::is_same_v<P, bool>) {
    if (auto* s = std::get_if<std::string>(&argument)) {
      if (*s == "true") return true;
      if (*s == "false") return false;
    }
    return NumberArgument(argument) != 0;
  } else if constexpr (std::is_enum_v<P>) {
    if (auto* s = std::get_if<std::string>(&argument))
      if (auto* values = Types::EnumValues(typeid(P)))
        for (auto& [name, value] : *values)
          if (name == *s) return P(value);
    return P(int64_t(NumberArgument(argument)));
  } else if constexpr (std::is_integral_v<P>) {
    return P(NumberArgument(argument));
  } else if constexpr (std::is_floating_point_v<P>) {
    return P(NumberArgument(argument));
  } else if constexpr (std::is_same_v<P, std::string>) {
    if (auto* s = std::get_if<std::string>(&argument)) return *s;
    if (auto* i = std::get_if<int64_t>(&argument)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&argument)) return std::to_string(*d);
    ThrowArgument("a text");
  } else if constexpr (IsRef<P>::value) {
    using Target = std::remove_cv_t<std::remove_pointer_t<decltype(std::declval<P>().Get())>>;
    P result;
    if (auto* ref = std::get_if<RefBase>(&argument)) {
      Object* object = ref->GetObject();
      if (auto* sceneObject = dynamic_cast<SceneObject*>(object))
        object = RefFromSceneObject<Target>(sceneObject);
      result = P(dynamic_cast<Target*>(object));
    }
    return result;
  } else {
    static_assert(sizeof(P) == 0, "this parameter type cannot be bound");
  }
}
}  // namespace detail

/// The builder that Describe fills in.
template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : info_(info) {}

  template <class M>
  Type& Field(const std::string& name, M T::*member) {
    info_.fields.push_back({name, ValueTypeFor<M>(),
                            [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); }});
    return *this;
  }

  template <class R>
  Type& Method(const std::string& name, R (T::*method)()) {
    info_.methods.push_back(
        {name, nullptr, [method](void* self, const Argument&) { (static_cast<T*>(self)->*method)(); }});
    return *this;
  }
  template <class R, class P>
  Type& Method(const std::string& name, R (T::*method)(P)) {
    using Plain = std::remove_cvref_t<P>;
    info_.methods.push_back({name, ValueTypeFor<Plain>(), [method](void* self, const Argument& argument) {
                               (static_cast<T*>(self)->*method)(detail::FromArgument<Plain>(argument));
                             }});
    return *this;
  }

  /// Inherits the fields and methods of a registered base type.
  template <class B>
  Type& Extends() {
    static_assert(std::is_base_of_v<B, T>);
    info_.base = Types::Of<B>();
    return *this;
  }

  TypeInfo& Info() { return info_; }

 private:
  TypeInfo& info_;
};

}  // namespace stagor

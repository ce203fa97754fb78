/*
 * Records what the compiler knows about a type in its TypeInfo: its base classes, how to cast and
 * create it, and which component hooks it overrides. The flags and functions are set first, and
 * only then does the type's own Describe run on a builder over the same TypeInfo. Enums take a
 * shorter path that numbers a list of names.
 */
#pragma once
// Registration of described types; included by the folders' register.cpp files only.
#include "engine/core/component.h"
#include "engine/core/data_asset.h"
#include "engine/core/type.h"

namespace stagor {

template <class T>
TypeInfo& Types::Register(const std::string& name) {
  TypeInfo& info = Add(typeid(T), name);
  info.isComponent = std::is_base_of_v<Component, T>;
  info.isBehaviour = std::is_base_of_v<Behaviour, T>;
  info.isDataAsset = std::is_base_of_v<DataAsset, T>;
  if constexpr (std::is_base_of_v<Object, T>) {
    // Fields are addressed from a T*, which can differ from the Object* when T has several bases,
    // so the pointer is adjusted before its type is erased.
    info.cast = [](Object* object) -> void* { return static_cast<T*>(object); };
    info.isInstance = [](Object* object) { return dynamic_cast<T*>(object) != nullptr; };
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
      info.createObject = []() -> Object* { return new T(); };
  } else if constexpr (std::is_default_constructible_v<T>) {
    info.createRecord = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
  }
  if constexpr (std::is_base_of_v<Component, T>) {
    // &T::OnFrame has the type of the class that declares the hook, so it is still Component's
    // unless T or a base between them overrides it; only then is the bit set.
    if (!std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>) info.hooks |= kHookFrame;
    if (!std::is_same_v<decltype(&T::OnFixedStep), void (Component::*)()>) info.hooks |= kHookFixedStep;
    if (!std::is_same_v<decltype(&T::OnLateFrame), void (Component::*)()>) info.hooks |= kHookLateFrame;
    using PointerHook = void (Component::*)(const PointerEvent&);
    if (!std::is_same_v<decltype(&T::OnPointerEnter), PointerHook> ||
        !std::is_same_v<decltype(&T::OnPointerExit), PointerHook> ||
        !std::is_same_v<decltype(&T::OnPointerDown), PointerHook> ||
        !std::is_same_v<decltype(&T::OnPointerUp), PointerHook> ||
        !std::is_same_v<decltype(&T::OnPointerClick), PointerHook>)
      info.hooks |= kHookPointer;
    if (!std::is_same_v<decltype(&T::OnDrag), PointerHook>) info.hooks |= kHookDrag;
    if (!std::is_same_v<decltype(&T::OnAnimatorMove), void (Component::*)()>) info.hooks |= kHookAnimatorMove;
    if (!std::is_same_v<decltype(&T::OnAnimatorIK), void (Component::*)(int)>) info.hooks |= kHookAnimatorIK;
    if (!std::is_same_v<decltype(&T::OnBecameVisible), void (Component::*)()> ||
        !std::is_same_v<decltype(&T::OnBecameInvisible), void (Component::*)()>)
      info.hooks |= kHookVisibility;
  }
  Type<T> builder(info);
  if constexpr (detail::Described<T>) T::Describe(builder);
  if constexpr (std::is_base_of_v<DataAsset, T>) DataAsset::RegisterLoader(info);
  return info;
}

template <class E>
void RegisterEnumNames(const std::string& name, std::initializer_list<const char*> names) {
  std::vector<std::pair<std::string, int64_t>> values;
  int64_t next = 0;
  // Values count up from 0 in list order, so {"A", "B"} gives 0 and 1; the list must match an enum
  // that starts at 0 and has no gaps.
  for (const char* entry : names) values.emplace_back(entry, next++);
  Types::RegisterEnum<E>(name, std::move(values));
}

}  // namespace stagor

#pragma once
// The ad layer's two singleton bases. SingletonBehavior<T> makes its instance on demand and keeps it across
// scene loads, so asking for an adapter never gives nothing. SingletonComponent<T> is placed in a scene and
// never makes itself; a later copy removes its whole object at once.
#include <string>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace stagor {

/// The class name without its namespace.
std::string PlainTypeName(const TypeInfo* type);

/// `Base` lets a family of classes share a base of their own (the ad adapters do).
template <class T, class Base = Behaviour>
class SingletonBehavior : public Base {
 public:
  using Base::Base;
  static T* Instance() { return GetInstance(); }
  static T* GetInstance() {
    if (!Alive(_instance)) {
      SceneObject& object = World::CreateObject(PlainTypeName(Types::Of<T>()));
      _instance = object.AddComponent<T>();
    }
    return _instance.Get();
  }
  /// The instance if one lives, without making one.
  static T* Existing() { return _instance.Get(); }

  void OnCreate() override {
    if (!Alive(_instance)) _instance = static_cast<T*>(this);
    World::KeepAcrossLoads(this->GetTransform().Root().Owner());
  }

 private:
  static inline Ref<T> _instance;
};

template <class T>
class SingletonComponent : public Behaviour {
 public:
  static T* Instance() { return instance.Get(); }

  void OnCreate() override {
    if (Alive(instance) && instance.Get() != this) {
      World::DestroyImmediate(&Owner());
      return;
    }
    instance = static_cast<T*>(this);
  }
  void OnDestroy() override {
    if (instance.Get() == this) instance = nullptr;
  }

 protected:
  SingletonComponent() = default;

 private:
  static inline Ref<T> instance;
};

}  // namespace stagor

#pragma once
// Scene singletons: one manager component of a class per running game, reached through a static
// Instance(). They never create themselves; the object is placed in a scene or an instantiated template.
// A later copy destroys its whole scene object in its create hook. They do not outlive their scene unless
// their own code keeps them.
#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace stagor {

/// A behaviour with a one-time initialisation hook.
class BehaverWithInit : public Behaviour {
 public:
  /// Runs Init once per object.
  void InitIfNeeded() {
    if (_isInitialized) return;
    Init();
    _isInitialized = true;
  }
  virtual void Init() {}

 protected:
  BehaverWithInit() = default;
  bool _isInitialized = false;
};

/// The same base for behaviours whose authored data holds dictionaries. Every described field of this
/// engine is stored with the scene, so it differs from BehaverWithInit only by name.
class SerializedBehaverWithInit : public BehaverWithInit {
 protected:
  SerializedBehaverWithInit() = default;
};

namespace detail {
/// The lookup and duplicate handling shared by both singleton bases. `kLogDuplicate` makes a duplicate log
/// its type name followed by " is duplicated".
template <class T, class Base, bool kLogDuplicate>
class SingletonOver : public Base {
 public:
  /// The live instance: the cached one, else the first active T in the loaded scenes (initialised once
  /// when found), else nullptr. While none is live every call searches the scenes.
  static T* Instance() {
    if (Alive(_instance)) return _instance.Get();
    T* found = World::FindObjectOfType<T>();
    _instance = found;
    if (Alive(found)) found->InitIfNeeded();
    return _instance.Get();
  }
  static void Instance(T* instance) { _instance = instance; }

  /// Claims the instance, or destroys this duplicate's whole object (at the end of the frame). A subclass
  /// that overrides it calls it first; its own set-up then also runs in a duplicate.
  void OnCreate() override {
    T* self = static_cast<T*>(this);
    if (Alive(_instance)) {
      if (Instance() == self) return;
      if constexpr (kLogDuplicate) Log::Info("{} is duplicated", this->GetType()->name);
      World::Destroy(&this->Owner());
      return;
    }
    _instance = self;
  }

 protected:
  SingletonOver() = default;

 private:
  static inline Ref<T> _instance;
};
}  // namespace detail

template <class T>
class SingletonBehaver : public detail::SingletonOver<T, BehaverWithInit, false> {
 protected:
  SingletonBehaver() = default;
};

template <class T>
class SingletonSerializedBehaver : public detail::SingletonOver<T, SerializedBehaverWithInit, true> {
 protected:
  SingletonSerializedBehaver() = default;
};

/// A singleton that makes itself on demand and outlives scene changes. No class of the game derives from
/// it; it is kept for scene data and later code.
template <class T>
class InstantiateSingletonBehaver : public Behaviour {
 public:
  static T* Instance() {
    if (!Alive(instance)) {
      instance = World::FindObjectOfType<T>();
      if (!Alive(instance)) {
        const TypeInfo* type = Types::Of<T>();
        instance = World::CreateObject(type ? type->name : "Singleton").template AddComponent<T>();
      }
    }
    return instance.Get();
  }
  void OnCreate() override {
    T* self = static_cast<T*>(this);
    if (!Alive(instance)) instance = self;
    if (instance.Get() != self) {
      World::Destroy(&Owner());
      return;
    }
    World::KeepAcrossLoads(Owner().GetTransform().Root().Owner());
  }

 protected:
  InstantiateSingletonBehaver() = default;

 private:
  static inline Ref<T> instance;
};

}  // namespace stagor

#pragma once
// Components and behaviours. A Component belongs to one SceneObject; the engine calls the hooks that its
// class overrides. Behaviour is the base of the game's own components.
#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type.h"

namespace stagor {

class SceneObject;
class Transform;
class Collider;
struct Collision;
struct PointerEvent;

class Component : public Object {
 public:
  const TypeInfo* GetType() const override { return type_; }

  SceneObject& Owner() const { return *owner_; }
  Ref<SceneObject> OwnerRef() const;
  Transform& GetTransform() const;
  const std::string& Name() const;
  /// "Root/Child/Object (Type)", for messages.
  std::string Path() const;

  bool Enabled() const { return enabled_; }
  /// Enabling a component on an active object runs OnEnable (and OnCreate first, once); disabling runs
  /// OnDisable. Start waits until the component is first enabled on an active object.
  void SetEnabled(bool enabled);
  /// Enabled, on an object active in the hierarchy, and not destroyed.
  bool IsActiveAndEnabled() const;
  bool CompareTag(const std::string& tag) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Hooks, all optional. The frame visits a component only for the frame hooks its class overrides.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnFrame() {}
  virtual void OnFixedStep() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Contacts, delivered to the components of the collider's object and of its body's object.
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  // Animation: root motion taken over by code, and the IK pass of an animator layer.
  virtual void OnAnimatorMove() {}
  virtual void OnAnimatorIK(int /*layer*/) {}
  // Pointer events of the UI, per finger.
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  /// A particle hit a collider. On the collider's object `other` is the particle system's object; on
  /// the particle system's object it is the object that was hit.
  virtual void OnParticleCollision(SceneObject& /*other*/) {}
  /// The owner's transform changed its parent.
  virtual void OnTransformParentChanged() {}
  /// The renderers at and below the owner came into, or all left, the main camera's view. Judged every frame
  /// whether or not the frame is drawn (also headless); the first judgement after enabling calls one of them.
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

 private:
  friend class World;
  friend class SceneObject;
  friend class SceneBuilder;
  SceneObject* owner_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;  // OnCreate has run
  bool started_ = false;  // OnStart has run
  bool startQueued_ = false;
  bool live_ = false;  // OnEnable ran and OnDisable has not
  int hookIndex_[3] = {-1, -1, -1};
};

/// The base of the game's behaviours: a component with routines.
class Behaviour : public Component {
 public:
  /// Starts a routine owned by this behaviour; it runs at once up to its first wait.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  /// Stops every routine this behaviour owns.
  void StopAllRoutines();
};

}  // namespace stagor

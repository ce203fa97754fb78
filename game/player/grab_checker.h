#pragma once
// Grabbing with the human form's hand: the sensor that notices "Grabbable" bodies in reach, the hinge
// that holds the grabbed one, the held-weapon models shown per kind of grab, and the marker on a thing
// that can be grabbed.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/enum_table.h"
#include "engine/core/event_list.h"
#include "engine/core/math.h"
#include "game/framework/update_manager.h"

namespace stagor {

class Behaviour;
class Collider;
class EnemyController;
class Fighter;
class HingeJoint;
class SceneObject;

enum class GrabType : int32_t { Other = 0, Katana = 1, Lightsaber = 2 };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<GrabType> kGrabTypeNames[] = {
    {GrabType::Other, "Other"}, {GrabType::Katana, "Katana"}, {GrabType::Lightsaber, "Lightsaber"}};
static_assert(EnumRowsDense(kGrabTypeNames));

/// Marks a body that the human form can take in its hand, and tells a linked enemy that it is held.
class Grabbable : public Behaviour {
 public:
  static void Describe(Type<Grabbable>& type);
  /// No enemy linked, or it is dead, or not held already.
  bool CanGrab() const;
  virtual void GrabbedStart();
  virtual void GrabbedFinish();

  Ref<EnemyController> _enemyController;
  Vec3 Buffer{0};  // the joint's connected anchor on this body, in its own space
  GrabType grabType = GrabType::Other;
  /// Raised when the player takes hold of this object and when it lets go; scenes bind them.
  EventList onGrabbed, onReleased;
};

/// One held-weapon model of a kind of grab.
struct GrabObject {
  static void Describe(Type<GrabObject>& type);
  GrabType type = GrabType::Other;
  Ref<SceneObject> model;
};

class DGrabChecker : public UpdateFromExSerialized {
 public:
  static void Describe(Type<DGrabChecker>& type);
  void OnStart() override;
  void UpdateMe() override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  /// Grabs the body in reach; false without one, or when it has no body of its own.
  bool GetButtonDown_Human();
  /// Lets go (on every form change and when the human form ends).
  void GetButtonUp_Human() { DontGrab(); }
  void DontGrab();

  Ref<HingeJoint> joint;
  /// The bone the joint's object rides on, found below the joint's parent at start (bones are made by
  /// the body's model, so scene data cannot name them); empty keeps it where it is.
  std::string handBone;
  Ref<Behaviour> fullBody;  // the arms' reach around what is held
  Ref<Fighter> humanFighter;
  std::vector<GrabObject> GrabObjects;
  Ref<SceneObject> CurrentTarget;
  GrabType CurrentGrabType = GrabType::Other;
  bool isGrabing = false;

 private:
  SceneObject* ModelFor(GrabType type) const;
  void Release();
  static void ShowHint(bool shown);
};

/// Kept with the grabbing parts; it has no behaviour of its own.
class GrabController : public UpdateFromEx {};

}  // namespace stagor

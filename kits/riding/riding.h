#pragma once
// Riding animals: a rider carries its own body on a mount's seat and steers the mount's locomotion; the
// mount's trigger volumes offer it to a rider that touches them. The rider's own form does not change:
// its locomotion rests and its body, made kinematic, sits on the seat until it dismounts beside the mount.
//
//   {"type": "Mount", "seat": "Seat"}                       on the animal, beside its AnimalLocomotion
//   {"type": "MountTriggers"}                               on a trigger volume tagged "MountTrigger"
//   {"type": "MRider", "body": "Body", "locomotion": "Body"}  on the rider
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "kits/animal/animal_locomotion.h"

namespace stagor {

class Animator;
class Rigidbody;
class Transform;

class Mount : public Behaviour {
 public:
  static void Describe(Type<Mount>& type);

  Ref<AnimalLocomotion> animal;  // none: the one on this object
  Ref<Transform> seat;           // where the rider sits; none: this object
  bool mounted = false;
  /// Raised with true when a rider may mount it now, with false when that chance is gone.
  Signal<bool> CanBeMounted;

  AnimalLocomotion* Animal() const { return animal.Get(); }
  Animator* AnimalAnimator() const;
  Transform& Seat();
  void OnCreate() override;
};

/// A trigger volume around a mount; the mount is found in its parents.
class MountTriggers : public Behaviour {
 public:
  static void Describe(Type<MountTriggers>& type);
  Ref<Mount> mount;
  Mount* Montura() const;
};

class MRider : public Behaviour {
 public:
  static void Describe(Type<MRider>& type);

  Ref<Rigidbody> body;               // the rider's own body, carried on the seat
  Ref<AnimalLocomotion> locomotion;  // the rider's own walking, resting while it rides
  float mountTime = 0.35f;           // seconds of the hop up or down
  float dismountSide = 1.6f;         // metres beside the seat where the rider lands
  Ref<Mount> Montura;                // the mount touched or ridden
  Ref<MountTriggers> MountTrigger;   // the trigger it was touched through
  bool IsRiding = false;
  bool IsMountingDismounting = false;

  bool CanMount() const;
  bool CanDismount() const;
  /// Mounts the touched animal or dismounts the ridden one; true when it did either.
  bool MountButton();
  /// Gets off the ridden mount at once, without the hop, standing beside the seat; true when it did.
  bool DismountNow();
  /// Steers the ridden mount: a world direction (length up to 1).
  void Steer(const Vec3& direction);
  /// The ridden mount jumps.
  void Jump();

  void OnLateFrame() override;

 private:
  void BeginHop(bool up);
  void EndDismount(Mount& mount, Rigidbody& rb);
  Vec3 hopFrom_{0};
  Quat hopFromRotation_{1, 0, 0, 0};
  Vec3 hopTo_{0};
  float hopStart_ = 0;
  bool hopUp_ = false;
};

}  // namespace stagor

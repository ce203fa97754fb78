#pragma once
// A ray cast that leaves triggers out, and a forwarder of the contacts of the collider on its object.
#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/physics_queries.h"

namespace stagor {

class PhysicsExtentsion {
 public:
  /// Casts from origin along direction up to maxDistance against layerMask, ignoring trigger colliders
  /// whatever the global setting says. The debug line it would draw is an editor's aid; the game draws none.
  static bool RaycastAndDraw(const Vec3& origin, const Vec3& direction, PhysicsHit& hit, float maxDistance,
                             int layerMask);
};

/// Re-publishes the trigger and solid contacts of its object's collider to whoever subscribes.
class Collider_Assistant : public Behaviour {
 public:
  static void Describe(Type<Collider_Assistant>& type);
  void OnEnable() override { this_collider = GetComponent<Collider>(); }
  void OnTriggerEnter(Collider& other) override { OnTrigEnter.Raise(other); }
  void OnTriggerStay(Collider& other) override { OnTrigStay.Raise(other); }
  void OnTriggerExit(Collider& other) override { OnTrigExit.Raise(other); }
  void OnCollisionEnter(const Collision& collision) override { OnCollEnter.Raise(collision); }
  void OnCollisionStay(const Collision& collision) override { OnCollStay.Raise(collision); }
  void OnCollisionExit(const Collision& collision) override { OnCollExit.Raise(collision); }

  void Enable_Collider(bool b);
  void Trigger_Switch(bool b);

  Ref<Collider> this_collider;
  Signal<Collider&> OnTrigEnter, OnTrigStay, OnTrigExit;
  Signal<const Collision&> OnCollEnter, OnCollStay, OnCollExit;
};

}  // namespace stagor

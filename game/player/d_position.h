#pragma once
// Keeps the creature's bodies together, and the level's kill volume that puts a fallen player back.
#include "game/framework/update_manager.h"
#include "kits/animal/look_at.h"

namespace stagor {

class Collider;
class HeadController;
class Transform;

/// Glues the deer body, the human form and the riding human to each other by the form.
class DPosition : public UpdateFromEx {
 public:
  static void Describe(Type<DPosition>& type);
  void OnStart() override;
  void UpdateMe() override;

  Ref<Transform> RiderPosiTra;  // where the riding human waits while nothing is ridden
  Ref<HeadController> head;
  Ref<Transform> t_Character, t_Human, t_Rider;
};

/// A trigger volume below the world: the player's hurt box entering it resets the player in the air.
class DeadCollider : public Behaviour {
 public:
  void OnTriggerEnter(Collider& other) override;
};

/// A look-at that watches the player when the scene names no other target.
class LookAtDeer : public LookAt {
 public:
  static void Describe(Type<LookAtDeer>& type) { type.Extends<LookAt>(); }
  void OnCreate() override;
};

/// A trigger volume of the level: the player's hurt box entering it starts the scene again.
class DeerWarp : public Behaviour {
 public:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace stagor

#pragma once
// The creature's plain attack, the stick's push on the limp ragdoll, and the blow-off that throws the
// ragdoll through the air.
#include <cstdint>
#include <vector>

#include "engine/core/event_list.h"
#include "engine/core/math.h"
#include "engine/physics/physics_types.h"
#include "game/framework/player_types.h"
#include "game/framework/update_manager.h"

namespace stagor {

class Collider;
class Rigidbody;

/// Lets the left stick push the limp ragdoll around.
class DAddForce : public UpdateFromEx {
 public:
  static void Describe(Type<DAddForce>& type);
  void OnCreate() override;
  void UpdateMe() override;

  Ref<Rigidbody> rig;
  float force = 1000;
  ForceMode forceMode = ForceMode::Force;
  bool isDeersRagdoll = true;  // only while the player is a ragdoll
  bool enabledForce = true, enabledTorque = true;
};

/// Raises the animators' attack flag and arms the attack volume while the attack button is held. The
/// volume meets targets only in a physics step, so a press let go before the next step keeps it armed
/// until that step is over.
class DAttack : public UpdateFromEx {
 public:
  static void Describe(Type<DAttack>& type);
  void GetButtonDown_Attack();
  void GetButtonUp_Attack();
  void StateChanged(DSTATE state);

  Ref<Collider> InAttackCollider;
  std::vector<EventList> EffectEventList;

 private:
  Routine DisarmAfterStep(uint64_t press);

  static constexpr float kAttackCycle = 0.75f;  // seconds of one butt of the deer's attack clip
  float armedAtStep = -1;                       // the physics clock when the volume was armed
  float armedAt = 0;                            // the game clock then
  uint64_t presses = 0;
};

/// Throws the player's ragdoll away from a point, at most once per `invincibleTime`; a car driving into
/// the player's trigger throws it too.
class DBlowOff : public UpdateFromEx {
 public:
  static void Describe(Type<DBlowOff>& type);
  void BlowOff(const Vec3& hitPos);
  void OnTriggerEnter(Collider& other) override;

  float invincibleTime = 1;
  float lastBlowOffTime = -1e9f;

 private:
  Routine BlowAtEndOfFrame(Vec3 hitPos);
};

}  // namespace stagor

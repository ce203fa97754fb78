#pragma once
// Boosters: while the boost is held the body is pushed along the view with the stick, lifted with Jump
// and dashed sideways with a cool-down; letting go kills its horizontal speed. The robot boosts for its
// whole ride. A vehicle that carries a weapon fires it with the attack button.
#include <vector>

#include "game/framework/update_manager.h"

namespace stagor {

class AudioSource;
class DEquipment;
class ParticleSystem;
class Rigidbody;
class SceneObject;

namespace Test {

/// One set of booster particles.
class Booster : public Behaviour {
 public:
  static void Describe(Type<Booster>& type);
  std::vector<Ref<ParticleSystem>> particles;
  void BoostStart();
  void BoostFinish();
};

class BoosterController : public UpdateFromEx {
 public:
  static void Describe(Type<BoosterController>& type);

  std::vector<Ref<Booster>> Boosters;
  Ref<Rigidbody> rb;
  float boosterForce = 0;
  float boosterForce_front = 0;
  float boosterForce_jump = 0;
  Ref<AudioSource> sfx_in_boost, sfx_exp_boost, sfx_end_boost;
  Ref<SceneObject> boostExpObj;
  float boostCoolTime = 0.5f;
  float lastBoostTime = 0;

  void BoostStart();
  void BoostStop();
  void OnStart() override;
  void UpdateMe() override;

 private:
  bool CanDash();
  void Burst();
};

}  // namespace Test

/// Fires a vehicle's weapon with the attack button.
class VehicleItemController : public UpdateFromEx {
 public:
  static void Describe(Type<VehicleItemController>& type);
  Ref<DEquipment> dEquipment;
  void OnStart() override;
  void UpdateMe() override;
};

}  // namespace stagor

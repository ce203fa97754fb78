#pragma once
// The small bosses and fighting props of the city: the fish and the dragon with their strip sliders and
// deaths, the dragon's fire, the mech guard that runs at whoever enters its area, the rapid turret that
// never stops, the giraffe that kicks at random moments and a particle sensor.
#include "engine/core/math.h"
#include "game/framework/update_manager.h"

namespace stagor {

class Animator;
class EnemyController;
class NavMeshAgent;
class SceneObject;
class Transform;

/// Shows a boss's HP on its slider of the boss strip and, at 0, blows the boss up and removes it.
class StripBoss : public UpdateFromEx {
 public:
  void UpdateMe() override;

 protected:
  explicit StripBoss(int slider) : slider_(slider) {}

 private:
  int slider_;
  Ref<EnemyController> controller_;
};

class FishBoss : public StripBoss {
 public:
  static constexpr int kSlider = 3;
  static void Describe(Type<FishBoss>&) {}
  FishBoss() : StripBoss(kSlider) {}
};

class DragonBoss : public StripBoss {
 public:
  static constexpr int kSlider = 4;
  static void Describe(Type<DragonBoss>&) {}
  DragonBoss() : StripBoss(kSlider) {}
};

/// On the dragon's fire particles: a cow becomes beef, a destructible breaks outright.
class DragonFire : public Behaviour {
 public:
  static void Describe(Type<DragonFire>&) {}
  void OnParticleCollision(SceneObject& other) override;
};

/// The mech guard: while anything is in its area it runs at the player's hurt box; when it leaves, the mech
/// stops where it stands.
class JiJiaMangger : public Behaviour {
 public:
  static void Describe(Type<JiJiaMangger>& type);
  Ref<Animator> animate;
  Ref<Transform> tr;
  Ref<Transform> Target;
  bool IsComing = false;
  Ref<NavMeshAgent> nav;
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnFixedStep() override;
};

/// The mech's close area: entering it swings both arms.
class JiJiaSkill : public Behaviour {
 public:
  static void Describe(Type<JiJiaSkill>& type);
  Ref<Animator> animate;
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
};

/// A turret that fires from the start: a copy of `bulletEffect` along its forward every `fireInterval`.
class MichinGun : public UpdateFromEx {
 public:
  static void Describe(Type<MichinGun>& type);
  Ref<SceneObject> bulletEffect;
  float bulletSpeed = 3000;
  float fireInterval = 0.5f;
  bool isFire = true;
  float nextTime = 0;
  void UpdateMe() override;
};

/// Sets "attack" for one frame every 2 to 4 seconds.
class GiraffeFight : public UpdateFromEx {
 public:
  static void Describe(Type<GiraffeFight>& type);
  static constexpr float kMinWait = 2, kMaxWait = 4;
  Ref<Animator> animator;
  float nextTime = 0;
  void OnStart() override;
  void UpdateMe() override;
};

/// Logs particles that reach a hit box.
class BossPenZhuang : public Behaviour {
 public:
  static void Describe(Type<BossPenZhuang>&) {}
  void OnParticleCollision(SceneObject& other) override;
};

/// Launches a copy of `bullet` from `from` along its forward with `force` for one step; shared by turrets.
void LaunchBullet(const SceneObject& bullet, const Transform& from, float force);

}  // namespace stagor

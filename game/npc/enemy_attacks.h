#pragma once
// The enemies' ways of hurting the player and of being knocked about, driven by the enemy records:
// particle attacks that hurt on contact, an aimed gun that fires while its laser sight rests on the
// player (the red line is the warning), the sight itself, a trigger that tumbles an enemy struck by
// traffic, an animator state behaviour that plays a sound, and the TV-headed enemy whose screen flips
// through channels. Every hit on the player goes through the damage router.
#include <string>
#include <vector>

#include "engine/anim/state_behaviour.h"
#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "game/framework/data_assets.h"
#include "game/framework/update_manager.h"
#include "game/npc/enemy_controller.h"

namespace stagor {

class LineRenderer;
class MaterialAsset;
class MeshRenderer;
class ParticleSystem;

/// On a particle system whose particles collide: a particle on the player's hurt box deals attack
/// `attackIndex` of the kind's record; one on anything else plays the attack's effect there.
class EnemyAttackParticle : public Behaviour {
 public:
  static void Describe(Type<EnemyAttackParticle>& type);
  EnemyType enemyType = EnemyType::Other;
  int attackIndex = 0;
  EnemyAttack eAttack;
  void OnStart() override;
  void OnParticleCollision(SceneObject& other) override;
};

/// A ray from the sight's forward; `IsHit` turns on when it meets the player's hurt box and off only
/// when it meets nothing. The line and its end dot show where it points.
class LaserSight : public UpdateFromEx {
 public:
  static void Describe(Type<LaserSight>& type);
  Ref<Transform> startTransform;
  Ref<Transform> hitPointSphere;  // a child of the sight
  float maxDistance = 20;
  Ref<LineRenderer> lineRenderer;
  int IgnoreLayer = 0;  // layer mask the ray ignores
  bool IsHit = false;
  void UpdateMe() override;
};

/// Fires an enemy shot from the sight's start to its dot whenever the sight is on the player and the gun's
/// interval has passed; several muzzles take turns.
class EnemyGun : public UpdateFromEx {
 public:
  static void Describe(Type<EnemyGun>& type);
  GunType gunType = GunType::Other;
  int attackIndex = 0;
  Ref<LaserSight> laserSight;
  std::vector<Ref<Transform>> FireFXParent, ShellFXParent;
  Ref<EnemyController> enemyController;
  EnemyAttack enemyAttack;
  std::vector<Ref<ParticleSystem>> FireFXList, ShellFXList;
  Effect_Gun effect_Gun;
  int currentGunIndex = 0;
  float lastFiredTime = 0;

  void OnCreate() override { Setup(); }
  void UpdateMe() override;
  void Setup();
  void Fire();

 private:
  bool attackTaken_ = false;
};

/// On an enemy's hurt box: traffic running into it tumbles the enemy, at most once per `invincibleTime`.
class EnemyBlowOff : public UpdateFromEx {
 public:
  static void Describe(Type<EnemyBlowOff>& type);
  float invincibleTime = 1;
  float lastBlowOffTime = -1e9f;
  Ref<EnemyController> enemyController;
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void blowOff(const Vec3& hitPoint);
};

/// Plays a sound effect of the effect data's list when its animator state is entered.
class SEBehavior : public StateBehaviour {
 public:
  static void Describe(Type<SEBehavior>& type);
  int index = 0;
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) override;
};

/// A channel of the TV man's screen.
struct TVManAsset {
  static void Describe(Type<TVManAsset>& type);
  std::string TName;
  AssetRef<MaterialAsset> TMaterial;
  std::string TVoice;
};

/// The TV man's channels.
class TVManData : public DataAsset {
 public:
  static void Describe(Type<TVManData>& type);
  float TVChangeInterval = 3;
  float TVNoiseTime = 0.5f;
  AssetRef<MaterialAsset> TVNoiseMaterial;
  std::vector<TVManAsset> TVManAssets;
};

/// An enemy whose TV head flips channels and speaks the current channel's voice on every hit.
class TVMan : public EnemyController {
 public:
  static void Describe(Type<TVMan>& type);
  static constexpr size_t kScreenSlot = 1;
  Ref<MeshRenderer> tvMeshRenderer;
  int currentTVIndex = 0;
  float lastChangedTime = 0;
  AssetRef<TVManData> tVManData;
  bool isInitialized = false;

  void UpdateMe() override;
  void GetDamage(float damage) override;
  void PlayVoice();
  void Initialize();

 private:
  Routine ChangeChannel(bool random);
  void ShowOnScreen(const AssetRef<MaterialAsset>& material);
};

}  // namespace stagor

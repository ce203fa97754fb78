/*
 * Holds the ways enemies hurt the player or react in combat, along with the TV-headed enemy.
 * Particles deal damage on contact. A gun reads its laser sight, which casts a ray each frame, and
 * fires from the beam's start to its end point. Cars that touch an enemy make it tumble, with a
 * pause between tumbles. The TV enemy changes its screen on a timer and speaks the line of its
 * current channel.
 */
#include "game/npc/enemy_attacks.h"

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/physics_queries.h"
#include "engine/render/effect_renderers.h"
#include "engine/render/render_assets.h"
#include "engine/render/renderers.h"
#include "game/combat/damage_manager.h"
#include "game/combat/projectiles.h"
#include "game/framework/effect_manager.h"
#include "game/framework/player_link.h"
#include "game/framework/sound_manager.h"
#include "game/npc/enemy_hit_volumes.h"
#include "game/vehicles/car_path.h"

namespace stagor {

// ---- EnemyAttackParticle ------------------------------------------------------------------------------

void EnemyAttackParticle::Describe(Type<EnemyAttackParticle>& type) {
  type.Field("enemyType", &EnemyAttackParticle::enemyType)
      .Field("attackIndex", &EnemyAttackParticle::attackIndex);
}

// Resolved once, so changing `enemyType` or `attackIndex` afterwards has no effect on this
// emitter.
void EnemyAttackParticle::OnStart() { eAttack = EnemyAttackOf(enemyType, attackIndex); }

// Only an object tagged "DHitBox" that also has a collider takes damage. Everything else,
// including a tagged object without a collider, gets the impact effect at its own origin.
void EnemyAttackParticle::OnParticleCollision(SceneObject& other) {
  Collider* collider = other.GetComponent<Collider>();
  if (other.CompareTag("DHitBox") && collider) {
    DamageManager::DamageFromEnemy(*collider, eAttack, GetTransform().Position());
    return;
  }
  EffectManager::EffectPlay(eAttack.effectType, other.GetTransform().Position());
}

// ---- LaserSight -----------------------------------------------------------------------------------------

void LaserSight::Describe(Type<LaserSight>& type) {
  type.Field("startTransform", &LaserSight::startTransform)
      .Field("hitPointSphere", &LaserSight::hitPointSphere)
      .Field("maxDistance", &LaserSight::maxDistance)
      .Field("lineRenderer", &LaserSight::lineRenderer)
      .Field("IgnoreLayer", &LaserSight::IgnoreLayer)
      .Field("IsHit", &LaserSight::IsHit);
}

void LaserSight::UpdateMe() {
  Transform& self = GetTransform();
  // Guarantees that points 0 and 1 exist before they are written below.
  if (lineRenderer) lineRenderer->points.resize(2);
  // Both ends of the line are local positions, so `startTransform` and `hitPointSphere` need to
  // share the same parent space for the beam to join them.
  if (lineRenderer && startTransform) lineRenderer->points[0] = startTransform->LocalPosition();
  PhysicsHit hit;
  // Set bits in `IgnoreLayer` are the layers the ray passes through: a value of 4 (bit 2) leaves
  // every layer but layer 2 in the mask.
  const uint32_t mask = ~uint32_t(IgnoreLayer);
  if (Physics::Raycast(self.Position(), self.Forward(), hit, maxDistance, mask, QueryTriggers::Collide)) {
    if (hitPointSphere) hitPointSphere->SetPosition(hit.point);
    if (hit.collider && PlayerLink::IsHurtBox(hit.collider->Owner())) IsHit = true;
  } else {
    IsHit = false;
    // With nothing in range the sphere goes to the far end of the beam, which gives the line its
    // end point and a shot its target.
    if (hitPointSphere) hitPointSphere->SetLocalPosition(Vec3(0, 0, maxDistance));
  }
  if (lineRenderer && hitPointSphere) lineRenderer->points[1] = hitPointSphere->LocalPosition();
}

// ---- EnemyGun -------------------------------------------------------------------------------------------

void EnemyGun::Describe(Type<EnemyGun>& type) {
  type.Field("gunType", &EnemyGun::gunType)
      .Field("attackIndex", &EnemyGun::attackIndex)
      .Field("laserSight", &EnemyGun::laserSight)
      .Field("FireFXParent", &EnemyGun::FireFXParent)
      .Field("ShellFXParent", &EnemyGun::ShellFXParent)
      .Field("enemyController", &EnemyGun::enemyController)
      .Method("Fire", &EnemyGun::Fire);
}

namespace {
/// One copy of `stencil` under each parent, at its origin; their particle systems, in order.
void MountEffects(const SceneObject* stencil, const std::vector<Ref<Transform>>& parents,
                  std::vector<Ref<ParticleSystem>>& out) {
  if (!stencil) return;
  for (const Ref<Transform>& parent : parents) {
    // An empty parent adds nothing, and neither does a copy without a particle system, so indices
    // in `out` can differ from those in `parents`.
    if (!parent) continue;
    SceneObject& made = World::Instantiate(*stencil, parent.Get());
    made.GetTransform().SetLocalPosition(Vec3(0));
    made.GetTransform().SetLocalRotation(Quat(1, 0, 0, 0));
    if (ParticleSystem* particle = made.GetComponentInChildren<ParticleSystem>(true)) out.push_back(particle);
  }
}
}  // namespace

// Mounts the effects by appending to the lists, so it is meant to run once per gun. A gun type
// outside the effect table leaves `effect_Gun` as it was.
void EnemyGun::Setup() {
  EffectDataScriptable* effects = DatassetManager::EffectData();
  if (effects && size_t(gunType) < effects->EffectGunList.size())
    effect_Gun = effects->EffectGunList[size_t(gunType)];
  MountEffects(effect_Gun.FireFXStencil.Get(), FireFXParent, FireFXList);
  MountEffects(effect_Gun.ShellFXStencil.Get(), ShellFXParent, ShellFXList);
}

void EnemyGun::UpdateMe() {
  if (!laserSight || !laserSight->IsHit) return;
  // The wait must be exceeded, not just reached: with an interval of 0.5 and a shot at 10.0, a
  // frame at 10.5 holds fire and one at 10.6 shoots. Calls to Fire from elsewhere neither check
  // nor reset this timer.
  if (Time::Now() - lastFiredTime <= effect_Gun.FireInterval) return;
  lastFiredTime = Time::Now();
  Fire();
}

// Needs the sight with both its ends, or nothing happens. The bullet is aimed at the beam's end
// point, not at the player's position.
void EnemyGun::Fire() {
  if (!laserSight || !laserSight->startTransform || !laserSight->hitPointSphere) return;
  const Vec3 from = laserSight->startTransform->Position();
  const Vec3 to = laserSight->hitPointSphere->Position();
  if (size_t(currentGunIndex) < FireFXList.size() && FireFXList[size_t(currentGunIndex)])
    FireFXList[size_t(currentGunIndex)]->Play();
  // Shells use the same index as the muzzle flashes, so a shorter shell list just skips the turns
  // it has no entry for.
  if (size_t(currentGunIndex) < ShellFXList.size() && ShellFXList[size_t(currentGunIndex)])
    ShellFXList[size_t(currentGunIndex)]->Emit(1);
  if (!effect_Gun.FireSFX.empty()) SoundManager::PlaySound_OneShot(effect_Gun.FireSFX);
  // The attack record is looked up on the first shot only, found or not. A later change of
  // `attackIndex` is not picked up.
  if (!attackTaken_) {
    attackTaken_ = true;
    if (!enemyController) enemyController = GetComponentInParent<EnemyController>();
    if (enemyController) enemyAttack = EnemyAttackOf(enemyController->enemyType, attackIndex);
  }
  ProjectileManager::AddProjectile(enemyAttack, gunType, from, to, 0);
  // The turn wraps on the number of mounted fire effects: with two it runs 0, 1, 0. With none, 1
  // >= 0 resets it to 0 every time.
  if (++currentGunIndex >= int(FireFXList.size())) currentGunIndex = 0;
}

// ---- EnemyBlowOff ---------------------------------------------------------------------------------------

void EnemyBlowOff::Describe(Type<EnemyBlowOff>& type) {
  type.Field("invincibleTime", &EnemyBlowOff::invincibleTime)
      .Field("enemyController", &EnemyBlowOff::enemyController);
}

// When a hit box is on the same object, its controller replaces any reference set in the scene.
void EnemyBlowOff::OnStart() {
  if (EnemyHitBox* hitBox = GetComponent<EnemyHitBox>()) enemyController = hitBox->EnemyControllerScript();
}

void EnemyBlowOff::OnTriggerEnter(Collider& other) {
  // Looks up the parents too, so any collider that is part of a car counts.
  if (!other.GetComponentInParent<CarPath>()) return;
  blowOff(other.ClosestPoint(GetTransform().Position()));
}

void EnemyBlowOff::blowOff(const Vec3& /*hitPoint*/) {
  // Keeps a car with several colliders from restarting the tumble on each contact. With an
  // `invincibleTime` of 2, a hit at 5.0 blocks one at 6.9, and one at 7.0 counts again.
  if (Time::Now() - lastBlowOffTime < invincibleTime) return;
  lastBlowOffTime = Time::Now();
  if (enemyController) enemyController->Tumble();
}

// ---- SEBehavior -----------------------------------------------------------------------------------------

void SEBehavior::Describe(Type<SEBehavior>& type) { type.Field("index", &SEBehavior::index); }

void SEBehavior::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {
  SoundManager::PlaySound(index, 1, {});
}

// ---- TVMan ----------------------------------------------------------------------------------------------

void TVManAsset::Describe(Type<TVManAsset>& type) {
  type.Field("TName", &TVManAsset::TName)
      .Field("TMaterial", &TVManAsset::TMaterial)
      .Field("TVoice", &TVManAsset::TVoice);
}

void TVManData::Describe(Type<TVManData>& type) {
  type.Field("TVChangeInterval", &TVManData::TVChangeInterval)
      .Field("TVNoiseTime", &TVManData::TVNoiseTime)
      .Field("TVNoiseMaterial", &TVManData::TVNoiseMaterial)
      .Field("TVManAssets", &TVManData::TVManAssets);
}

void TVMan::Describe(Type<TVMan>& type) {
  type.Extends<EnemyController>()
      .Field("tvMeshRenderer", &TVMan::tvMeshRenderer)
      .Field("tVManData", &TVMan::tVManData)
      .Method("PlayVoice", &TVMan::PlayVoice);
}

// Reached from the first update or the first voice line, whichever comes first; the flag is set at
// once so the setup runs only once.
void TVMan::Initialize() {
  isInitialized = true;
  if (!tvMeshRenderer) tvMeshRenderer = GetComponentInChildren<MeshRenderer>(true);  // the head's model
  lastChangedTime = Time::Now();
  StartRoutine(ChangeChannel(true));
}

void TVMan::UpdateMe() {
  EnemyController::UpdateMe();
  if (!isInitialized) Initialize();
  if (!tVManData || Time::Now() - lastChangedTime <= tVManData->TVChangeInterval) return;
  // Stamped as the change begins, so the noise counts toward the interval: 10 s with 1 s of noise
  // leaves 9 s of picture. `TVNoiseTime` should stay below `TVChangeInterval`, or the next change
  // starts while the noise still shows.
  lastChangedTime = Time::Now();
  StartRoutine(ChangeChannel(false));
}

// A missing renderer or material leaves the screen as it was.
void TVMan::ShowOnScreen(const AssetRef<MaterialAsset>& material) {
  if (tvMeshRenderer && material && material->material)
    tvMeshRenderer->SetMaterial(kScreenSlot, material->material);
}

// Shows the noise, waits, then picks the channel. `currentTVIndex` moves only after the wait, so a
// voice line during the noise still belongs to the previous channel.
Routine TVMan::ChangeChannel(bool random) {
  if (!tVManData || tVManData->TVManAssets.empty()) co_return;
  ShowOnScreen(tVManData->TVNoiseMaterial);
  co_await Seconds(tVManData->TVNoiseTime);
  const int count = int(tVManData->TVManAssets.size());
  // The first channel is random, later ones go in order and wrap: with three channels, 2 is
  // followed by (2 + 1) % 3 = 0.
  currentTVIndex = random ? Random::Range(0, count) : (currentTVIndex + 1) % count;
  ShowOnScreen(tVManData->TVManAssets[size_t(currentTVIndex)].TMaterial);
}

// The base class handles the damage first, then every hit triggers the current channel's voice.
void TVMan::GetDamage(float damage) {
  EnemyController::GetDamage(damage);
  PlayVoice();
}

void TVMan::PlayVoice() {
  if (!isInitialized) Initialize();  // a greeting may come before the first frame
  if (!tVManData || tVManData->TVManAssets.empty()) return;
  // The modulo keeps the index inside the list even if it has become shorter since the last
  // channel change.
  const TVManAsset& channel = tVManData->TVManAssets[size_t(currentTVIndex) % tVManData->TVManAssets.size()];
  if (!channel.TVoice.empty()) SoundManager::PlaySound_OneShot_Soft(channel.TVoice);
}

}  // namespace stagor

/*
 * Fires the worn guns from the fixed update while IsUsing is set. OnEquip has to come first, as
 * Setup loads the interval, effects and sound of the gun type and fetches the aim ray and the
 * equip checker. A plain shot runs through Fire: the checker is told, FireFXOnly plays the
 * feedback and gives the muzzle, and a projectile goes from there to AimTarget. Subclasses extend
 * or replace Fire and the equip and use hooks around this path.
 */
#include "game/combat/guns.h"

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/scene_view.h"
#include "game/combat/damage_manager.h"
#include "game/combat/projectiles.h"
#include "game/framework/sound_manager.h"
#include "game/player/camera_helpers.h"
#include "game/player/head_controller.h"
#include "game/player/ray_controller.h"
#include "game/player/stagor_manager.h"

namespace stagor {

namespace {
constexpr float kFireSoundPitchPercent = 10;

// A null parent adds no entry, so list indices can differ from parent indices; a copy without a
// particle system still takes a slot, as a null that users of the list must test.
void BuildEffects(const Ref<SceneObject>& stencil, const std::vector<Ref<Transform>>& parents,
                  std::vector<Ref<ParticleSystem>>& list) {
  if (!stencil) return;
  for (const Ref<Transform>& parent : parents) {
    if (!parent) continue;
    SceneObject& copy = World::Instantiate(*stencil, parent.Get());
    copy.GetTransform().SetLocalPosition(Vec3(0));
    copy.GetTransform().SetLocalEulerAngles(Vec3(0));
    list.emplace_back(copy.GetComponentInChildren<ParticleSystem>(true));
  }
}
}  // namespace

void DEquip_Gun::Describe(Type<DEquip_Gun>& type) {
  type.Extends<DEquipment>()
      .Field("DAttackType", &DEquip_Gun::DAttackType)
      .Field("gunType", &DEquip_Gun::gunType)
      .Field("FireFXParent", &DEquip_Gun::FireFXParent)
      .Field("ShellFXParent", &DEquip_Gun::ShellFXParent);
}

void DEquip_Gun::OnEquip() {
  DEquipment::OnEquip();
  Setup();
}

void DEquip_Gun::Setup() {
  EffectDataScriptable* data = DatassetManager::EffectData();
  // A negative type wraps to a huge index and lands in the error branch, which leaves effect_Gun
  // as it was.
  if (data && size_t(gunType) < data->EffectGunList.size()) {
    effect_Gun = data->EffectGunList[size_t(gunType)];
  } else {
    Log::Error("the gun effect list has no entry {}", int(gunType));
  }
  // Built on the first equip only; building again would append another set of copies to both
  // lists.
  if (!effectsBuilt_) {
    effectsBuilt_ = true;
    BuildEffects(effect_Gun.FireFXStencil, FireFXParent, FireFXList);
    BuildEffects(effect_Gun.ShellFXStencil, ShellFXParent, ShellFXList);
  }
  if (StagorManager* hub = StagorManager::Instance()) {
    if (hub->HeadControllerScript) RayCTRL = hub->HeadControllerScript->RayCTRL;
    dEquipChecker = hub->DEquipCheckerScript;
  }
}

void DEquip_Gun::FixedUpdateMe() {
  // The timer survives letting go of the button, so tapping can't beat the interval. Shots land on
  // physics steps: an interval of 0.05 s with steps of 0.02 s gives a shot every 0.06 s.
  if (!IsUsing || Time::Now() - lastFiredTime <= effect_Gun.FireInterval) return;
  lastFiredTime = Time::Now();
  Fire();
}

Vec3 DEquip_Gun::AimTarget() const {
  if (!RayCTRL) return GetTransform().Position() + GetTransform().Forward() * 40.f;
  if (RayCTRL->IsStickable()) return RayCTRL->stickPosi;
  return RayCTRL->toTra ? RayCTRL->toTra->Position()
                        : GetTransform().Position() + GetTransform().Forward() * 40.f;
}

void DEquip_Gun::Fire() {
  if (dEquipChecker) dEquipChecker->Fire();
  Vec3 muzzle = FireFXOnly();
  ProjectileManager::AddProjectile(DAttackType, gunType, muzzle, AimTarget());
}

Vec3 DEquip_Gun::FireFXOnly() {
  StagorManager* hub = StagorManager::Instance();
  if (hub && hub->CameraShakeScript) hub->CameraShakeScript->Shake();
  Vec3 muzzle = GetTransform().Position();
  size_t index = size_t(currentGunIndex);
  if (index < FireFXList.size() && FireFXList[index]) {
    FireFXList[index]->Play();
    muzzle = FireFXList[index]->GetTransform().Position();
  }
  if (index < ShellFXList.size() && ShellFXList[index]) ShellFXList[index]->Emit(1);
  // Takes the muzzles in turn, moving on only after this shot has used the index for both lists:
  // two muzzles give 0, 1, 0. With an empty list it stays at 0.
  if (++currentGunIndex >= int(FireFXList.size())) currentGunIndex = 0;
  if (!effect_Gun.FireSFX.empty())
    SoundManager::PlaySound_PitchRandom(effect_Gun.FireSFX, kFireSoundPitchPercent);
  DeerBlowOff();
  return muzzle;
}

// Recoil: pushes the neck body against the camera's view direction.
void DEquip_Gun::DeerBlowOff() {
  StagorManager* hub = StagorManager::Instance();
  Camera* camera = Camera::Main();
  ConstantScriptable* constant = DatassetManager::Constant();
  if (!hub || !hub->StagorPuppetNeckRigidbody || !camera || !constant) return;
  DamageManager::BlowOff(*hub->StagorPuppetNeckRigidbody, -camera->GetTransform().Forward(),
                         constant->FORCE_SMALL);
}

void DEquip_GAT01::Describe(Type<DEquip_GAT01>& type) {
  type.Extends<DEquip_Gun>()
      .Field("Barrel_R", &DEquip_GAT01::Barrel_R)
      .Field("Barrel_L", &DEquip_GAT01::Barrel_L)
      .Field("rotate", &DEquip_GAT01::rotate);
}

void DEquip_GAT01::Fire() {
  if (Barrel_R) Barrel_R->Rotate(rotate);
  if (Barrel_L) Barrel_L->Rotate(rotate);
  DEquip_Gun::Fire();
}

void DEquip_SG01::Describe(Type<DEquip_SG01>& type) {
  type.Extends<DEquip_Gun>()
      .Field("bulletCount", &DEquip_SG01::bulletCount)
      .Field("random", &DEquip_SG01::random);
}

// The base shot brings the effects and recoil once for the whole burst; with bulletCount 5, six
// projectiles leave in all.
void DEquip_SG01::Fire() {
  DEquip_Gun::Fire();
  Vec3 start = GetTransform().Position();
  Vec3 p = AimTarget();
  for (int i = 0; i < bulletCount; ++i) {
    // The offsets add up from pellet to pellet: with random 5 the first strays up to 5 on each
    // axis, the third up to 15.
    p += Vec3(Random::Range(-random, random), Random::Range(-random, random), Random::Range(-random, random));
    ProjectileManager::AddProjectile(DAttackType, gunType, start, p);
  }
}

void DEquip_EG01::Describe(Type<DEquip_EG01>& type) {
  type.Extends<DEquip_Gun>().Field("spineEG", &DEquip_EG01::spineEG);
}

void DEquip_EG01::OnEquip() {
  DEquip_Gun::OnEquip();
  if (spineEG) spineEG->SetActive(true);
}

void DEquip_EG01::OnUnequip() {
  DEquip_Gun::OnUnequip();
  if (spineEG) spineEG->SetActive(false);
}

void DEquip_FT01::Describe(Type<DEquip_FT01>& type) {
  type.Extends<DEquip_Gun>()
      .Field("lightningEnd", &DEquip_FT01::lightningEnd)
      .Field("EndOriginalPosition", &DEquip_FT01::EndOriginalPosition)
      .Field("lightning", &DEquip_FT01::lightning);
}

void DEquip_FT01::ShowBolt(bool show) {
  if (lightning) lightning->SetActive(show);
  if (lightningEnd) lightningEnd->Owner().SetActive(show);
}

// Sets IsUsing itself instead of calling the base. The inherited FixedUpdateMe still ticks on it,
// but the Fire it calls is empty for this gun.
void DEquip_FT01::Use_Start() {
  ShowBolt(true);
  IsUsing = true;
}

void DEquip_FT01::Use_Finish() {
  ShowBolt(false);
  IsUsing = false;
}

// Hides the bolt here as well, so taking the gun off in mid-use doesn't depend on Use_Finish
// having come first.
void DEquip_FT01::OnUnequip() {
  ShowBolt(false);
  DEquip_Gun::OnUnequip();
}

void DEquip_FT01::UpdateMe() {
  if (!IsUsing || !lightningEnd) return;
  // A stick point of exactly zero counts as nothing aimed at.
  if (RayCTRL && RayCTRL->stickPosi != Vec3(0))
    lightningEnd->SetPosition(RayCTRL->stickPosi);
  else if (EndOriginalPosition)
    lightningEnd->SetPosition(EndOriginalPosition->Position());
}

}  // namespace stagor

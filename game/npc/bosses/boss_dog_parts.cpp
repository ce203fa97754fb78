/*
 * Turns hits on the dog's weak points into boss damage and phase changes, and runs the pieces
 * around the fight. BossDogHitBox shares damage with the boss's controller and, when it breaks,
 * reports to BossDog::HitBoxDestroyed before playing its own aftermath. BossDogOnly takes over
 * when the big body is finished: it waits, spins with its hit collider on, and dies when its core
 * breaks. BossDogGate starts the encounter from the saved progress, while the hologram, the voices
 * and DogArm stand apart from the damage path.
 */
#include "game/npc/bosses/boss_dog_parts.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider_components.h"
#include "engine/platform/preferences.h"
#include "engine/platform/save_file.h"
#include "game/framework/effect_manager.h"
#include "game/framework/save_keys.h"
#include "game/framework/sound_manager.h"
#include "game/npc/enemy_controller.h"
#include "game/npc/enemy_hit_volumes.h"
#include "game/screens/ui_animation.h"
#include "game/screens/ui_manager.h"
#include "game/world/scene_helpers/spawn_folders.h"
#include "game/world/thrill/city_timeline_manager.h"

namespace stagor {

void BossDogHitBox::Describe(Type<BossDogHitBox>& type) {
  type.Extends<ObjectHasHealthBar>()
      .Field("bossDog", &BossDogHitBox::bossDog)
      .Field("hitType", &BossDogHitBox::hitType)
      .Field("canDestroy", &BossDogHitBox::canDestroy)
      .Field("waitNextTime", &BossDogHitBox::waitNextTime)
      .Field("canDamagePer", &BossDogHitBox::canDamagePer)
      .Field("damagedPer", &BossDogHitBox::damagedPer);
}

// Splits a hit between the boss and this box. The boss's share is divided by Durability, if
// positive, and by 5: a hit of 50 at Durability 2 passes on 5. The box's own health always gets
// the undivided damage through the base class.
void BossDogHitBox::GetDamage(float damage) {
  const float d = Durability > 0 ? damage / Durability / kBossShare : damage / kBossShare;
  EnemyController* boss = bossDog ? bossDog->Enemy() : nullptr;
  switch (hitType) {
    case BossDogHitType::Dog:
      if (boss) boss->GetDamage(d);
      break;
    case BossDogHitType::Sheep:
      // With both arms gone the knock-down point ignores hits, since breaking it would send the
      // graph from "Dead" to "Down". Before that it wears down without passing damage to the boss.
      if (bossDog && bossDog->BothArmBroken()) return;
      break;
    default: {
      // Past the allowance the boss takes nothing, but the car still wears down: rounding may leave it a
      // sliver of HP after the allowance is spent, and a car that could no longer break would leave its
      // arm's switch down and the fight unwinnable.
      const float left = std::max(0.0f, canDamagePer - damagedPer);
      // The last hit is cut to what remains: with 18 of 20 used, a share of 5 gives the boss 2.
      // damagedPer then stands at 23, and the clamp above keeps the remainder at 0.
      if (boss && left > 0) boss->GetDamage(std::min(d, left));
      damagedPer += d;
      break;
    }
  }
  ObjectHasHealthBar::GetDamage(damage);
}

// Runs once per break. canDestroy is cleared first, so further calls do nothing; only the
// knock-down point gets it back, through Rearm.
void BossDogHitBox::Destroy() {
  if (!canDestroy) return;
  canDestroy = false;
  EffectManager::EffectPlay(bossDog ? bossDog->DestroyedEfectType : EffectType::Explosion_L,
                            GetTransform().Position());
  if (bossDog) bossDog->HitBoxDestroyed(hitType);
  switch (hitType) {
    case BossDogHitType::Sheep:
      StartRoutine(Rearm());
      break;
    case BossDogHitType::PoliceCarR:
    case BossDogHitType::PoliceCarL:
      // The box is a child of its car, so it is the parent that turns, by RotateCarAngles on top
      // of its present angles.
      if (Transform* car = GetTransform().Parent(); car && bossDog)
        Tween::LocalRotate(car, car->LocalEulerAngles() + bossDog->RotateCarAngles, bossDog->RotatedDuration,
                           RotateMode::Full);
      SoundManager::PlaySound_PitchRandom(kCarTurnSound, BossDog::kPitchRandom);
      break;
    case BossDogHitType::Dog:
      // HitBoxDestroyed has already killed the controller; this stops the small dog itself, found
      // on the core's direct parent.
      if (Transform* parent = GetTransform().Parent())
        if (BossDogOnly* small = parent->Owner().GetComponent<BossDogOnly>()) small->Die();
      break;
    case BossDogHitType::Other:
      break;
  }
}

// Restores the knock-down point after waitNextTime. Health is refilled together with the flag, so
// the point has to be worn down again before the next fall.
Routine BossDogHitBox::Rearm() {
  co_await Seconds(waitNextTime);
  canDestroy = true;
  HP = 100;
}

void BossDogOnly::Describe(Type<BossDogOnly>& type) {
  type.Field("animator", &BossDogOnly::animator)
      .Field("autoRotate", &BossDogOnly::autoRotate)
      .Field("statraFSM", &BossDogOnly::statraFSM)
      .Field("hitCollider", &BossDogOnly::hitCollider)
      .Field("rotateSound", &BossDogOnly::rotateSound)
      .Field("ragdollStencil", &BossDogOnly::ragdollStencil)
      .Method("Die", &BossDogOnly::Die)
      .Method("ChangeRagdoll", &BossDogOnly::ChangeRagdoll);
}

void BossDogOnly::OnStart() {
  SpawnParentManager* folders = SpawnParentManager::Instance();
  // Leaves the big dog's hierarchy, so what happens to the body no longer moves or hides the small
  // dog.
  if (folders && folders->Enemies) GetTransform().SetParent(folders->Enemies.Get());
  StartRoutine(Spin());
}

// The hit collider is switched on together with the spin, after the delay.
Routine BossDogOnly::Spin() {
  co_await Seconds(kSpinDelay);
  if (autoRotate) autoRotate->SetEnabled(true);
  if (animator) animator->SetTrigger("Rotate");
  if (hitCollider) hitCollider->IsActive = true;
  if (rotateSound) rotateSound->Play();
}

void BossDogOnly::Die() {
  // Comes first because a death within the first three seconds would otherwise be followed by
  // Spin, which turns the rotation, the sound and the collider on again.
  StopAllRoutines();
  if (autoRotate) autoRotate->SetEnabled(false);
  if (animator) animator->SetTrigger("Dead");
  if (hitCollider) hitCollider->IsActive = false;
  if (rotateSound) rotateSound->Stop();
  if (statraFSM && statraFSM->HasState("Dead")) statraFSM->JumpTo("Dead");
}

// Swaps the dog for a ragdoll in the same pose. Without a stencil the dog just disappears.
void BossDogOnly::ChangeRagdoll() {
  if (ragdollStencil)
    World::Instantiate(*ragdollStencil, GetTransform().Position(), GetTransform().Rotation());
  Owner().SetActive(false);
}

void BossDogOnlyChild::Describe(Type<BossDogOnlyChild>& type) {
  type.Field("bossDogOnly", &BossDogOnlyChild::bossDogOnly)
      .Method("_ChangeRagdoll", &BossDogOnlyChild::_ChangeRagdoll);
}

void BossDogOnlyChild::_ChangeRagdoll() {
  if (bossDogOnly) bossDogOnly->ChangeRagdoll();
}

void BossDogHolo::Describe(Type<BossDogHolo>& type) {
  type.Extends<ObjectHasHealthBar>()
      .Field("autoRotate", &BossDogHolo::autoRotate)
      .Field("addRotateSpeed", &BossDogHolo::addRotateSpeed);
}

// The base class is not called, so no health is lost. Each hit adds the same step whatever its
// damage, without a limit: three hits at the default add 90 to the y speed.
void BossDogHolo::GetDamage(float /*damage*/) {
  if (autoRotate) autoRotate->RotationSpeed += addRotateSpeed;
}

void BossDogGate::Describe(Type<BossDogGate>& type) {
  type.Field("active", &BossDogGate::active)
      .Field("Dog_Sit", &BossDogGate::Dog_Sit)
      .Method("DogSetActive", &BossDogGate::DogSetActive);
}

// The sitting dog is shown while "LV" is 0. OnTriggerEnter stores 1 as the encounter starts, so
// the dog stays hidden when the scene is loaded later.
void BossDogGate::OnStart() { DogSetActive(Preferences::GetInt("LV") == 0); }

void BossDogGate::DogSetActive(bool isActive) {
  if (Dog_Sit) Dog_Sit->SetActive(isActive);
}

// Reacts to colliders tagged "DHitBox". With level A reached it starts the encounter's timeline;
// otherwise it shows the caution for a short time.
void BossDogGate::OnTriggerEnter(Collider& other) {
  if (!active || !other.CompareTag("DHitBox")) return;
  Log::Info("BossDogGate");
  if (SaveFile::Main().Get<bool>(SaveKeyUtility::ReachedLV_A, false)) {
    Log::Info("BossDogGate: level A reached, the dog comes");
    // Cleared before the timeline starts, so another collider entering the gate cannot start it
    // again.
    active = false;
    Preferences::SetInt("LV", 1);
    CityTimelineManager::PlayTimeline(PlayableType::BossDog);
    DogSetActive(false);
    return;
  }
  Log::Info("BossDogGate: level A not reached yet");
  UIManager* hud = UIManager::Instance();
  UIAnimation* caution = hud ? hud->CautionZone_Dog.Get() : nullptr;
  // A caution already on screen is left alone, so entering again neither prolongs it nor starts a
  // second HideCaution.
  if (!caution || caution->IsActive()) return;
  Log::Info("BossDogGate: caution");
  caution->SetActive(true);
  StartRoutine(HideCaution());
}

Routine BossDogGate::HideCaution() {
  co_await Seconds(kCautionSeconds);
  // The manager is fetched again because it may have gone during the wait.
  UIManager* hud = UIManager::Instance();
  if (hud && hud->CautionZone_Dog) hud->CautionZone_Dog->SetActive(false);
}

void DogSounds::Describe(Type<DogSounds>& type) {
  type.Field("DogVoices", &DogSounds::DogVoices)
      .Field("audioSource", &DogSounds::audioSource)
      .Method("_DogVoicePlay", &DogSounds::_DogVoicePlay);
}

void DogSounds::_DogVoicePlay(int index) {
  // The list has to cover the indices BossDog uses: its arm-torn voice is 5, so at least six
  // entries are needed.
  if (index < 0 || size_t(index) >= DogVoices.size()) {
    Log::Error("{}: no dog voice {}", Owner().name, index);
    return;
  }
  if (audioSource) audioSource->PlayOneShot(DogVoices[size_t(index)]);
}

void DogArm::Describe(Type<DogArm>& type) {
  type.Field("Arms", &DogArm::Arms).Field("Wan", &DogArm::Wan).Field("interval", &DogArm::interval);
}

void DogArm::OnCreate() { StartRoutine(Cycle()); }

// Runs for as long as the object keeps its routines. Each round hides all arms before drawing, so
// none is left over from the last one. An empty list skips the draw but still barks.
Routine DogArm::Cycle() {
  while (true) {
    for (Ref<SceneObject>& arm : Arms)
      if (arm) arm->SetActive(false);
    if (!Arms.empty()) {
      const int count_ = int(Arms.size());
      // The two draws are independent and may pick the same arm, which then shows alone: with four
      // arms, in one round out of four on average.
      for (int i : {Random::Range(0, count_), Random::Range(0, count_)})
        if (Arms[size_t(i)]) Arms[size_t(i)]->SetActive(true);
    }
    if (Wan) Wan->Play();
    ++count;
    co_await Seconds(interval);
  }
}

}  // namespace stagor

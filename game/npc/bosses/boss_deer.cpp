/*
 * Runs a boss fight against two deer: their state-machine actions, the shared fight progress and a
 * gate that depends on the save. The state machine and other callers reach BossDeer through small
 * methods that do nothing when their reference is unset. BossDeerManager holds the progress in two
 * flags, IsPlayed_Stand and IsPlayed_End, so each timeline is started at most once per manager.
 * The walk transition reads the first of these flags to choose its branch, which ties the
 * behaviour of a deer to the phase of the fight.
 */
#include "game/npc/bosses/boss_deer.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/platform/save_file.h"
#include "game/combat/equipment.h"
#include "game/combat/item_drop_manager.h"
#include "game/framework/bgm_manager.h"
#include "game/framework/save_keys.h"
#include "game/framework/sound_manager.h"
#include "game/npc/bosses/boss_life_bars.h"
#include "game/npc/bosses/enemy_gun_without_hit.h"
#include "game/npc/enemy_controller.h"
#include "game/world/thrill/city_timeline_manager.h"
#include "kits/bars/value_bar.h"

namespace stagor {

void BossDeer::Describe(Type<BossDeer>& type) {
  type.Field("statraFSM", &BossDeer::statraFSM)
      .Field("gunR", &BossDeer::gunR)
      .Field("gunL", &BossDeer::gunL)
      .Field("hitChecker", &BossDeer::hitChecker)
      .Field("dropPosition", &BossDeer::dropPosition)
      .Field("isDeer2", &BossDeer::isDeer2)
      .Field("isFirstDropGun", &BossDeer::isFirstDropGun)
      .Method("HitCheck", &BossDeer::HitCheck)
      .Method("Dodge", &BossDeer::Dodge)
      .Method("ResetStatra", &BossDeer::ResetStatra)
      .Method("Fire_Both", &BossDeer::Fire_Both)
      .Method("Fire_R", &BossDeer::Fire_R)
      .Method("Fire_L", &BossDeer::Fire_L)
      .Method("DropGun", &BossDeer::DropGun)
      .Method("DropKatana", &BossDeer::DropKatana)
      .Method("DropLightSaber", &BossDeer::DropLightSaber)
      .Method("SoundHead", &BossDeer::SoundHead)
      .Method("SoundKatana", &BossDeer::SoundKatana)
      .Method("SoundLightSaber", &BossDeer::SoundLightSaber);
}

void BossDeer::OnStart() {
  BossHPManager::DisplayHealthBar(int(BossHPManager::kFullHP), EnemyType::Deer_Future);
}

void BossDeer::HitCheck(bool isEnable) {
  if (hitChecker) hitChecker->SetActive(isEnable);
}

// Jumps only if the machine has a state of that name, so a deer whose machine lacks "Dodge" or
// "Appear" carries on in its current state. The names must match the content exactly.
void BossDeer::GoTo(const char* state) {
  if (statraFSM && statraFSM->HasState(state)) statraFSM->JumpTo(state);
}

void BossDeer::Dodge() { GoTo("Dodge"); }
void BossDeer::ResetStatra() { GoTo("Appear"); }

void BossDeer::Fire_Both() {
  Fire_R();
  Fire_L();
}

void BossDeer::Fire_R() {
  if (gunR) gunR->Fire();
}

void BossDeer::Fire_L() {
  if (gunL) gunL->Fire();
}

// Falls back to the deer's own position when no drop point is set, so a drop always has a place.
Vec3 BossDeer::DropPoint() const {
  return dropPosition ? dropPosition->Position() : GetTransform().Position();
}

void BossDeer::DropGun() {
  if (!isFirstDropGun) return;
  // Later calls stop at the check above, so a state that is entered again yields no second gun.
  // The katana and light saber drops have no such guard and drop on every call.
  isFirstDropGun = false;
  if (ItemDropManager* drops = ItemDropManager::Instance())
    drops->Drop(isDeer2 ? DEquipType::AK47 : DEquipType::DesertEagle, DropPoint());
}

void BossDeer::DropKatana() {
  if (ItemDropManager* drops = ItemDropManager::Instance()) drops->DropKatana(DropPoint());
}

void BossDeer::DropLightSaber() {
  if (ItemDropManager* drops = ItemDropManager::Instance()) drops->DropLightSaber(DropPoint());
}

void BossDeer::SoundHead() { SoundManager::PlaySound(kHeadSound); }

void BossDeerHitChecker::Describe(Type<BossDeerHitChecker>& type) {
  type.Field("bossDeer", &BossDeerHitChecker::bossDeer).Method("OnHit", &BossDeerHitChecker::OnHit);
}

void BossDeerHitChecker::OnHit() {
  if (bossDeer) bossDeer->Dodge();
}

void BossDeerManager::Describe(Type<BossDeerManager>& type) {
  type.Field("deer1", &BossDeerManager::deer1)
      .Field("deer2", &BossDeerManager::deer2)
      .Field("bossDeer1", &BossDeerManager::bossDeer1)
      .Field("IsPlayed_Stand", &BossDeerManager::IsPlayed_Stand)
      .Field("IsPlayed_End", &BossDeerManager::IsPlayed_End)
      .Field("deer1HP", &BossDeerManager::deer1HP)
      .Field("deer2HP", &BossDeerManager::deer2HP)
      .Field("deer2HPObject", &BossDeerManager::deer2HPObject)
      .Field("Boss2", &BossDeerManager::Boss2)
      .Method("PlayBGM", &BossDeerManager::PlayBGM);
}

void BossDeerManager::OnStart() {
  BossHPManager::DisplayHealthBar(int(BossHPManager::kFullHP), EnemyType::Deer_Future);
}

void BossDeerManager::SetBar(ValueBar* bar, int hp) {
  if (bar) bar->SetFraction(float(hp), BossHPManager::kFullHP);
}

// Static, so callers need no manager; without one the change is ignored. It only redraws the bar
// and leaves the HP of the deer alone.
void BossDeerManager::ChangedHP(int hp, bool isDeer2) {
  BossDeerManager* manager = Instance();
  if (!manager) return;
  SetBar(isDeer2 ? manager->deer2HP.Get() : manager->deer1HP.Get(), hp);
}

void BossDeerManager::PlayTimeline_Stand() {
  if (BossDeerManager* manager = Instance()) manager->Stand();
}

void BossDeerManager::PlayTimeline_End() {
  if (BossDeerManager* manager = Instance()) manager->End();
}

void BossDeerManager::Stand() {
  if (IsPlayed_Stand) return;
  // Set before the reset below, so that a walk transition reached from then on already takes
  // _SecondState.
  IsPlayed_Stand = true;
  CityTimelineManager::PlayTimeline(PlayableType::BossDeerStand);
  if (deer2HPObject) deer2HPObject->SetActive(true);
  if (Boss2) Boss2->SetActive(true);
  if (deer1) deer1->HP = kStandHP;
  // HP was written directly above, so the bar is brought into line by hand here.
  SetBar(deer1HP.Get(), int(kStandHP));
  if (bossDeer1) bossDeer1->ResetStatra();
}

void BossDeerManager::End() {
  if (IsPlayed_End || !deer1 || !deer2) return;
  // Both deer must be at zero or less. With HP of 0 and 40 this returns without setting the flag,
  // so a later call can still end the fight.
  if (deer1->HP > 0 || deer2->HP > 0) return;
  IsPlayed_End = true;
  CityTimelineManager::PlayTimeline(PlayableType::BossDeerEnd);
}

void BossDeerManager::PlayBGM() { BGMManager::PlayBGM_BossDeer(); }

void BossDeerAttackFlag::Describe(Type<BossDeerAttackFlag>& type) {
  type.Field("bossDeer", &BossDeerAttackFlag::bossDeer);
}

// The hitChecker object is off for as long as this state lasts and comes back on when it ends.
void BossDeerAttackFlag::OnStateBegin() {
  if (bossDeer) bossDeer->HitCheck(false);
}

void BossDeerAttackFlag::OnStateEnd() {
  if (bossDeer) bossDeer->HitCheck(true);
}

void BossDeerWalkTransition::Describe(Type<BossDeerWalkTransition>& type) {
  type.Field("_FirstState", &BossDeerWalkTransition::_FirstState)
      .Field("_SecondState", &BossDeerWalkTransition::_SecondState);
}

void BossDeerWalkTransition::OnStateBegin() {
  BossDeerManager* manager = BossDeerManager::Instance();
  // The && binds tighter than the ?:, so a missing manager also gives _FirstState.
  Transition(manager && manager->IsPlayed_Stand ? _SecondState : _FirstState);
}

void BossDeerGate::Describe(Type<BossDeerGate>& type) {
  type.Field("gateObject", &BossDeerGate::gateObject)
      .Field("dogHolo", &BossDeerGate::dogHolo)
      .Method("GateActive", &BossDeerGate::GateActive);
}

void BossDeerGate::OnStart() {
  // Read once at start, with false when the key has no value; a later change of the save shows
  // only after another GateActive call.
  GateActive(SaveFile::Main().Get<bool>(SaveKeyUtility::ReachedLV_A_Future, false));
}

// The two objects are always set to opposite values: false hides the gate and shows dogHolo.
void BossDeerGate::GateActive(bool active) {
  Log::Info("GateActive");
  if (gateObject) gateObject->SetActive(active);
  if (dogHolo) dogHolo->SetActive(!active);
}

}  // namespace stagor

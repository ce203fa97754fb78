/*
 * Manages what the player wears, from pickup to removal. Trigger events remember a pickup in
 * reach, and Wear turns it into an active item and appends its kind to CurrentEquipTypes. That
 * list, ordered from oldest to newest, drives attacks, removal and the antlers, while DEquipments
 * maps each kind to its item and to the pickup left behind. StateChanged moves the holders of the
 * worn items to the head and spine that fit the player's form, so the items themselves stay
 * attached to their holders.
 */
#include "game/combat/equipment.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_components.h"
#include "engine/ui/image.h"
#include "game/combat/guns.h"
#include "game/combat/leg_gear.h"
#include "game/framework/data_assets.h"
#include "game/framework/game_links.h"
#include "game/framework/sound_manager.h"
#include "game/player/stagor_manager.h"
#include "game/screens/ui_animation.h"
#include "game/screens/ui_manager.h"
#include "game/vehicles/riding.h"
#include "game/world/bread/d_bread.h"
#include "game/world/thrill/city_timeline_manager.h"

namespace stagor {

// ---- DEquipment -----------------------------------------------------------------------------------------

void DEquipment::Describe(Type<DEquipment>& type) {
  type.Field("IsEquipped", &DEquipment::IsEquipped).Field("IsUsing", &DEquipment::IsUsing);
}

// Applies the flag through the virtual calls, so a derived item runs its own equip or unequip code
// at start, even when it was never worn.
void DEquipment::OnStart() {
  if (IsEquipped)
    OnEquip();
  else
    OnUnequip();
}

void DEquipment::OnEquip() {
  IsEquipped = true;
  Owner().SetActive(true);
}

void DEquipment::OnUnequip() {
  IsEquipped = false;
  Owner().SetActive(false);
}

// ---- DEquipChecker --------------------------------------------------------------------------------------

void DEquipChecker::DEquipInfo::Describe(stagor::Type<DEquipInfo>& type) {
  type.Field("Type", &DEquipInfo::Type)
      .Field("Equipment", &DEquipInfo::Equipment)
      .Field("Stencil", &DEquipInfo::Stencil);
}

void DEquipChecker::Describe(Type<DEquipChecker>& type) {
  type.Field("EquipParent", &DEquipChecker::EquipParent)
      .Field("EquipParent_Spine", &DEquipChecker::EquipParent_Spine)
      .Field("Head_Normal", &DEquipChecker::Head_Normal)
      .Field("Head_Human", &DEquipChecker::Head_Human)
      .Field("Head_Ride", &DEquipChecker::Head_Ride)
      .Field("Head_Bread", &DEquipChecker::Head_Bread)
      .Field("Spine_Normal", &DEquipChecker::Spine_Normal)
      .Field("Spine_Human", &DEquipChecker::Spine_Human)
      .Field("Spine_Ride", &DEquipChecker::Spine_Ride)
      .Field("Spine_Bread", &DEquipChecker::Spine_Bread)
      .Field("AntlersParent", &DEquipChecker::AntlersParent)
      .Field("gunAnimator", &DEquipChecker::gunAnimator)
      .Field("gunAnimator_Spine", &DEquipChecker::gunAnimator_Spine)
      .Field("boots", &DEquipChecker::boots)
      .Field("DEquipments", &DEquipChecker::DEquipments)
      .Method("AddEquip", &DEquipChecker::AddEquip);
}

// The first pickup found is kept until it is worn or a pickup leaves. Using stay rather than enter
// lets another one, still overlapping, take its place afterwards.
void DEquipChecker::OnTriggerStay(Collider& other) {
  if (!currentDEquipChanger && other.Owner().CompareTag(ConstantScriptable::Tag_Equip))
    currentDEquipChanger = other.GetComponent<DEquipChanger>();
}

// Any collider with the equip tag clears the reference on leaving, even if another pickup was
// remembered; the next stay event sets it again.
void DEquipChecker::OnTriggerExit(Collider& other) {
  if (currentDEquipChanger && other.Owner().CompareTag(ConstantScriptable::Tag_Equip))
    currentDEquipChanger = {};
}

bool DEquipChecker::CanEquip() const { return currentDEquipChanger && StagorManager::StateIsNormalOrHuman(); }

bool DEquipChecker::CanUnquip() const { return IsEquiped() && StagorManager::StateIsNormalOrHuman(); }

// The timer is cleared on every press, whether or not there is something to put on.
bool DEquipChecker::GetButtonDown_Mount() {
  ClearUnequipTimer();
  return CanEquip() && Equip();
}

void DEquipChecker::ClearUnequipTimer() {
  if (UIManager* ui = UIManager::Instance(); ui && ui->UnequipTimer) ui->UnequipTimer->fillAmount = 0;
}

void DEquipChecker::UpdateMe() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  auto show = [](const Ref<UIAnimation>& button, bool active) {
    // Calls SetActive only on a change, not on every update.
    if (button && button->IsActive() != active) button->SetActive(active);
  };
  show(ui->EquipButton, CanEquip());
  show(ui->UnequipButton, CanUnquip());
}

// The result points into DEquipments, so it must not be kept across a change to that table. A kind
// without an entry is logged and gives null.
const DEquipChecker::DEquipInfo* DEquipChecker::Entry(DEquipType kind) const {
  for (const DEquipInfo& info : DEquipments)
    if (info.Type == kind) return &info;
  Log::Error("no equipment entry for kind {}", int(kind));
  return nullptr;
}

bool DEquipChecker::Equip() {
  if (!currentDEquipChanger) return false;
  Log::Info("equipping kind {}", int(currentDEquipChanger->EquipType));
  Wear(currentDEquipChanger->EquipType);
  return true;
}

void DEquipChecker::AddEquip() {
  if (currentDEquipChanger) Wear(currentDEquipChanger->EquipType);
}

// Needs currentDEquipChanger to be set, which both callers check, since the pickup is dereferenced
// below. A kind without an entry returns early and leaves the pickup in the world.
void DEquipChecker::Wear(DEquipType kind) {
  const DEquipInfo* entry = Entry(kind);
  if (!entry) return;
  if (entry->Equipment) entry->Equipment->OnEquip();
  auto worn = std::find(CurrentEquipTypes.begin(), CurrentEquipTypes.end(), kind);
  // Wearing a kind again moves it to the end instead of listing it twice: with A, B worn, picking
  // up A gives B, A, and A is the next to come off. Only a kind not yet worn can start the gun
  // timeline.
  if (worn != CurrentEquipTypes.end())
    CurrentEquipTypes.erase(worn);
  else
    GunTimelineCheck(kind);
  CurrentEquipTypes.push_back(kind);
  // The pickup is the parent of the object that marks it.
  Transform* marker = &currentDEquipChanger->GetTransform();
  World::Destroy(marker->Parent() ? &marker->Parent()->Owner() : &marker->Owner());
  // Cleared at once so that CanEquip does not offer the consumed pickup again.
  currentDEquipChanger = {};
  SoundManager::PlaySound(kSoundEquip);
  // Runs last because it reads the updated list.
  AntlersCheck();
}

void DEquipChecker::GunTimelineCheck(DEquipType kind) {
  StagorManager* hub = StagorManager::Instance();
  DBread* bread = hub ? hub->GetComponent<DBread>() : nullptr;
  // The scene plays only in the normal era, with the manager present and the player not in bread
  // form.
  if (kind == DEquipType::DesertEagle && GameLinks::CurrentEra() == EraType::Normal && hub &&
      !(bread && bread->DeerIsBread))
    CityTimelineManager::PlayTimeline(PlayableType::Gun);
}

// Takes off the newest item first: with A, B worn, B goes and A stays. The kind leaves the list
// even when it has no entry or item, so a bad entry cannot block the ones beneath it.
bool DEquipChecker::Unequip() {
  if (CurrentEquipTypes.empty()) return false;
  DEquipType kind = CurrentEquipTypes.back();
  CurrentEquipTypes.pop_back();
  const DEquipInfo* entry = Entry(kind);
  if (entry && entry->Equipment) {
    DEquipment& item = *entry->Equipment;
    // Taken off mid-use, it would otherwise fire by itself when next worn.
    if (item.IsUsing) item.Use_Finish();
    // Read while the item is still worn, so the pickup appears where it was carried; its rotation
    // comes from the Stencil itself.
    Vec3 at = item.GetTransform().Position();
    item.OnUnequip();
    if (entry->Stencil) World::Instantiate(*entry->Stencil, at, entry->Stencil->GetTransform().Rotation());
  }
  SoundManager::PlaySound(kSoundUnequip);
  AntlersCheck();
  return true;
}

// Starts every worn item, not just the newest. The result says whether a gun is worn, not whether
// something was used: with only a chainsaw, the saw starts and this returns false.
bool DEquipChecker::GetButtonDown_Attack() {
  if (CurrentEquipTypes.empty()) return false;
  isAttacking = true;
  for (DEquipType kind : CurrentEquipTypes)
    if (const DEquipInfo* entry = Entry(kind); entry && entry->Equipment) entry->Equipment->Use_Start();
  return IsEquipedGun();
}

// Reaches only what is worn at release. An item taken off while the button is held has to be
// stopped during its removal.
void DEquipChecker::GetButtonUp_Attack() {
  isAttacking = false;
  for (DEquipType kind : CurrentEquipTypes)
    if (const DEquipInfo* entry = Entry(kind); entry && entry->Equipment) entry->Equipment->Use_Finish();
}

// Searches the table directly, because Entry would log an error for each kind it lacks.
bool DEquipChecker::IsEquipedGun() const {
  for (DEquipType kind : CurrentEquipTypes)
    for (const DEquipInfo& info : DEquipments)
      if (info.Type == kind && dynamic_cast<DEquip_Gun*>(info.Equipment.Get())) return true;
  return false;
}

void DEquipChecker::StateChanged(DSTATE state) {
  Transform* head = Head_Normal.Get();
  Transform* spine = Spine_Normal.Get();
  StagorManager* hub = StagorManager::Instance();
  DBread* bread = hub ? hub->GetComponent<DBread>() : nullptr;
  // Bread form takes precedence over the state, so a riding player in bread form uses the bread
  // parents. In each branch an unset special parent falls back to the normal one.
  if (bread && bread->DeerIsBread) {
    head = Head_Bread ? Head_Bread.Get() : head;
    spine = Spine_Bread ? Spine_Bread.Get() : spine;
  } else if (state == DSTATE::Ride) {
    head = Head_Ride ? Head_Ride.Get() : head;
    spine = Spine_Ride ? Spine_Ride.Get() : spine;
  } else if (state == DSTATE::Human) {
    head = Head_Human ? Head_Human.Get() : head;
    spine = Spine_Human ? Spine_Human.Get() : spine;
  }
  if (EquipParent && head) EquipParent->SetParent(head);
  if (EquipParent_Spine && spine) EquipParent_Spine->SetParent(spine);
  // Has to follow the reparenting: it zeroes the holders' local pose, which then places them
  // exactly on the new head and spine.
  EquipParentSetup();
  if (boots) boots->StateChanged(state);
}

void DEquipChecker::EquipParentSetup() {
  // Worn items vanish with their parents inside a vehicle and come back on getting off.
  DVehicleChecker* vehicles = World::FindObjectOfType<DVehicleChecker>();
  bool riding = vehicles && vehicles->IsRiding();
  for (Transform* parent : {EquipParent.Get(), EquipParent_Spine.Get()}) {
    if (!parent) continue;
    parent->Owner().SetActive(!riding);
    parent->SetLocalPosition(Vec3(0));
    parent->SetLocalRotation(Quat(1, 0, 0, 0));
  }
  // The holder's new parent can change the bread test, so the antlers are decided again here.
  AntlersCheck();
}

void DEquipChecker::AntlersCheck() {
  if (!AntlersParent) return;
  // Tests where the holder actually hangs, not the bread flag, so the answer changes only once
  // StateChanged has moved it.
  bool bread = Head_Bread && EquipParent && EquipParent->Parent() == Head_Bread.Get();
  AntlersParent->Owner().SetActive(!IsEquipedGun() && !bread);
}

void DEquipChecker::Fire() {
  // The last 0 starts the animation from its beginning, so a shot fired during the previous one
  // shows again.
  if (gunAnimator) gunAnimator->Play("shot", 0, 0);
}

void DEquipChecker::Fire_Spine() {
  if (gunAnimator_Spine) gunAnimator_Spine->Play("shot", 0, 0);
}

}  // namespace stagor

/*
 * Swaps the creature for a loaf and back, and keeps the loaf on the right anchor while the form
 * changes. BreadChangeStart enters the disguise, BreadChangeFinish leaves it, and both go through
 * BreadChange, which sets the flag, meshes, loaf and worn items together. UpdateMe polls the hub's
 * state and calls BreadChange again when it differs from `lastState_`, so nothing has to announce
 * a change of form.
 */
#include "game/world/bread/d_bread.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "game/combat/equipment.h"
#include "game/framework/sound_manager.h"
#include "game/player/human_form.h"
#include "game/player/stagor_manager.h"
#include "game/screens/ui_animation.h"
#include "game/screens/ui_manager.h"
#include "game/world/thrill/city_timeline_manager.h"
#include "kits/chain_ik/chain_ik.h"

namespace stagor {

namespace {
bool OnFoot(DSTATE state) { return state == DSTATE::Normal || state == DSTATE::Human; }

DMesh* Meshes() {
  StagorManager* hub = StagorManager::Instance();
  return hub ? hub->Owner().GetComponent<DMesh>() : nullptr;
}
}  // namespace

void BreadPosition::Describe(Type<BreadPosition>& type) {
  type.Field("state", &BreadPosition::state).Field("anchor", &BreadPosition::anchor);
}

void DBread::BreadInfo::Describe(Type<BreadInfo>& type) {
  type.Field("Target_Normal", &BreadInfo::Target_Normal)
      .Field("Target_Human", &BreadInfo::Target_Human)
      .Field("Target_Ride", &BreadInfo::Target_Ride)
      .Field("ChainIK", &BreadInfo::ChainIK);
}

void DBread::BreadInfo::SetInfo(DSTATE state) {
  if (!ChainIK) return;
  ChainIK->target = state == DSTATE::Ride    ? Target_Ride
                    : state == DSTATE::Human ? Target_Human
                                             : Target_Normal;
}

void DBread::Describe(Type<DBread>& type) {
  type.Extends<Behaviour>()
      .Field("DeerIsBread", &DBread::DeerIsBread)
      .Field("BreadInfos", &DBread::BreadInfos)
      .Field("BreadPositions", &DBread::BreadPositions)
      .Field("bread", &DBread::bread)
      .Method("BreadChange", &DBread::BreadChange)
      .Method("BreadChangeFinish", &DBread::BreadChangeFinish);
}

void DBread::OnStart() {
  if (bread) bread->SetActive(false);
  // Seeds the comparison in UpdateMe, so the first update does not count the starting form as a
  // change.
  lastState_ = StagorManager::CurrentSTATEValue();
}

bool DBread::BreadChangeStart() {
  if (DeerIsBread) return false;
  // Hiding the button and playing the timeline stay here, not in BreadChange: UpdateMe repeats
  // that call on a change of form and would replay them.
  BreadChange(true);
  if (UIManager* hud = UIManager::Instance(); hud && hud->ZoneButton) hud->ZoneButton->SetActive(false);
  CityTimelineManager::PlayTimeline(PlayableType::Bread);
  return true;
}

void DBread::BreadChange(bool active) {
  DeerIsBread = active;
  DMesh* meshes = Meshes();
  if (active) {
    SetState(StagorManager::CurrentSTATEValue());
    if (meshes) meshes->SkinChangeBread();
  } else if (meshes) {
    meshes->SkinChangeDeer();
  }
  if (bread) bread->SetActive(active);
  // Worn items move to the loaf's anchors and back.
  if (StagorManager* hub = StagorManager::Instance(); hub && hub->DEquipCheckerScript)
    hub->DEquipCheckerScript->StateChanged(StagorManager::CurrentSTATEValue());
}

void DBread::BreadChangeFinish() {
  // On foot means Normal or Human; in any other state, such as Ride, the call does nothing and the
  // loaf stays.
  if (!DeerIsBread || !OnFoot(StagorManager::CurrentSTATEValue())) return;
  SoundManager::PlaySound(kBackSound);
  BreadChange(false);
}

void DBread::SetState(DSTATE state) {
  // The first entry for the state that has an anchor wins. With none, the loaf and its chains keep
  // the parent and targets they had.
  for (const BreadPosition& position : BreadPositions) {
    if (position.state != state || !position.anchor || !bread) continue;
    Transform& loaf = bread->GetTransform();
    loaf.SetParent(position.anchor.Get(), false);
    // Zeroing the local pose after the reparenting puts the loaf exactly on the anchor, whatever
    // pose it had under the previous one.
    loaf.SetLocalPosition(Vec3(0));
    loaf.SetLocalRotation(Quat(1, 0, 0, 0));
    for (BreadInfo& info : BreadInfos) info.SetInfo(state);
    return;
  }
}

// The loaf follows every change of form while the disguise is on.
void DBread::UpdateMe() {
  const DSTATE state = StagorManager::CurrentSTATEValue();
  if (state != lastState_) {
    lastState_ = state;
    if (DeerIsBread) BreadChange(true);
  }
  if (UIManager* hud = UIManager::Instance(); hud && hud->BeDeerButton) {
    const bool show = DeerIsBread && OnFoot(state);
    // Compares first, so SetActive runs only when the button's visibility has to change.
    if (hud->BeDeerButton->IsActive() != show) hud->BeDeerButton->SetActive(show);
  }
}

}  // namespace stagor

/*
 * Tracks which zone is active and starts that zone's action. EventZone tags its object,
 * DZoneChecker reacts to that tag in its trigger callbacks and sets ZoneManager's current zone,
 * and the change shows or hides the HUD button. A click on the button runs LoadZoneScnene, which
 * reads the current zone again and picks the action.
 */
#include "game/world/zones/zones.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider_components.h"
#include "engine/platform/save_file.h"
#include "engine/ui/selectable.h"
#include "game/controls/button_panel.h"
#include "game/controls/input_utility.h"
#include "game/framework/data_assets.h"
#include "game/framework/save_keys.h"
#include "game/framework/scene_changer.h"
#include "game/npc/enemy_editor.h"
#include "game/player/stagor_manager.h"
#include "game/screens/menus.h"
#include "game/screens/ui_animation.h"
#include "game/world/bread/d_bread.h"
#include "game/world/era/era_manager.h"

namespace stagor {

void EventZone::Describe(Type<EventZone>& type) {
  type.Extends<Behaviour>().Field("zoneType", &EventZone::zoneType);
}

// DZoneChecker finds zones by this tag, so without it the zone would be passed over.
void EventZone::OnCreate() { Owner().tag = ConstantScriptable::Tag_Zone; }

void ZoneInfo::Describe(Type<ZoneInfo>& type) {
  type.Field("zone", &ZoneInfo::zone)
      .Field("SceneName", &ZoneInfo::SceneName)
      .Field("SpawnTransform", &ZoneInfo::SpawnTransform);
}

void Zones::Describe(Type<Zones>& type) {
  type.Extends<Behaviour>()
      .Field("ZoneInfos", &Zones::ZoneInfos)
      .Field("CanUse_EnemyEditor", &Zones::CanUse_EnemyEditor);
}

// Returns a pointer into ZoneInfos, valid only as long as the vector is not changed; the first
// entry of a zone wins.
const ZoneInfo* Zones::Find(ZoneType zone) const {
  for (const ZoneInfo& info : ZoneInfos)
    if (info.zone == zone) return &info;
  return nullptr;
}

void ZoneUIAnimation::Describe(Type<ZoneUIAnimation>& type) { type.Extends<Behaviour>(); }

void ZoneManager::Describe(Type<ZoneManager>& type) {
  type.Extends<Behaviour>()
      .Field("currentZoneType", &ZoneManager::currentZoneType)
      .Method("DeerPositionSet", &ZoneManager::DeerPositionSet);
}

ZoneType ZoneManager::CurrentZoneType() {
  ZoneManager* manager = Instance();
  return manager ? manager->currentZoneType : ZoneType::Other;
}

// Setting the same zone again does nothing, so the HUD is told of real changes only. Other stands
// for no zone and hides the button.
void ZoneManager::CurrentZoneType(ZoneType zone) {
  ZoneManager* manager = Instance();
  if (!manager || manager->currentZoneType == zone) return;
  manager->currentZoneType = zone;
  if (UIManager* hud = UIManager::Instance()) hud->ZoneButtonActive(zone != ZoneType::Other, zone);
}

bool ZoneManager::LoadZoneScnene() {
  ZoneManager* manager = Instance();
  switch (CurrentZoneType()) {
    case ZoneType::Othello:
    case ZoneType::AnimalPuzzle: {
      // A mini-game zone placed without its scene is a content fault; it must not take the game down.
      const ZoneInfo* info = manager && manager->zones ? manager->zones->Find(CurrentZoneType()) : nullptr;
      if (!info) {
        Log::Error("the zone has no scene to load");
        return false;
      }
      // Stored before the load, so that the zone is on record when the next scene starts.
      SaveFile::Main().Set<int>(SaveKeyUtility::CurrentZoneType, int(CurrentZoneType()));
      SceneChanger::Load(info->SceneName);
      return true;
    }
    case ZoneType::EnemyEditor:
      if (!SaveKeyUtility::IsReachedLV_B()) return false;
      Log::Info("1111");
      if (EnemyEditorManager* editor = EnemyEditorManager::Instance()) editor->PanelOpen();
      return true;
    // True only if a DBread exists and its BreadChangeStart accepts the start.
    case ZoneType::Bread: {
      DBread* bread = World::FindObjectOfType<DBread>();
      return bread && bread->BreadChangeStart();
    }
    case ZoneType::TimeTravel:
      if (EraManager* era = EraManager::Instance()) era->GoTo();
      return true;
    case ZoneType::BossDeer:
      if (EraManager* era = EraManager::Instance()) era->GoToBossDeer();
      return true;
    default:
      return false;
  }
}

void ZoneManager::DeerPositionSet(ZoneType) {}

// Resets the stored zone to Other, so an entry written by LoadZoneScnene lasts until a ZoneManager
// next starts. The editor object is shown only once level B has been reached.
void ZoneManager::OnStart() {
  zones = Owner().GetComponent<Zones>();
  SaveFile::Main().Get<int>(SaveKeyUtility::CurrentZoneType, int(ZoneType::Other));
  SaveFile::Main().Set<int>(SaveKeyUtility::CurrentZoneType, int(ZoneType::Other));
  if (SaveKeyUtility::IsReachedLV_B() && zones && zones->CanUse_EnemyEditor)
    zones->CanUse_EnemyEditor->SetActive(true);
  // The HUD's zone button is the on-screen way to the zone's action.
  if (UIManager* hud = UIManager::Instance(); hud && hud->ZoneButton)
    if (Transform* button = hud->ZoneButton->Owner().GetTransform().Find("Button"))
      if (auto* click = button->Owner().GetComponent<ui::Button>())
        click->onClick.AddListener(this, [] { LoadZoneScnene(); });
}

void DZoneChecker::Describe(Type<DZoneChecker>& type) { type.Extends<Behaviour>(); }

// Uses stay instead of enter, so a zone entered in an unsuitable state is still picked up when the
// state becomes Normal or Human. The first zone keeps its place until it is cleared, even where
// another overlaps it.
void DZoneChecker::OnTriggerStay(Collider& other) {
  if (!other.Owner().CompareTag(ConstantScriptable::Tag_Zone)) return;
  const DSTATE state = StagorManager::CurrentSTATEValue();
  if (ZoneManager::CurrentZoneType() != ZoneType::Other ||
      (state != DSTATE::Normal && state != DSTATE::Human))
    return;
  if (auto* zone = other.Owner().GetComponent<EventZone>()) ZoneManager::CurrentZoneType(zone->zoneType);
}

// Leaving one of two overlapping zones clears the current zone whichever it was; the next stay
// callback from the remaining one sets it again, if the state allows.
void DZoneChecker::OnTriggerExit(Collider& other) {
  if (other.Owner().CompareTag(ConstantScriptable::Tag_Zone)) ZoneManager::CurrentZoneType(ZoneType::Other);
}

}  // namespace stagor

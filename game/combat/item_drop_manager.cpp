/*
 * Chooses a pickup template and puts a copy of it into the world. DropItem_Random raises the
 * point, draws an index and hands over to Drop or DropKatana; Drop takes its template from the
 * player's equipment checker, the katana and lightsaber from this object's own fields. All of them
 * end in Place.
 */
#include "game/combat/item_drop_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/framework/game_links.h"
#include "game/player/stagor_manager.h"

namespace stagor {

namespace {
// The copy keeps the template's own rotation; an empty reference drops nothing.
void Place(const Ref<SceneObject>& stencil, const Vec3& pos) {
  if (stencil) World::Instantiate(*stencil, pos, stencil->GetTransform().Rotation());
}
}  // namespace

void ItemScriptable::DEquipInfo::Describe(stagor::Type<ItemScriptable::DEquipInfo>& type) {
  type.Field("Equipment", &DEquipInfo::Equipment)
      .Field("Stencil", &DEquipInfo::Stencil)
      .Field("Type", &DEquipInfo::Type);
}

void ItemScriptable::Describe(Type<ItemScriptable>& type) {
  type.Field("DEquipments", &ItemScriptable::DEquipments);
}

void ItemDropManager::Describe(Type<ItemDropManager>& type) {
  type.Field("DropEquipLists", &ItemDropManager::DropEquipLists)
      .Field("stencil_katanas", &ItemDropManager::stencil_katanas)
      .Field("stencil_lightSabers", &ItemDropManager::stencil_lightSabers);
}

void ItemDropManager::DropItem_Random(const Vec3& pos) {
  Vec3 at = pos + Vec3(0, kDropHeight, 0);
  int n = int(DropEquipLists.size());
  Log::Info("掉落的数量=={}", n);
  int a = Random::Range(0, n);
  // The flag is cleared only by a drop in the Normal era, so earlier drops in another era do not
  // use up the fixed first one.
  if (isFirst && GameLinks::CurrentEra() == EraType::Normal) {
    isFirst = false;
    a = 0;
  }
  // With an empty list n is 0 and a is 0, so the test fails and the katana is dropped, on the
  // first drop too.
  if (a < n) {
    Log::Info("掉落的类型=={}", kDEquipTypeNames[size_t(DropEquipLists[size_t(a)])].name);
    Drop(DropEquipLists[size_t(a)], at);
  } else {
    DropKatana(at);
  }
}

void ItemDropManager::Drop(DEquipType eType, const Vec3& pos) {
  StagorManager* hub = StagorManager::Instance();
  DEquipChecker* checker = hub ? hub->DEquipCheckerScript.Get() : nullptr;
  // A missing hub, checker or entry all end as a null entry, handled by the one test below.
  const DEquipChecker::DEquipInfo* entry = checker ? checker->Entry(eType) : nullptr;
  if (!entry || !entry->Stencil) {
    Log::Error("no pickup to drop for kind {}", int(eType));
    return;
  }
  Log::Info("掉落的名字=={}", entry->Stencil->name);
  Place(entry->Stencil, pos);
}

void ItemDropManager::DropKatana(const Vec3& pos) {
  if (!stencil_katanas) Log::Info("no katana to drop");
  Place(stencil_katanas, pos);
}
void ItemDropManager::DropLightSaber(const Vec3& pos) { Place(stencil_lightSabers, pos); }

}  // namespace stagor

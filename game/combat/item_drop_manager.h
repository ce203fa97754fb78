#pragma once
// Weapon pickups dropped into the world by breaks and rewards. The pickup of a kind is the one the
// player's equipment checker drops when that kind is taken off. The very first random drop in the
// present-day city is always the first listed kind.
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/math.h"
#include "game/combat/equipment.h"
#include "game/framework/singleton.h"

namespace stagor {

/// A list of equipment kinds with their pickups, kept as a data asset; the drops read the player's own list.
class ItemScriptable : public DataAsset {
 public:
  struct DEquipInfo {
    static void Describe(stagor::Type<DEquipInfo>& type);
    Ref<DEquipment> Equipment;
    Ref<SceneObject> Stencil;  // the pickup template
    DEquipType Type = DEquipType::Other;
  };
  static void Describe(Type<ItemScriptable>& type);
  std::vector<DEquipInfo> DEquipments;
};

class ItemDropManager : public SingletonBehaver<ItemDropManager> {
 public:
  static void Describe(Type<ItemDropManager>& type);

  /// One random drop one unit above `pos`: each listed kind, or the katana, with equal chance.
  void DropItem_Random(const Vec3& pos);
  /// The pickup of a kind at `pos`; a kind the player cannot wear is logged and skipped.
  void Drop(DEquipType eType, const Vec3& pos);
  void DropKatana(const Vec3& pos);
  void DropLightSaber(const Vec3& pos);

  std::vector<DEquipType> DropEquipLists;
  Ref<SceneObject> stencil_katanas, stencil_lightSabers;
  bool isFirst = true;

  static constexpr float kDropHeight = 1;
};

}  // namespace stagor

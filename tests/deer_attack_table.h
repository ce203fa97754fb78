#pragma once
// A small deer attack table for combat tests: row 0 hits every contact, the kick (Foot) at most every
// half second.
#include <memory>

#include "engine/core/registration.h"
#include "engine/core/scene_object.h"
#include "game/framework/data_assets.h"

namespace stagor::testing {

inline void AddDeerAttackTable(SceneObject& managers) {
  DatassetManager* data = managers.AddComponent<DatassetManager>();
  auto table = std::make_shared<DeerAttackDataScriptable>();
  table->AttackList = {{DAttackType::Other, 10, 0, false, EffectType::None},
                       {DAttackType::Foot, 30, 0.5f, false, EffectType::None}};
  const TypeInfo* type = Types::Of<DatassetManager>();
  *static_cast<AssetRef<DeerAttackDataScriptable>*>(
      type->FindField("DeerAttackData")->address(type->cast(data))) = table;
}

}  // namespace stagor::testing

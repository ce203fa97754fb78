#pragma once
// Enemy records for tests that build their world by hand: a data manager serving them, as a scene's asset
// reference would.
#include <memory>

#include "engine/core/world.h"
#include "game/framework/data_assets.h"

namespace stagor::testing {

/// Puts a data manager serving `data` on `object` and returns it.
inline DatassetManager* ServeEnemyData(SceneObject& object, std::shared_ptr<EnemyDataScriptable> data) {
  DatassetManager* assets = object.AddComponent<DatassetManager>();
  const TypeInfo* type = Types::Of<DatassetManager>();
  *static_cast<AssetRef<EnemyDataScriptable>*>(type->FindField("EnemyData")->address(type->cast(assets))) =
      std::move(data);
  return assets;
}

}  // namespace stagor::testing

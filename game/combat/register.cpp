// The combat registration list.
#include "engine/core/registration.h"
#include "game/combat/destructible.h"
#include "game/combat/health_bar_manager.h"
#include "game/combat/hit_colliders.h"

namespace stagor {

void RegisterGameCombat() {
  Types::RegisterEnum<HitType>(
      "HitType",
      {{"Other", 0}, {"LEFT_HAND", 1}, {"RIGHT_HAND", 2}, {"LEFT_LEG", 4}, {"RIGHT_LEG", 8}, {"HEAD", 16}});
  Types::Register<HitCollider>("HitCollider");
  Types::Register<Fighter>("Fighter");
  Types::Register<DHitCollider>("DHitCollider");
  Types::Register<DHitColliderSpecial>("DHitColliderSpecial");
  Types::Register<AttackStateMachineBehaviour>("AttackStateMachineBehaviour");
  Types::Register<ObjectHasHealthBar>("ObjectHasHealthBar");
  Types::Register<HealthBarManager>("HealthBarManager");
}

}  // namespace stagor

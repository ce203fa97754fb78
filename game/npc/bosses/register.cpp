// The bosses' registration list.
#include "engine/core/registration.h"
#include "game/npc/bosses/boss_deer.h"
#include "game/npc/bosses/boss_dog.h"
#include "game/npc/bosses/boss_dog_parts.h"
#include "game/npc/bosses/boss_life_bars.h"
#include "game/npc/bosses/enemy_gun_without_hit.h"
#include "game/npc/enemy_hit_volumes.h"

namespace stagor {

void RegisterGameNpcBosses() {
  Types::RegisterEnum<BossDogHitType>(
      "BossDogHitType", {{"Other", 0}, {"Sheep", 2}, {"Dog", 3}, {"PoliceCarR", 4}, {"PoliceCarL", 5}});
  RegisterEnumNames<BossDog::ArmSTATE>("BossDog.ArmSTATE", {"Normal", "CarBroken", "ArmBroken"});
  Types::Register<BossHPManager>("BossHPManager");
  Types::Register<BossLifebar>("BossLifebar");
  Types::Register<BossDog>("BossDog");
  Types::Register<BossDogTransition>("BossDogTransition");
  Types::Register<BossDogArmTransition>("BossDogArmTransition");
  Types::Register<BossDogHitBox>("BossDogHitBox");
  Types::Register<BossDogOnly>("BossDogOnly");
  Types::Register<BossDogOnlyChild>("BossDogOnlyChild");
  Types::Register<BossDogHolo>("BossDogHolo");
  Types::Register<BossDogGate>("BossDogGate");
  Types::Register<DogSounds>("DogSounds");
  Types::Register<DogArm>("DogArm");
  Types::Register<AutoRotate>("AutoRotate");
  Types::Register<EnemyGunWithoutHit>("EnemyGunWithoutHit");
  Types::Register<EnemyHitCollider>("EnemyHitCollider");
  Types::Register<EnemyHitColliderSpecial>("EnemyHitColliderSpecial");
  Types::Register<BossDeer>("BossDeer");
  Types::Register<BossDeerHitChecker>("BossDeerHitChecker");
  Types::Register<BossDeerManager>("BossDeerManager");
  Types::Register<BossDeerAttackFlag>("BossDeerAttackFlag");
  Types::Register<BossDeerWalkTransition>("BossDeerWalkTransition");
  Types::Register<BossDeerGate>("BossDeerGate");
}

}  // namespace stagor

// The boss battle's registration list.
#include "engine/core/registration.h"
#include "game/minigames/battle/big_boss_fighter.h"
#include "game/minigames/battle/big_boss_fighter_manager.h"

namespace stagor {

// The enum's value names are registered first, then the three classes, each under a string spelled
// exactly like its C++ name.
void RegisterGameMinigamesBattle() {
  RegisterEnumTable<BossCommandType>("BossCommandType", kBossCommandTypeNames);
  Types::Register<BigBossFighter>("BigBossFighter");
  Types::Register<BigBossColorChangeState>("BigBossColorChangeState");
  Types::Register<BigBossFighterManager>("BigBossFighterManager");
}

}  // namespace stagor

// The roaming bosses of the city and the giants' graph behaviours: registration list.
#include "engine/core/registration.h"
#include "game/npc/roaming/free_boss.h"
#include "game/npc/roaming/giants.h"
#include "game/npc/roaming/roaming_boss.h"
#include "game/npc/roaming/sheep_muscle.h"

namespace stagor {

// Registers fifteen types, each under a string spelled exactly like its class, odd spellings such
// as FreeBossMangger included; a renamed class needs its string considered too. Components, state
// graph behaviours and an animator state behaviour share the one list. RoamingBoss has no entry,
// since it holds only static helpers and is never instantiated here.
void RegisterGameNpcRoaming() {
  Types::Register<FreeBossMangger>("FreeBossMangger");
  Types::Register<FreeBossSkill>("FreeBossSkill");
  Types::Register<FreeBossSkillSwitch>("FreeBossSkillSwitch");
  Types::Register<RoamingBossRoster>("RoamingBossRoster");
  Types::Register<BigSaruControl>("BigSaruControl");
  Types::Register<KoalaBeam>("KoalaBeam");
  Types::Register<SnakeControl>("SnakeControl");
  Types::Register<AgentApproachKoala>("AgentApproachKoala");
  Types::Register<AgentApproachSaru>("AgentApproachSaru");
  Types::Register<AgentBeam>("AgentBeam");
  Types::Register<SheepMuscle>("SheepMuscle");
  Types::Register<SheepMissile>("SheepMissile");
  Types::Register<SheepMissileHitCollider>("SheepMissileHitCollider");
  Types::Register<SheepMuscleTransition>("SheepMuscleTransition");
  Types::Register<SheepMissileState>("SheepMissileState");
}

}  // namespace stagor

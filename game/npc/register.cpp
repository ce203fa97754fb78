// The city's characters: registration list.
#include "engine/core/registration.h"
#include "game/npc/civilians.h"
#include "game/npc/enemy_agent.h"
#include "game/npc/enemy_controller.h"
#include "game/npc/police.h"

namespace stagor {

void RegisterGameNpc() {
  RegisterEnumNames<AgentMode>("AgentMode", {"Idle", "Escape", "Attack", "Follow", "Greet", "Dance"});
  Types::Register<EnemyController>("EnemyController");
  Types::Register<EnemyHitBox>("EnemyHitBox");
  Types::Register<EnemyAgentController>("EnemyAgentController");
  Types::Register<AgentModeTransition>("AgentModeTransition");
  Types::Register<AgentFriendTransition>("AgentFriendTransition");
  Types::Register<AgentModeChange>("AgentModeChange");
  Types::Register<AgentAnimatorSetTrigger>("AgentAnimatorSetTrigger");
  Types::Register<AgentAnimationController>("AgentAnimationController");
  Types::Register<EnemyCivil>("EnemyCivil");
  Types::Register<HuManContorl>("HuManContorl");
  Types::Register<HuManControl>("HuManControl");
  Types::Register<HumanDesort>("HumanDesort");
  Types::Register<GunFire>("GunFire");
  Types::Register<Police>("Police");
  Types::Register<PolicePost>("PolicePost");
}

}  // namespace stagor

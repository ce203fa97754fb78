// The city's characters: registration list.
#include "engine/core/registration.h"
#include "game/framework/game_links.h"
#include "game/npc/agent_glue.h"
#include "game/npc/animal_bump.h"
#include "game/npc/civilians.h"
#include "game/npc/enemy_agent.h"
#include "game/npc/enemy_attacks.h"
#include "game/npc/enemy_controller.h"
#include "game/npc/enemy_editor.h"
#include "game/npc/enemy_hit_volumes.h"
#include "game/npc/enemy_manager.h"
#include "game/npc/enemy_states.h"
#include "game/npc/minor_bosses.h"
#include "game/npc/police.h"

namespace stagor {

// Enters the city's character types and the agent mode names into the engine's registries under
// fixed strings, and connects the game-wide enemy count to the enemy manager. Each string is
// written apart from its class, so renaming a class in C++ leaves its registered name unchanged.
// The count is linked as a function and not as a number, which lets it be read at the time of
// asking.
void RegisterGameNpc() {
  // The names come from the table beside the enum, where a static_assert checks its rows at
  // compile time. A mode added to the enum needs its row there, in step with its value, as Dance
  // is the row for 5.
  RegisterEnumTable<AgentMode>("AgentMode", kAgentModeNames);
  Types::Register<EnemyController>("EnemyController");
  Types::Register<EnemyHitBox>("EnemyHitBox");
  Types::Register<HitMaterialChanger>("HitMaterialChanger");
  Types::Register<HitMaterialChangerWithFace>("HitMaterialChangerWithFace");
  Types::Register<EnemyHitCollider>("EnemyHitCollider");
  Types::Register<EnemyHitColliderSpecial>("EnemyHitColliderSpecial");
  Types::Register<AttackFinishedState>("AttackFinishedState");
  Types::Register<AttackForce>("AttackForce");
  Types::Register<HitEffectManager>("HitEffectManager");
  Types::Register<TVMan>("TVMan");
  Types::Register<TVManAsset>("TVManAsset");
  Types::Register<TVManData>("TVManData");
  Types::Register<EnemyAttackParticle>("EnemyAttackParticle");
  Types::Register<LaserSight>("LaserSight");
  Types::Register<EnemyGun>("EnemyGun");
  Types::Register<EnemyBlowOff>("EnemyBlowOff");
  Types::Register<SEBehavior>("SEBehavior");
  Types::Register<EnemyManager>("EnemyManager");
  Types::Register<SpwanEmyContol>("SpwanEmyContol");
  Types::Register<EnemyCounter>("EnemyCounter");
  Types::Register<DisasterEnemyStruct>("DisasterEnemyStruct");
  Types::Register<EnemyEditorManager>("EnemyEditorManager");
  Types::Register<EnemyEditorManagerFuture>("EnemyEditorManagerFuture");
  Types::Register<EnemyCountChanger>("EnemyCountChanger");
  Types::Register<RoutePoint>("RoutePoint");
  Types::Register<AgentDesCheck>("AgentDesCheck");
  Types::Register<AgentAIController>("AgentAIController");
  Types::Register<AnimalBump>("AnimalBump");
  Types::Register<AgentAnimCheckTransition>("AgentAnimCheckTransition");
  Types::Register<StatraStateChanger>("StatraStateChanger");
  Types::Register<AgentStopBehavior>("AgentStopBehavior");
  Types::Register<OutputStagorTransform>("OutputStagorTransform");
  Types::Register<OutputTargetTransform>("OutputTargetTransform");
  // From here to ActivateOtherScenode come the state behaviours of enemy_states.h, in the order of
  // their declarations, which makes a forgotten one easy to spot.
  Types::Register<AgentGetDamage>("AgentGetDamage");
  Types::Register<AgentAction>("AgentAction");
  Types::Register<AgentAngularSpeed>("AgentAngularSpeed");
  Types::Register<AgentAnimation>("AgentAnimation");
  Types::Register<AgentAnimatorSetBool>("AgentAnimatorSetBool");
  Types::Register<AgentAttack>("AgentAttack");
  Types::Register<AgentAnimdrive>("AgentAnimdrive");
  Types::Register<AgentApproach>("AgentApproach");
  Types::Register<AgentLookAt>("AgentLookAt");
  // This type and the next derive from LookAtTarget and DistanceTransition and differ by their own
  // OnGraphStart. They are registered as types of their own, beside the general ones they build
  // on.
  Types::Register<AgentLookAtDeer>("AgentLookAtDeer");
  Types::Register<DeerDistanceTransition>("DeerDistanceTransition");
  Types::Register<StatraParticle>("StatraParticle");
  Types::Register<PlaySoundState>("PlaySoundState");
  Types::Register<DoChangeState>("DoChangeState");
  Types::Register<ActivateOtherScenode>("ActivateOtherScenode");
  // StripBoss gets no entry: its constructor is protected and needs a slider number, which the two
  // derived bosses supply as 3 and 4.
  Types::Register<FishBoss>("FishBoss");
  Types::Register<DragonBoss>("DragonBoss");
  Types::Register<DragonFire>("DragonFire");
  Types::Register<JiJiaMangger>("JiJiaMangger");
  Types::Register<JiJiaSkill>("JiJiaSkill");
  Types::Register<MichinGun>("MichinGun");
  Types::Register<GiraffeFight>("GiraffeFight");
  Types::Register<BossPenZhuang>("BossPenZhuang");
  // The lambda captures nothing and looks the manager up at each call, so it can be set before a
  // manager exists and holds no pointer to one that has gone.
  GameLinks::enemyCount = []() -> std::optional<int> {
    EnemyManager* manager = EnemyManager::Instance();
    // An empty result means that there is no manager, which a caller can tell from a manager that
    // counts 0 enemies.
    if (!manager) return std::nullopt;
    return manager->EnemyCount;
  };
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
  // GunFire and MichinGun are separate types with the same fields, both firing through
  // LaunchBullet. They differ at the start: GunFire has isFire off until an officer switches it
  // on, MichinGun has it on.
  Types::Register<GunFire>("GunFire");
  Types::Register<Police>("Police");
  Types::Register<PolicePost>("PolicePost");
}

}  // namespace stagor

#include "game/npc/enemy_controller.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/framework/bgm_manager.h"
#include "game/framework/data_assets.h"
#include "game/npc/bosses/boss_deer.h"
#include "game/npc/bosses/boss_life_bars.h"
#include "game/npc/enemy_agent.h"
#include "game/player/d_input_manager.h"
#include "game/world/tasks/game_date.h"
#include "kits/state_graph/state_graph.h"

namespace stagor {

void EnemyController::Describe(Type<EnemyController>& type) {
  type.Field("isInvincible", &EnemyController::isInvincible)
      .Field("HP", &EnemyController::HP)
      .Field("Durability", &EnemyController::Durability)
      .Field("enemyType", &EnemyController::enemyType)
      .Field("isBoss", &EnemyController::isBoss)
      .Field("destroyObject", &EnemyController::destroyObject)
      .Field("animator", &EnemyController::animator)
      .Field("HPBarAndRagdollPosition", &EnemyController::HPBarAndRagdollPosition)
      .Field("statraFSM", &EnemyController::statraFSM)
      .Method("GetDamage", &EnemyController::GetDamage)
      .Method("ModeChange", &EnemyController::ModeChange)
      .Method("Die", &EnemyController::Die);
}

void EnemyController::OnStart() {
  if (EnemyDataScriptable* data = DatassetManager::EnemyData()) enemy = data->Record(enemyType);
  if (enemy) Durability = enemy->Durability;
  if (!HPBarAndRagdollPosition) HPBarAndRagdollPosition = &GetTransform();
  PublishLife();
}

void EnemyController::UpdateMe() {
  if (statraFSM && statraFSM->GetFloat("HP") != HP) PublishLife();  // HP set from outside
  if (HP > 0) return;
  if (enemyType == EnemyType::CivilMale && animator && animator->HasParameter("DeadRun"))
    animator->SetBool("DeadRun", true);
}

void EnemyController::PublishLife() {
  if (statraFSM) statraFSM->SetFloat("HP", HP);
}

void EnemyController::MoveGraph(const char* state) {
  if (statraFSM) statraFSM->JumpTo(state);
}

void EnemyController::GetDamage(float damage) {
  if (enemyType == EnemyType::Deer_Future) {
    if (damage == 200)
      damage = 70;
    else if (damage == 40)
      damage = 150;
  }
  if (isInvincible) return;
  Attacked.Raise();
  MoveGraph("Attacked");
  if (HP <= 0) return;
  diedThisLife_ = false;  // alive now: HP was set above 0 again after any earlier death
  if (Durability <= 0) {
    Die(true);
    return;
  }
  HP -= damage / Durability;
  PublishLife();
  if (HP <= 0) {
    Die(true);
  } else {
    DInputManager::Vibrate(0, 0.5f, 0.1f);
    if (animator && animator->HasParameter("Hit")) animator->SetTrigger("Hit");
  }
  // After a fatal hit the bar is handed 0, which hides it.
  if (isBoss) BossHPManager::DisplayHealthBar(int(HP), enemyType);
  BossDeerCheck();
}

void EnemyController::BossDeerCheck() {
  if (enemyType != EnemyType::Deer_Future) return;
  BossDeerManager::ChangedHP(int(HP), isBoss);
  if (HP <= 50) BossDeerManager::PlayTimeline_Stand();
  if (HP <= 0) BossDeerManager::PlayTimeline_End();
}

void EnemyController::BossDeerDie() {
  if (statraFSM && statraFSM->HasState("Die")) statraFSM->JumpTo("Die");
}

void EnemyController::GetDamageWithInterval(float damage, float damageInterval, bool /*activateRagdoll*/) {
  if (damageInterval <= 0) {
    GetDamage(damage);
  } else if (Time::Now() - lastDamagedTime >= damageInterval) {
    GetDamage(damage);
    lastDamagedTime = Time::Now();
  }
  if (enemy && enemy->IsPolice && policeEngaged) policeEngaged();
}

bool EnemyController::IsPolice(EnemyType type) {
  EnemyDataScriptable* data = DatassetManager::EnemyData();
  Enemy* record = data ? data->Record(type) : nullptr;
  return record && record->IsPolice;
}

void EnemyController::ModeChange(AgentMode agentMode) {
  if (HP <= 0) return;
  EnemyAgentController* agent = GetEnemyAgentController();
  if (!agent) return;
  agent->SetAgentMode(agentMode);
  MoveGraph("AgentTransition");
}

void EnemyController::Die(bool /*thrillUp*/) {
  if (diedThisLife_ && HP <= 0) return;  // this life has already ended
  diedThisLife_ = true;
  if (enemyType == EnemyType::BossDog) GameDate::TaskCount(TaskKind::KeJi);
  DInputManager::Vibrate(1, 1, 0.1f);
  HP = 0;
  PublishLife();
  if (enemyType == EnemyType::Deer_Future) {
    BossDeerDie();
    return;
  }
  if (isBoss) {
    BossHPManager::HideHealthBar();
    BGMManager::PlayBGM_KOALA_DIED();
  }
}

AgentController* EnemyController::GetAgentController() {
  if (!agentController_ && statraFSM) agentController_ = statraFSM->GetComponent<AgentController>();
  return agentController_.Get();
}

EnemyAgentController* EnemyController::GetEnemyAgentController() {
  return dynamic_cast<EnemyAgentController*>(GetAgentController());
}

}  // namespace stagor

namespace stagor {

void EnemyHitBox::Describe(Type<EnemyHitBox>& type) {
  type.Field("enemyController", &EnemyHitBox::enemyController).Field("Durability", &EnemyHitBox::Durability);
}

EnemyController* EnemyHitBox::EnemyControllerScript() {
  if (!enemyController) enemyController = GetComponentInParent<EnemyController>();
  return enemyController.Get();
}

void EnemyHitBox::GetDamage(float damage, float damageInterval, bool activateRagdoll) {
  EnemyController* controller = EnemyControllerScript();
  if (!controller) {
    Log::Error("エネミーエラー　: {}", Owner().name);
    return;
  }
  controller->GetDamageWithInterval(damage / Durability, damageInterval, activateRagdoll);
}

SceneObject* EnemyHitBox::EnemyObject() {
  EnemyController* controller = EnemyControllerScript();
  return controller ? &controller->Owner() : nullptr;
}

}  // namespace stagor

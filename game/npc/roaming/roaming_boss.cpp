/*
 * Gives roaming bosses their common frame step and death. A boss calls TakeParts once at its
 * start, then Track each frame and DieWhenSpent after it. Track measures the distance once and
 * hands it to the slot and task checks, so both judge the same value. No state is kept here: life,
 * target and position belong to the boss passed in.
 */
#include "game/npc/roaming/roaming_boss.h"

#include <limits>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_agent.h"
#include "game/framework/effect_manager.h"
#include "game/framework/player_link.h"
#include "game/npc/enemy_controller.h"
#include "game/npc/enemy_manager.h"

namespace stagor {

Transform* RoamingBoss::PlayerHitBox() { return PlayerLink::HurtBox(); }

float RoamingBoss::SqrDistanceToPlayer(const Vec3& from) {
  Transform* target = PlayerHitBox();
  // Infinity lies beyond every threshold, so without a player the slot hides and no task is
  // entered.
  if (!target) return std::numeric_limits<float>::infinity();
  const Vec3 d = target->Position() - from;
  return glm::dot(d, d);
}

void RoamingBoss::ShowSlot(int slot, float hp) {
  // The bar may not be linked yet. It receives a fraction: 50 HP gives 0.5.
  if (BossBarLinks::showSlider) BossBarLinks::showSlider(slot, hp / kFullLife);
}

void RoamingBoss::HideSlot(int slot) {
  if (BossBarLinks::hideSlider) BossBarLinks::hideSlider(slot);
}

void RoamingBoss::TakeParts(Component& boss, Ref<Animator>& animate, Ref<NavMeshAgent>& nav,
                            Ref<EnemyController>& life) {
  if (!animate) animate = boss.GetComponent<Animator>();
  if (!nav) nav = boss.GetComponent<NavMeshAgent>();
  life = boss.GetComponent<EnemyController>();
}

float RoamingBoss::Track(const Transform& boss, Ref<Transform>& target, EnemyController* life, int slot,
                         TaskKind task) {
  Transform* player = PlayerHitBox();
  // Assigned even when null, so a boss never keeps a departed player as target.
  target = player;
  if (!player || !life) return -1;
  const float d2 = SqrDistanceToPlayer(boss.Position());
  UpdateSlot(slot, d2, life->HP);
  EnterTaskNear(task, d2);
  return d2;
}

void RoamingBoss::UpdateSlot(int slot, float sqrDistance, float hp) {
  // 2000 is about 44.7 m, well outside the task range of 250, about 15.8 m.
  if (sqrDistance <= kSlotShownSqr)
    ShowSlot(slot, hp);
  else
    HideSlot(slot);
}

void RoamingBoss::EnterTaskNear(TaskKind task, float sqrDistance) {
  if (sqrDistance <= kTaskSqr) GameDate::TaskEnter(task);
}

bool RoamingBoss::DieWhenSpent(EnemyController& life, int slot, TaskKind task, Transform* respawn) {
  if (life.HP > 0) return false;
  HideSlot(slot);
  GameDate::TaskCount(task);
  if (SpwanEmyContol* roaming = SpwanEmyContol::Instance()) roaming->BossLeft();
  Transform& self = life.GetTransform();
  // Must precede the move below, or the explosion would appear at the respawn point.
  EffectManager::EffectPlay(EffectType::Explosion_L, self.Position());
  life.Owner().SetActive(false);
  if (respawn) {
    self.SetPosition(respawn->Position());
    self.SetRotation(respawn->Rotation());
  }
  // Without the refill, the boss would die again on its first step after being reactivated.
  life.HP = kFullLife;
  return true;
}

void RoamingBossRoster::Describe(Type<RoamingBossRoster>& type) {
  type.Field("BossJijia", &RoamingBossRoster::BossJijia).Field("BossHouGe", &RoamingBossRoster::BossHouGe);
}

void RoamingBossRoster::OnStart() {
  EnemyManager* manager = EnemyManager::Instance();
  if (!manager) return;
  if (!manager->BossJijia) manager->BossJijia = BossJijia;
  if (!manager->BossHouGe) manager->BossHouGe = BossHouGe;
}

}  // namespace stagor

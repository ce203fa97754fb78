/*
 * Runs the city's small bosses and fighting props through per-frame updates, fixed steps and
 * trigger or particle callbacks. A strip boss polls its controller's HP and drives a slider
 * through BossBarLinks, whose callbacks may be unset. The mech is split over two trigger areas
 * that share one animator: the wide area sets the chase going and, on exit, clears the arm flags
 * that the close area raised. The turret and the giraffe each compare the clock with a stored
 * nextTime.
 */
#include "game/npc/minor_bosses.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/destructible.h"
#include "game/framework/effect_manager.h"
#include "game/framework/player_link.h"
#include "game/npc/enemy_controller.h"
#include "game/world/scene_helpers/scene_variety.h"

namespace stagor {

// The copy starts unrotated whatever way the muzzle points; only the push follows the muzzle's
// forward. A template without a Rigidbody is still copied but gets no push.
void LaunchBullet(const SceneObject& bullet, const Transform& from, float force) {
  SceneObject& made = World::Instantiate(bullet, from.Position(), Quat(1, 0, 0, 0));
  if (Rigidbody* body = made.GetComponent<Rigidbody>()) body->AddForce(from.Forward() * force);
}

// The controller is looked up on the first update that finds it, and until then the boss is left
// alone. Death is tested before the slider is shown, so a dead boss hides its bar and never shows
// it again in the same update.
void StripBoss::UpdateMe() {
  if (!controller_) controller_ = GetComponent<EnemyController>();
  if (!controller_) return;
  const float hp = controller_->HP;
  if (hp <= 0) {
    if (BossBarLinks::hideSlider) BossBarLinks::hideSlider(slider_);
    EffectManager::EffectPlay(EffectType::Explosion_L, GetTransform().Position());
    Owner().SetActive(false);
    return;
  }
  // HP is read on a scale of 100: 45 fills the slider to 0.45, while 100 or more leaves it
  // untouched, so the bar first shows after damage.
  if (hp < 100 && BossBarLinks::showSlider) BossBarLinks::showSlider(slider_, hp / 100);
}

void DragonFire::OnParticleCollision(SceneObject& other) {
  if (other.CompareTag("Beef"))
    if (BeBeef* beef = other.GetComponent<BeBeef>()) beef->LetsBeBeef();
  if (ObjectHasHealthBar* destructible = other.GetComponent<ObjectHasHealthBar>()) destructible->Destroy();
}

// ---- The mech guard ---------------------------------------------------------------------------------

void JiJiaMangger::Describe(Type<JiJiaMangger>& type) {
  type.Field("animate", &JiJiaMangger::animate)
      .Field("nav", &JiJiaMangger::nav)
      .Field("IsComing", &JiJiaMangger::IsComing);
}

void JiJiaMangger::OnStart() {
  if (!nav) nav = GetComponentInChildren<NavMeshAgent>(true);
  if (!animate) animate = GetComponentInChildren<Animator>(true);
  tr = &GetTransform();
  if (animate) animate->Play("Take_Idle01");
}

void JiJiaMangger::OnTriggerEnter(Collider&) {
  if (animate) animate->SetBool("Run", true);
  IsComing = true;
}

void JiJiaMangger::OnFixedStep() {
  if (!IsComing) return;
  // The hurt box is fetched anew at each step, so the chase follows the player's current position
  // and copes with there being none.
  Target = PlayerLink::HurtBox();
  if (Target && nav && nav->IsOnNavMesh()) nav->SetDestination(Target->Position());
}

void JiJiaMangger::OnTriggerExit(Collider&) {
  IsComing = false;
  if (animate) {
    for (const char* flag : {"Alk01", "Alk02", "Run"}) animate->SetBool(flag, false);
    animate->Play("Take_Idle01");
  }
  // The agent's own position becomes its goal, which ends the run without disabling the agent.
  if (nav && nav->IsOnNavMesh()) nav->SetDestination(nav->GetTransform().Position());
}

void JiJiaSkill::Describe(Type<JiJiaSkill>& type) { type.Field("animate", &JiJiaSkill::animate); }

void JiJiaSkill::OnStart() {
  if (!animate && GetTransform().Parent())
    animate = GetTransform().Parent()->GetComponentInChildren<Animator>(true);
}

void JiJiaSkill::OnTriggerEnter(Collider&) {
  if (!animate) return;
  animate->SetBool("Run", false);
  animate->SetBool("Alk01", true);
  animate->SetBool("Alk02", true);
}

// ---- Turrets and the giraffe ----------------------------------------------------------------------------

void MichinGun::Describe(Type<MichinGun>& type) {
  type.Field("bulletEffect", &MichinGun::bulletEffect)
      .Field("bulletSpeed", &MichinGun::bulletSpeed)
      .Field("fireInterval", &MichinGun::fireInterval)
      .Field("isFire", &MichinGun::isFire);
}

void MichinGun::UpdateMe() {
  if (!isFire || !bulletEffect || Time::Now() <= nextTime) return;
  LaunchBullet(*bulletEffect, GetTransform(), bulletSpeed);
  nextTime = Time::Now() + fireInterval;
}

void GiraffeFight::Describe(Type<GiraffeFight>& type) { type.Field("animator", &GiraffeFight::animator); }

void GiraffeFight::OnStart() { nextTime = Time::Now() + Random::Range(kMinWait, kMaxWait); }

void GiraffeFight::UpdateMe() {
  const bool attack = Time::Now() > nextTime;
  // The next time is drawn in the same update that raises the flag, so the following update writes
  // false again. At time 10 with a draw of 3, the next kick comes just after 13.
  if (attack) nextTime = Time::Now() + Random::Range(kMinWait, kMaxWait);
  if (animator) animator->SetBool("attack", attack);
}

void BossPenZhuang::OnParticleCollision(SceneObject& other) {
  if (other.CompareTag("HitBox")) Log::Info("Coming");
}

}  // namespace stagor

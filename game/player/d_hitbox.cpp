/*
 * Turns a hit into lost health, a spell of invincibility, an optional throw of the body and a
 * voice. The overload with an interval hands over to the plain one, so its hits must clear both
 * gates, and the result tells the caller whether the hit counted. The directional reaction is a
 * separate call that checks neither gate.
 */
#include "game/player/d_hitbox.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider_components.h"
#include "game/framework/sound_manager.h"
#include "game/player/d_attack.h"
#include "game/player/d_status.h"
#include "game/player/stagor_manager.h"

namespace stagor {

void DHitbox::Describe(Type<DHitbox>& type) {
  type.Field("HP", &DHitbox::HP)
      .Field("HitboxPoint_Normal", &DHitbox::HitboxPoint_Normal)
      .Field("HitboxPoint_Human", &DHitbox::HitboxPoint_Human)
      .Field("invincibleTime", &DHitbox::invincibleTime)
      .Field("blowOff", &DHitbox::blowOff)
      .Field("voices", &DHitbox::voices)
      .Field("m_MoveSpeed", &DHitbox::m_MoveSpeed)
      .Method("BeInvincible", &DHitbox::BeInvincible);
}

void DHitbox::OnStart() { SetHitBoxPoint_Normal(); }

void DHitbox::SetHitBoxPoint(Transform* anchor) {
  if (!anchor) return;
  Transform& self = GetTransform();
  // Parent first: the zero offset and unit scale below are relative to the new anchor.
  self.SetParent(anchor);
  self.SetRotation(anchor->Rotation());
  self.SetLocalPosition(Vec3(0));
  self.SetLocalScale(Vec3(1));
}

bool DHitbox::GetDamage(float damage, float damageInterval, bool activateRagdoll) {
  if (damageInterval > 0) {
    if (Time::Now() - lastDamagedTime <= damageInterval) return false;
    // Stamped before the invincibility test, so a hit refused there still restarts the interval.
    // An interval of 0 or less skips this gate and leaves the stamp alone.
    lastDamagedTime = Time::Now();
  }
  return GetDamage(damage, activateRagdoll);
}

bool DHitbox::GetDamage(float damage, bool activateRagdoll) {
  if (IsInvincible) return false;
  Log::Info("damaged {}", damage);
  if (StagorManager* hub = StagorManager::Instance(); hub && hub->DStatusScript)
    hub->DStatusScript->ChangeHP(-damage);
  BeInvincible();
  if (activateRagdoll) BlowOff();
  PlayVoice();
  return true;
}

void DHitbox::BeInvincible() { StartRoutine(Invincible()); }

Routine DHitbox::Invincible() {
  IsInvincible = true;
  co_await RealSeconds(invincibleTime);
  IsInvincible = false;
}

void DHitbox::BlowOff() {
  // The blow comes from one unit below the box.
  if (blowOff) blowOff->BlowOff(GetTransform().Position() - math::kUp);
}

void DHitbox::PlayVoice() {
  if (voices.empty()) return;
  SoundManager::PlaySound_OneShot(voices[size_t(Random::Range(0, int(voices.size()) - 1))]);
}

float DHitbox::HitAngle(const Vec3& forward, const Vec3& toHit) {
  float angle = math::Angle(forward, toHit);
  // With forward +Z, a hit towards +X gives +90 and one towards -X gives -90.
  return glm::cross(forward, toHit).y < 0 ? -angle : angle;
}

float DHitbox::HitAngle(const Collider& col, const Vec3& from) {
  const Transform& transform = col.GetTransform();
  return HitAngle(transform.Forward(), col.ClosestPoint(from) - transform.Position());
}

int DHitbox::AngleToIndex(float angle) {
  // The shift away from zero keeps small angles off index 0: 75 gives 135 / 60, cut to 2; -75
  // gives -2; 0 gives 1.
  float shifted = angle >= 0 ? angle + 60 : angle - 60;
  return int(std::trunc(shifted / 60));
}

void DHitbox::GetDamageReaction(const Collider& collider, const Vec3& from) {
  float angle = HitAngle(collider, from);
  if (!StagorManager::StateEquals(DSTATE::Normal)) return;
  StagorManager* hub = StagorManager::Instance();
  if (!hub || !hub->Animator_Normal) return;
  // The index is set before the trigger, so the reaction starts with this hit's direction.
  hub->Animator_Normal->SetInteger("IDInt", AngleToIndex(angle));
  hub->Animator_Normal->SetTrigger("Damaged");
}

}  // namespace stagor

/*
 * Moves a figure round its chair or towards it, one step per update. OnStart finds the animator
 * and the ragdoll; UpdateMe then checks that the figure is on its feet and picks the circling or
 * the running step by `start`.
 */
#include "game/minigames/chairs/chair_game_player.h"

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "kits/ragdoll/puppet.h"
#include "kits/ragdoll/puppet_balance.h"

namespace stagor {

void ChairGamePlayer::Describe(Type<ChairGamePlayer>& type) {
  type.Extends<Behaviour>();
  type.Field("speed", &ChairGamePlayer::speed)
      .Field("chair", &ChairGamePlayer::chair)
      .Field("start", &ChairGamePlayer::start)
      .Field("puppet", &ChairGamePlayer::puppet)
      .Field("ragdollMaster", &ChairGamePlayer::ragdollMaster)
      .Field("body", &ChairGamePlayer::body);
}

void ChairGamePlayer::OnStart() {
  animator_ = GetComponent<Animator>();
  if (Animator* a = animator_.Get()) a->SetBool("isWalking", true);
  // With a parent present, the search result replaces whatever the scene put in ragdollMaster;
  // without one, the scene's reference stays.
  if (Transform* parent = GetTransform().Parent())
    ragdollMaster = parent->Owner().GetComponentInChildren<Puppet>(true);
}

void ChairGamePlayer::UpdateMe() {
  PuppetBalance* balance = puppet.Get();
  Puppet* master = ragdollMaster.Get();
  // A missing balance or ragdoll does not hold the figure back; only one that is present and
  // reports a fall or death does.
  if ((balance && !balance->IsBalanced()) || (master && master->state == PuppetState::Dead)) return;
  Transform* target = chair.Get();
  if (!target) return;
  Transform& self = GetTransform();
  if (!start) {
    // Per frame, as the game was tuned: a slower frame rate walks the circle more slowly.
    self.RotateAround(target->Position(), -math::kUp, speed);
    return;
  }
  if (Animator* a = animator_.Get()) {
    a->SetBool("isWalking", false);
    a->SetBool("isRunning", true);
  }
  float dt = Time::Delta();
  self.SetPosition(self.Position() + self.Forward() * (speed * kRunFactor * dt));
  Vec3 to = target->Position() - self.Position();
  // On top of the chair there is no direction to look in, so the rotation is left alone.
  if (glm::length(to) > 1e-4f)
    self.SetRotation(math::Slerp(self.Rotation(), math::LookRotation(to), kTurnFactor * dt));
}

}  // namespace stagor

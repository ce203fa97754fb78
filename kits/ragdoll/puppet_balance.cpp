/*
 * Runs a cycle on the fixed step: balanced, knocked over, getting up and balanced again.
 * Collisions of the puppet's bodies arrive through relays that OnStart attaches; a strong enough
 * one, or a direct KnockOver call, marks the puppet Dead so that its bodies fall. The fixed step
 * then waits for the first muscle's body to slow down and calls StandUp, which moves the root and
 * makes the puppet Alive again. Each transition that starts a timed phase zeroes that phase's
 * timer.
 */
#include "kits/ragdoll/puppet_balance.h"

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/rigidbody.h"
#include "kits/ragdoll/puppet.h"

namespace stagor {

namespace {
constexpr float kMeshReach = 3;  // metres from the fallen hips within which a standing agent is put back
}

void PuppetBalance::Describe(Type<PuppetBalance>& type) {
  type.Field("puppet", &PuppetBalance::puppet)
      .Field("root", &PuppetBalance::root)
      .Field("animator", &PuppetBalance::animator)
      .Field("gettingUpBool", &PuppetBalance::gettingUpBool)
      .Field("knockOverImpulse", &PuppetBalance::knockOverImpulse)
      .Field("getUpDelay", &PuppetBalance::getUpDelay)
      .Field("restSpeed", &PuppetBalance::restSpeed)
      .Field("maxDownTime", &PuppetBalance::maxDownTime)
      .Field("getUpTime", &PuppetBalance::getUpTime)
      .Field("state", &PuppetBalance::state)
      .Field("onLoseBalance", &PuppetBalance::onLoseBalance)
      .Field("onRegainBalance", &PuppetBalance::onRegainBalance)
      .Method("KnockOver", &PuppetBalance::KnockOver);
}

void PuppetContact::Describe(Type<PuppetContact>& type) { type.Field("balance", &PuppetContact::balance); }

void PuppetContact::OnCollisionEnter(const Collision& collision) {
  if (PuppetBalance* owner = balance.Get()) owner->ReportCollision(collision);
}

void PuppetBalance::OnStart() {
  if (!puppet) puppet = GetComponentInChildren<Puppet>(true);
  if (!root) root = &GetTransform();
  Puppet* rig = puppet.Get();
  if (!rig) return;
  for (Muscle& muscle : rig->muscles) {
    Rigidbody* body = muscle.body.Get();
    if (!body) continue;
    // An existing relay is reused and pointed here, so that a body listed by two muscles does not
    // report each hit twice.
    PuppetContact* relay = body->GetComponent<PuppetContact>();
    if (!relay) relay = body->Owner().AddComponent<PuppetContact>();
    relay->balance = this;
  }
}

// The state is kept: a character disabled while down starts its wait from zero once it is enabled
// again.
void PuppetBalance::OnDisable() {
  downTime_ = 0;
  upTime_ = 0;
}

void PuppetBalance::ReportCollision(const Collision& collision) {
  float impulse = glm::length(collision.impulse);
  // Raised for weak hits too and even while this component is disabled; listeners hear of the blow
  // before any fall begins.
  collisionImpulse.Raise(collision, impulse);
  if (IsActiveAndEnabled() && impulse >= knockOverImpulse) KnockOver();
}

void PuppetBalance::KnockOver() {
  Puppet* rig = puppet.Get();
  // Further blows while down or getting up are ignored, so they neither restart the timer nor
  // raise the events again.
  if (state != BalanceState::Balanced || !rig) return;
  state = BalanceState::KnockedOver;
  downTime_ = 0;
  // The puppet simulates its bodies only when it is both Active and Dead, so a kinematic one has
  // to be switched over as well.
  rig->mode = PuppetMode::Active;
  rig->state = PuppetState::Dead;
  loseBalance.Raise();
  onLoseBalance.Invoke();
}

void PuppetBalance::OnFixedStep() {
  float dt = Time::FixedDelta();
  if (state == BalanceState::KnockedOver) {
    downTime_ += dt;
    Puppet* rig = puppet.Get();
    Rigidbody* hips = rig && !rig->muscles.empty() ? rig->muscles.front().body.Get() : nullptr;
    bool resting = !hips || glm::length(hips->Velocity()) < restSpeed;
    // With the defaults, a body lying still gets up after 2 s and one that keeps rolling after 6
    // s. Missing hips count as resting, so then the delay alone decides.
    if (downTime_ >= getUpDelay && (resting || downTime_ >= maxDownTime)) StandUp();
  } else if (state == BalanceState::GettingUp) {
    upTime_ += dt;
    if (upTime_ < getUpTime) return;
    state = BalanceState::Balanced;
    if (Animator* anim = animator.Get(); anim && !gettingUpBool.empty()) anim->SetBool(gettingUpBool, false);
    regainBalance.Raise();
    onRegainBalance.Invoke();
  }
}

void PuppetBalance::StandUp() {
  Puppet* rig = puppet.Get();
  Transform* character = root.Get();
  if (!rig) return;
  Rigidbody* hips = rig->muscles.empty() ? nullptr : rig->muscles.front().body.Get();
  if (hips && character) {
    // The character stands where its body came to lie, on its own feet's height unless it fell lower.
    Vec3 at = character->Position();
    Vec3 lying = hips->Position();
    // Hips at height 2.3 over a root at 2.0 give 2.0; hips that fell to -1 give -1.
    Vec3 standing(lying.x, std::min(at.y, lying.y), lying.z);
    NavMeshAgent* agent = character->Owner().GetComponent<NavMeshAgent>();
    NavMeshHit hit;
    // With no mesh in reach the point stays where the hips lie.
    if (agent && agent->Enabled() && NavMesh::SamplePosition(standing, hit, kMeshReach, NavMesh::AllAreas)) {
      agent->Warp(hit.position);
      standing = hit.position;
    }
    character->SetPosition(standing);
  }
  // Set after the root has moved: from its next fixed step the puppet puts its bodies back on the
  // bones, which should be at the new place by then.
  rig->state = PuppetState::Alive;
  state = BalanceState::GettingUp;
  upTime_ = 0;
  if (Animator* anim = animator.Get(); anim && !gettingUpBool.empty()) anim->SetBool(gettingUpBool, true);
}

}  // namespace stagor

// Ladders: objects on the ladder layers whose forward points from the climbing side into the ladder.
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/rigidbody.h"
#include "game/player/ambulor/climbing.h"

namespace stagor {

namespace {
constexpr float kParameterDamping = 0.1f;
constexpr float kEndDamping = 0.05f;
// FreeAbove sweeps a sphere of this radius, so the gap it accepts is at least 0.5 across.
constexpr float kRoomProbeRadius = 0.25f;
bool Approximately(float v) { return std::abs(v) < 1e-5f; }
}  // namespace

void ClimbLadderAbility::Describe(Type<ClimbLadderAbility>& type) {
  type.Extends<ThirdPersonAbility>()
      .Field("m_LadderClimbUp", &ClimbLadderAbility::m_LadderClimbUp)
      .Field("m_LadderJumpUp", &ClimbLadderAbility::m_LadderJumpUp)
      .Field("m_OffsetFromLadder", &ClimbLadderAbility::m_OffsetFromLadder)
      .Field("m_MaxDistanceToCast", &ClimbLadderAbility::m_MaxDistanceToCast)
      .Field("m_LadderMask", &ClimbLadderAbility::m_LadderMask)
      .Field("transitionTimeToPosition", &ClimbLadderAbility::transitionTimeToPosition)
      .Field("m_MultiplierOnJump", &ClimbLadderAbility::m_MultiplierOnJump)
      .Field("m_EnterLadderInput", &ClimbLadderAbility::m_EnterLadderInput)
      .Field("m_DropLadderInput", &ClimbLadderAbility::m_DropLadderInput)
      .Field("bDropped", &ClimbLadderAbility::bDropped);
}

ClimbLadderAbility::ClimbLadderAbility() {
  m_EnterState = "Climb.Ladder";
  m_TransitionDuration = 0.2f;
  m_FinishOnAnimationEnd = true;
  m_UseRootMotion = m_UseRotationAnimdrive = m_UseVerticalAnimdrive = true;
}

// Casts one ray near the head and one at the body's position, and needs both to hit. The lower
// result is also kept in lowerHit_, so that FixedUpdateAbility can tell the ladder's top from its
// bottom. hitFromBottom is filled from the lower ray even when the answer is false.
bool ClimbLadderAbility::FoundLadder(LedgeHit& hitFromBottom) {
  CapsuleCollider* capsule = m_Engine->Capsule();
  float h = capsule ? capsule->height : 1.8f, c = capsule ? capsule->radius : 0.3f;
  Transform& self = GetTransform();
  Vec3 p = self.Position(), f = self.Forward();
  PhysicsHit upper, lower;
  // With a height of 1.8 and a radius of 0.3 this ray runs at 1.5. Both rays start one radius
  // behind the body's middle, so a ladder close against the body is still in front of them.
  bool up = Physics::Raycast(p + math::kUp * (h - c) - f * c, f, upper, m_MaxDistanceToCast, m_LadderMask);
  lowerHit_ = Physics::Raycast(p - f * c, f, lower, m_MaxDistanceToCast, m_LadderMask);
  hitFromBottom = lowerHit_ ? LedgeHit::From(lower) : LedgeHit();
  return up && lowerHit_;
}

// On the ground a ladder needs the button; in the air it is grabbed without one. Success also
// starts the move onto the ladder, before the engine has taken the ability up, which is why
// FixedUpdateMe checks the outcome.
bool ClimbLadderAbility::TryEnterAbility() {
  // After a deliberate drop, ladders are refused until the body has stood on the ground; otherwise
  // it would grab the same one again in mid-air.
  if (m_Engine->isGrounded) bDropped = false;
  tpPlayerInput* input = Input();
  bool pressed = input && input->GetButtonDown(m_EnterLadderInput);
  if (!InHumanForm()) return false;
  if (!pressed && m_Engine->isGrounded) return false;
  LedgeHit bottom;
  if (!FoundLadder(bottom) || bDropped) return false;
  // Saved before the routine starts, because the routine sets the velocity to zero.
  if (Rigidbody* body = Body()) velocityBeforeGrab_ = body->Velocity();
  grabbing_ = true;
  grab_ = StartRoutine(SetCharacterPositionOnLadder(bottom));
  return true;
}

void ClimbLadderAbility::FixedUpdateMe() {
  ThirdPersonAbility::FixedUpdateMe();
  if (!grabbing_) return;
  // The check is made once for each grab, whichever way it turns out.
  grabbing_ = false;
  if (Active) return;
  // The engine refused the ladder: the grab must not leave the body floating, still or without a collider.
  StopRoutine(grab_);
  // If the routine gave up early it changed nothing, and the lock may belong to another routine,
  // so it must not be released here.
  if (!grabLocked_) return;
  grabLocked_ = false;
  m_Engine->IsYarvelPlaying = false;
  if (CapsuleCollider* capsule = m_Engine->Capsule()) capsule->SetEnabled(true);
  if (Rigidbody* body = Body()) {
    body->SetUseGravity(true);
    body->SetVelocity(velocityBeforeGrab_);
  }
}

// Moves the body to the ladder's climbing side and turns it to the ladder. The early exits come
// before anything is changed, so they need no undoing. The hit is passed by value because the
// routine outlives the caller's local.
Routine ClimbLadderAbility::SetCharacterPositionOnLadder(LedgeHit bottomHit) {
  ThirdPersonEngine* engine = m_Engine.Get();
  if (engine->IsYarvelPlaying || !bottomHit.transform) co_return;
  Transform& ladder = *bottomHit.transform;
  Transform& self = GetTransform();
  Vec3 forward = ladder.Forward();
  // Back off from the ladder's origin by its own size, so the ray starts clear of it on the climbing side.
  float backOff = 1;
  // The size of the bounds is their diagonal: 1 by 4 by 0.2 gives about 4.13, which is more than
  // the ladder's extent in any single direction.
  if (bottomHit.collider) backOff = glm::length(bottomHit.collider->WorldBounds().Size());
  Vec3 origin = ladder.Position() - forward * (backOff + 0.1f);
  // Casting at the body's own height keeps the target at that height, so the grab does not lift or
  // drop it when the ladder's forward is level.
  origin.y = self.Position().y;
  PhysicsHit hit;
  // The ray reaches 0.1 past the ladder's origin. Another ladder in front of this one makes the
  // grab give up.
  if (!Physics::Raycast(origin, forward, hit, backOff + 0.2f, m_LadderMask) || hit.GetTransform() != &ladder)
    co_return;
  engine->IsYarvelPlaying = true;
  // Marks that the changes below are this grab's own, which tells FixedUpdateMe to undo them if
  // the ladder is refused.
  grabLocked_ = true;
  Quat rotation = math::Euler(0, ladder.EulerAngles().y, 0);
  Vec3 target = hit.point - forward * m_OffsetFromLadder;
  if (CapsuleCollider* capsule = engine->Capsule()) capsule->SetEnabled(false);
  if (Rigidbody* body = Body()) {
    body->SetUseGravity(false);
    body->SetVelocity(Vec3(0));
  }
  // Covers the distance in the set time: 0.6 in 0.2 s is 3 m/s.
  float speed = glm::distance(self.Position(), target) / transitionTimeToPosition;
  float remaining = transitionTimeToPosition;
  while (remaining > 0) {
    self.SetPosition(math::MoveTowards(self.Position(), target, speed * Time::FixedDelta()));
    self.SetRotation(math::Slerp(self.Rotation(), rotation, 0.1f));
    remaining -= Time::FixedDelta();
    co_await NextFrame();
  }
  // The loop closes a tenth of the remaining angle in each pass, which leaves a rest; this removes
  // it.
  self.SetRotation(rotation);
  if (CapsuleCollider* capsule = engine->Capsule()) capsule->SetEnabled(true);
  // The lock and its marker are given up together. Gravity stays off for the climb, until
  // OnExitAbility.
  engine->IsYarvelPlaying = false;
  grabLocked_ = false;
}

void ClimbLadderAbility::OnEnterAbility() {
  // Needed here too, because the grab routine may have given up before it reached its own gravity
  // switch.
  if (Rigidbody* body = Body()) body->SetUseGravity(false);
  ThirdPersonAbility::OnEnterAbility();
}

// Chooses by the two ladder rays: both hit in the middle of the ladder, the lower one misses at
// its bottom, and only the upper one misses at its top. Sideways jumps are tested last, in each of
// these cases.
void ClimbLadderAbility::FixedUpdateAbility() {
  tpPlayerInput* input = Input();
  if (!input || !m_AnimatorManager) return;
  float v = input->VerticalInput(), x = input->HorizontalInput();
  LedgeHit lower;
  if (FoundLadder(lower)) {
    ManageLadder(lower);
  } else if (!lowerHit_) {
    // At the bottom only upward input passes: -1 becomes 0.
    m_AnimatorManager->SetForwardParameter(std::clamp(v, 0.0f, 1.0f), kEndDamping);
  } else {
    // At the top only downward input passes; going up is left to the two states below.
    m_AnimatorManager->SetForwardParameter(std::clamp(v, -1.0f, 0.0f), kEndDamping);
    if (v > 0.2f) {
      if (FreeAbove()) {
        SetState(m_LadderClimbUp);
        // With the collider off, the body does not catch on the edge as it climbs over.
        // OnExitAbility switches it on again.
        if (CapsuleCollider* capsule = m_Engine->Capsule()) capsule->SetEnabled(false);
      } else if (::stagor::Input::GetButtonDown(m_EnterLadderInput)) {
        SetState(m_LadderJumpUp);
        // Scales the animation-driven motion for the jump. It stays in force until the ability
        // exits or is aborted, where it goes back to 1.
        m_AnimdriveMultiplier = m_MultiplierOnJump;
      }
    }
  }
  // A sideways jump needs the stick neutral up and down, so that climbing input does not set it
  // off.
  if (Approximately(v) && std::abs(x) > 0.2f && input->GetButtonDown(m_EnterLadderInput)) {
    SetState(x > 0 ? "Climb.Jump Right" : "Climb.Jump Left");
    m_AnimdriveMultiplier = m_MultiplierOnJump;
  }
}

// Holds the body to the ladder and passes the input to the animator. The caller has already
// checked Input() and m_AnimatorManager, which are used here without a test.
void ClimbLadderAbility::ManageLadder(const LedgeHit& hit) {
  if (m_Engine->IsYarvelPlaying || !hit.transform) return;
  Transform& ladder = *hit.transform;
  Transform& self = GetTransform();
  // Only the climbing state is pinned; the jump and climb-over states must be free to carry the
  // body away.
  if (m_AnimatorManager->IsCurrentState(m_EnterState)) {
    Vec3 local = ladder.InverseTransformPoint(hit.point - ladder.Forward() * m_OffsetFromLadder);
    // A local x of 0 puts the body on the ladder's middle line, while its height and its distance
    // from the ladder are kept.
    local.x = 0;
    self.SetPositionAndRotation(ladder.TransformPoint(local), math::Euler(0, ladder.EulerAngles().y, 0));
  }
  tpPlayerInput* input = Input();
  m_AnimatorManager->SetForwardParameter(input->VerticalInput(), kParameterDamping);
  m_AnimatorManager->SetHorizontalParameter(input->HorizontalInput(), kParameterDamping);
}

bool ClimbLadderAbility::FreeAbove() {
  CapsuleCollider* capsule = m_Engine->Capsule();
  float h = capsule ? capsule->height : 1.8f;
  Transform& self = GetTransform();
  // With a height of 1.8 the sphere starts 2.3 above the body's position, then sweeps forward over
  // the ladder's top. The first collider that is not this body's own means there is no room.
  Vec3 start = self.Position() + math::kUp * (h + 0.5f);
  for (const PhysicsHit& hit :
       Physics::SphereCastAll(start, kRoomProbeRadius, self.Forward(), m_MaxDistanceToCast,
                              kAllLayers & ~(1u << 2), QueryTriggers::Ignore))
    if (!m_Engine->IsOwnCollider(hit.collider)) return false;
  return true;
}

bool ClimbLadderAbility::TryExitAbility() {
  tpPlayerInput* input = Input();
  if (input && input->GetButtonDown(m_DropLadderInput)) {
    // Remembered so that TryEnterAbility does not grab the ladder again during the fall.
    bDropped = true;
    return true;
  }
  // Climbing down ends the ability only once the feet are on the ground; higher up the same input
  // just moves the body down.
  return input && input->VerticalInput() < -0.2f && m_Engine->isGrounded;
}

// Undoes what the grab, the climb over the top and the jumps changed, whichever of them took
// place.
void ClimbLadderAbility::OnExitAbility() {
  if (Rigidbody* body = Body()) body->SetUseGravity(true);
  if (CapsuleCollider* capsule = m_Engine->Capsule()) capsule->SetEnabled(true);
  m_AnimdriveMultiplier = Vec3(1);
  ThirdPersonAbility::OnExitAbility();
}

void ClimbLadderAbility::AbortAbility() {
  ThirdPersonAbility::AbortAbility();
  // Without this, the next FixedUpdateMe would take the abort for a refused grab and put back the
  // old velocity.
  grabbing_ = grabLocked_ = false;
  m_AnimdriveMultiplier = Vec3(1);
}

// Turns the head towards a sideways push while the body is not climbing, as a hint before a jump.
void ClimbLadderAbility::OnAnimatorIK(int) {
  if (!Active || !m_Engine) return;
  tpPlayerInput* input = Input();
  Animator* animator = m_Engine->GetAnimator();
  if (!input || !animator || !Approximately(input->VerticalInput())) return;
  float x = input->HorizontalInput();
  Transform& self = GetTransform();
  // A full push gives half weight, and a neutral stick gives 0, which lets the head go back.
  animator->SetLookAtWeight(std::abs(x) * 0.5f);
  animator->SetLookAtPosition(self.Position() + math::kUp * 1.5f + self.Right() * x);
}

}  // namespace stagor

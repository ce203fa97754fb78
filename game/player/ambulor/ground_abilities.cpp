/*
 * Drives the human form on foot and in the air by setting the rigidbody's velocity, turning the
 * object and feeding the animator. The abilities hand over through the engine's isGrounded flag:
 * walking and rolling end when it clears, while jumping and falling look to it for their landing.
 * The jump clears the flag itself at take-off. The fall remembers the speed it came down at,
 * because contact may have stopped the body by the time the landing is seen. Changes of capsule
 * size and root motion made on the way in are undone on the way out.
 */
#include "game/player/ambulor/ground_abilities.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/scene_view.h"
#include "game/controls/button_panel.h"
#include "game/controls/input_utility.h"
#include "game/framework/sound_manager.h"
#include "game/player/stagor_manager.h"

namespace stagor {

namespace {
constexpr int kJumpSound = 3;
constexpr float kRollCapsuleScale = 0.5f;
constexpr float kHardLandFade = 0.05f;
constexpr float kParameterDamping = 0.1f;
}  // namespace

// ---- Locomotion ----------------------------------------------------------------------------------

void Locomotion::Describe(Type<Locomotion>& type) {
  type.Extends<ThirdPersonAbility>()
      .Field("m_StationaryTurnSpeed", &Locomotion::m_StationaryTurnSpeed)
      .Field("m_MovingTurnSpeed", &Locomotion::m_MovingTurnSpeed)
      .Field("m_TurnAmount", &Locomotion::m_TurnAmount)
      .Field("m_ForwardAmount", &Locomotion::m_ForwardAmount);
}

Locomotion::Locomotion() {
  m_EnterState = "Grounded";
  m_TransitionDuration = 0.2f;
}

bool Locomotion::TryEnterAbility() { return m_Engine->isGrounded; }
bool Locomotion::TryExitAbility() { return !m_Engine->isGrounded; }

void Locomotion::FixedUpdateAbility() {
  tpPlayerInput* input = Input();
  if (!input) return;
  Vec3 m = input->RelativeInput();
  // Keeps a diagonal push from counting for more than a straight one, while a lighter push keeps
  // its smaller size.
  if (glm::length(m) > 1) m = math::Normalize(m);
  m = GetTransform().InverseTransformDirection(m);
  // The angle from the body's forward to the input: a push straight to the right gives about 1.57.
  // No input gives 0, so the body does not turn.
  m_TurnAmount = std::atan2(m.x, m.z);
  // A blocked path stops the forward motion on the ground only; in the air the input passes
  // through unchanged.
  m_ForwardAmount = FreeOnMove(input->RelativeInput()) || !m_Engine->isGrounded ? m.z : 0;
  RotateToDirection();
  if (m_AnimatorManager) {
    m_AnimatorManager->SetForwardParameter(m_ForwardAmount, kParameterDamping);
    m_AnimatorManager->SetTurnParameter(m_TurnAmount, kParameterDamping);
  }
}

void Locomotion::RotateToDirection() {
  // The turn rate rises with forward motion: with the default speeds, a forward amount of 0.5
  // gives 270.
  float speed = math::Lerp(m_StationaryTurnSpeed, m_MovingTurnSpeed, m_ForwardAmount);
  // The step shrinks as the body comes round to the input. Standing, with the input at a right
  // angle, one 0.02 s step turns 1.57 * 180 * 0.02, about 5.7 degrees.
  GetTransform().Rotate({0, m_TurnAmount * speed * Time::FixedDelta(), 0});
}

// ---- JumpAbility ---------------------------------------------------------------------------------

void JumpAbility::Describe(Type<JumpAbility>& type) {
  type.Extends<ThirdPersonAbility>()
      .Field("jumpPower", &JumpAbility::jumpPower)
      .Field("speedOnJump", &JumpAbility::speedOnJump)
      .Field("m_StationaryJumpState", &JumpAbility::m_StationaryJumpState)
      .Field("force", &JumpAbility::force)
      .Field("forceMode", &JumpAbility::forceMode);
}

JumpAbility::JumpAbility() {
  m_EnterState = "Air.Jump";
  m_FinishOnAnimationEnd = true;
  m_UseRootMotion = false;
}

// The keyboard or pad button and the on-screen panel's flag count alike, but a jump starts only
// from the ground and in the Human state.
bool JumpAbility::TryEnterAbility() {
  ButtonPanelManngers* panel = ButtonPanelManngers::Instance();
  if (!(InputUtility::GetButtonDown("Jump") || (panel && panel->IsJump))) return false;
  return m_Engine->isGrounded && StagorManager::StateEquals(DSTATE::Human);
}

void JumpAbility::OnEnterAbility() {
  tpPlayerInput* input = Input();
  bool still = !input || glm::length(input->RelativeInput()) < math::kEpsilon;
  // The upward speed is set first because AddVelocityToJump carries over the body's vertical
  // speed.
  DoJump(jumpPower);
  if (!still) {
    // The turn must come before the forward speed is added, since that speed follows the body's
    // new forward.
    GetTransform().SetRotation(GetRotationFromDirection(input->RelativeInput()));
    AddVelocityToJump();
  }
  m_Engine->groundCheckDistance = 0.01f;
  // Cleared by hand, because TryExitAbility would end the jump at once if it still saw the body as
  // grounded.
  m_Engine->isGrounded = false;
  ThirdPersonAbility::OnEnterAbility();
}

void JumpAbility::DoJump(float power) {
  if (Rigidbody* body = Body()) {
    Vec3 v = body->Velocity();
    // The vertical speed is replaced, not added to, so the take-off is equally strong whatever the
    // body was doing. The horizontal speed is kept.
    body->SetVelocity({v.x, power, v.z});
  }
  SoundManager::PlaySound(kJumpSound, 1, Vec3(0));
}

void JumpAbility::AddVelocityToJump() {
  Rigidbody* body = Body();
  if (!body) return;
  Vec3 v = GetTransform().Forward() * speedOnJump;
  v.y = body->Velocity().y;
  // If the way is blocked, the body keeps the horizontal speed it had before the jump.
  if (FreeOnMove(v)) body->SetVelocity(v);
}

// Landing does not end the jump while root motion is on; OnExitAbility turns it off again.
bool JumpAbility::TryExitAbility() { return m_Engine->isGrounded && !m_UseRootMotion; }

void JumpAbility::OnExitAbility() {
  ThirdPersonAbility::OnExitAbility();
  m_UseRootMotion = false;
  m_UseVerticalAnimdrive = false;
}

// Air control: pushes the body along the camera's axes while it is off the ground. Active is not
// tested here, so the push does not depend on this jump being the current ability.
void JumpAbility::UpdateMe() {
  ThirdPersonAbility::UpdateMe();
  if (!m_Engine || m_Engine->isGrounded) return;
  Rigidbody* body = Body();
  Camera* camera = Camera::Main();
  if (!body || !camera) return;
  Vec2 stick = InputUtility::LeftStick();
  Transform& view = camera->GetTransform();
  // Scaled by the frame time: with the default force, a full stick at 0.02 s gives 1000. A centred
  // stick adds nothing.
  body->AddForce((view.Forward() * stick.y + view.Right() * stick.x) * force * Time::Delta(), forceMode);
}

// ---- FallAbility ---------------------------------------------------------------------------------

void FallAbility::Describe(Type<FallAbility>& type) {
  type.Extends<ThirdPersonAbility>()
      .Field("m_VerticalSpeedToHardLand", &FallAbility::m_VerticalSpeedToHardLand)
      .Field("m_HardLandState", &FallAbility::m_HardLandState)
      .Field("isHardLand", &FallAbility::isHardLand);
}

FallAbility::FallAbility() {
  m_EnterState = "Air.Falling";
  m_TransitionDuration = 0.3f;
  m_FinishOnAnimationEnd = true;
  m_UseRootMotion = false;
}

// Being off the ground is not enough: the body must already be moving down, so the rising part of
// a jump does not count as a fall.
bool FallAbility::TryEnterAbility() {
  Rigidbody* body = Body();
  return !m_Engine->isGrounded && body && body->Velocity().y < 0;
}

void FallAbility::OnEnterAbility() {
  ThirdPersonAbility::OnEnterAbility();
  Rigidbody* body = Body();
  // A first value, in case the ground is reached before TryExitAbility has seen the body in the
  // air.
  fallSpeed_ = body ? body->Velocity().y : 0;
}

// Records the speed while in the air and picks the landing once grounded. The record must be made
// here, before the ground branch, as the landing compares against it.
bool FallAbility::TryExitAbility() {
  Rigidbody* body = Body();
  float speed = body ? body->Velocity().y : 0;
  if (!m_Engine->isGrounded) {
    fallSpeed_ = speed;
    return false;
  }
  // The lower of the two speeds counts. If contact has already brought the speed to 0 but the last
  // one in the air was -15, the minimum is -15, which passes the default limit of -13 and gives a
  // hard landing.
  if (body && std::min(speed, fallSpeed_) <= m_VerticalSpeedToHardLand) {
    SetState(m_HardLandState, kHardLandFade);
    isHardLand = true;
    m_UseRootMotion = true;
    // A hard landing is not ended by this test, so its animation can play out. A soft one falls
    // through to the return below and ends at once.
    return false;
  }
  return !isHardLand;
}

// Clears the record, or a hard landing would still be in force at the next fall.
void FallAbility::OnExitAbility() {
  ThirdPersonAbility::OnExitAbility();
  isHardLand = false;
  fallSpeed_ = 0;
  m_UseRootMotion = false;
}

// ---- RollAbility ---------------------------------------------------------------------------------

void RollAbility::Describe(Type<RollAbility>& type) {
  type.Extends<ThirdPersonAbility>()
      .Field("speedOnRolling", &RollAbility::speedOnRolling)
      .Field("m_InputName", &RollAbility::m_InputName);
}

RollAbility::RollAbility() {
  m_EnterState = "Roll";
  m_FinishOnAnimationEnd = true;
  m_UseRootMotion = false;
}

bool RollAbility::TryEnterAbility() {
  tpPlayerInput* input = Input();
  return input && input->GetButtonDown(m_InputName) && m_Engine->isGrounded;
}

void RollAbility::OnEnterAbility() {
  ThirdPersonAbility::OnEnterAbility();
  // The capsule stays at half scale for the whole roll; OnExitAbility sets it back to 1.
  m_Engine->ScaleCapsule(kRollCapsuleScale);
  tpPlayerInput* input = Input();
  // The heading is taken from the input once, at the start. Without input the roll goes where the
  // body already faces.
  if (input && glm::length(input->RelativeInput()) > math::kEpsilon)
    GetTransform().SetRotation(GetRotationFromDirection(input->RelativeInput()));
}

void RollAbility::FixedUpdateAbility() { AddSpeedToRoll(); }

// Sets the horizontal speed anew in each fixed step, so friction does not slow the roll. The
// vertical speed stays with physics, and a blocked path leaves the velocity alone.
void RollAbility::AddSpeedToRoll() {
  Rigidbody* body = Body();
  if (!body) return;
  Vec3 v = GetTransform().Forward() * speedOnRolling;
  v.y = body->Velocity().y;
  if (FreeOnMove(math::Normalize(v))) body->SetVelocity(v);
}

// Running off an edge ends the roll before its animation does.
bool RollAbility::TryExitAbility() { return !m_Engine->isGrounded; }

void RollAbility::OnExitAbility() {
  ThirdPersonAbility::OnExitAbility();
  m_Engine->ScaleCapsule(1);
}

}  // namespace stagor

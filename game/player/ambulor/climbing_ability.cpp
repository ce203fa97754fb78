// Wall climbing: catching a ledge in the air, hanging or bracing on it, and its endings.
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/rigidbody.h"
#include "game/controls/button_panel.h"
#include "game/player/ambulor/climb_ik.h"
#include "game/player/ambulor/climbing.h"

namespace stagor {

namespace {
constexpr float kFootSideOffset = 0.25f;  // the two foot probes, along the world x axis
constexpr float kParameterDamping = 0.1f;
constexpr float kSettleFade = 0.05f;
constexpr float kBoostSeconds = 0.5f;
constexpr int kLedgeMemorySteps = 5;
bool Approximately(float v) { return std::abs(v) < 1e-5f; }
}  // namespace

void ClimbingAbility::Describe(Type<ClimbingAbility>& type) {
  type.Extends<ThirdPersonAbstractClimbing>()
      .Field("m_DropInput", &ClimbingAbility::m_DropInput)
      .Field("m_JumpInput", &ClimbingAbility::m_JumpInput)
      .Field("m_HopUpMotionMultiplier", &ClimbingAbility::m_HopUpMotionMultiplier)
      .Field("m_SideJumpMultiplier", &ClimbingAbility::m_SideJumpMultiplier)
      .Field("m_BackJumpMultiplier", &ClimbingAbility::m_BackJumpMultiplier)
      .Field("m_BraceFromTopStateName", &ClimbingAbility::m_BraceFromTopStateName)
      .Field("m_BeginHangStateName", &ClimbingAbility::m_BeginHangStateName)
      .Field("m_BracedHangStateName", &ClimbingAbility::m_BracedHangStateName)
      .Field("m_HangStateName", &ClimbingAbility::m_HangStateName)
      .Field("m_DropBracedStateName", &ClimbingAbility::m_DropBracedStateName)
      .Field("m_DropHangStateName", &ClimbingAbility::m_DropHangStateName)
      .Field("m_BracedClimbUpStateName", &ClimbingAbility::m_BracedClimbUpStateName)
      .Field("m_HangClimbUpStateName", &ClimbingAbility::m_HangClimbUpStateName)
      .Field("m_HopUpStateName", &ClimbingAbility::m_HopUpStateName)
      .Field("m_JumpBackStateName", &ClimbingAbility::m_JumpBackStateName)
      .Field("m_BracedLookStateName", &ClimbingAbility::m_BracedLookStateName)
      .Field("m_HangToBracedStateName", &ClimbingAbility::m_HangToBracedStateName)
      .Field("m_BracedToHangStateName", &ClimbingAbility::m_BracedToHangStateName)
      .Field("m_BracedTurnLeftStateName", &ClimbingAbility::m_BracedTurnLeftStateName)
      .Field("m_BracedTurnRightStateName", &ClimbingAbility::m_BracedTurnRightStateName)
      .Field("m_HangTurnLeftStateName", &ClimbingAbility::m_HangTurnLeftStateName)
      .Field("m_HangTurnRightStateName", &ClimbingAbility::m_HangTurnRightStateName)
      .Field("m_SideCapsuleRadius", &ClimbingAbility::m_SideCapsuleRadius)
      .Field("m_SideCapsuleHeight", &ClimbingAbility::m_SideCapsuleHeight)
      .Field("m_SideMaxDistanceToCast", &ClimbingAbility::m_SideMaxDistanceToCast)
      .Field("m_SideDistanceFromCharacter", &ClimbingAbility::m_SideDistanceFromCharacter)
      .Field("m_CharacterOffsetOnSide", &ClimbingAbility::m_CharacterOffsetOnSide)
      .Field("m_TimeToTurnLedge", &ClimbingAbility::m_TimeToTurnLedge)
      .Field("m_SideAdjustment", &ClimbingAbility::m_SideAdjustment)
      .Field("startState", &ClimbingAbility::startState)
      .Field("bWallOnFoot", &ClimbingAbility::bWallOnFoot)
      .Field("m_MoveMultiplier", &ClimbingAbility::m_MoveMultiplier);
}

ClimbingAbility::ClimbingAbility() {
  m_EnterState = "Climb.Brace From Down";
  m_TransitionDuration = 0.2f;
  m_UseRootMotion = m_UseRotationAnimdrive = m_UseVerticalAnimdrive = true;
  m_ClimbableMask = (1u << 18) | (1u << 19);
  m_CastCapsuleRadius = 0.1f;
  m_Iterations = 25;
  m_VerticalLinecastStartPoint = 1.8f;
  m_VerticalLinecastEndPoint = 1.1f;
  m_UpdateCastByVerticalSpeed = true;
  m_VerticalDeltaFromLedge = 1.5f;
}

void ClimbingAbility::OnCreate() {
  ThirdPersonAbstractClimbing::OnCreate();
  m_ClimbIK = GetComponent<ClimbIK>();
}

bool ClimbingAbility::IsState(const std::string& state) const {
  return m_AnimatorManager && m_AnimatorManager->IsCurrentState(state);
}

bool ClimbingAbility::JumpReported() {
  tpPlayerInput* input = Input();
  return input && input->GetButtonDown(m_JumpInput);
}

bool ClimbingAbility::PanelJump() const {
  ButtonPanelManngers* panel = ButtonPanelManngers::Instance();
  return panel && panel->IsJump;
}

bool ClimbingAbility::TryEnterAbility() {
  if (!InHumanForm() || m_Engine->isGrounded) return false;
  if (!HasFoundLedge(frontHit, false)) return false;
  WallOnFeet();
  return true;
}

void ClimbingAbility::WallOnFeet() {
  Transform& self = GetTransform();
  float r = m_CastCapsuleRadius;
  Vec3 o = self.Position() - self.Forward() * (2 * r);
  Vec3 d = math::Normalize(frontHit.point - self.Position());
  d.y = 0;
  float distance = 2 * r + m_MaxDistanceToFindLedge + 0.5f;
  auto probe = [&](float side) {
    for (const PhysicsHit& hit :
         Physics::SphereCastAll(o + math::kRight * side, r, d, distance, m_Engine->GroundMask()))
      if (!m_Engine->IsOwnCollider(hit.collider)) return true;
    return false;
  };
  bool right = probe(kFootSideOffset), left = probe(-kFootSideOffset);
  if (right && left) bWallOnFoot = true;
  if (!right && !left) bWallOnFoot = false;
}

std::string ClimbingAbility::GetEnterState() {
  if (!bWallOnFoot) return m_BeginHangStateName;
  return topHit.point.y < GetTransform().Position().y + m_VerticalDeltaFromLedge ? m_BraceFromTopStateName
                                                                                 : m_EnterState;
}

void ClimbingAbility::OnEnterAbility() {
  m_FinishOnAnimationEnd = false;
  m_AnimdriveMultiplier = Vec3(1);
  startState = GetEnterState();
  if (m_ClimbIK) m_ClimbIK->onHang = !bWallOnFoot;
  bool right = CanClimbSide(1, false), left = CanClimbSide(-1, false);
  if (hitReference) {
    // Keep the catch away from the end of the ledge.
    if (left && !right) frontHit.point += hitReference->Right() * (-0.5f * m_CharacterOffsetOnSide);
    if (right && !left) frontHit.point += hitReference->Right() * (0.5f * m_CharacterOffsetOnSide);
  }
  ThirdPersonAbstractClimbing::OnEnterAbility();
}

void ClimbingAbility::FixedUpdateAbility() {
  ThirdPersonEngine* engine = m_Engine.Get();
  if (m_AnimatorManager && m_AnimatorManager->HasFinishedAnimation(startState) && !m_FinishOnAnimationEnd &&
      m_CurrentStatePlaying == startState)
    SetState(bWallOnFoot ? m_BracedHangStateName : m_HangStateName);

  CheckToTurn();

  LedgeHit found;
  if (HasFoundLedge(found, true)) {
    frontHit = found;
    WallOnFeet();
    if (!m_FinishOnAnimationEnd) {
      if (bWallOnFoot && IsState(m_HangStateName)) StartRoutine(ChangeClimbType(ClimbType::Braced));
      if (!bWallOnFoot && IsState(m_BracedHangStateName)) StartRoutine(ChangeClimbType(ClimbType::Hang));
      m_CurrentLedgeTransform = topHit.transform;
      if (!engine->IsYarvelPlaying) {
        SetCharacterPositionOnLedge();
        if (m_ClimbIK) m_ClimbIK->RunIK(topHit, m_ClimbableMask);
      }
    } else if (IsState(m_HopUpStateName) && topHit.transform.Get() != m_CurrentLedgeTransform.Get()) {
      OnEnterAbility();
    }
  }

  // A moving ledge carries the body by its own travel since the last step.
  if (Transform* ledge = m_CurrentLedgeTransform.Get()) {
    Vec3 delta(0);
    if (m_LastTime != 0 && Time::FixedNow() - m_LastTime < kLedgeMemorySteps * Time::FixedDelta() &&
        m_LastLedgeTransform.Get() == ledge)
      delta = ledge->Position() - m_LedgeLastPosition;
    GetTransform().SetPosition(GetTransform().Position() + delta);
    m_LastLedgeTransform = ledge;
    m_LedgeLastPosition = ledge->Position();
    m_LastTime = Time::FixedNow();
  }

  InputControl();

  tpPlayerInput* input = Input();
  if (!input || !m_AnimatorManager) return;
  if (!m_SideAdjustment) {
    float h = input->HorizontalInput();
    if (CanClimbSide(h, true)) {
      if (IsState(m_BracedLookStateName)) SetState(m_BracedHangStateName);
    } else {
      if (IsState(m_BracedHangStateName)) SetState(m_BracedLookStateName);
      if (!bWallOnFoot) h = 0;
    }
    m_AnimatorManager->SetHorizontalParameter(h * m_MoveMultiplier, kParameterDamping);
  }
  m_AnimatorManager->SetForwardParameter(input->VerticalInput(), m_AnimatorManager->m_TransitionDuration);
}

void ClimbingAbility::InputControl() {
  tpPlayerInput* input = Input();
  if (!input) return;
  if (JumpReported() || PanelJump()) {
    m_MoveMultiplier = 2;
    m_MultiplierLastTime = Time::FixedNow() + kBoostSeconds;
  }
  if (Time::FixedNow() >= m_MultiplierLastTime) m_MoveMultiplier = 1;
  if (IsState(startState) || m_FinishOnAnimationEnd || m_Engine->IsYarvelPlaying) return;

  float v = input->VerticalInput(), x = input->HorizontalInput();
  if (input->GetButtonDown(m_DropInput)) {
    SetState(bWallOnFoot ? m_DropBracedStateName : m_DropHangStateName);
    m_FinishOnAnimationEnd = true;
  }
  if (v > 0.5f && Approximately(x)) {
    if (FreeAboveLedge()) {
      m_FinishOnAnimationEnd = true;
      if (CapsuleCollider* capsule = m_Engine->Capsule()) capsule->SetEnabled(false);
      SetState(bWallOnFoot ? m_BracedClimbUpStateName : m_HangClimbUpStateName);
    } else if (JumpReported() || (PanelJump() && bWallOnFoot)) {
      m_FinishOnAnimationEnd = true;
      m_AnimdriveMultiplier = m_HopUpMotionMultiplier;
      SetState(m_HopUpStateName);
    }
  }
  if (!bWallOnFoot) return;
  if ((std::abs(x) > 0.2f && Approximately(v) && JumpReported()) ||
      (PanelJump() && IsState(m_BracedLookStateName))) {
    m_FinishOnAnimationEnd = true;
    m_AnimdriveMultiplier = m_SideJumpMultiplier;
    SetState(x > 0 ? "Climb.Jump Right" : "Climb.Jump Left");
  }
  if ((v < -0.5f && Approximately(x) && JumpReported()) || PanelJump()) {
    m_FinishOnAnimationEnd = true;
    m_AnimdriveMultiplier = m_BackJumpMultiplier;
    SetState(m_JumpBackStateName);
  }
}

Routine ClimbingAbility::ChangeClimbType(ClimbType type) {
  ThirdPersonEngine* engine = m_Engine.Get();
  if (engine->IsYarvelPlaying || m_SideAdjustment) co_return;
  engine->IsYarvelPlaying = true;
  std::string transition = type == ClimbType::Hang ? m_BracedToHangStateName : m_HangToBracedStateName;
  SetState(transition, m_TransitionDuration);
  auto playing = [this, transition] { return m_CurrentStatePlaying != transition; };
  while (playing()) co_await NextFrame();
  auto running = [this, transition] {
    return m_AnimatorManager && !m_AnimatorManager->HasFinishedAnimation(transition) && Active;
  };
  while (running()) co_await NextFrame();
  std::string final = type == ClimbType::Hang ? m_HangStateName : m_BracedHangStateName;
  if (m_ClimbIK) m_ClimbIK->onHang = type == ClimbType::Hang;
  co_await Seconds(Time::FixedDelta());
  if (Active) SetState(final, kSettleFade);
  engine->IsYarvelPlaying = false;
}

void ClimbingAbility::OnExitAbility() {
  m_FinishOnAnimationEnd = false;
  if (m_ClimbIK) m_ClimbIK->onHang = false;
  ThirdPersonAbstractClimbing::OnExitAbility();
}

void ClimbingAbility::AbortAbility() {
  ThirdPersonAbstractClimbing::AbortAbility();
  m_SideAdjustment = false;
  m_FinishOnAnimationEnd = false;
  m_MoveMultiplier = 1;
  m_CurrentLedgeTransform = nullptr;
  if (m_ClimbIK) m_ClimbIK->onHang = false;
}

}  // namespace stagor

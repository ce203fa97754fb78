// The one-shot climbs: lowering oneself from the edge one stands on, climbing onto a low wall, and
// stepping up onto a kerb-high ledge while walking.
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/rigidbody.h"
#include "game/controls/input_utility.h"
#include "game/player/ambulor/climbing.h"

namespace stagor {

namespace {
// Together with kFreeProbeOut this keeps the probe off the face it tests: the centre lies 0.1 out
// along the normal and the radius is 0.05, so 0.05 of clearance remains on a flat wall.
constexpr float kFreeProbeRadius = 0.05f;
constexpr float kFreeProbeOut = 0.1f;
// Only an upper bound: a face may lean back by about 5.7 degrees (normal.y of 0.1), while an
// overhanging one, with a negative normal.y, passes too.
constexpr float kVerticalFaceNormalY = 0.1f;
constexpr float kDropMoveSeconds = 0.1f;

// The search of a one-shot climb onto a low ledge: its state, and where and how far it looks.
struct OneShotBand {
  const char* state;
  float radius, bandTop, bandBottom, reach, hangBelow, standOff;
};
// Values follow the field order of OneShotBand, so this band runs from 0.4 to 1.1 and the step-up
// band below from 0.15 to 0.6. They overlap between 0.4 and 0.6.
constexpr OneShotBand kLowerClimb{"Climb.Lower Climb", 0.2f, 1.1f, 0.4f, 1, 0.55f, 0.45f};
constexpr OneShotBand kStepUp{"Climb.Step Up", 0.15f, 0.6f, 0.15f, 0.5f, 0.55f, 0.3f};

void OneShotClimb(ThirdPersonAbstractClimbing& climb, const OneShotBand& band) {
  climb.m_EnterState = band.state;
  // With this set, the base class ends the climb once the state's clip is 90 % through, so neither
  // climb here needs an exit test of its own.
  climb.m_FinishOnAnimationEnd = true;
  // Takes the rise from the clip; otherwise OnAnimatorMove would keep the body's own vertical
  // velocity.
  climb.m_UseVerticalAnimdrive = true;
  climb.m_CastCapsuleRadius = band.radius;
  climb.m_VerticalLinecastStartPoint = band.bandTop;
  climb.m_VerticalLinecastEndPoint = band.bandBottom;
  climb.m_MaxDistanceToFindLedge = band.reach;
  climb.m_VerticalDeltaFromLedge = band.hangBelow;
  climb.m_ForwardDeltaFromLedge = band.standOff;
}

void ColliderAndGravity(ThirdPersonEngine& engine, bool on) {
  if (CapsuleCollider* capsule = engine.Capsule()) capsule->SetEnabled(on);
  if (Rigidbody* body = engine.Body()) body->SetUseGravity(on);
}
}  // namespace

// ---- DropToClimbAbility --------------------------------------------------------------------------

void DropToClimbAbility::Describe(Type<DropToClimbAbility>& type) {
  type.Extends<ThirdPersonAbility>()
      .Field("m_DroppableLayer", &DropToClimbAbility::m_DroppableLayer)
      .Field("m_DistanceToCast", &DropToClimbAbility::m_DistanceToCast)
      .Field("m_MaxHeightBellow", &DropToClimbAbility::m_MaxHeightBellow)
      .Field("m_OffseFromLedge", &DropToClimbAbility::m_OffseFromLedge)
      .Field("m_AutomaticDrop", &DropToClimbAbility::m_AutomaticDrop)
      .Field("inputKeyToDrop", &DropToClimbAbility::inputKeyToDrop)
      .Field("m_PositionFromLedge", &DropToClimbAbility::m_PositionFromLedge);
}

DropToClimbAbility::DropToClimbAbility() {
  m_EnterState = "Climb.Drop to Ledge Bellow";
  m_TransitionDuration = 0.2f;
  m_FinishOnAnimationEnd = true;
  m_UseRootMotion = m_UseRotationAnimdrive = m_UseVerticalAnimdrive = true;
}

// Looks for the face of the ledge underfoot by casting backwards. With a distance of 1 and a
// height of 0.5, the ray starts 1 ahead of the body and 0.5 below it, and ends 0.5 straight under
// it.
bool DropToClimbAbility::CastBellow(LedgeHit& hitBellow) {
  Transform& self = GetTransform();
  Vec3 origin = self.Position() + self.Forward() * m_DistanceToCast - math::kUp * m_MaxHeightBellow;
  PhysicsHit hit;
  hitBellow = LedgeHit();
  if (!Physics::Raycast(origin, -self.Forward(), hit, m_DistanceToCast, m_DroppableLayer)) return false;
  hitBellow = LedgeHit::From(hit);
  // The hit is already stored when these tests run, so a caller must go by the return value and
  // not by whether hitBellow is filled.
  return !SphereOverlapsOthers(hit.point + hit.normal * kFreeProbeOut, kFreeProbeRadius,
                               QueryTriggers::UseGlobal) &&
         hit.normal.y < kVerticalFaceNormalY;
}

bool DropToClimbAbility::TryEnterAbility() {
  if (!InHumanForm()) return false;
  if (!(InputUtility::GetButton(inputKeyToDrop) || m_AutomaticDrop)) return false;
  LedgeHit hit;
  if (!CastBellow(hit)) return false;
  Transform& self = GetTransform();
  // Minus the outward normal leads back over the ledge: for a face at x = 2 with normal +x and an
  // offset of 0.3, the target is x = 1.7. Keeping the body's own height makes the slide level.
  m_PositionFromLedge = hit.point - hit.normal * m_OffseFromLedge;
  m_PositionFromLedge.y = self.Position().y;
  Quat turn = math::FromToRotation(self.Forward(), hit.normal);
  // Dropping x and z leaves just the turn about the vertical, so a sloping face cannot tip the
  // body.
  turn.x = 0;
  turn.z = 0;
  // A yaw-only part of the turn; a face straight behind gives no usable part and turns nothing.
  if (glm::length(Vec4(turn.x, turn.y, turn.z, turn.w)) > math::kEpsilon) {
    m_RotationOnLedge = glm::normalize(turn);
    self.SetRotation(glm::normalize(self.Rotation() * m_RotationOnLedge));
  }
  return true;
}

void DropToClimbAbility::OnEnterAbility() {
  // The base entry marks the ability active and starts its animation. The capsule is then switched
  // off so that the ledge cannot block the way down, and gravity so that it does not pull against
  // the clip.
  ThirdPersonAbility::OnEnterAbility();
  StartRoutine(SetPos());
  ColliderAndGravity(*m_Engine, false);
}

void DropToClimbAbility::OnExitAbility() {
  ThirdPersonAbility::OnExitAbility();
  ColliderAndGravity(*m_Engine, true);
}

Routine DropToClimbAbility::SetPos() {
  Transform& self = GetTransform();
  // Speed is fixed once from the starting distance, so the slide lasts about 0.1 seconds whatever
  // its length: 0.3 units gives a speed of 3.
  float speed = glm::distance(self.Position(), m_PositionFromLedge) / kDropMoveSeconds;
  float elapsed = 0;
  while (true) {
    elapsed += Time::FixedDelta();
    self.SetPosition(math::MoveTowards(self.Position(), m_PositionFromLedge, speed * Time::FixedDelta()));
    co_await NextFrame();
    if (elapsed >= kDropMoveSeconds) break;
  }
  // Lands exactly on the target, whatever rounding or the clip's own motion left over.
  self.SetPosition(m_PositionFromLedge);
}

// ---- LowerClimbAbility ---------------------------------------------------------------------------

void LowerClimbAbility::Describe(Type<LowerClimbAbility>& type) {
  type.Extends<ThirdPersonAbstractClimbing>().Field("m_InputName", &LowerClimbAbility::m_InputName);
}

LowerClimbAbility::LowerClimbAbility() { OneShotClimb(*this, kLowerClimb); }

bool LowerClimbAbility::TryEnterAbility() {
  if (!InHumanForm()) return false;
  if (!HasFoundLedge(frontHit, true) || !FreeAboveLedge()) return false;
  tpPlayerInput* input = Input();
  // In the air no button is needed. On the ground the button is asked for last, because
  // GetButtonDown latches a press when asked; a button held before the ledge was found can still
  // count.
  return !m_Engine->isGrounded || (input && input->GetButtonDown(m_InputName));
}

void LowerClimbAbility::OnEnterAbility() { StartWithoutCapsule(*this); }

// ---- StepUpAbility -------------------------------------------------------------------------------

void StepUpAbility::Describe(Type<StepUpAbility>& type) { type.Extends<ThirdPersonAbstractClimbing>(); }

StepUpAbility::StepUpAbility() { OneShotClimb(*this, kStepUp); }

bool StepUpAbility::TryEnterAbility() {
  if (!InHumanForm()) return false;
  // Needs no button, and tests the ground first so that the ledge search is skipped in the air.
  return m_Engine->isGrounded && HasFoundLedge(frontHit, true) && FreeAboveLedge();
}

void StepUpAbility::OnEnterAbility() { StartWithoutCapsule(*this); }

}  // namespace stagor

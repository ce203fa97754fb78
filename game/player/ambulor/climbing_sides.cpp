// Wall climbing sideways: whether the ledge goes on, its side ends, outer corners to shimmy round and
// inner corners to turn into.
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/physics_queries.h"
#include "game/player/ambulor/climbing.h"
#include "game/player/ambulor/third_person_engine.h"

namespace stagor {

namespace {
constexpr uint32_t kSideLayer = 1u << 21;  // ledges only for the continuation test
// Used twice: as the length of the sideways sweep and as the span over which the downward rays are
// spread.
constexpr float kInnerCornerReach = 0.6f;
constexpr float kTurnEnd = 0.9f;
// Share of the remaining angle closed in each frame, divided by the clip's length: a 2 second clip
// gives 0.025.
constexpr float kTurnRate = 0.05f;
constexpr float kSideSlideSeconds = 0.05f;
}  // namespace

// Returns true if the ledge goes on to that side or an outer corner can be rounded. It is more
// than a query: it may start the corner turn, or the slide that pulls the body back from the
// ledge's end. Without sideways input the answer is true and nothing starts.
bool ClimbingAbility::CanClimbSide(float hordirection, bool canTurn) {
  if (std::abs(hordirection) < 1e-5f) return true;
  Transform& self = GetTransform();
  Vec3 p = self.Position(), f = self.Forward(), right = self.Right();
  float s = hordirection > 0 ? 1.0f : -1.0f;
  Transform* ledge = topHit.transform.Get();

  Vec3 q;
  if (canTurn) {
    // With turning allowed the probe is placed beside the body itself; otherwise it is placed
    // along the ledge from its top.
    q = p + right * (s * m_SideDistanceFromCharacter);
  } else {
    // The ledge's own right, facing the wall from its top.
    Quat facing = math::LookRotation(Vec3(-frontHit.normal.x, 0, -frontHit.normal.z));
    // A normal with no horizontal part gives no facing, so the body's own rotation is used in its
    // place.
    if (glm::length(Vec3(frontHit.normal.x, 0, frontHit.normal.z)) < math::kEpsilon) facing = self.Rotation();
    // The probe is moved out from the wall by half the cast distance, so the sweep towards the
    // wall starts in front of the face and ends behind it.
    q = topHit.point + (facing * math::kRight) * (s * m_SideDistanceFromCharacter) +
        frontHit.normal * (m_SideMaxDistanceToCast * 0.5f);
  }
  // The capsule's two centres lie evenly around 1.5 above the body's position: a height of 0.5
  // puts them at 1.25 and 1.75.
  Vec3 a(q.x, p.y + 1.5f - 0.5f * m_SideCapsuleHeight, q.z);
  Vec3 b = a + math::kUp * m_SideCapsuleHeight;
  // Counts hits on the current ledge's own object only, so a neighbouring ledge does not pass as
  // its continuation. With no ledge the answer is false.
  auto hitsLedge = [&](const Vec3& from, const Vec3& to, const Vec3& direction, float distance,
                       uint32_t mask) {
    for (const PhysicsHit& hit :
         Physics::CapsuleCastAll(from, to, m_SideCapsuleRadius, direction, distance, mask))
      if (ledge && hit.GetTransform() == ledge) return true;
    return false;
  };
  if (hitsLedge(a, b, -frontHit.normal, m_SideMaxDistanceToCast, m_ClimbableMask | kSideLayer)) return true;

  // The ledge stops on this side. The probe is pushed towards the wall and swept back to the body,
  // to meet the ledge's end from outside.
  Vec3 a2 = a + f * m_ForwardDeltaFromLedge, b2 = b + f * m_ForwardDeltaFromLedge;
  Vec3 target(0);
  for (const PhysicsHit& hit : Physics::CapsuleCastAll(a2, b2, m_SideCapsuleRadius, -right * s,
                                                       m_SideDistanceFromCharacter, m_ClimbableMask)) {
    if (!ledge || hit.GetTransform() != ledge) continue;
    // A hit at the zero vector is taken as having no usable point. It ends the test before a
    // corner turn is tried.
    if (hit.point == Vec3(0)) return false;
    float x = self.InverseTransformPoint(hit.point).x;
    // Keeps the body m_CharacterOffsetOnSide short of the end, moving along its own right axis
    // only. An end at x = 0.4 with an offset of 0.3 gives a target 0.1 to the right; on the left,
    // -0.4 gives -0.1.
    target = self.TransformPoint(Vec3(x - s * m_CharacterOffsetOnSide, 0, 0));
    break;
  }

  if (canTurn) {
    // Moves the corner test deeper by the probe's and the body's radii: 0.1 and 0.3 put it 0.4
    // further in.
    float reach = m_SideCapsuleRadius + (m_Engine->Capsule() ? m_Engine->Capsule()->radius : 0);
    Vec3 c1 = a2 + f * reach, c2 = b2 + f * reach;
    // Beyond the end the space is empty (this body and the sensors aside) and the ledge's side is there.
    if (!CapsuleOverlapsOthers(c1, c2, m_SideCapsuleRadius, QueryTriggers::Collide) &&
        hitsLedge(c1, c2, -right * s, m_SideMaxDistanceToCast, m_ClimbableMask)) {
      // The turn gets twice the time outside the braced hang: 0.5 s becomes 1 s.
      float k = IsState(m_BracedHangStateName) ? 1.0f : 2.0f;
      StartRoutine(TurnCharacterOnLedge(s, Time::FixedNow() + k * m_TimeToTurnLedge));
      return true;
    }
  }
  // Reached when the ledge ends with no corner to round. A zero target means that no end was found
  // to line up with.
  if (target != Vec3(0) && IsState(m_BracedHangStateName)) StartRoutine(FixCharacterPosition(target));
  return false;
}

// Looks for a wall at the side the player pushes towards, checks with downward rays that it has
// something climbable on it, and starts a turn of the body onto it.
void ClimbingAbility::CheckToTurn() {
  tpPlayerInput* input = Input();
  if (!input) return;
  Transform& self = GetTransform();
  Vec3 p = self.Position();
  float r = m_CastCapsuleRadius;
  Vec3 direction = self.Right() * input->HorizontalInput();
  if (glm::length(direction) < math::kEpsilon) return;
  PhysicsHit c;
  if (!Physics::CapsuleCast(p + math::kUp * (m_VerticalLinecastStartPoint - r),
                            p + math::kUp * (m_VerticalLinecastEndPoint + r), r, math::Normalize(direction),
                            c, kInnerCornerReach, m_ClimbableMask))
    return;
  Vec3 d = c.point - p;
  d.y = 0;
  d = math::Normalize(d);
  if (m_Iterations <= 0) return;
  float length = m_VerticalLinecastStartPoint - RayBottom();
  for (int i = 0; i < m_Iterations; ++i) {
    // With 6 iterations the rays stand 0.1 apart, from the body's position to 0.5 towards the
    // wall.
    Vec3 origin = p + math::kUp * m_VerticalLinecastStartPoint + d * (kInnerCornerReach / m_Iterations * i);
    if (!Physics::Raycast(origin, -math::kUp, length, m_ClimbableMask)) continue;
    // The negated normal makes the helper face away from the new wall. Facing yaw 0 with a wall
    // square on the right, the helper's yaw is 270, so the angle is -270, which is the same as 90
    // degrees to the right.
    Transform& reference = HitReference(-c.normal);
    float angle = self.EulerAngles().y - reference.EulerAngles().y;
    bool rightTurn = input->HorizontalInput() > 0;
    std::string state = bWallOnFoot ? (rightTurn ? m_BracedTurnRightStateName : m_BracedTurnLeftStateName)
                                    : (rightTurn ? m_HangTurnRightStateName : m_HangTurnLeftStateName);
    // The loop goes on after a hit, so several rays may each start a turn. While one runs, the
    // lock in InternalTurn ends the others at once.
    StartRoutine(InternalTurn(angle, state));
  }
}

// Plays the turn state and rotates the body along with it. The state's name is passed by value
// because the routine outlives the caller's local string.
Routine ClimbingAbility::InternalTurn(float angleDelta, std::string state) {
  ThirdPersonEngine* engine = m_Engine.Get();
  if (engine->IsYarvelPlaying) co_return;
  engine->IsYarvelPlaying = true;
  SetState(state, m_TransitionDuration);
  // The animator's state is read only after the turn state is entered, or the length would belong
  // to the previous clip. Losing Active also ends the wait.
  auto entered = [this, state] { return !Active || IsState(state); };
  while (!entered()) co_await NextFrame();
  Animator* animator = engine->GetAnimator();
  AnimatorStateInfo info = animator ? animator->GetCurrentStateInfo(0) : AnimatorStateInfo();
  // Without an animator, or with a clip of no length, 1 keeps the division below defined.
  float length = info.length > 0 ? info.length : 1;
  Transform& self = GetTransform();
  Quat desired = math::Euler(0, self.EulerAngles().y + angleDelta, 0);
  auto turning = [this, animator, state] {
    if (!Active || !animator) return false;
    AnimatorStateInfo now = animator->GetCurrentStateInfo(0);
    return now.IsName(state) && now.normalizedTime < kTurnEnd;
  };
  while (turning()) {
    self.SetRotation(math::Slerp(self.Rotation(), desired, kTurnRate / length));
    co_await NextFrame();
  }
  // The turn state's name decides which hang follows. If the ability ended meanwhile no state is
  // set, but the lock is released either way.
  if (Active)
    SetState(state.find("Braced") != std::string::npos ? m_BracedHangStateName : m_HangStateName,
             m_TransitionDuration);
  engine->IsYarvelPlaying = false;
}

// Holds the animator's horizontal parameter so that the sideways motion carries on round the
// corner; it does not move the body itself. timeToFinish is a point on the fixed clock, not a
// duration. m_SideAdjustment keeps a second turn from starting meanwhile.
Routine ClimbingAbility::TurnCharacterOnLedge(float direction, float timeToFinish) {
  if (m_SideAdjustment || m_Engine->IsYarvelPlaying) co_return;
  m_SideAdjustment = true;
  while (Time::FixedNow() < timeToFinish && Active) {
    if (m_AnimatorManager)
      m_AnimatorManager->SetHorizontalParameter(direction, m_AnimatorManager->m_TransitionDuration);
    co_await NextFrame();
  }
  m_SideAdjustment = false;
}

Routine ClimbingAbility::FixCharacterPosition(Vec3 target) {
  if (m_FinishOnAnimationEnd) co_return;
  Transform& self = GetTransform();
  float speed = glm::distance(self.Position(), target) / kSideSlideSeconds;
  float elapsed = 0;
  // Moves at least once. At a fixed step of 0.02 s it makes three passes, and MoveTowards stops at
  // the target on the last.
  do {
    self.SetPosition(math::MoveTowards(self.Position(), target, speed * Time::FixedDelta()));
    elapsed += Time::FixedDelta();
    co_await NextFrame();
  } while (elapsed < kSideSlideSeconds);
}

}  // namespace stagor

// The ledge search and the move onto a ledge, shared by the climbing abilities.
#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/rigidbody.h"
#include "game/player/ambulor/climbing.h"
#include "game/player/stagor_manager.h"

namespace stagor {

namespace {
// The width test in HasFoundLedge and the ladder test in AddHitsToList both use this radius.
constexpr float kSampleRadius = 0.05f;  // the probes that test a face is solid, or a ladder
// A face counts as a wall while its normal leans less than about 17 degrees from level (the
// arcsine of 0.3).
constexpr float kWallMaxNormalY = 0.3f;
// A surface counts as a top while it tilts less than about 37 degrees from level (the arccosine of
// 0.8).
constexpr float kTopMinNormalY = 0.8f;
}  // namespace

LedgeHit LedgeHit::From(const PhysicsHit& hit) {
  LedgeHit made;
  made.point = hit.point;
  made.normal = hit.normal;
  made.distance = hit.distance;
  made.collider = hit.collider;
  made.transform = hit.GetTransform();
  return made;
}

void ThirdPersonAbstractClimbing::Describe(Type<ThirdPersonAbstractClimbing>& type) {
  type.Extends<ThirdPersonAbility>()
      .Field("m_ClimbableMask", &ThirdPersonAbstractClimbing::m_ClimbableMask)
      .Field("m_CastCapsuleRadius", &ThirdPersonAbstractClimbing::m_CastCapsuleRadius)
      .Field("m_Iterations", &ThirdPersonAbstractClimbing::m_Iterations)
      .Field("m_VerticalLinecastStartPoint", &ThirdPersonAbstractClimbing::m_VerticalLinecastStartPoint)
      .Field("m_VerticalLinecastEndPoint", &ThirdPersonAbstractClimbing::m_VerticalLinecastEndPoint)
      .Field("m_UpdateCastByVerticalSpeed", &ThirdPersonAbstractClimbing::m_UpdateCastByVerticalSpeed)
      .Field("m_MaxDistanceToFindLedge", &ThirdPersonAbstractClimbing::m_MaxDistanceToFindLedge)
      .Field("m_VerticalDeltaFromLedge", &ThirdPersonAbstractClimbing::m_VerticalDeltaFromLedge)
      .Field("m_ForwardDeltaFromLedge", &ThirdPersonAbstractClimbing::m_ForwardDeltaFromLedge)
      .Field("m_PositioningSmoothnessTime", &ThirdPersonAbstractClimbing::m_PositioningSmoothnessTime)
      .Field("m_CurrentLedgeTransform", &ThirdPersonAbstractClimbing::m_CurrentLedgeTransform)
      .Field("m_LadderMask", &ThirdPersonAbstractClimbing::m_LadderMask);
}

// The ladder ability's mask, where the object has that ability, replaces the value this field
// held, so both agree on what a ladder is. Without one the field keeps its own value.
void ThirdPersonAbstractClimbing::OnCreate() {
  ThirdPersonAbility::OnCreate();
  if (auto* ladder = GetComponent<ClimbLadderAbility>()) m_LadderMask = ladder->LadderMask();
}

// Gives the height above the object's position where the downward ledge rays end. With an end
// point of 1.0 and a fall at 5 m/s it gives 0.5, so a fast fall still catches ledges lower down; a
// rise is clamped back to 1.0. The clamp needs an end point that is not negative.
float ThirdPersonAbstractClimbing::RayBottom() const {
  if (!m_UpdateCastByVerticalSpeed) return m_VerticalLinecastEndPoint;
  Rigidbody* body = Body();
  float vertical = body ? body->Velocity().y : 0;
  return std::clamp(m_VerticalLinecastEndPoint + vertical / 10, 0.0f, m_VerticalLinecastEndPoint);
}

// Turns one reusable helper object to face into the wall, so that its Right() runs level along the
// face. A normal with no horizontal part leaves the helper's last facing as it was.
Transform& ThirdPersonAbstractClimbing::HitReference(const Vec3& normal) {
  if (!hitReference) hitReference = &World::CreateObject("Climbing Ledge Reference").GetTransform();
  Vec3 facing(-normal.x, 0, -normal.z);
  if (glm::length(facing) > math::kEpsilon) hitReference->SetForward(math::Normalize(facing));
  return *hitReference;
}

// Sweeps a capsule forward for wall faces, pairs each with a top found by CastLedgeFromTop, and
// keeps the lowest pair. On success capsuleHit holds the face and topHit its top; without a ledge
// capsuleHit is left empty.
bool ThirdPersonAbstractClimbing::HasFoundLedge(LedgeHit& capsuleHit, bool m_IsAlreadyClimbing) {
  capsuleHit = LedgeHit();
  std::vector<LedgeHit> fronts, tops;
  Transform& self = GetTransform();
  Vec3 p = self.Position(), f = self.Forward();
  float r = m_CastCapsuleRadius;
  int n = std::max(m_Iterations, 1);
  // Starting 2r behind the body lets the sweep meet a wall the body already touches. With r = 0.15
  // and a reach of 0.5, the capsule's front starts 0.15 behind the body, travels 0.65 and ends 0.5
  // ahead.
  Vec3 a = p + math::kUp * (m_VerticalLinecastStartPoint - r) - f * (2 * r);
  Vec3 b = p + math::kUp * (m_VerticalLinecastEndPoint + r) - f * (2 * r);
  for (const PhysicsHit& raw :
       Physics::CapsuleCastAll(a, b, r, f, m_MaxDistanceToFindLedge + r, m_ClimbableMask)) {
    if (m_Engine->IsOwnCollider(raw.collider)) continue;
    LedgeHit h = LedgeHit::From(raw);
    // While climbing, the face is taken without the width test, so its hit point is not moved to
    // the middle either.
    if (m_IsAlreadyClimbing) {
      AddHitsToList(h, fronts, tops);
      continue;
    }
    // The solid part of the face around the hit must be at least r wide.
    Transform& reference = HitReference(h.normal);
    // Spreads 2n probes over a width of 3r centred on the hit. With r = 0.2 and n = 10 the step is
    // 0.03 and the probes run from -0.3 to 0.27.
    float step = 3 * r / (2 * n);
    Vec3 first(0), last(0);
    for (int j = 0; j < 2 * n; ++j) {
      Vec3 s = h.point + reference.Right() * (step * j - 1.5f * r);
      if (!Physics::CheckSphere(s, kSampleRadius, m_ClimbableMask)) continue;
      // The zero vector stands for no solid probe yet. Just the two outermost solid probes count
      // in the width.
      if (first == Vec3(0)) first = s;
      last = s;
    }
    // With no solid probe, or a single one, the distance is 0 and the face is dropped here.
    if (glm::distance(first, last) < r) continue;
    h.point = (first + last) * 0.5f;
    AddHitsToList(h, fronts, tops);
  }
  // The lowest top wins; of equally high ones the first found.
  for (size_t i = 0, chosen = 0; i < tops.size(); ++i) {
    if (i > 0 && !(tops[i].point.y < tops[chosen].point.y)) continue;
    chosen = i;
    capsuleHit = fronts[i];
    // AddHitsToList leaves topHit at the last candidate it accepted, so the chosen one has to be
    // written back.
    topHit = tops[i];
    // The loop above leaves the helper facing the last face it tested; this turns it to the chosen
    // one.
    if (hitReference) HitReference(capsuleHit.normal);
  }
  return !tops.empty();
}

// Adds to both lists or to neither, so that fronts[i] and tops[i] describe the same ledge.
// HasFoundLedge relies on these matching indexes.
void ThirdPersonAbstractClimbing::AddHitsToList(const LedgeHit& front, std::vector<LedgeHit>& fronts,
                                                std::vector<LedgeHit>& tops) {
  if (Physics::CheckSphere(front.point, kSampleRadius, m_LadderMask)) return;
  if (std::abs(front.normal.y) >= kWallMaxNormalY) return;
  // A face hit at or below the object's own position is not something to hang from.
  if (front.point.y <= GetTransform().Position().y) return;
  LedgeHit top;
  if (!CastLedgeFromTop(front, top)) return;
  // The ability's own top follows the search, as a caller's out argument would.
  topHit = top;
  tops.push_back(top);
  fronts.push_back(front);
}

// Drops a row of rays from above, stepping from the body towards the face, and takes the first
// level enough hit on the same object as the face. The rays nearest the body come first in the
// list. On failure top is left empty.
bool ThirdPersonAbstractClimbing::CastLedgeFromTop(const LedgeHit& front, LedgeHit& top) {
  top = LedgeHit();
  Vec3 p = GetTransform().Position();
  Vec3 d = front.point - p;
  d.y = 0;
  d = math::Normalize(d);
  int n = std::max(m_Iterations, 1);
  // With a reach of 0.6 and 6 iterations the rays fall at 0, 0.1 and so on up to 0.5.
  float step = m_MaxDistanceToFindLedge / n;
  float length = m_VerticalLinecastStartPoint - RayBottom();
  std::vector<PhysicsHit> hits;
  for (int i = 0; i < n; ++i) {
    auto found = Physics::RaycastAll(p + math::kUp * m_VerticalLinecastStartPoint + d * (step * i),
                                     -math::kUp, length, m_ClimbableMask);
    hits.insert(hits.end(), found.begin(), found.end());
  }
  for (const PhysicsHit& hit : hits) {
    if (hit.GetTransform() != front.transform.Get() || hit.normal.y <= kTopMinNormalY) continue;
    top = LedgeHit::From(hit);
    return true;
  }
  return false;
}

// Tells whether the body could stand on the ledge: there must be a floor behind the edge and room
// for a capsule over it. It reads topHit and frontHit, so a ledge must have been found first.
bool ThirdPersonAbstractClimbing::FreeAboveLedge() {
  CapsuleCollider* capsule = m_Engine->Capsule();
  if (!capsule) return false;
  Transform& self = GetTransform();
  Vec3 f = self.Forward();
  float r = m_CastCapsuleRadius;
  // A floor behind the edge, found by a ray that skips this body and the sensors.
  bool floor = false;
  // The ray starts 1 above the top, two body radii further in, and is 1.5 long, so it accepts a
  // floor down to 0.5 below the edge.
  for (const PhysicsHit& hit :
       Physics::RaycastAll(topHit.point + math::kUp * 1.0f + f * (2 * capsule->radius), -math::kUp, 1.5f,
                           kAllLayers & ~(1u << 2), QueryTriggers::Ignore))
    if (!m_Engine->IsOwnCollider(hit.collider)) floor = true;
  if (!floor) return false;
  // The probe's underside clears the top by 0.1, so the ledge itself does not block it. It starts
  // 2r in front of the edge.
  Vec3 p1 = topHit.point + math::kUp * (r + 0.1f) - f * (2 * r);
  // Makes the probe half as tall as the body's capsule, round ends included: a height of 1.8 with
  // r = 0.15 puts the centres 0.6 apart, 0.9 overall.
  Vec3 p2 = p1 + math::kUp * (capsule->height * 0.5f - 2 * r);
  return !CapsuleHitsOthers(p1, p2, r, -frontHit.normal, 4 * r, QueryTriggers::Ignore);
}

Vec3 ThirdPersonAbstractClimbing::CalculatePositionOnLedge() {
  Rigidbody* body = Body();
  Vec3 v = body ? body->Velocity() : Vec3(0);
  float horizontal = glm::length(Vec2(v.x, v.z));
  // Adds one fixed step of horizontal travel to the gap from the wall: 5 m/s at a step of 0.02 s
  // adds 0.1.
  Vec3 point = frontHit.point + frontHit.normal * (m_ForwardDeltaFromLedge + horizontal * Time::FixedDelta());
  point.y = topHit.point.y - m_VerticalDeltaFromLedge;
  return point;
}

// Yaw that looks against the wall's normal, without pitch or roll. A normal of (0, 0, -1) gives
// 180 + 180 = 360 degrees, which faces +z into the wall.
Quat ThirdPersonAbstractClimbing::CalculateRotation() {
  return math::Euler(0, std::atan2(frontHit.normal.x, frontHit.normal.z) * math::kRad2Deg + 180, 0);
}

void ThirdPersonAbstractClimbing::SetCharacterPositionOnLedge() {
  GetTransform().SetPositionAndRotation(CalculatePositionOnLedge(), CalculateRotation());
}

// Slides the body to the ledge over m_PositioningSmoothnessTime. IsYarvelPlaying is the engine's
// shared lock: routines that move the body test it first and hold it until they finish.
Routine ThirdPersonAbstractClimbing::UpdateCharacterPos() {
  ThirdPersonEngine* engine = m_Engine.Get();
  if (engine->IsYarvelPlaying) {
    // Another routine owns the body; the start made it kinematic, so it is given back here too.
    if (Rigidbody* body = Body()) body->SetKinematic(false);
    co_return;
  }
  engine->IsYarvelPlaying = true;
  // The target is worked out once, so the slide does not follow a ledge that moves meanwhile.
  Vec3 target = CalculatePositionOnLedge();
  Quat rotation = CalculateRotation();
  Transform& self = GetTransform();
  // The speed covers the whole distance in the set time: 0.5 in 0.1 s is 5 m/s.
  float speed = glm::distance(self.Position(), target) / m_PositioningSmoothnessTime;
  float elapsed = 0;
  while (elapsed < m_PositioningSmoothnessTime) {
    self.SetPosition(math::MoveTowards(self.Position(), target, speed * Time::FixedDelta()));
    self.SetRotation(math::Slerp(self.Rotation(), rotation, 0.1f));
    elapsed += Time::FixedDelta();
    co_await NextFrame();
  }
  // Gravity stays off after the slide; OnExitAbility turns it back on.
  if (Rigidbody* body = Body()) body->SetKinematic(false);
  engine->IsYarvelPlaying = false;
}

// The body goes kinematic before the slide starts, so that physics does not work against the
// positions the routine sets.
void ThirdPersonAbstractClimbing::OnEnterAbility() {
  if (Rigidbody* body = Body()) {
    body->SetKinematic(true);
    body->SetUseGravity(false);
  }
  StartRoutine(UpdateCharacterPos());
  ThirdPersonAbility::OnEnterAbility();
}

void ThirdPersonAbstractClimbing::StartWithoutCapsule(ThirdPersonAbstractClimbing& climb) {
  // The qualified name calls this class's own version even where the climb's class overrides
  // OnEnterAbility. OnExitAbility here switches the collider back on.
  climb.ThirdPersonAbstractClimbing::OnEnterAbility();
  if (CapsuleCollider* capsule = climb.m_Engine->Capsule()) capsule->SetEnabled(false);
}

// The collider is enabled whether or not this climb had disabled it, so either way of starting is
// undone.
void ThirdPersonAbstractClimbing::OnExitAbility() {
  if (CapsuleCollider* capsule = m_Engine->Capsule()) capsule->SetEnabled(true);
  if (Rigidbody* body = Body()) body->SetUseGravity(true);
  ThirdPersonAbility::OnExitAbility();
}

void ThirdPersonAbstractClimbing::AbortAbility() {
  ThirdPersonAbility::AbortAbility();
  // An abort may cut the slide short before it releases the body, so that is done here, but only
  // in the Human state.
  if (Rigidbody* body = Body(); body && StagorManager::StateEquals(DSTATE::Human)) body->SetKinematic(false);
}

}  // namespace stagor

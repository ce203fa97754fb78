/*
 * Keeps a scene object and an agent of the Detour crowd in step. BeforeUpdate carries changed
 * settings and moves made by code into the crowd; AfterUpdate brings the crowd's position and
 * heading back to the transform and decides when the agent has arrived. index_ is the agent's slot
 * in the crowd and -1 while it has none, which is why crowd access goes behind Live or a similar
 * check. The destination and the stopped and arrived flags are kept here and not in the crowd, so
 * a trip can be asked for again after the agent is removed and added anew.
 */
#include "engine/nav/nav_agent.h"

#include "engine/core/world.h"
#include "engine/nav/nav_components.h"

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/nav/nav_mesh.h"

namespace stagor {
namespace {

// How far from a requested point the mesh is searched (half extents, metres).
const Vec3 kDestinationReach{10, 10, 10};
// Much tighter than the reach for destinations, so that Place and Warp do not pull an agent far
// from where it was put.
const Vec3 kPlacementReach{2, 3, 2};
constexpr float kCodeMoveTolerance = 1e-3f;  // metres: less than this is the agent's own write
constexpr float kTurnSpeedThreshold = 0.1f;  // m/s: slower agents keep their facing
// Bounds the corner buffer in RemainingDistance; a path with more corners is measured up to the
// last one that fits.
constexpr int kPathCorners = 64;
constexpr float kRestInside = 0.9f;        // share of the stopping distance at which an agent lets go
constexpr float kArriveTolerance = 0.05f;  // metres: the crowd eases into its target and never quite ends

// The pointer belongs to a crowd slot, so it has to be fetched again after Readd, which may hand
// out another index. Callers make sure first that the crowd exists and the index is valid.
const dtCrowdAgent* AgentAt(int index) { return NavSystem::Get().Crowd()->getAgent(index); }
Vec3 ToVec3(const float* v) { return {v[0], v[1], v[2]}; }

}  // namespace

void NavMeshAgent::Describe(Type<NavMeshAgent>& type) {
  type.Field("speed", &NavMeshAgent::speed)
      .Field("angularSpeed", &NavMeshAgent::angularSpeed)
      .Field("acceleration", &NavMeshAgent::acceleration)
      .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
      .Field("radius", &NavMeshAgent::radius)
      .Field("height", &NavMeshAgent::height)
      .Field("baseOffset", &NavMeshAgent::baseOffset)
      .Field("updatePosition", &NavMeshAgent::updatePosition)
      .Field("updateRotation", &NavMeshAgent::updateRotation)
      .Field("areaMask", &NavMeshAgent::areaMask)
      .Field("autoTraverseOffMeshLink", &NavMeshAgent::autoTraverseOffMeshLink)
      .Method("SetIsStopped", &NavMeshAgent::SetIsStopped)
      .Method("ResetPath", &NavMeshAgent::ResetPath)
      .Method("CompleteOffMeshLink", &NavMeshAgent::CompleteOffMeshLink);
}

// Registration comes first and stays even if Place finds no mesh. A destination set before the
// component was disabled survives, and Place asks for it again.
void NavMeshAgent::OnEnable() {
  NavSystem::Get().Add(*this);
  Place();
}

// The crowd may already be gone, so it is tested before the removal, while the index is cleared in
// either case.
void NavMeshAgent::OnDisable() {
  NavSystem& nav = NavSystem::Get();
  if (index_ >= 0 && nav.Crowd()) nav.Crowd()->removeAgent(index_);
  index_ = -1;
  onLink_ = false;
  nav.Remove(*this);
}

bool NavMeshAgent::Live() const { return index_ >= 0 && NavSystem::Get().Crowd() && IsActiveAndEnabled(); }

// Needs a valid index_. The crowd takes over the whole struct, so a parameter left out here would
// be reset to zero.
void NavMeshAgent::PushParameters() {
  NavSystem& nav = NavSystem::Get();
  dtCrowdAgentParams params{};
  params.radius = radius;
  params.height = height;
  params.maxAcceleration = acceleration;
  params.maxSpeed = speed;
  // Both ranges grow with the agent: a radius of 0.5 looks 6 m around for neighbours and walls and
  // 15 m ahead to shorten its path.
  params.collisionQueryRange = radius * 12;
  params.pathOptimizationRange = radius * 30;
  params.separationWeight = 2;
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                       DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  params.queryFilterType = static_cast<unsigned char>(nav.FilterFor(areaMask));
  nav.Crowd()->updateAgentParameters(index_, &params);
  // BeforeUpdate compares against these copies to notice a change. A new setting needs its copy
  // here and its comparison there.
  appliedSpeed_ = speed;
  appliedAcceleration_ = acceleration;
  appliedRadius_ = radius;
  appliedHeight_ = height;
  appliedMask_ = areaMask;
}

// Puts the agent into the crowd afresh at the transform's position. If no mesh is near, index_
// stays -1 and the agent is not Live until a later Place succeeds.
void NavMeshAgent::Place() {
  NavSystem& nav = NavSystem::Get();
  dtCrowd* crowd = nav.Crowd();
  if (!crowd || !IsActiveAndEnabled()) return;
  if (index_ >= 0) crowd->removeAgent(index_);
  index_ = -1;
  onLink_ = false;
  // baseOffset is the transform's height above the mesh: a transform at y 1.5 with an offset of
  // 0.5 searches around y 1.
  Vec3 at = GetTransform().Position() - Vec3(0, baseOffset, 0);
  Vec3 nearest;
  if (!nav.NearestPoly(at, kPlacementReach, areaMask, nearest)) {
    Log::Warn("{}: the agent is not near the navigation mesh", Path());
    return;
  }
  if (!Readd(nearest)) return;
  // Marks the present position as known, so that BeforeUpdate does not take it for a move by code.
  written_ = GetTransform().Position();
  if (hasDestination_ && !stopped_ && !arrived_) RequestTarget();
}

// Replaces the crowd agent with a new one at `position`. The new one has no target, so a caller
// that wants the trip to go on must call RequestTarget.
bool NavMeshAgent::Readd(const Vec3& position) {
  dtCrowd* crowd = NavSystem::Get().Crowd();
  if (index_ >= 0) crowd->removeAgent(index_);
  dtCrowdAgentParams params{};
  params.radius = radius;
  params.height = height;
  index_ = crowd->addAgent(&position.x, &params);
  if (index_ < 0) {
    Log::Error("{}: the crowd is full", Path());
    return false;
  }
  PushParameters();
  // Read back and not copied from `position`, because the crowd snaps a new agent to the mesh.
  lastPosition_ = ToVec3(AgentAt(index_)->npos);
  return true;
}

void NavMeshAgent::HoldAtLink() {
  const dtCrowdAgent* agent = AgentAt(index_);
  // The crowd has moved the corridor past the link, so its position is the link's far end. Leaving and
  // re-entering the crowd drops the crossing it had begun.
  linkEnd_ = ToVec3(agent->corridor.getPos());
  // lastPosition_ still holds the spot before the crossing, so the agent waits at the near end of
  // the link.
  if (Readd(lastPosition_)) onLink_ = true;
}

void NavMeshAgent::CompleteOffMeshLink() {
  if (!Live() || !onLink_ || !Readd(linkEnd_)) return;
  // Has to be cleared before RequestTarget, which does nothing while the agent is held at a link.
  onLink_ = false;
  if (updatePosition) {
    GetTransform().SetPosition(lastPosition_ + Vec3(0, baseOffset, 0));
    // Without this, BeforeUpdate would see the jump to the far end as a move by code and warp the
    // agent.
    written_ = GetTransform().Position();
  }
  if (hasDestination_ && !stopped_ && !arrived_) RequestTarget();
}

void NavMeshAgent::RequestTarget() {
  if (onLink_) return;  // the way on starts at the link's end
  NavSystem& nav = NavSystem::Get();
  Vec3 nearest;
  // A ref of 0 means that no polygon was found; then no request is made.
  if (uint64_t ref = nav.NearestPoly(destination_, kDestinationReach, areaMask, nearest))
    nav.Crowd()->requestMoveTarget(index_, dtPolyRef(ref), &nearest.x);
}

// Keeps the nearest mesh point and not the requested one, so distances are measured to a place on
// the mesh. A refused target leaves the present trip as it was, and a stopped agent only remembers
// the new one. True does not mean that a path has been found yet.
bool NavMeshAgent::SetDestination(const Vec3& target) {
  if (!Live() || !math::IsFinite(target)) return false;
  Vec3 nearest;
  if (!NavSystem::Get().NearestPoly(target, kDestinationReach, areaMask, nearest)) return false;
  destination_ = nearest;
  hasDestination_ = true;
  arrived_ = false;
  if (!stopped_) RequestTarget();
  return true;
}

// The flag is stored even when the agent is not Live, so that Place respects it later. Stopping
// drops only the crowd's target; the destination stays, and letting go asks for it again.
void NavMeshAgent::SetIsStopped(bool stopped) {
  stopped_ = stopped;
  if (!Live()) return;
  if (stopped)
    NavSystem::Get().Crowd()->resetMoveTarget(index_);
  else if (hasDestination_ && !arrived_)
    RequestTarget();
}

// Unlike stopping, this forgets the destination as well; the stopped flag is left alone.
void NavMeshAgent::ResetPath() {
  hasDestination_ = arrived_ = false;
  if (Live()) NavSystem::Get().Crowd()->resetMoveTarget(index_);
}

// Takes a point at mesh height, without baseOffset. The checks come before the transform is
// touched, so a refused warp moves nothing. The destination is kept, and Place sets out for it
// again.
bool NavMeshAgent::Warp(const Vec3& position) {
  NavSystem& nav = NavSystem::Get();
  Vec3 nearest;
  if (!nav.Crowd() || !IsActiveAndEnabled() || !math::IsFinite(position) ||
      !nav.NearestPoly(position, kPlacementReach, areaMask, nearest))
    return false;
  GetTransform().SetPosition(nearest + Vec3(0, baseOffset, 0));
  Place();
  return index_ >= 0;
}

// Without a valid path, or after arrival, this is the straight line to the destination; otherwise
// it is the length along the path's corners. From (0,0,0) by way of (3,0,0) to (3,0,4) it gives 3
// + 4 = 7, where the straight line would give 5.
float NavMeshAgent::RemainingDistance() const {
  if (!Live() || !hasDestination_) return 0;
  const dtCrowdAgent* agent = AgentAt(index_);
  Vec3 at = ToVec3(agent->npos);
  if (arrived_ || agent->targetState != DT_CROWDAGENT_TARGET_VALID) return glm::length(destination_ - at);
  float corners[kPathCorners * 3];
  int count = 0;
  NavSystem::Get().Query()->findStraightPath(agent->npos, agent->corridor.getTarget(),
                                             agent->corridor.getPath(), agent->corridor.getPathCount(),
                                             corners, nullptr, nullptr, &count, kPathCorners);
  float length = 0;
  for (int i = 0; i < count; ++i) {
    Vec3 corner = ToVec3(corners + 3 * i);
    length += glm::length(corner - at);
    at = corner;
  }
  return length;
}

bool NavMeshAgent::PathPending() const {
  if (!Live()) return false;
  unsigned char state = AgentAt(index_)->targetState;
  return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// On arrival the crowd's target is dropped, so arrived_ has to stand in for the valid state.
bool NavMeshAgent::HasPath() const {
  return Live() && hasDestination_ &&
         (arrived_ || AgentAt(index_)->targetState == DT_CROWDAGENT_TARGET_VALID);
}

bool NavMeshAgent::IsOnNavMesh() const {
  return Live() && AgentAt(index_)->state != DT_CROWDAGENT_STATE_INVALID;
}
OffMeshLinkData NavMeshAgent::CurrentOffMeshLinkData() const {
  OffMeshLinkData data;
  if (!IsOnOffMeshLink()) return data;
  const dtCrowdAgent* agent = AgentAt(index_);
  // A held agent was added to the crowd again, which wiped the crossing there, so both ends come
  // from the stored values.
  Vec3 from = onLink_ ? lastPosition_ : ToVec3(agent->npos);
  Vec3 to = onLink_ ? linkEnd_ : ToVec3(agent->corridor.getPos());
  // The mesh keeps no owner per link: the placed link whose ends lie nearest to this crossing is it.
  float best = 0;
  for (OffMeshLink* link : World::FindObjectsOfType<OffMeshLink>()) {
    if (!link->Enabled() || !link->startTransform || !link->endTransform) continue;
    Vec3 a = link->startTransform->Position(), b = link->endTransform->Position();
    // A link can be crossed either way, so both directions are measured. With a at x 0 and b at x
    // 4, a crossing from 4 to 0 gives forward 8 and backward 0, so the start is b.
    float forward = glm::distance(a, from) + glm::distance(b, to);
    float backward = glm::distance(b, from) + glm::distance(a, to);
    float fit = std::min(forward, backward);
    // `best` means nothing until a link has been taken, so the first usable one is accepted
    // whatever its fit. On a tie the earlier link stays.
    if (data.offMeshLink && fit >= best) continue;
    best = fit;
    data.offMeshLink = link;
    data.startPos = forward <= backward ? a : b;
    data.endPos = forward <= backward ? b : a;
    data.area = link->area;
  }
  if (!data.offMeshLink) {
    data.startPos = from;
    data.endPos = to;
    data.area = kJumpArea;
    // Only a lower end counts as a drop; a level or higher one is a jump across.
    data.linkType = to.y < from.y ? OffMeshLinkType::LinkTypeDropDown : OffMeshLinkType::LinkTypeJumpAcross;
  }
  data.valid = true;
  return data;
}

// A held agent is no longer in the crowd's off-mesh state, so onLink_ has to be asked too.
bool NavMeshAgent::IsOnOffMeshLink() const {
  return Live() && (onLink_ || AgentAt(index_)->state == DT_CROWDAGENT_STATE_OFFMESH);
}
Vec3 NavMeshAgent::Velocity() const { return Live() ? ToVec3(AgentAt(index_)->vel) : Vec3(0); }
Vec3 NavMeshAgent::DesiredVelocity() const {
  return Live() && !stopped_ ? ToVec3(AgentAt(index_)->dvel) : Vec3(0);
}

Vec3 NavMeshAgent::NextPosition() const {
  return Live() ? ToVec3(AgentAt(index_)->npos) + Vec3(0, baseOffset, 0) : GetTransform().Position();
}

// The corridor moves the point along the mesh surface and stops it at the edges, so the agent may
// end up short of `position`. The transform is not written here; AfterUpdate does that if
// updatePosition is set.
void NavMeshAgent::SetNextPosition(const Vec3& position) {
  if (!Live() || onLink_ || !math::IsFinite(position)) return;
  NavSystem& nav = NavSystem::Get();
  dtCrowdAgent* agent = nav.Crowd()->getEditableAgent(index_);
  if (agent->state != DT_CROWDAGENT_STATE_WALKING) return;
  Vec3 target = position - Vec3(0, baseOffset, 0);
  agent->corridor.movePosition(&target.x, nav.Query(), nav.Crowd()->getFilter(agent->params.queryFilterType));
  const float* moved = agent->corridor.getPos();
  // The crowd steps from npos, so it has to follow the corridor or the two would disagree.
  for (int i = 0; i < 3; ++i) agent->npos[i] = moved[i];
}

Vec3 NavMeshAgent::SteeringTarget() const {
  if (!Live()) return GetTransform().Position();
  const dtCrowdAgent* agent = AgentAt(index_);
  // The first corner is the next point to walk to; with no corners the agent's own position is
  // returned.
  return agent->ncorners > 0 ? ToVec3(agent->cornerVerts) : ToVec3(agent->npos);
}

void NavMeshAgent::BeforeUpdate() {
  if (!Live()) return;
  if (speed != appliedSpeed_ || acceleration != appliedAcceleration_ || radius != appliedRadius_ ||
      height != appliedHeight_ || areaMask != appliedMask_)
    PushParameters();
  // Code that moved the transform takes the agent along (not off a link it waits at: completing it does).
  if (updatePosition && !onLink_ && glm::length(GetTransform().Position() - written_) > kCodeMoveTolerance)
    Warp(GetTransform().Position() - Vec3(0, baseOffset, 0));
}

void NavMeshAgent::AfterUpdate(float dt) {
  if (!Live()) return;
  // Comes before lastPosition_ is renewed, because HoldAtLink goes back to the position of the
  // step before.
  if (!autoTraverseOffMeshLink && !onLink_ && AgentAt(index_)->state == DT_CROWDAGENT_STATE_OFFMESH) {
    HoldAtLink();
    // Adding the agent again can fail and leave it without a slot.
    if (!Live()) return;
  }
  const dtCrowdAgent* agent = AgentAt(index_);
  lastPosition_ = ToVec3(agent->npos);
  // Within the stopping distance plus what it takes to brake from its speed, it lets go of the target. It
  // lets go a little inside the distance, so that it comes to rest within it and not on its edge.
  Vec3 velocity = ToVec3(agent->vel);
  // Braking from speed v takes v² / 2a: at 4 m/s with an acceleration of 8 that is 1 m, so a
  // stopping distance of 2 lets go at 1.8 + 1 = 2.8 m. The floor of 0.1 keeps the division from
  // reaching zero. Without a stopping distance only the small arrival tolerance counts.
  float braking =
      stoppingDistance > 0 ? glm::dot(velocity, velocity) / (2 * std::max(acceleration, 0.1f)) : 0;
  if (hasDestination_ && !arrived_ && !stopped_ && agent->targetState == DT_CROWDAGENT_TARGET_VALID &&
      RemainingDistance() <= std::max(stoppingDistance * kRestInside + braking, kArriveTolerance)) {
    // Keeps the dropped target from being requested again, until SetDestination starts a new trip.
    arrived_ = true;
    NavSystem::Get().Crowd()->resetMoveTarget(index_);
  }
  Transform& transform = GetTransform();
  if (updatePosition) {
    transform.SetPosition(ToVec3(agent->npos) + Vec3(0, baseOffset, 0));
    // Read back from the transform, so that BeforeUpdate compares with exactly what the transform
    // reports.
    written_ = transform.Position();
  }
  // Height is left out so that the agent stays upright on slopes. The speed threshold also keeps a
  // direction of almost no length out of LookRotation.
  Vec3 flat(agent->vel[0], 0, agent->vel[2]);
  if (updateRotation && glm::length(flat) > kTurnSpeedThreshold)
    transform.SetRotation(
        math::RotateTowards(transform.Rotation(), math::LookRotation(flat), angularSpeed * dt));
}

}  // namespace stagor

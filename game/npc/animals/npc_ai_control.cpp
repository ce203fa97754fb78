/*
 * Moves an animal from target to target by turning the agent's plan, or a straight line in flight,
 * into Move calls on the animal controller. UpdateMe picks the mode each frame: AgentStep on the
 * mesh, FreeMove in air or water, nothing while FlyAcross has control. Arrival leads through
 * NextTargetStep to an action or a wait, and both end in SetTarget for the next waypoint.
 * OnAnimationChanged closes the loop: the animation tag switches the agent on and off, ends
 * actions and starts a postponed flight. `isWaiting`, `DoingAnAction` and `EnterOFFMESH` are
 * shared by all these paths, and NullVector in `targetPosition` means there is nowhere to go.
 */
#include "game/npc/animals/npc_ai_control.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_components.h"
#include "game/npc/animals/feed.h"
#include "game/npc/animals/npc_manager.h"
#include "game/npc/animals/npc_root.h"
#include "kits/animal/animal_controller.h"

namespace stagor {

namespace {
constexpr float kMovedTarget = 0.001f;  // metres a target must move in a frame to count as moving
constexpr float kAlignTime = 0.15f;     // seconds to face along a link
constexpr float kNoPath = 0.1f;         // a remaining distance this near 0 means no path yet

bool Grounded(int tag) { return tag == int(AnimalTag::Locomotion) || tag == int(AnimalTag::Idle); }
}  // namespace

// ---- Waypoints and action zones ------------------------------------------------------------------------

void AIWayPoint::Describe(Type<AIWayPoint>& type) {
  type.Field("nextTargets", &AIWayPoint::nextTargets)
      .Field("stoppingDistance", &AIWayPoint::stoppingDistance)
      .Field("waitTime", &AIWayPoint::waitTime)
      .Field("pointType", &AIWayPoint::pointType)
      .Field("onTargetArrived", &AIWayPoint::onTargetArrived);
}

// Destroyed entries are dropped before the draw, so it falls on a live target. With none left the
// result is null, which SetTarget ignores, and the round ends there.
Transform* AIWayPoint::NextTarget() {
  std::vector<Transform*> live;
  for (const Ref<Transform>& next : nextTargets)
    if (next) live.push_back(next.Get());
  return live.empty() ? nullptr : live[size_t(Random::Range(0, int(live.size())))];
}

// The two limits may be authored in either order: (5, 2) gives the same 2 to 5 seconds as (2, 5).
float AIWayPoint::WaitTime() {
  return Random::Range(std::min(waitTime.x, waitTime.y), std::max(waitTime.x, waitTime.y));
}

void AIWayPoint::TargetArrived(SceneObject&) { onTargetArrived.Invoke(); }

void ActionZone::Describe(Type<ActionZone>& type) {
  type.Field("actionID", &ActionZone::actionID)
      .Field("moveToExit", &ActionZone::moveToExit)
      .Field("waitTime", &ActionZone::waitTime);
}

// ---- The follower --------------------------------------------------------------------------------------

void NPCAIControl::Describe(Type<NPCAIControl>& type) {
  type.Field("defaultTarget", &NPCAIControl::defaultTarget)
      .Field("stoppingDistance", &NPCAIControl::stoppingDistance)
      .Field("target", &NPCAIControl::target)
      .Field("AutoSpeed", &NPCAIControl::AutoSpeed)
      .Field("ToTrot", &NPCAIControl::ToTrot)
      .Field("ToRun", &NPCAIControl::ToRun)
      .Field("debug", &NPCAIControl::debug)
      .Field("OnActionStart", &NPCAIControl::OnActionStart)
      .Field("OnActionEnd", &NPCAIControl::OnActionEnd)
      .Method("SetTarget", &NPCAIControl::SetTargetFromScene)
      .Method("StopAnimal", &NPCAIControl::StopAnimal)
      .Method("WakeAnimal", &NPCAIControl::WakeAnimal);
}

NavMeshAgent* NPCAIControl::Agent() {
  if (!agent) agent = GetComponentInChildren<NavMeshAgent>(true);
  return agent.Get();
}

// The agent gets the same value, so its plan and the arrival test in AgentStep use one distance.
void NPCAIControl::StoppingDistance(float value) {
  stoppingDistance = value;
  if (NavMeshAgent* nav = Agent()) nav->stoppingDistance = value;
}

// Compares with the position UpdateMe stored at the end of the last frame. Before the first one is
// stored the target counts as still. After a change of target the old target's position is
// compared, which at most causes one extra refresh of the destination.
bool NPCAIControl::TargetisMoving() const {
  return target && !IsNull(TargetLastPosition) &&
         glm::distance(target->Position(), TargetLastPosition) > kMovedTarget;
}

bool NPCAIControl::AgentActive() {
  NavMeshAgent* nav = Agent();
  return nav && nav->Enabled() && nav->IsOnNavMesh();
}

void NPCAIControl::Debug(const std::string& text) {
  OnDebug.Raise(text);
  if (debug) Log::Info("{}", text);
}

void NPCAIControl::OnStart() { StartAgent(); }

void NPCAIControl::StartAgent() {
  nPCRoot = GetComponentInParent<NPCRoot>();
  animal = GetComponent<AnimalController>();
  if (AnimalController* body = animal.Get())
    body->animationTagChanged.Connect(this, &NPCAIControl::OnAnimationChanged);
  isFlyingOffMesh = false;
  DoingAnAction = false;
  if (NavMeshAgent* nav = Agent()) {
    // The animal controller moves the body, so the agent must not write the transform. Links are
    // not crossed automatically either, because CheckOffMeshLinks chooses a jump, an action or a
    // flight for them.
    nav->updatePosition = false;
    nav->updateRotation = false;
    nav->autoTraverseOffMeshLink = false;
  }
  // Must be stored before SetTarget below, which falls back to it for targets that are not
  // waypoints.
  DefaultStopDistance = stoppingDistance;
  StoppingDistance(stoppingDistance);
  if (!target) target = defaultTarget;
  SetTarget(target.Get());
}

void NPCAIControl::UpdateMe() {
  // The counter starts at 0, so the first check comes with the first frame that has a positive
  // delta, not after a full interval.
  checkCounter -= Time::Delta();
  if (checkCounter < 0) {
    checkCounter = CheckInterval;
    FoodCheck();
  }
  // FlyAcross is steering the body; a second Move from here would compete with it.
  if (isFlyingOffMesh) return;
  AnimalController* body = animal.Get();
  if (body && (body->IsFlying() || body->IsSwimming())) {
    FreeMove();
  } else if (AgentActive()) {
    Agent()->SetNextPosition(GetTransform().Position());
    if (!isWaiting) {
      if (IsNull(targetPosition))
        StopAnimal();
      else
        AgentStep();
    }
  }
  // Runs after the step on purpose: arrival clears `targetPosition`, and a target that has moved
  // since the last frame sets it again here, so the chase goes on. For a target that stands still
  // it stays null, and the next frame calls StopAnimal unless a wait or a new target comes first.
  if (target) {
    if (TargetisMoving()) UpdateTargetTransform();
    TargetLastPosition = target->Position();
  }
}

void NPCAIControl::FoodCheck() {
  NPCRoot* root = nPCRoot.Get();
  if (!root) return;
  Feed* food = NPCManager::NearestFeed(root->npcType, root->BodyPosition());
  // Food that is already the target is left alone, so the path and stopping distance are not set
  // anew at each check.
  if (!food || &food->GetTransform() == target.Get()) return;
  Log::Info("{} : Find Feed", root->Owner().name);
  SetTarget(&food->GetTransform());
}

void NPCAIControl::AgentStep() {
  NavMeshAgent* nav = Agent();
  AnimalController* body = animal.Get();
  RemainingDistance = nav->RemainingDistance();
  // A fresh or missing path reports a distance near 0, which would pass for an arrival. Infinity
  // keeps the animal in the walking branch while the destination is sent again. With a stopping
  // distance of 0.6, arrival therefore means a remaining distance above 0.1 and up to 0.6.
  if (nav->PathPending() || std::abs(RemainingDistance) <= kNoPath) {
    RemainingDistance = std::numeric_limits<float>::infinity();
    UpdateTargetTransform();
  }
  if (RemainingDistance > stoppingDistance) {
    // The animal walks at its own gait: the agent gives the way, not the speed. Where the agent has let go
    // of the target short of the stopping distance (it plans faster than the animal walks), the last
    // stretch is straight at the target.
    Vec3 way = nav->DesiredVelocity();
    way.y = 0;
    if (glm::length(way) < 0.01f && !IsNull(targetPosition)) {
      way = targetPosition - GetTransform().Position();
      way.y = 0;
    }
    move_ = math::Normalize(way);
    DoingAnAction = false;
  } else {
    OnTargetPositionArrived.Raise(targetPosition);
    if (Transform* reached = target.Get()) {
      OnTargetArrived.Raise(reached);
      if (NextWayPoint) NextWayPoint->TargetArrived(Owner());
    }
    // Cleared before NextTargetStep, so that a target set in the course of that call is not wiped
    // afterwards.
    targetPosition = NullVector;
    nav->Stop();
    NextTargetStep();
    move_ = Vec3(0);
  }
  if (body) {
    body->Move(glm::length(move_) > 0 ? math::ClampLength(move_, 1) : Vec3(0));
    if (AutoSpeed) AutomaticSpeed();
  }
  CheckOffMeshLinks();
}

// Picks the gait by the distance left. With ToTrot 6 and ToRun 8, 5 m gives gait 1, 7 m gait 2 and
// 9 m gait 3. The infinite distance of a path not yet ready also gives gait 3.
void NPCAIControl::AutomaticSpeed() {
  AnimalController* body = animal.Get();
  if (!body) return;
  if (RemainingDistance < ToTrot)
    body->SetGait(1);
  else if (RemainingDistance < ToRun)
    body->SetGait(2);
  else if (RemainingDistance > ToRun)
    body->SetGait(3);
}

// Needs a live animal controller, which UpdateMe has checked. The distance here includes height,
// while the way in AgentStep is flattened to the ground.
void NPCAIControl::FreeMove() {
  if (isWaiting) return;
  AnimalController* body = animal.Get();
  // Without a target transform the flight steers to the position it was given; without either it hovers.
  Vec3 goal = target ? target->Position() : targetPosition;
  if (IsNull(goal)) {
    body->Stand();
    return;
  }
  Vec3 to = goal - GetTransform().Position();
  RemainingDistance = glm::length(to);
  body->Move(RemainingDistance > 1e-4f ? to / RemainingDistance : Vec3(0));
  if (RemainingDistance < stoppingDistance) {
    // A next point that is not an Air one is reached on foot, so flight ends here before the round
    // goes on.
    if (NextWayPoint && NextWayPoint->PointType() != WayPointType::Air && body->IsFlying())
      body->SetFly(false);
    NextTargetStep();
  }
}

// In an action zone the round pauses: the action starts here, and SetNextTarget follows from
// OnAnimationChanged when the Action tag ends. Without a zone, or with an action already under
// way, the next target is prepared at once.
void NPCAIControl::NextTargetStep() {
  ActionZone* zone = isActionZone.Get();
  if (!zone || DoingAnAction) {
    SetNextTarget();
    return;
  }
  if (AnimalController* body = animal.Get()) {
    body->SetAction(zone->actionID);
    body->Stand();
  }
  if (zone->moveToExit) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", zone->waitTime);
    Debug(Owner().name + "is Waiting " + seconds + " seconds to finish a 'Move to Exit' Action");
    StartRoutine(WakeLater(zone->waitTime));
  }
}

Routine NPCAIControl::WakeLater(float seconds) {
  co_await Seconds(seconds);
  if (AnimalController* body = animal.Get()) body->WakeAnimal();
}

void NPCAIControl::SetNextTarget() {
  // Stops the earlier wait so that two routines cannot each set a target. The next waypoint is
  // drawn now, when the wait begins, not when it ends.
  if (waitRoutine_) StopRoutine(waitRoutine_);
  waitRoutine_ = {};
  if (NextWayPoint)
    waitRoutine_ = StartRoutine(WaitToNextTarget(NextWayPoint->WaitTime(), NextWayPoint->NextTarget()));
}

Routine NPCAIControl::WaitToNextTarget(float time, Ref<Transform> nextTarget) {
  // A move-to-exit zone has already spent its time in the action, through WakeLater, so no second
  // wait is added.
  if (isActionZone && isActionZone->moveToExit) time = 0;
  if (time > 0) {
    isWaiting = true;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", time);
    Debug(Owner().name + " is waiting " + seconds + " seconds");
    if (AnimalController* body = animal.Get()) body->Stand();
    co_await Seconds(time);
  }
  isWaiting = false;
  // A null target changes nothing in SetTarget, but the wait is over by then, so UpdateMe finds no
  // position and stops the animal.
  SetTarget(nextTarget.Get());
  co_await NextFrame();
}

void NPCAIControl::SetTarget(Transform* newTarget) {
  if (!newTarget) return;
  target = newTarget;
  targetPosition = newTarget->Position();
  isActionZone = newTarget->Owner().GetComponent<ActionZone>();
  isWayPoint = newTarget->Owner().GetComponent<AIWayPoint>();
  // Set before the two steps below, since the stopping distance and AirCheck both depend on the
  // new waypoint.
  NextWayPoint = isWayPoint.Get();
  StoppingDistance(NextWayPoint ? NextWayPoint->StoppingDistance() : DefaultStopDistance);
  AirCheck();
  Debug(Owner().name + " is travelling to : " + newTarget->Owner().name);
  NavMeshAgent* nav = Agent();
  if (nav && nav->IsOnNavMesh()) {
    nav->SetEnabled(true);
    nav->SetDestination(targetPosition);
    nav->Resume();
  }
}

// Takes off for an Air waypoint only from Locomotion or Idle. In any other state `flyPending`
// keeps the request until OnAnimationChanged sees a grounded tag.
void NPCAIControl::AirCheck() {
  AnimalController* body = animal.Get();
  if (!NextWayPoint || NextWayPoint->PointType() != WayPointType::Air || !body || !body->canFly) return;
  if (Grounded(int(body->Tag()))) {
    body->SetFly(true);
    flyPending = false;
  } else {
    flyPending = true;
  }
}

void NPCAIControl::SetDestination(Vec3 point) {
  targetPosition = point;
  // With a target left in place, UpdateTargetTransform would replace the given point by that
  // target's position.
  target = nullptr;
  StoppingDistance(DefaultStopDistance);
  NavMeshAgent* nav = Agent();
  if (nav && nav->IsOnNavMesh() && nav->Enabled()) {
    nav->SetDestination(point);
    nav->Resume();
    Debug(fmt::format("{} is travelling to : ({:.2f}, {:.2f}, {:.2f})", Owner().name, point.x, point.y,
                      point.z));
  }
}

// Arrival and StopAnimal leave the agent stopped, so a new destination alone would not get it
// going; hence the Resume.
void NPCAIControl::UpdateTargetTransform() {
  NavMeshAgent* nav = Agent();
  if (!nav || !nav->IsOnNavMesh() || !target) return;
  targetPosition = target->Position();
  nav->SetDestination(targetPosition);
  if (nav->IsStopped()) nav->Resume();
}

// `NextWayPoint` and a running wait are left as they are, so a round paused by an action can still
// go on from its waypoint.
void NPCAIControl::StopAnimal() {
  if (NavMeshAgent* nav = Agent(); nav && nav->IsOnNavMesh()) nav->Stop();
  target = nullptr;
  DoingAnAction = false;
  targetPosition = NullVector;
  if (AnimalController* body = animal.Get()) body->Stand();
}

void NPCAIControl::WakeAnimal() {
  if (AnimalController* body = animal.Get()) body->WakeAnimal();
  isWaiting = false;
}

void NPCAIControl::OnAnimationChanged(int animTag) {
  AnimalController* body = animal.Get();
  NavMeshAgent* nav = Agent();
  bool action = animTag == int(AnimalTag::Action);
  // Reacts only to a change. For an action on a link CheckOffMeshLinks has already set the flag,
  // so its start raises no event and sets no wait, while its end is still noticed here.
  if (action != DoingAnAction) {
    DoingAnAction = action;
    if (action) {
      OnActionStart.Invoke();
      Debug(Owner().name + " has started an ACTION");
      isWaiting = true;
    } else {
      OnActionEnd.Invoke();
      Debug(Owner().name + " has ended an ACTION");
      // An action on a link is only part of the way, so the animal goes on to the same target.
      // Elsewhere the action belonged to the target itself, and the next one is due.
      if (EnterOFFMESH)
        isWaiting = false;
      else
        SetNextTarget();
    }
  }
  if (animTag == int(AnimalTag::Jump) && body) body->ZeroSideways();
  if (Grounded(animTag)) {
    if (body && body->canFly && flyPending && !body->IsFlying() && NextWayPoint &&
        NextWayPoint->PointType() == WayPointType::Air) {
      body->SetFly(true);
      flyPending = false;
    } else if (nav && !nav->Enabled()) {
      // Back on its feet after a jump, fall or flight: the old path began somewhere else, so it is
      // dropped and planned again from here. Clearing `EnterOFFMESH` lets the next link be
      // handled.
      nav->SetEnabled(true);
      nav->ResetPath();
      EnterOFFMESH = false;
      if (!IsNull(targetPosition) && nav->IsOnNavMesh()) {
        nav->SetDestination(targetPosition);
        nav->Resume();
      }
    }
    return;
  }
  // Disabling the agent makes AgentActive false, so UpdateMe sends no walking commands until a
  // grounded tag returns.
  if (nav && nav->Enabled()) {
    nav->SetEnabled(false);
    const char* reason = animTag == int(AnimalTag::Recover)  ? "Recovering"
                         : animTag == int(AnimalTag::Fall)   ? "Falling"
                         : animTag == int(AnimalTag::Jump)   ? "Jumping"
                         : animTag == int(AnimalTag::Action) ? "doing an Action"
                                                             : "not on Locomotion or Idle";
    Debug(std::string("Disable Agent. ") + Owner().name + " is " + reason);
  }
}

void NPCAIControl::CheckOffMeshLinks() {
  NavMeshAgent* nav = Agent();
  AnimalController* body = animal.Get();
  // The agent stays on the link for many frames; `EnterOFFMESH` makes sure the crossing is started
  // once.
  if (!nav || !body || !nav->IsOnOffMeshLink() || EnterOFFMESH) return;
  EnterOFFMESH = true;
  OffMeshLinkData link = nav->CurrentOffMeshLinkData();
  if (!link.valid) return;
  if (link.linkType == OffMeshLinkType::LinkTypeJumpAcross) {
    body->Jump();
    return;
  }
  if (link.linkType == OffMeshLinkType::LinkTypeDropDown) return;
  SceneObject* owner = link.offMeshLink ? &link.offMeshLink->Owner() : nullptr;
  ActionZone* zone = owner ? owner->GetComponentInParent<ActionZone>() : nullptr;
  if (zone && !DoingAnAction) {
    DoingAnAction = true;
    body->SetAction(zone->actionID);
    return;
  }
  Vec3 here = GetTransform().Position();
  // A link can be entered from either side. At 4 m from the start and 1 m from the end, the animal
  // aligns with the end transform and `farEnd` is the start position.
  bool startNearer = glm::distance(here, link.startPos) <= glm::distance(here, link.endPos);
  Transform* nearEnd =
      link.offMeshLink
          ? (startNearer ? link.offMeshLink->startTransform : link.offMeshLink->endTransform).Get()
          : nullptr;
  if (nearEnd) StartRoutine(Align(nearEnd->Rotation(), kAlignTime));
  Vec3 farEnd = startNearer ? link.endPos : link.startPos;
  if (body->canFly && owner && owner->CompareTag("Fly")) {
    Debug(Owner().name + ": Fly OffMesh");
    StartRoutine(FlyAcross(farEnd));
  } else if (link.area == kJumpArea) {
    body->Jump();
    nav->CompleteOffMeshLink();
  } else {
    nav->CompleteOffMeshLink();
  }
}

Routine NPCAIControl::Align(Quat to, float seconds) {
  Transform& self = GetTransform();
  Quat from = self.Rotation();
  // At 0.06 s a frame the turn is set to 0, 0.4 and 0.8 of the way; the loop then ends at 0.18,
  // and the line after it sets the exact rotation.
  for (float t = 0; t < seconds; t += Time::Delta()) {
    self.SetRotation(math::Slerp(from, to, t / seconds));
    co_await NextFrame();
  }
  self.SetRotation(to);
}

Routine NPCAIControl::FlyAcross(Vec3 end) {
  AnimalController* body = animal.Get();
  NavMeshAgent* nav = Agent();
  body->SetFly(true);
  isFlyingOffMesh = true;
  // A request left over from AirCheck would otherwise make the animal take off again on landing.
  flyPending = false;
  float reach = nav ? nav->stoppingDistance : stoppingDistance;
  // Off the link for the flight: the agent is put back at the far end when the animal is on its feet again.
  if (nav) nav->CompleteOffMeshLink();
  if (nav) nav->SetEnabled(false);
  while (glm::distance(GetTransform().Position(), end) > reach) {
    Vec3 to = end - GetTransform().Position();
    // The lower bound on the length avoids dividing by zero when the body is right at the end
    // point.
    body->Move(to / std::max(glm::length(to), 1e-4f));
    co_await NextFrame();
  }
  body->SetFly(false);
  isFlyingOffMesh = false;
}

}  // namespace stagor

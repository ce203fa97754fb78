/*
 * Runs animals and villagers as a chain of routines. DecideNextState chooses between fleeing,
 * hunting, going to a destination, wandering and idling from the animal's own state and its
 * neighbours in the shared `allAnimals` list. The chosen method sets `currentState`, switches an
 * animation on and starts a routine, which ends by deciding again or by handing over to another
 * method. `currentState` is an index into whichever state list is in use, so an animation has to
 * be switched off before the index changes its meaning. A hunter or attacker can cut the chain
 * from outside, and Die ends it.
 */
#include "game/npc/animals/wander_script.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/controller_component.h"
#include "engine/render/renderers.h"
#include "game/combat/health_bar_manager.h"
#include "game/npc/animals/npc_root.h"

namespace Fauncraft {

using namespace stagor;

namespace {
constexpr float kFleeAhead = 5;       // metres ahead, facing away from the predator
constexpr float kFleeSample = 5;      // metres searched round that point on the mesh
constexpr float kMinWalkTime = 0.1f;  // seconds a walk lasts at least
constexpr float kCatchDistance = 2;   // metres
constexpr float kWatchPeriod = 0.5f;  // seconds between a chased animal's looks at its hunter
constexpr float kTurnRate = 2;        // radians a second towards an attacker
constexpr float kFacingDone = 1;      // degrees
constexpr float kRegainReach = 3;     // metres to the mesh when standing up again
constexpr float kSeatSlide = 1;       // m/s into the seat
constexpr float kSeatTurn = 180;      // degrees a second into the seat
constexpr float kSeatedDistance = 0.05f;
constexpr float kSeatedAngle = 5;
constexpr float kBallPause = 2;  // seconds before each run at the ball
constexpr float kBallReach = 0.2f;
constexpr float kNoAgentRest = 2;  // seconds an animal without an agent stands before it decides again

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

/// A random float between the bounds, drawn in hundredths.
float Hundredths(float from, float to) { return Random::Range(from * 100, to * 100) / 100; }
}  // namespace

bool EnumExtend::isChaseState(CharacterState state) {
  return state == CharacterState::Sumo || state == CharacterState::Soccer;
}
// In these states DecideNextState skips both the search for predators and the search for prey.
bool EnumExtend::isPeace(CharacterState state) {
  return state == CharacterState::GoSchool || state == CharacterState::GoMyDesk ||
         state == CharacterState::InClass || state == CharacterState::Sumo;
}
// GoLunch and GoShopping are destinations but not peaceful, so a villager on the way there can
// still be drawn into fleeing or hunting each time it decides.
bool EnumExtend::isGoDestination(CharacterState state) {
  return state == CharacterState::GoSchool || state == CharacterState::GoMyDesk ||
         state == CharacterState::GoLunch || state == CharacterState::GoShopping;
}

void AnimalState::Describe(Type<AnimalState>& type) {
  type.Field("stateName", &AnimalState::stateName).Field("animationBool", &AnimalState::animationBool);
}
void IdleState::Describe(Type<IdleState>& type) {
  type.Extends<AnimalState>()
      .Field("minStateTime", &IdleState::minStateTime)
      .Field("maxStateTime", &IdleState::maxStateTime)
      .Field("stateWeight", &IdleState::stateWeight);
}
void MovementState::Describe(Type<MovementState>& type) {
  type.Extends<AnimalState>()
      .Field("maxStateTime", &MovementState::maxStateTime)
      .Field("moveSpeed", &MovementState::moveSpeed)
      .Field("turnSpeed", &MovementState::turnSpeed);
}

// The names are plain strings, so renaming a member does not rename its field; the two have to be
// kept in step by hand.
void WanderScript::Describe(Type<WanderScript>& type) {
  type.Field("state", &WanderScript::state)
      .Field("idleStates", &WanderScript::idleStates)
      .Field("movementStates", &WanderScript::movementStates)
      .Field("attackingStates", &WanderScript::attackingStates)
      .Field("deathStates", &WanderScript::deathStates)
      .Field("classState", &WanderScript::classState)
      .Field("species", &WanderScript::species)
      .Field("wanderZone", &WanderScript::wanderZone)
      .Field("dominance", &WanderScript::dominance)
      .Field("awareness", &WanderScript::awareness)
      .Field("scent", &WanderScript::scent)
      .Field("stamina", &WanderScript::stamina)
      .Field("power", &WanderScript::power)
      .Field("toughness", &WanderScript::toughness)
      .Field("agression", &WanderScript::agression)
      .Field("attackSpeed", &WanderScript::attackSpeed)
      .Field("territorial", &WanderScript::territorial)
      .Field("stealthy", &WanderScript::stealthy)
      .Field("constainedToWanderZone", &WanderScript::constainedToWanderZone)
      .Field("nonAgressiveTowards", &WanderScript::nonAgressiveTowards)
      .Field("logChanges", &WanderScript::logChanges)
      .Field("showGizmos", &WanderScript::showGizmos)
      .Field("drawWanderRange", &WanderScript::drawWanderRange)
      .Field("drawScentRange", &WanderScript::drawScentRange)
      .Field("drawAwarenessRange", &WanderScript::drawAwarenessRange)
      .Field("destination", &WanderScript::destination)
      .Field("nextDestination", &WanderScript::nextDestination)
      .Field("distanceColor", &WanderScript::distanceColor)
      .Field("awarnessColor", &WanderScript::awarnessColor)
      .Field("scentColor", &WanderScript::scentColor)
      .Field("dead", &WanderScript::dead)
      .Field("moving", &WanderScript::moving)
      .Field("attacking", &WanderScript::attacking)
      .Method("Die", &WanderScript::Die)
      .Method("OnLoseBalance", &WanderScript::OnLoseBalance)
      .Method("OnRegainBalance", &WanderScript::OnRegainBalance)
      .Method("BeginGoDestination", &WanderScript::BeginGoDestination);
}

const std::vector<Ref<WanderScript>>& WanderScript::AllAnimals() { return allAnimals; }

// ---- Waking --------------------------------------------------------------------------------------------

void WanderScript::OnCreate() {
  // Returning here also keeps the animal out of `allAnimals`, so no other animal finds it as
  // predator or prey.
  if (idleStates.empty() && movementStates.empty()) {
    Log::Error("{} has no idle or movement states state.", Owner().name);
    SetEnabled(false);
    return;
  }
  totalIdleStateWeight = 0;
  // Summed once at waking for the weighted draw in BeginIdleState; weights changed later would no
  // longer match this total.
  for (const IdleState& idle : idleStates) totalIdleStateWeight += idle.stateWeight;
  // The place of waking is the centre of the wander zone, for random points and for the limit on
  // chases.
  origin = GetTransform().Position();
  animator = GetComponent<Animator>();
  characterController = GetComponent<CharacterController>();
  navMeshAgent = GetComponent<NavMeshAgent>();
  // Whether an agent exists at waking decides which versions of fleeing and chasing this animal
  // uses.
  if (NavMeshAgent* agent = navMeshAgent.Get()) {
    useNavMesh = true;
    agent->stoppingDistance = 0.2f;
  }
  allAnimals.push_back(this);
  // The starting toughness is kept as the 100 percent mark for the health bar.
  maxToughness = toughness;
}

void WanderScript::OnDestroy() {
  // Destroyed animals leave the registry (the dead that remain in the scene stay in it).
  std::erase_if(allAnimals, [this](const Ref<WanderScript>& ref) { return !ref || ref.Get() == this; });
}

void WanderScript::OnStart() {
  StartRoutine(FirstDecision());
  // Looked up on the topmost object of the hierarchy, not on this one. Without it an error is
  // logged and BalanceState reports 0, so the animal counts as balanced.
  root = GetTransform().Root().Owner().GetComponent<NPCRoot>();
  if (!root) Log::Error("NPCRootが設定されていません {}", Owner().name);
}

Routine WanderScript::FirstDecision() {
  // Integer division leaves whole seconds: a draw of 70 waits 0 and one of 150 waits 1, so animals
  // that start together do not all decide at the same moment.
  int seconds = Random::Range(0, 200) / 100;
  co_await Seconds(float(seconds));
  DecideNextState(false, true);
}

// ---- Helpers -------------------------------------------------------------------------------------------

int WanderScript::BalanceState() const {
  NPCRoot* body = root.Get();
  return body ? body->BalanceState() : 0;
}

float WanderScript::Delta() const { return Time::Delta(); }

void WanderScript::Log(const std::string& text) const {
  // Prints only when `logChanges` is set; messages sent straight to the engine's log do not depend
  // on it.
  if (logChanges) stagor::Log::Info("{}{}", Owner().name, text);
}

void WanderScript::SetBool(const std::string& name, bool value) {
  Animator* anim = animator.Get();
  // A state may leave its animation name empty or name a parameter the animator lacks; either way
  // nothing is set.
  if (anim && !name.empty() && anim->HasParameter(name)) anim->SetBool(name, value);
}

void WanderScript::SetStateBool(const std::vector<AnimalState>& states, bool value) {
  // The index may have been set for another list, so it is checked against this one. With no
  // attacking states, for example, a hunter keeps its movement index through the fight and nothing
  // is switched here.
  if (currentState >= 0 && currentState < int(states.size()))
    SetBool(states[size_t(currentState)].animationBool, value);
}

bool WanderScript::Near(const WanderScript* other, float distance) const {
  return glm::distance(other->GetTransform().Position(), GetTransform().Position()) <= distance;
}

// Gives -1 without movement states, which callers must test before using it as an index. On equal
// speeds the lower index wins: 2, 1, 1 gives 1.
int WanderScript::Slowest() const {
  int best = -1;
  for (int i = 0; i < int(movementStates.size()); ++i)
    if (best < 0 || movementStates[size_t(i)].moveSpeed < movementStates[size_t(best)].moveSpeed) best = i;
  return best;
}

// Mirrors Slowest: -1 when there is nothing to choose from, and speeds 2, 6, 6 give index 1.
int WanderScript::Fastest() const {
  int best = -1;
  for (int i = 0; i < int(movementStates.size()); ++i)
    if (best < 0 || movementStates[size_t(i)].moveSpeed > movementStates[size_t(best)].moveSpeed) best = i;
  return best;
}

// Stops by making the present position the goal, through the agent when it is on the mesh and
// otherwise through `targetLocation`, which the running without an agent steers by.
void WanderScript::Halt() {
  if (NavMeshAgent* agent = navMeshAgent.Get(); useNavMesh && agent && agent->IsOnNavMesh())
    agent->SetDestination(GetTransform().Position());
  else
    targetLocation = GetTransform().Position();
}

// The caller passes its own copy of the gait, so the animation it switched on is the one cleared,
// whatever `currentState` holds by now.
void WanderScript::EndAgentRun(NavMeshAgent& agent, const MovementState& gait) {
  agent.speed = 0;
  agent.angularSpeed = 0;
  if (agent.IsOnNavMesh()) agent.SetDestination(GetTransform().Position());
  SetBool(gait.animationBool, false);
}

// Called after StopAllRoutines, because a stopped routine no longer reaches the line that clears
// its own animation. `moving` tells which list the index belongs to: movement states when set,
// idle states when not.
void WanderScript::StopInPlace() {
  if (moving) {
    Halt();
    if (currentState >= 0 && currentState < int(movementStates.size()))
      SetBool(movementStates[size_t(currentState)].animationBool, false);
    moving = false;
  } else if (!idleStates.empty() && currentState >= 0 && currentState < int(idleStates.size())) {
    SetBool(idleStates[size_t(currentState)].animationBool, false);
  }
}

Vec3 WanderScript::RandonPointInRange() {
  // A point inside the unit ball, by rejection.
  Vec3 p;
  // Points in the corners of the cube are drawn again: (0.9, 0.9, 0.9) has a squared length of
  // 2.43 and is refused.
  do {
    p = Vec3(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
  } while (glm::dot(p, p) > 1);
  Vec3 point = origin + p * wanderZone;
  // The height is replaced by the animal's own, so the random part of the draw only matters
  // sideways; the point lies at most `wanderZone` from the origin on the ground plane.
  point.y = GetTransform().Position().y;
  return point;
}

// ---- Deciding ------------------------------------------------------------------------------------------

void WanderScript::DecideNextState(bool wasIdle, bool firstState) {
  // The guard lowers the depth again on every return below. If it stayed above 0, BeginChase would
  // ignore hunters from then on.
  ++deciding_;
  struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{deciding_};
  // A new decision means the fight is over. While this flag is set, BeginChase and GetAttacked
  // turn their callers away.
  attacking = false;
  if (dead) return;
  // An animal that is down idles instead, and the end of that idle brings it back here to ask
  // again. The first decision after waking skips the test.
  if (!firstState && BalanceState() != 0) {
    stagor::Log::Info("{}: 倒れている時、吹っ飛んでいる時は行動しない", Owner().name);
    BeginIdleState(false);
    return;
  }
  // Ball players branch off before the searches below, so they neither flee nor hunt.
  if (EnumExtend::isChaseState(state)) {
    Log(": ボールを追いかけます");
    ChaseBall(destination.Get());
    return;
  }
  bool peace = EnumExtend::isPeace(state);
  if (!peace && awareness > 0) {
    // The first match in registry order is the one fled from, not the nearest. A predator is a
    // living, non-stealthy animal of another species with strictly higher dominance, within
    // `awareness`.
    for (const Ref<WanderScript>& ref : allAnimals) {
      WanderScript* other = ref.Get();
      if (!other || other == this || other->dead || other->species == species ||
          other->dominance <= dominance || other->stealthy || !Near(other, awareness))
        continue;
      Log(": Found predator (" + other->Owner().name + "), running away.");
      if (useNavMesh)
        RunAwayFromAnimal(other);
      else
        NonNavMeshRunAwayFromAnimal(other);
      return;
    }
  }
  if (!peace && dominance >= 1) {
    // Prey may have equal dominance, so two animals can each count as the other's prey. The same
    // species qualifies only for a territorial animal.
    for (const Ref<WanderScript>& ref : allAnimals) {
      WanderScript* other = ref.Get();
      if (!other || other == this || other->dead || (other->species == species && !territorial) ||
          other->dominance > dominance || other->stealthy || Contains(nonAgressiveTowards, other->species) ||
          !Near(other, scent))
        continue;
      // Drawn anew for each candidate: with agression 30 a draw of 30 starts the hunt, while 31
      // moves on to the next animal. More prey in reach therefore means more chances to hunt.
      if (agression >= float(Random::Range(0, 100))) {
        Log(": Found prey (" + other->Owner().name + "), chasing.");
        ChaseAnimal(other);
        return;
      }
    }
  }
  // A destination outranks the alternation of walking and resting. That alternation comes from
  // `wasIdle`: Idle and Rest pass true and lead to a walk, while Walk passes false and leads to a
  // pause.
  if (EnumExtend::isGoDestination(state)) {
    Log(": Go To Destination.");
    BeginGoDestination();
  } else if (wasIdle && !movementStates.empty()) {
    Log(": Wandering.");
    BeginWanderState();
  } else if (!idleStates.empty()) {
    Log(": Idling.");
    BeginIdleState(firstState);
  } else {
    BeginWanderState();
  }
}

// ---- Idling and walking --------------------------------------------------------------------------------

void WanderScript::BeginIdleState(bool firstState) {
  // With both speeds at 0 the agent stays put even if it still has a path.
  if (NavMeshAgent* agent = navMeshAgent.Get()) {
    agent->speed = 0;
    agent->angularSpeed = 0;
  }
  if (idleStates.empty()) {
    // Nothing to stand in; an animal that cannot walk either just waits and decides again.
    if (!movementStates.empty())
      BeginWanderState();
    else
      StartRoutine(Idle(1));
    return;
  }
  if (!firstState) {
    currentState = 0;
    // Weighted draw: with weights 1, 3 and 2 the total is 6. A draw of 4 is not below 1 and
    // becomes 3, is not below 3 and becomes 0, and is below 2, so the third state is taken. A
    // total of 0 keeps the first.
    if (totalIdleStateWeight > 0) {
      int r = Random::Range(0, totalIdleStateWeight);
      for (int i = 0; i < int(idleStates.size()); ++i) {
        if (r < idleStates[size_t(i)].stateWeight) {
          currentState = i;
          break;
        }
        r -= idleStates[size_t(i)].stateWeight;
      }
    }
  }
  // The first decision makes no draw and uses the index as it stands, so it may need pulling back
  // into range.
  if (currentState < 0 || currentState >= int(idleStates.size())) currentState = 0;
  const IdleState& idle = idleStates[size_t(currentState)];
  SetBool(idle.animationBool, true);
  // With a minimum of 3 and a maximum of 8 seconds, the first pause lasts 0.5 to 3 and later ones
  // 3 to 8.
  float seconds =
      firstState ? Hundredths(0.5f, idle.minStateTime) : Hundredths(idle.minStateTime, idle.maxStateTime);
  StartRoutine(Idle(seconds));
}

Routine WanderScript::Idle(float seconds) {
  // Marks the index as an idle one for StopInPlace.
  moving = false;
  co_await Seconds(std::max(seconds, 0.0f));
  // BeginIdleState can start this routine with no idle states at all, hence the range check.
  if (currentState >= 0 && currentState < int(idleStates.size()))
    SetBool(idleStates[size_t(currentState)].animationBool, false);
  DecideNextState(true, false);
}

// Differs from Idle in leaving animations alone: `currentState` is a movement index here and would
// switch the wrong state.
Routine WanderScript::Rest(float seconds) {
  moving = false;
  co_await Seconds(seconds);
  DecideNextState(true, false);
}

void WanderScript::BeginWanderState() {
  Vec3 target = RandonPointInRange();
  WalkSlowlyTo(target);
}

void WanderScript::WalkSlowlyTo(const Vec3& target) {
  int slowest = Slowest();
  // Idling falls back to wandering only when there are movement states, and this falls back to
  // idling only when there are none, so the two cannot call each other endlessly.
  if (slowest < 0) {
    BeginIdleState(false);
    return;
  }
  currentState = slowest;
  SetBool(movementStates[size_t(slowest)].animationBool, true);
  if (!navMeshAgent) {
    // Nowhere to walk without an agent: the animal stands a while and decides again (said once).
    if (!agentMissingTold_) stagor::Log::Error("{}: navMeshが設定されていないよ〜", Owner().name);
    agentMissingTold_ = true;
    SetBool(movementStates[size_t(slowest)].animationBool, false);
    StartRoutine(Rest(kNoAgentRest));
    return;
  }
  StartRoutine(Walk(target));
}

Routine WanderScript::Walk(Vec3 target) {
  NavMeshAgent* agent = navMeshAgent.Get();
  // Copied by value, so the animation cleared at the end is the one this walk started with, even
  // if the index changes between frames.
  const MovementState gait = movementStates[size_t(currentState)];
  moving = true;
  agent->speed = gait.moveSpeed;
  agent->angularSpeed = gait.turnSpeed;
  if (agent->IsOnNavMesh()) agent->SetDestination(target);
  float timer = 0;
  bool waited = false;
  auto walking = [&] {
    // Off the mesh or with its path still pending, the walk goes on whatever the timer says, and
    // the remaining distance is not read. Otherwise it ends on arrival, though not before 0.1
    // seconds, or at `maxStateTime`: with a limit of 10 it stops at 10 seconds even with 3 m to
    // go.
    return !agent->IsOnNavMesh() || agent->PathPending() ||
           ((agent->RemainingDistance() > agent->stoppingDistance || timer < kMinWalkTime) &&
            timer < gait.maxStateTime);
  };
  while (walking()) {
    co_await NextFrame();
    waited = true;
    timer += Delta();
    // A knock ends the walk; the decision below then sees the balance state and idles.
    if (BalanceState() != 0) break;
  }
  agent->speed = 0;
  agent->angularSpeed = 0;
  SetBool(gait.animationBool, false);
  // A walk that ended at once (no time to walk) decides again next frame, never in the same call.
  if (!waited) co_await NextFrame();
  bool arrived = agent->IsOnNavMesh() && agent->RemainingDistance() < agent->stoppingDistance;
  // The school gate is one point for every pupil: those who reach it together keep each other a body's
  // width away, so near enough there is there.
  const bool atGate =
      agent->IsOnNavMesh() && agent->RemainingDistance() < agent->stoppingDistance + 2 * agent->radius + 0.5f;
  // With a stopping distance of 0.2 m and an agent radius of 0.5 m, anything nearer than 1.7 m
  // counts as at the gate, whereas a desk needs less than 0.2 m. A walk that only ran out of time
  // keeps its state, so the next decision can set off for the same goal again.
  if (state == CharacterState::GoSchool && atGate) {
    Log(": 校門到着");
    state = CharacterState::GoMyDesk;
    // The goal held in reserve becomes the current one before the decision, which heads straight
    // for it because GoMyDesk is a destination state.
    destination = nextDestination;
    nextDestination = nullptr;
    DecideNextState(false, false);
  } else if (state == CharacterState::GoMyDesk && arrived) {
    Log(": 座席到着");
    state = CharacterState::InClass;
    StartRoutine(Seat());
  } else {
    DecideNextState(false, false);
  }
}

void WanderScript::BeginGoDestination() {
  Transform* goal = destination.Get();
  // Without a goal the villager idles with its state unchanged, so a goal set in the meantime is
  // picked up after the pause.
  if (!goal) {
    BeginIdleState(false);
    return;
  }
  WalkSlowlyTo(goal->Position());
}

Routine WanderScript::Seat() {
  if (!classState.empty()) SetBool(classState[0].animationBool, true);
  // The agent let go of the body: the villager slides into its seat, which may stand off the mesh.
  if (NavMeshAgent* agent = navMeshAgent.Get()) agent->updatePosition = false;
  Transform& self = GetTransform();
  while (Transform* seat = destination.Get()) {
    // Both limits must hold at once. From 0.5 m away and turned by 90 degrees, the slide needs
    // about 0.45 seconds and the turn about 0.47, so the turn decides.
    bool placed = glm::distance(self.Position(), seat->Position()) <= kSeatedDistance &&
                  math::Angle(self.Rotation(), seat->Rotation()) <= kSeatedAngle;
    if (placed) break;
    self.SetPositionAndRotation(math::MoveTowards(self.Position(), seat->Position(), kSeatSlide * Delta()),
                                math::RotateTowards(self.Rotation(), seat->Rotation(), kSeatTurn * Delta()));
    co_await NextFrame();
  }
  // The seat has been reached or is gone. From here the routine holds the pose until something
  // else moves `state` on from InClass.
  destination = nullptr;
  while (state == CharacterState::InClass) co_await NextFrame();
  if (!classState.empty()) SetBool(classState[0].animationBool, false);
  if (NavMeshAgent* agent = navMeshAgent.Get()) {
    // The agent takes hold of the body again and is moved to where the body sits, since the slide
    // went on without it.
    agent->updatePosition = true;
    agent->Warp(self.Position());
  }
  DecideNextState(false, false);
}

// ---- Fleeing and chasing -------------------------------------------------------------------------------

Vec3 WanderScript::FleePoint(WanderScript* predator, bool sample) {
  Transform& self = GetTransform();
  Vec3 away = self.Position() - predator->GetTransform().Position();
  away.y = 0;
  // Predator at (0, 0, 0) and animal at (2, 0, 0) give a point at (7, 0, 0). When one stands right
  // above the other the flat direction has no length and cannot be normalised, so the animal's own
  // facing is used.
  Vec3 facing = glm::length(away) > 1e-4f ? glm::normalize(away) : self.Forward();
  Vec3 point = self.Position() + facing * kFleeAhead;
  if (sample) {
    // Only the walkable area; a miss keeps the point ahead rather than running to the world's origin.
    NavMeshHit hit;
    // The area's index becomes a single bit in the mask that SamplePosition takes.
    int walkable = 1 << NavMesh::GetAreaFromName("Walkable");
    if (NavMesh::SamplePosition(point, hit, kFleeSample, walkable)) point = hit.position;
  }
  // Tested after the sampling, which may itself have moved the point. One outside the zone is
  // replaced by a random point around the origin.
  if (constainedToWanderZone && glm::distance(point, origin) > wanderZone) point = RandonPointInRange();
  return point;
}

void WanderScript::RunAwayFromAnimal(WanderScript* predator) {
  if (!predator) return;
  moving = true;
  Vec3 target = FleePoint(predator, true);
  int fastest = Fastest();
  // Flee uses both the movement state and the agent without testing them, so both are settled
  // here.
  if (fastest < 0 || !navMeshAgent) {
    BeginIdleState(false);
    return;
  }
  currentState = fastest;
  SetBool(movementStates[size_t(fastest)].animationBool, true);
  StartRoutine(Flee(predator, target));
}

Routine WanderScript::Flee(Ref<WanderScript> predator, Vec3 target) {
  NavMeshAgent* agent = navMeshAgent.Get();
  const MovementState gait = movementStates[size_t(currentState)];
  agent->speed = gait.moveSpeed;
  agent->angularSpeed = gait.turnSpeed;
  if (agent->IsOnNavMesh()) agent->SetDestination(target);
  float timer = 0;
  bool waited = false;
  // `stamina` is a time limit here and is not used up, unlike in RunStep: each new run starts with
  // a timer of 0 and the full allowance.
  while ((agent->RemainingDistance() > agent->stoppingDistance || timer < kMinWalkTime) && timer < stamina) {
    co_await NextFrame();
    waited = true;
    timer += Delta();
    if (BalanceState() != 0) break;
  }
  EndAgentRun(*agent, gait);
  // The branch below may start this routine again. Waiting a frame when the loop never ran keeps
  // such restarts from nesting inside one call.
  if (!waited) co_await NextFrame();
  WanderScript* hunter = predator.Get();
  // A run that overran its stamina ends in idling. Otherwise a living hunter still within
  // `awareness` sets off another run to a fresh point.
  if (timer <= stamina && hunter && !hunter->dead && Near(hunter, awareness))
    RunAwayFromAnimal(hunter);
  else
    BeginIdleState(false);
}

void WanderScript::RunStep(const MovementState& gait, float& timer) {
  // Straight ahead through the character controller, turning towards `targetLocation` ever quicker; the
  // running seconds come out of a stamina that nothing refills.
  Transform& self = GetTransform();
  // Without a controller the animal turns but does not move forward.
  if (CharacterController* controller = characterController.Get())
    controller->SimpleMove(self.Forward() * gait.moveSpeed);
  Vec3 to = targetLocation - self.Position();
  to.y = 0;
  // Turns by a fraction of the angle still left: at 60 frames a second and a turn speed of 120
  // that is 120 / 10 / 60, or 0.2 per frame. The length test avoids looking along a zero vector.
  if (glm::length(to) > 1e-4f)
    self.SetRotation(math::Slerp(self.Rotation(), math::LookRotation(to), Delta() * currentTurnSpeed / 10));
  currentTurnSpeed += Delta();
  timer += Delta();
  stamina -= Delta();
}

void WanderScript::NonNavMeshRunAwayFromAnimal(WanderScript* predator) {
  if (!predator) return;
  int fastest = Fastest();
  if (fastest < 0) {
    BeginIdleState(false);
    return;
  }
  moving = true;
  currentState = fastest;
  SetBool(movementStates[size_t(fastest)].animationBool, true);
  StartRoutine(NonNavMeshFlee(predator));
}

Routine WanderScript::NonNavMeshFlee(Ref<WanderScript> predator) {
  const MovementState gait = movementStates[size_t(currentState)];
  Transform& self = GetTransform();
  bool waited = false;
  // Each pass is one dash to a newly computed point. Passes repeat while the hunter lives and is
  // near, stamina is left and the body is in balance.
  while (true) {
    WanderScript* hunter = predator.Get();
    if (!hunter) break;
    targetLocation = FleePoint(hunter, false);
    currentTurnSpeed = gait.turnSpeed;
    // The time a straight run would take, used as a limit: 5 m at 2.5 m/s gives 2 seconds. A speed
    // of 0 gives 0 instead of a division by zero, and the dash is skipped.
    float abort = gait.moveSpeed > 0 ? glm::distance(self.Position(), targetLocation) / gait.moveSpeed : 0;
    float timer = 0;
    while (glm::distance(self.Position(), targetLocation) > contingencyDistance && timer < abort &&
           stamina > 0) {
      RunStep(gait, timer);
      co_await NextFrame();
      waited = true;
      if (BalanceState() != 0) break;
    }
    targetLocation = Vec3(0);
    SetBool(gait.animationBool, false);
    if (!waited) co_await NextFrame();
    // Read again because the hunter may have been destroyed during the waits above.
    hunter = predator.Get();
    if (stamina > 0 && hunter && !hunter->dead && Near(hunter, awareness) && BalanceState() == 0) {
      SetBool(gait.animationBool, true);
      // Reset for each dash, so that one without a single step still waits a frame and the outer
      // loop cannot spin without pausing.
      waited = false;
      continue;
    }
    break;
  }
  BeginIdleState(false);
}

void WanderScript::ChaseAnimal(WanderScript* prey) {
  int fastest = Fastest();
  if (!prey || fastest < 0) {
    BeginIdleState(false);
    return;
  }
  // Tells the prey who is after it, so that it starts to look out for this hunter through Watch.
  prey->BeginChase(this);
  currentState = fastest;
  SetBool(movementStates[size_t(fastest)].animationBool, true);
  // The agent version uses the agent untested and is therefore chosen only when one is present.
  if (useNavMesh && navMeshAgent)
    StartRoutine(Chase(prey));
  else
    StartRoutine(NonNavMeshChase(prey));
}

Routine WanderScript::Chase(Ref<WanderScript> prey) {
  NavMeshAgent* agent = navMeshAgent.Get();
  const MovementState gait = movementStates[size_t(currentState)];
  moving = true;
  agent->speed = gait.moveSpeed;
  agent->angularSpeed = gait.turnSpeed;
  if (prey && agent->IsOnNavMesh()) agent->SetDestination(prey->GetTransform().Position());
  float timer = 0;
  bool gotAway = false, waited = false;
  while ((agent->RemainingDistance() > agent->stoppingDistance || timer < kMinWalkTime) && timer < stamina &&
         prey) {
    // Set again each frame because the prey moves.
    if (agent->IsOnNavMesh()) agent->SetDestination(prey->GetTransform().Position());
    timer += Delta();
    if (Near(prey.Get(), kCatchDistance)) {
      Log(": Caught prey (" + prey->Owner().name + ")!");
      SetBool(gait.animationBool, false);
      // The fight starts its own routine, so this one leaves at once; going on to the shared
      // ending would start a second activity beside it.
      AttackAnimal(prey.Get());
      co_return;
    }
    if (constainedToWanderZone && glm::distance(GetTransform().Position(), origin) > wanderZone) {
      // Remembered so that the ending does not take up the same chase again from outside the zone.
      gotAway = true;
      if (agent->IsOnNavMesh()) agent->SetDestination(GetTransform().Position());
      break;
    }
    co_await NextFrame();
    waited = true;
    if (BalanceState() != 0) break;
  }
  EndAgentRun(*agent, gait);
  if (!waited) co_await NextFrame();
  WanderScript* target = prey.Get();
  // Any one of these ends the hunt in idling. If none holds, the agent has as a rule just reached
  // its last goal, and the chase starts over with the timer at 0.
  if (gotAway || timer > stamina || !target || target->dead || !Near(target, scent) || BalanceState() != 0)
    BeginIdleState(false);
  else
    ChaseAnimal(target);
}

Routine WanderScript::NonNavMeshChase(Ref<WanderScript> prey) {
  const MovementState gait = movementStates[size_t(currentState)];
  Transform& self = GetTransform();
  moving = true;
  currentTurnSpeed = gait.turnSpeed;
  // Measured once at the start: prey 12 m away at 4 m/s allows 3 seconds, after which the ending
  // decides whether to chase again.
  float abort = prey && gait.moveSpeed > 0
                    ? glm::distance(self.Position(), prey->GetTransform().Position()) / gait.moveSpeed
                    : 0;
  float timer = 0;
  bool gotAway = false, waited = false;
  while (prey && glm::distance(self.Position(), prey->GetTransform().Position()) > contingencyDistance &&
         timer < abort && stamina > 0) {
    targetLocation = prey->GetTransform().Position();
    RunStep(gait, timer);
    if (Near(prey.Get(), kCatchDistance)) {
      Log(": Caught prey (" + prey->Owner().name + ")!");
      SetBool(gait.animationBool, false);
      AttackAnimal(prey.Get());
      co_return;
    }
    if (constainedToWanderZone && glm::distance(self.Position(), origin) > wanderZone) {
      gotAway = true;
      break;
    }
    co_await NextFrame();
    waited = true;
    if (BalanceState() != 0) break;
  }
  targetLocation = Vec3(0);
  SetBool(gait.animationBool, false);
  if (!waited) co_await NextFrame();
  WanderScript* target = prey.Get();
  // RunStep spends `stamina` for good, so repeated chases draw on one supply and stop when it is
  // gone.
  if (stamina > 0 && target && !target->dead && Near(target, scent) && !gotAway)
    ChaseAnimal(target);
  else
    BeginIdleState(false);
}

void WanderScript::BeginChase(WanderScript* chasingAnimal) {
  // An animal in the middle of its own decision is already choosing what to do: a hunter it is about to
  // chase back does not start a second decision inside the first.
  if (attacking || deciding_ > 0 || !chasingAnimal) return;
  // One watch per hunter: a hunter that chases again keeps the watch it started.
  if (watched_ == Ref<WanderScript>(chasingAnimal) && World::RoutineRunning(watch_)) return;
  // Both are stored so that a later call can recognise a watch that is still running; once that
  // watch has ended, the same hunter gets a new one.
  watched_ = chasingAnimal;
  watch_ = StartRoutine(Watch(chasingAnimal));
}

Routine WanderScript::Watch(Ref<WanderScript> chaser) {
  while (chaser) {
    // The first look comes at once, later ones every half second, until the hunter is gone.
    if (Near(chaser.Get(), awareness)) {
      // What the animal was doing must stop before the new decision starts a routine, or two would
      // steer it at the same time.
      StopAllRoutines();
      StopInPlace();
      DecideNextState(false, false);
    }
    co_await Seconds(kWatchPeriod);
  }
}

// ---- Fighting and dying --------------------------------------------------------------------------------

void WanderScript::AttackAnimal(WanderScript* target) {
  if (!target) return;
  attacking = true;
  Log(": Attacking " + target->Owner().name + "!");
  Halt();
  if (!attackingStates.empty()) {
    // The index changes here from a movement state to an attacking one, so callers clear the
    // movement animation first, as both chases and GetAttacked do.
    currentState = Random::Range(0, int(attackingStates.size()));
    SetBool(attackingStates[size_t(currentState)].animationBool, true);
  }
  StartRoutine(Blows(target));
}

void WanderScript::EatAnimal(WanderScript* target) { AttackAnimal(target); }

Routine WanderScript::Blows(Ref<WanderScript> target) {
  // The victim is told once, before the first blow, so it can turn and strike back. Its own Blows
  // then calls GetAttacked on this animal, which returns at once because `attacking` is already
  // set, so the two calls do not go round in a circle.
  if (WanderScript* victim = target.Get()) victim->GetAttacked(this);
  float timer = 0;
  while (true) {
    WanderScript* victim = target.Get();
    // Checked each frame, since the victim may die or be destroyed between blows, also by another
    // attacker.
    if (!victim || victim->dead) {
      SetStateBool(attackingStates, false);
      co_await NextFrame();
      DecideNextState(false, false);
      co_return;
    }
    timer += Delta();
    // Blows land whatever the distance: once caught, the prey is fought until it dies.
    if (timer > attackSpeed) {
      // `attackSpeed` is the time between blows, so a larger value is slower: at 0.5 a blow lands
      // a little more than half a second after the last.
      victim->TakeDamage(power);
      timer = 0;
    }
    co_await NextFrame();
  }
}

void WanderScript::GetAttacked(WanderScript* attacker) {
  if (attacking || !attacker) return;
  Log(": Getting attacked by " + attacker->Owner().name + "!");
  // Has to come before TurnTo is started, or it would stop that routine as well.
  StopAllRoutines();
  if (dead) return;
  StartRoutine(TurnTo(attacker));
  if (agression > 0) {
    // Cleared now because AttackAnimal may give the index a new meaning.
    if (currentState >= 0 && currentState < int(movementStates.size()))
      SetBool(movementStates[size_t(currentState)].animationBool, false);
    AttackAnimal(attacker);
    return;
  }
  StopInPlace();
}

Routine WanderScript::TurnTo(Ref<WanderScript> attacker) {
  Transform& self = GetTransform();
  while (WanderScript* other = attacker.Get()) {
    Vec3 to = other->GetTransform().Position() - self.Position();
    to.y = 0;
    // Done within one degree. It also stops when the attacker is straight above or below, where
    // there is no flat direction to turn to.
    if (glm::length(to) < 1e-4f || math::Angle(self.Forward(), to) < kFacingDone) break;
    // 2 radians a second is about 115 degrees, or 1.9 degrees a frame at 60 frames a second.
    float degrees = kTurnRate * Delta() * math::kRad2Deg;
    self.SetRotation(math::RotateTowards(self.Rotation(), math::LookRotation(to), degrees));
    co_await NextFrame();
  }
}

void WanderScript::TakeDamage(float damage) {
  toughness -= damage;
  if (toughness <= 0) Die();
  // Toughness 90 of 120 shows as 75. A maximum of 0 shows 0 instead of dividing by it.
  int bar = maxToughness > 0 ? int(toughness / maxToughness * 100) : 0;
  HealthBarManager::DisplayHealthBar(Owner(), bar, damage, false);
}

void WanderScript::Die() {
  Log(": Died!");
  StopAllRoutines();
  // From here DecideNextState returns without acting, and other animals skip this one in their
  // searches.
  dead = true;
  Halt();
  // The index does not say which list it belongs to, so the animations of all the living states
  // are cleared rather than just the current one.
  for (const IdleState& s : idleStates) SetBool(s.animationBool, false);
  for (const MovementState& s : movementStates) SetBool(s.animationBool, false);
  for (const AnimalState& s : attackingStates) SetBool(s.animationBool, false);
  for (const AnimalState& s : classState) SetBool(s.animationBool, false);
  if (!deathStates.empty()) {
    currentState = Random::Range(0, int(deathStates.size()));
    SetBool(deathStates[size_t(currentState)].animationBool, true);
    // With a death animation the body stays visible. Without one, the skinned meshes on the direct
    // children are hidden below.
    return;
  }
  Transform& self = GetTransform();
  for (size_t i = 0; i < self.ChildCount(); ++i)
    if (SkinnedMeshRenderer* skin = self.Child(i)->Owner().GetComponent<SkinnedMeshRenderer>())
      skin->SetEnabled(false);
}

// ---- Balance -------------------------------------------------------------------------------------------

void WanderScript::OnLoseBalance() {
  stagor::Log::Info("navmeshagent lose balance");
  if (NavMeshAgent* agent = navMeshAgent.Get()) {
    // The agent lets go of the transform so that it does not pull on a body that has been knocked
    // over.
    agent->updatePosition = false;
    if (agent->IsOnNavMesh()) agent->Stop();
  }
}

void WanderScript::OnRegainBalance() {
  stagor::Log::Info("navmeshagent regain balance");
  NavMeshAgent* agent = navMeshAgent.Get();
  if (!agent) return;
  agent->updatePosition = true;
  NavMeshHit hit;
  // The agent resumes only when there is mesh within 3 m, and is then moved to the point found
  // there, since the body may have come to rest away from where the agent stopped.
  if (NavMesh::SamplePosition(GetTransform().Position(), hit, kRegainReach, NavMesh::AllAreas)) {
    agent->Resume();
    agent->Warp(hit.position);
  }
}

// ---- Ball games ----------------------------------------------------------------------------------------

void WanderScript::ChaseBall(Transform* target) {
  int fastest = Fastest();
  // With no ball or no way to move, the animal idles; its state is unchanged, so the next decision
  // tries the ball again.
  if (!target || fastest < 0) {
    BeginIdleState(false);
    return;
  }
  currentState = fastest;
  SetBool(movementStates[size_t(fastest)].animationBool, true);
  StartRoutine(Ball(target));
}

Routine WanderScript::Ball(Ref<Transform> target) {
  co_await Seconds(kBallPause);
  const MovementState gait = movementStates[size_t(currentState)];
  moving = true;
  if (target) targetLocation = target->Position();
  currentTurnSpeed = gait.turnSpeed;
  Transform& self = GetTransform();
  // Besides reaching the ball within 0.2 m, the run ends when the ball is gone, when `destination`
  // is pointed elsewhere or when the state is no longer a ball game.
  while (target && glm::distance(self.Position(), target->Position()) > kBallReach && destination == target &&
         EnumExtend::isChaseState(state)) {
    // The transform is moved directly, without agent or controller. While the body is down the
    // loop only waits, and the run goes on from there afterwards.
    if (BalanceState() == 0) {
      Vec3 position = self.Position() + self.Forward() * gait.moveSpeed * Delta();
      Vec3 to = target->Position() - position;
      to.y = 0;
      // Right above or below the ball there is no flat direction, so the present rotation is kept.
      Quat facing = glm::length(to) > 1e-4f ? math::LookRotation(to) : self.Rotation();
      self.SetPositionAndRotation(position,
                                  math::Slerp(self.Rotation(), facing, Delta() * currentTurnSpeed / 10));
      currentTurnSpeed += Delta();
    }
    co_await NextFrame();
  }
  targetLocation = Vec3(0);
  SetBool(gait.animationBool, false);
  // While the state is still Sumo or Soccer this leads back to ChaseBall, so pause and run repeat.
  DecideNextState(false, false);
}

}  // namespace Fauncraft

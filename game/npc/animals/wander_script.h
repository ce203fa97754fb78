#pragma once
// The brain of one animal or villager: it idles, wanders round where it woke, flees stronger animals of
// other species, chases weaker ones, fights what it caught and dies; a villager's schedule state bends the
// same machine towards a destination, a school seat or a ball. Every animal is listed in one registry
// that the others scan when they decide; nothing schedules them centrally.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/enum_table.h"
#include "engine/core/math.h"

namespace stagor {
class Animator;
class CharacterController;
class NavMeshAgent;
class NPCRoot;
}  // namespace stagor

namespace Fauncraft {

using stagor::Ref;
using stagor::Routine;
using stagor::Transform;
using stagor::Type;
using stagor::Vec3;

/// Schedule state of a villager.
enum class CharacterState {
  None = 0,
  GoSchool = 1,
  GoMyDesk = 2,
  InClass = 3,
  GoLunch = 4,
  AfterSchool = 5,
  Sumo = 6,
  Soccer = 7,
  GoShopping = 8,
  Idle = 9
};
/// The names of its values, for content and dumps.
inline constexpr EnumRow<CharacterState> kCharacterStateNames[] = {
    {CharacterState::None, "None"},
    {CharacterState::GoSchool, "GoSchool"},
    {CharacterState::GoMyDesk, "GoMyDesk"},
    {CharacterState::InClass, "InClass"},
    {CharacterState::GoLunch, "GoLunch"},
    {CharacterState::AfterSchool, "AfterSchool"},
    {CharacterState::Sumo, "Sumo"},
    {CharacterState::Soccer, "Soccer"},
    {CharacterState::GoShopping, "GoShopping"},
    {CharacterState::Idle, "Idle"}};
static_assert(EnumRowsDense(kCharacterStateNames));

struct EnumExtend {
  /// The ball states: the villager runs after `destination` and decides nothing else.
  static bool isChaseState(CharacterState state);
  /// No predator and no prey scan.
  static bool isPeace(CharacterState state);
  /// The villager walks to `destination`.
  static bool isGoDestination(CharacterState state);
};

struct AnimalState {
  static void Describe(Type<AnimalState>& type);
  std::string stateName = "New State";
  std::string animationBool;  // an animator bool that is true while the state lasts; empty: none
};

struct IdleState : AnimalState {
  static void Describe(Type<IdleState>& type);
  float minStateTime = 20, maxStateTime = 40;  // seconds
  int stateWeight = 20;
};

struct MovementState : AnimalState {
  static void Describe(Type<MovementState>& type);
  float maxStateTime = 40;  // seconds one walk may last
  float moveSpeed = 3;      // m/s
  float turnSpeed = 120;    // the agent's degrees a second, or the start of the turn factor without one
};

class WanderScript : public stagor::Behaviour {
 public:
  static void Describe(Type<WanderScript>& type);
  static constexpr float contingencyDistance = 0.2f;  // metres: arrived, without an agent
  /// Every animal that has woken, in waking order; destroyed ones leave it, the dead stay.
  static inline std::vector<Ref<WanderScript>> allAnimals;
  static const std::vector<Ref<WanderScript>>& AllAnimals();

  CharacterState state = CharacterState::None;
  std::vector<IdleState> idleStates;
  std::vector<MovementState> movementStates;
  std::vector<AnimalState> attackingStates;
  std::vector<AnimalState> deathStates;
  std::vector<AnimalState> classState;
  std::string species = "NA";
  float wanderZone = 10;
  int dominance = 1;
  float awareness = 30;
  float scent = 30;
  float stamina = 10;
  float power = 10;
  float toughness = 5;
  float agression = 0;
  float attackSpeed = 0.5f;
  bool territorial = false;
  bool stealthy = false;
  bool constainedToWanderZone = false;
  std::vector<std::string> nonAgressiveTowards;
  bool logChanges = false;
  bool showGizmos = true, drawWanderRange = true, drawScentRange = true, drawAwarenessRange = true;
  Ref<Transform> destination, nextDestination;
  stagor::Color distanceColor{0, 0, 1, 1}, awarnessColor{1, 0, 1, 1}, scentColor{1, 0, 0, 1};

  // Run time.
  Ref<stagor::Animator> animator;
  Ref<stagor::CharacterController> characterController;
  Ref<stagor::NavMeshAgent> navMeshAgent;
  Vec3 origin{0};
  int totalIdleStateWeight = 0;
  int currentState = 0;
  bool dead = false, moving = false, useNavMesh = false, attacking = false;
  Vec3 targetLocation{0};
  float currentTurnSpeed = 0;
  float maxToughness = 100;
  Ref<stagor::NPCRoot> root;

  float MaxDistance() const { return wanderZone; }

  void DecideNextState(bool wasIdle, bool firstState);
  void BeginIdleState(bool firstState);
  void BeginWanderState();
  Vec3 RandonPointInRange();
  void RunAwayFromAnimal(WanderScript* predator);
  void NonNavMeshRunAwayFromAnimal(WanderScript* predator);
  void ChaseAnimal(WanderScript* prey);
  void AttackAnimal(WanderScript* target);
  void EatAnimal(WanderScript* target);
  void BeginChase(WanderScript* chasingAnimal);
  void GetAttacked(WanderScript* attacker);
  void TakeDamage(float damage);
  void Die();
  void OnLoseBalance();
  void OnRegainBalance();
  void BeginGoDestination();
  void ChaseBall(Transform* target);

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  int BalanceState() const;
  void SetBool(const std::string& name, bool value);
  void SetStateBool(const std::vector<AnimalState>& states, bool value);
  void Halt();
  /// The end of a run with the agent: no speed, no way to go, the gait's bool off.
  void EndAgentRun(stagor::NavMeshAgent& agent, const MovementState& gait);
  /// Halts a moving animal, or ends its idle pose, and leaves it standing.
  void StopInPlace();
  /// Walks to `target` in the slowest gait (idles when it has none).
  void WalkSlowlyTo(const Vec3& target);
  /// One frame of a run without an agent.
  void RunStep(const MovementState& gait, float& timer);
  void Log(const std::string& text) const;
  int Slowest() const;
  int Fastest() const;
  Vec3 FleePoint(WanderScript* predator, bool sample);
  bool Near(const WanderScript* other, float distance) const;
  float Delta() const;

  Routine FirstDecision();
  Routine Idle(float seconds);
  Routine Rest(float seconds);
  Routine Walk(Vec3 target);
  Routine Flee(Ref<WanderScript> predator, Vec3 target);
  Routine Chase(Ref<WanderScript> prey);
  Routine NonNavMeshFlee(Ref<WanderScript> predator);
  Routine NonNavMeshChase(Ref<WanderScript> prey);
  Routine Blows(Ref<WanderScript> target);
  Routine Watch(Ref<WanderScript> chaser);
  Routine TurnTo(Ref<WanderScript> attacker);
  Routine Seat();
  Routine Ball(Ref<Transform> target);

  int deciding_ = 0;
  bool agentMissingTold_ = false;
  Ref<WanderScript> watched_;  // the hunter the running watch looks out for
  stagor::RoutineId watch_{};  // nested DecideNextState calls on the stack
};

}  // namespace Fauncraft

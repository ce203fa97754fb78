#pragma once
// Steers an NPC whose body the animal controller moves: to a target, through chains of waypoints, into
// action zones and across off-mesh links, flying where the route asks for it. The navigation agent only
// plans; each frame its wanted velocity goes to the animal and the agent is put back where the body is.
// Every 3 s it looks for food of its kind nearby and makes it the target.
#include <string>
#include <vector>

#include "engine/core/enum_table.h"
#include "engine/core/event_list.h"
#include "engine/core/signal.h"
#include "game/framework/update_manager.h"

namespace stagor {

class AnimalController;
class NavMeshAgent;
class NPCRoot;

enum class WayPointType { Ground = 0, Air = 1 };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<WayPointType> kWayPointTypeNames[] = {{WayPointType::Ground, "Ground"},
                                                               {WayPointType::Air, "Air"}};
static_assert(EnumRowsDense(kWayPointTypeNames));

/// What a target tells the follower about going on from it.
class IWayPoint {
 public:
  virtual ~IWayPoint() = default;
  virtual Transform* NextTarget() = 0;
  virtual float WaitTime() = 0;
  virtual float StoppingDistance() const = 0;
  virtual WayPointType PointType() const = 0;
  virtual void TargetArrived(SceneObject& who) = 0;
};

/// A point of an animal's round: how near counts as arrived, how long to wait, and where to go next (one of
/// `nextTargets` at random).
class AIWayPoint : public UpdateFromEx, public IWayPoint {
 public:
  static void Describe(Type<AIWayPoint>& type);
  std::vector<Ref<Transform>> nextTargets;
  float stoppingDistance = 0.6f;
  Vec2 waitTime{0, 0};  // seconds, a random time between the two
  WayPointType pointType = WayPointType::Ground;
  EventList onTargetArrived;

  Transform* NextTarget() override;
  float WaitTime() override;
  float StoppingDistance() const override { return stoppingDistance; }
  WayPointType PointType() const override { return pointType; }
  void TargetArrived(SceneObject& who) override;
};

/// A spot where an animal plays an action animation; a move-to-exit action ends after `waitTime` by waking
/// the animal, and the round goes on at once.
class ActionZone : public UpdateFromEx {
 public:
  static void Describe(Type<ActionZone>& type);
  int actionID = 1;
  bool moveToExit = false;
  float waitTime = 2;  // seconds, move-to-exit actions
};

class NPCAIControl : public UpdateFromEx {
 public:
  static void Describe(Type<NPCAIControl>& type);
  static inline float CheckInterval = 3;  // seconds between food checks
  static inline const Vec3 NullVector{-3.4028235e38f, -3.4028235e38f, -3.4028235e38f};

  Ref<Transform> defaultTarget;
  float checkCounter = 0;
  Ref<NPCRoot> nPCRoot;
  Ref<NavMeshAgent> agent;
  Ref<AnimalController> animal;
  Ref<ActionZone> isActionZone;
  Ref<AIWayPoint> isWayPoint;
  IWayPoint* NextWayPoint = nullptr;
  Vec3 targetPosition = NullVector;
  Vec3 TargetLastPosition = NullVector;
  float RemainingDistance = 0;
  float DefaultStopDistance = 0.6f;
  bool EnterOFFMESH = false;
  bool DoingAnAction = false;
  bool isWaiting = false;
  bool isFlyingOffMesh = false;
  bool flyPending = false;
  float stoppingDistance = 0.6f;
  Ref<Transform> target;
  bool AutoSpeed = true;
  float ToTrot = 6;
  float ToRun = 8;
  bool debug = false;
  Signal<Vec3> OnTargetPositionArrived;
  Signal<Transform*> OnTargetArrived;
  EventList OnActionStart, OnActionEnd;
  Signal<std::string> OnDebug;

  NavMeshAgent* Agent();
  bool IsWaiting() const { return isWaiting; }
  float StoppingDistance() const { return stoppingDistance; }
  void StoppingDistance(float value);
  bool TargetisMoving() const;
  bool AgentActive();

  virtual void StartAgent();
  virtual void OnAnimationChanged(int animTag);
  virtual void WakeAnimal();
  virtual void CheckOffMeshLinks();
  virtual Routine WaitToNextTarget(float time, Ref<Transform> nextTarget);
  virtual void AutomaticSpeed();
  virtual void SetTarget(Transform* newTarget);
  /// SetTarget as scene events call it.
  void SetTargetFromScene(Ref<Transform> newTarget) { SetTarget(newTarget.Get()); }
  virtual void UpdateTargetTransform();
  virtual void StopAnimal();
  virtual void SetDestination(Vec3 point);
  void UpdateMe() override;
  void OnStart() override;

 private:
  void Debug(const std::string& text);
  void FoodCheck();
  void AgentStep();
  void FreeMove();
  void NextTargetStep();
  void SetNextTarget();
  void AirCheck();
  bool IsNull(const Vec3& v) const { return v == NullVector; }
  Routine FlyAcross(Vec3 end);
  Routine Align(Quat to, float seconds);
  Routine WakeLater(float seconds);
  RoutineId waitRoutine_{};
  Vec3 move_{0};
};

}  // namespace stagor

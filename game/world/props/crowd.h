#pragma once
// Crowd members that wander about the world origin and swerve round each other, a waypoint graph with a
// random next point, and the guard of the developed area that sends the developer figure after a player
// who has left it.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/framework/update_manager.h"

namespace stagor {

class Rigidbody;
class Transform;

class SearchOther : public Behaviour {
 public:
  static void Describe(Type<SearchOther>& type);
  void OnStart() override;
  void OnTriggerStay(Collider& other) override;
  void OnFixedStep() override;

  Ref<Rigidbody> rig;
  Vec3 vel{0};
  Vec3 lok{0};
  bool collision = false;
  float speed_val = 0;
  float length = 5;
  float turn = 3;
  float speed = 1;
};

class WayPoint : public UpdateFromEx {
 public:
  static void Describe(Type<WayPoint>& type);
  void OnStart() override;
  /// A random next point, not `previous` where another exists; none without next points.
  WayPoint* GetNext(WayPoint* previous);

  bool isBusStop = false;
  std::vector<Ref<WayPoint>> NextPoint;
};

class DevelopingArea : public UpdateFromEx {
 public:
  static void Describe(Type<DevelopingArea>& type);
  void OnStart() override;
  void UpdateMe() override;

  Ref<Transform> developper;
  float distance = 2;
  float speed = 1;
  Ref<Transform> dHitBox;
  float r = 0;
};

}  // namespace stagor

#pragma once
// Traffic paths: chains of node objects that a follower drives its object along. Plain nodes are
// touched, curve nodes bend the path along a quadratic curve between points before and after them,
// stop nodes pause, and smooth stops slow into the node and speed out of it. The follower moves the
// transform itself: it ignores physics and obstacles.
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "game/framework/update_manager.h"

namespace stagor {

/// One row of a path's speed table: a node and its speed.
struct NodeListClass {
  static void Describe(Type<NodeListClass>& type);
  Ref<SceneObject> Node;
  float Speed = 15;
};

class CarPath;

/// A node of a path.
class NodeScript : public Behaviour {
 public:
  static void Describe(Type<NodeScript>& type);

  bool CurvePoint = false;
  bool StopPoint = false;
  bool SmoothStopping = false;
  float StopTime = 1;       // seconds; read by the fixed-step follower only
  float EntryDistance = 2;  // metres before the node, toward the previous one, where the curve starts
  float ExitDistance = 2;   // metres after it, toward the next one, where the curve ends
  float Speed = 15;         // metres a second on the leg that arrives here
  Ref<SceneObject> BefNode, AftNode;
  Vec3 CurveStartPoint{0}, CurveEndPoint{0};  // world space
  Ref<SceneObject> Car;
  NodeListClass ThisNodeClass;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  /// Keeps the row in step and makes curve and stop exclude each other.
  void Validate();
  /// The curve's end points by the entry and exit distances, from where the neighbours stand now.
  void ComputeCurvePoints();
  /// Appends a node to this node's path.
  void AddNode();
  /// Takes this node out of its path, joining its neighbours, and destroys it.
  void RemoveNode();

 private:
  void Unlink();
};

class CarPath : public UpdateFromEx {
 public:
  static void Describe(Type<CarPath>& type);

  std::vector<Ref<SceneObject>> Nodes;
  std::vector<NodeListClass> NodesProperties;
  float RotationSpeed = 0;
  int NumberOfTurnPoints = 100;
  float NodeThreshold = 0.25f;
  bool Repeat = true;
  bool ReverseDirections = false;
  bool SingleSpeedForAllNodes = false;
  float SingleSpeed = 0;
  Ref<SceneObject> NodeParent;
  std::vector<Vec3> points;
  Quat SampledRotation{1, 0, 0, 0};
  bool IsRunning = false;
  float OriginalSpeed = 0;
  Vec3 prePosi{0};

  void OnStart() override;
  void OnDisable() override;
  /// Ends the following for good.
  void Stop();
  /// Gives the nodes the path's speeds (one for all, or each its row's).
  void Validate();
  /// Rebuilds the table and the points from the nodes as they stand; starts nothing.
  void RecalculatePath();
  /// The nodes become NodeParent's children in order; then RecalculatePath.
  void ReevaluatePath();
  void AddNode();
  void RemoveNode();
  void Play();
  void SampleRotation();
  /// Moves the object to the first node, turned as sampled.
  void MTSP();

  /// The threshold and turn speed for an average node speed; `recalculating` uses the rebuild column.
  static void SpeedTable(float average, bool recalculating, float& threshold, float& rotationSpeed);

 private:
  void BuildPoints();
  NodeScript* NodeAt(size_t index) const;
  Routine Follow();
  RoutineId firstPass_{};
  bool firstPassRunning_ = false;
};

}  // namespace stagor

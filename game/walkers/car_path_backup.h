#pragma once
// A second follower for the traffic paths' node chains, stepping once per fixed step: the same points,
// speed table and smooth stops as CarPath, but it turns gradually towards the point it heads for
// (`RotationSpeed` × step, as a share of the way), pauses at stop nodes for their StopTime, and nothing can
// stop it from outside. Code that looks for CarPath does not find it, so what it moves knocks nobody over.
#include <vector>

#include "engine/core/routine.h"
#include "game/framework/update_manager.h"
#include "game/vehicles/car_path.h"

namespace stagor {

class CarPathBackup : public UpdateFromEx {
 public:
  static void Describe(Type<CarPathBackup>& type);

  std::vector<Ref<SceneObject>> Nodes;
  std::vector<NodeListClass> NodesProperties;
  float RotationSpeed = 50;
  int NumberOfTurnPoints = 100;
  float NodeThreshold = 0.25f;
  bool Repeat = true;
  bool ReverseDirections = false;
  bool SingleSpeedForAllNodes = false;
  float SingleSpeed = 0;
  Ref<SceneObject> NodeParent;
  std::vector<Vec3> points;
  Quat SampledRotation{1, 0, 0, 0};
  float OriginalSpeed = 0;
  RoutineId ienum{};  // the run under way

  void OnStart() override;
  void Validate();
  /// Rebuilds the table and the points, and starts a new run with more than one node.
  void RecalculatePath();
  void ReevaluatePath();
  void AddNode();
  void RemoveNode();
  void SampleRotation();
  void MTSP();

 private:
  NodeScript* NodeAt(size_t index) const;
  /// Starts a run, or logs that the path is too short.
  void Run();
  /// Turns towards point `k` (or the next one when standing on it) by this step's share.
  void Turn(size_t k, float dt);
  Routine Follow();
  bool running_ = false;
};

}  // namespace stagor

/*
 * Moves its object along a chain of nodes, one fixed step at a time, inside a coroutine. OnStart
 * and RecalculatePath refresh the speed table and the list of points, then Run starts Follow,
 * which walks the points in order, takes its speed from the current node and has Turn swing the
 * heading. Follow reads Nodes and points live between its waits, so the run is stopped before
 * points is replaced. With Repeat set, a finished lap starts the next one through Run.
 */
#include "game/walkers/car_path_backup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/vehicles/node_path.h"

namespace stagor {

void CarPathBackup::Describe(Type<CarPathBackup>& type) {
  type.Extends<Behaviour>()
      .Field("Nodes", &CarPathBackup::Nodes)
      .Field("NodesProperties", &CarPathBackup::NodesProperties)
      .Field("RotationSpeed", &CarPathBackup::RotationSpeed)
      .Field("NumberOfTurnPoints", &CarPathBackup::NumberOfTurnPoints)
      .Field("NodeThreshold", &CarPathBackup::NodeThreshold)
      .Field("Repeat", &CarPathBackup::Repeat)
      .Field("ReverseDirections", &CarPathBackup::ReverseDirections)
      .Field("SingleSpeedForAllNodes", &CarPathBackup::SingleSpeedForAllNodes)
      .Field("SingleSpeed", &CarPathBackup::SingleSpeed)
      .Field("NodeParent", &CarPathBackup::NodeParent)
      .Field("points", &CarPathBackup::points)
      .Field("SampledRotation", &CarPathBackup::SampledRotation)
      .Field("OriginalSpeed", &CarPathBackup::OriginalSpeed)
      .Method("Validate", &CarPathBackup::Validate)
      .Method("RecalculatePath", &CarPathBackup::RecalculatePath)
      .Method("ReevaluatePath", &CarPathBackup::ReevaluatePath)
      .Method("AddNode", &CarPathBackup::AddNode)
      .Method("RemoveNode", &CarPathBackup::RemoveNode)
      .Method("SampleRotation", &CarPathBackup::SampleRotation)
      .Method("MTSP", &CarPathBackup::MTSP);
}

NodeScript* CarPathBackup::NodeAt(size_t index) const {
  return index < Nodes.size() ? node_path::ScriptOf(Nodes[index]) : nullptr;
}

void CarPathBackup::OnStart() {
  // The table is handed over only when it is empty, so entries already there are left alone at
  // start; RecalculatePath clears it first.
  float average = node_path::AverageSpeed(Nodes, NodesProperties.empty() ? &NodesProperties : nullptr);
  CarPath::SpeedTable(average, false, NodeThreshold, RotationSpeed);
  points = node_path::Points(Nodes, NumberOfTurnPoints, ReverseDirections);
  Run();
}

void CarPathBackup::Run() {
  if (Nodes.size() <= 1) {
    Log::Info("Too few nodes to follow");
    return;
  }
  // Set ahead of StartRoutine, so that a Follow that finishes at once can still clear it.
  running_ = true;
  ienum = StartRoutine(Follow());
}

void CarPathBackup::Turn(size_t k, float dt) {
  Transform& transform = GetTransform();
  Vec3 here = transform.Position();
  Vec3 wanted(0);
  if (k < points.size() && !node_path::SamePoint(points[k], here))
    wanted = points[k] - here;
  else if (k + 1 < points.size())
    wanted = points[k + 1] - here;
  // Standing on the last point leaves no direction to face, and the heading stays as it is.
  if (glm::dot(wanted, wanted) < node_path::kSamePoint) return;
  // With RotationSpeed 50 and a fixed step of 0.02 s the share is 1, the full turn in one step;
  // with 10 it is 0.2. The clamp also keeps glm::lerp within the 0 to 1 it accepts.
  float share = std::clamp(dt * RotationSpeed, 0.0f, 1.0f);
  Quat from = transform.Rotation(), to = math::LookRotation(wanted, math::kUp);
  // A quaternion and its negative are the same rotation; flipping the sign makes the blend take
  // the shorter way round.
  if (glm::dot(from, to) < 0) to = -to;
  transform.SetRotation(glm::normalize(glm::lerp(from, to, share)));
}

Routine CarPathBackup::Follow() {
  Transform& transform = GetTransform();
  size_t n = 0;
  bool stepped = false;
  for (size_t i = 0; i < points.size(); ++i) {
    // Nodes destroyed on the way are dropped; below two the run ends.
    std::erase_if(Nodes, [](const Ref<SceneObject>& node) { return !Alive(node); });
    if (Nodes.size() < 2) co_return;
    n = std::min(n, Nodes.size() - 1);
    const Vec3 target = points[i];
    Ref<NodeScript> node = NodeAt(n);
    Ref<NodeScript> previous = n > 0 ? NodeAt(n - 1) : nullptr;
    node_path::Ramp ramp(node, previous, OriginalSpeed);
    while (glm::distance(transform.Position(), target) > NodeThreshold) {
      // The node may have been destroyed during the last wait, and its Speed is read just below.
      if (!Alive(node)) break;
      float dt = Time::FixedDelta();
      Vec3 now = math::MoveTowards(transform.Position(), target, dt * node->Speed);
      transform.SetPosition(now);
      Turn(i, dt);
      if (!ramp.Step(now)) break;
      stepped = true;
      co_await FixedStep();
    }
    ramp.End();
    if (!Alive(node)) continue;
    // n moves on only where a node stands at the point, so the points in between are travelled at
    // one node's speed; at the last node it stays put.
    if (NodeScript* reached = node_path::NodeAtPoint(Nodes, target)) {
      if (n + 1 < Nodes.size()) ++n;
      if (reached->StopPoint) {
        stepped = true;
        co_await Seconds(reached->StopTime);
      }
    }
    if (i + 1 == points.size() && Repeat) {
      // A lap in which nothing moved waits a fixed step, so that a path shorter than its threshold does
      // not lap for ever within one step.
      if (!stepped) co_await FixedStep();
      running_ = false;
      Run();
      co_return;
    }
  }
  running_ = false;
}

void CarPathBackup::Validate() {
  node_path::ApplySpeeds(Nodes, NodesProperties, SingleSpeedForAllNodes, SingleSpeed);
}

void CarPathBackup::RecalculatePath() {
  NodesProperties.clear();
  CarPath::SpeedTable(node_path::AverageSpeed(Nodes, &NodesProperties), true, NodeThreshold, RotationSpeed);
  // The old run is stopped before points changes under it; the new one heads for the first point
  // from wherever the object now stands.
  if (running_) StopRoutine(ienum);
  running_ = false;
  points = node_path::Points(Nodes, NumberOfTurnPoints, ReverseDirections);
  Run();
}

void CarPathBackup::ReevaluatePath() {
  node_path::ChildNodes(Nodes, NodeParent);
  RecalculatePath();
}

// Leaves points untouched, so the course stays the old one until RecalculatePath.
void CarPathBackup::AddNode() { node_path::AddNode(Nodes, NodeParent, GetTransform(), Owner()); }

void CarPathBackup::RemoveNode() { node_path::RemoveNode(Nodes); }

void CarPathBackup::SampleRotation() { SampledRotation = GetTransform().Rotation(); }

void CarPathBackup::MTSP() {
  if (Nodes.empty() || !Alive(Nodes.front())) return;
  GetTransform().SetPosition(Nodes.front()->GetTransform().Position());
  GetTransform().SetRotation(SampledRotation);
}

}  // namespace stagor

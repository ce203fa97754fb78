/*
 * Moves an object along a list of points worked out beforehand from linked nodes. NodeScript keeps
 * the links between neighbours and the ends of its curve; CarPath turns the nodes into points,
 * picks an arrival threshold from their average speed and starts Follow, which moves the transform
 * once a frame and starts a fresh routine for each further lap. IsRunning ends whichever lap is
 * under way, while firstPass_ identifies the first lap's routine only. Nodes may disappear during
 * the drive, so Follow checks them again after waiting.
 */
#include "game/vehicles/car_path.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/vehicles/node_path.h"

namespace stagor {

namespace {
// Below this a step is no motion and does not turn the object.
constexpr float kTurnStep = 0.01f;

using node_path::ScriptOf;

// Dereferences the node, so callers check Alive first.
Vec3 PositionOf(const Ref<SceneObject>& node) { return node->GetTransform().Position(); }

// The point `distance` from `from` toward `to`, or `to` itself when that is nearer.
Vec3 Toward(const Vec3& from, const Vec3& to, float distance) {
  // With a distance of 2, a neighbour 10 m away gives a point 2 m along the way, and one 1.5 m
  // away gives the neighbour itself. The same test catches two nodes on one spot, where the
  // division would be by zero.
  Vec3 offset = to - from;
  float length = glm::length(offset);
  return length <= distance ? to : from + offset / length * distance;
}
}  // namespace

void NodeListClass::Describe(Type<NodeListClass>& type) {
  type.Field("Node", &NodeListClass::Node).Field("Speed", &NodeListClass::Speed);
}

void NodeScript::Describe(Type<NodeScript>& type) {
  type.Extends<Behaviour>()
      .Field("CurvePoint", &NodeScript::CurvePoint)
      .Field("StopPoint", &NodeScript::StopPoint)
      .Field("SmoothStopping", &NodeScript::SmoothStopping)
      .Field("StopTime", &NodeScript::StopTime)
      .Field("EntryDistance", &NodeScript::EntryDistance)
      .Field("ExitDistance", &NodeScript::ExitDistance)
      .Field("Speed", &NodeScript::Speed)
      .Field("BefNode", &NodeScript::BefNode)
      .Field("AftNode", &NodeScript::AftNode)
      .Field("CurveStartPoint", &NodeScript::CurveStartPoint)
      .Field("CurveEndPoint", &NodeScript::CurveEndPoint)
      .Field("Car", &NodeScript::Car)
      .Field("ThisNodeClass", &NodeScript::ThisNodeClass)
      .Method("AddNode", &NodeScript::AddNode)
      .Method("RemoveNode", &NodeScript::RemoveNode);
}

// Scenes are authored in text, not drawn in an editor, so the curve's ends are worked out when the
// path loads, by the same rule the editor would store.
void NodeScript::OnCreate() {
  Validate();
  ComputeCurvePoints();
}

// Takes the row again, since Speed may have been set after OnCreate.
void NodeScript::OnStart() { ThisNodeClass = {&Owner(), Speed}; }

void NodeScript::Validate() {
  ThisNodeClass = {&Owner(), Speed};
  // When both flags are set, the curve wins.
  if (CurvePoint)
    StopPoint = false;
  else if (StopPoint)
    CurvePoint = false;
}

void NodeScript::ComputeCurvePoints() {
  if (!CurvePoint) return;
  // A curve needs a next node but not a previous one. Without a next node both ends keep their
  // stored values; without a previous one only CurveStartPoint does.
  if (!Alive(AftNode)) {
    Log::Error("There must be another node after the curve node");
    return;
  }
  Vec3 here = GetTransform().Position();
  if (Alive(BefNode)) CurveStartPoint = Toward(here, PositionOf(BefNode), EntryDistance);
  CurveEndPoint = Toward(here, PositionOf(AftNode), ExitDistance);
}

void NodeScript::AddNode() {
  if (CarPath* path = Alive(Car) ? Car->GetComponent<CarPath>() : nullptr) path->AddNode();
}

// Takes the node out of both lists of its path and links its neighbours to each other: removing B
// from A-B-C leaves A-C. Clearing its own links at the end makes a second call harmless, which
// matters because RemoveNode unlinks and OnDestroy then does so again. Left in place, the old
// links could overwrite neighbours that have been relinked since.
void NodeScript::Unlink() {
  if (CarPath* path = Alive(Car) ? Car->GetComponent<CarPath>() : nullptr) {
    std::erase_if(path->Nodes, [&](const Ref<SceneObject>& node) { return node.Get() == &Owner(); });
    std::erase_if(path->NodesProperties,
                  [&](const NodeListClass& row) { return row.Node.Get() == &Owner(); });
  }
  NodeScript* before = ScriptOf(BefNode);
  NodeScript* after = ScriptOf(AftNode);
  if (before) before->AftNode = AftNode;
  if (after) after->BefNode = BefNode;
  BefNode = nullptr;
  AftNode = nullptr;
}

void NodeScript::RemoveNode() {
  Unlink();
  World::Destroy(&Owner());
}

// Covers nodes destroyed by other means than RemoveNode.
void NodeScript::OnDestroy() { Unlink(); }

void CarPath::Describe(Type<CarPath>& type) {
  type.Extends<Behaviour>()
      .Field("Nodes", &CarPath::Nodes)
      .Field("NodesProperties", &CarPath::NodesProperties)
      .Field("RotationSpeed", &CarPath::RotationSpeed)
      .Field("NumberOfTurnPoints", &CarPath::NumberOfTurnPoints)
      .Field("NodeThreshold", &CarPath::NodeThreshold)
      .Field("Repeat", &CarPath::Repeat)
      .Field("ReverseDirections", &CarPath::ReverseDirections)
      .Field("SingleSpeedForAllNodes", &CarPath::SingleSpeedForAllNodes)
      .Field("SingleSpeed", &CarPath::SingleSpeed)
      .Field("NodeParent", &CarPath::NodeParent)
      .Field("IsRunning", &CarPath::IsRunning)
      .Method("Stop", &CarPath::Stop)
      .Method("RecalculatePath", &CarPath::RecalculatePath)
      .Method("ReevaluatePath", &CarPath::ReevaluatePath)
      .Method("AddNode", &CarPath::AddNode)
      .Method("RemoveNode", &CarPath::RemoveNode)
      .Method("Play", &CarPath::Play)
      .Method("SampleRotation", &CarPath::SampleRotation)
      .Method("MTSP", &CarPath::MTSP);
}

// Takes the first row whose upper bound lies above the average. An average of 60 falls in the row
// below 100: rotation 120 and threshold 1.35, or 1.55 when recalculating. Averages from 12 up to
// but not including 20 change nothing.
void CarPath::SpeedTable(float average, bool recalculating, float& threshold, float& rotationSpeed) {
  struct Row {
    float below, threshold, rotation, recalculated;
  };
  // Rows from the top; a threshold below zero leaves both values as they are.
  static const Row kRows[] = {
      {12, 0.35f, 30, 0.35f},      {20, -1, -1, -1},         {50, 0.95f, 100, 0.95f},
      {100, 1.35f, 120, 1.55f},    {200, 1.55f, 150, 1.95f}, {300, 2.75f, 250, 2.75f},
      {INFINITY, 2.5f, 350, 2.5f},
  };
  // NaN fails every comparison and would otherwise be taken for the slowest row.
  if (std::isnan(average)) return;
  for (const Row& row : kRows) {
    if (average >= row.below) continue;
    if (row.threshold < 0) return;
    threshold = recalculating ? row.recalculated : row.threshold;
    rotationSpeed = row.rotation;
    return;
  }
}

NodeScript* CarPath::NodeAt(size_t index) const {
  return index < Nodes.size() ? ScriptOf(Nodes[index]) : nullptr;
}

void CarPath::BuildPoints() { points = node_path::Points(Nodes, NumberOfTurnPoints, ReverseDirections); }

void CarPath::OnStart() {
  IsRunning = true;
  // The table is handed over only when it is empty, so rows that are already there are not passed
  // for filling.
  float average = node_path::AverageSpeed(Nodes, NodesProperties.empty() ? &NodesProperties : nullptr);
  SpeedTable(average, false, NodeThreshold, RotationSpeed);
  BuildPoints();
  if (Nodes.size() <= 1) {
    Log::Info("Too few nodes to follow");
    return;
  }
  // Raised before the routine starts, because Follow itself lowers it when the first lap ends.
  firstPassRunning_ = true;
  firstPass_ = StartRoutine(Follow());
}

void CarPath::OnDisable() {
  UpdateFromEx::OnDisable();
  Stop();
}

// Only the first lap can be stopped by its id. A later lap sees IsRunning false when it next
// resumes and ends itself.
void CarPath::Stop() {
  if (firstPassRunning_) StopRoutine(firstPass_);
  firstPassRunning_ = false;
  IsRunning = false;
}

// Two counters run side by side: i over the points and n over the nodes. A curve contributes many
// points, so n moves on only when the point reached belongs to a node, and until then Nodes[n]
// sets the speed.
Routine CarPath::Follow() {
  Transform& transform = GetTransform();
  size_t n = 0;
  bool stepped = false;
  for (size_t i = 0; i < points.size(); ++i) {
    // Nodes destroyed while driving: keep the counter on the path, and give up below two.
    std::erase_if(Nodes, [](const Ref<SceneObject>& node) { return !Alive(node); });
    if (Nodes.size() < 2) co_return;
    // If n was 4 and only three nodes are left, it becomes 2, the last valid index.
    n = std::min(n, Nodes.size() - 1);
    // A copy, because RecalculatePath can replace the points while this routine waits for a frame.
    const Vec3 target = points[i];
    // Held by reference: a node may be destroyed while the car drives toward it.
    Ref<NodeScript> node = NodeAt(n);
    Ref<NodeScript> previous = n > 0 ? NodeAt(n - 1) : nullptr;
    node_path::Ramp ramp(node, previous, OriginalSpeed);
    prePosi = transform.Position();
    // Arrival means being within the threshold; the object is not snapped onto the point, and a
    // point already that close is passed without a move.
    while (glm::distance(transform.Position(), target) > NodeThreshold) {
      // Checked on every pass because Stop can be called while the routine waits.
      if (!IsRunning) {
        Log::Info("Following停止");
        co_return;
      }
      if (!Alive(node)) break;
      // At 15 m/s and a frame of 0.02 s this step is 0.3 m.
      Vec3 now = math::MoveTowards(transform.Position(), target, Time::Delta() * node->Speed);
      transform.SetPosition(now);
      Vec3 step = now - prePosi;
      if (glm::length(step) > kTurnStep) transform.SetRotation(math::LookRotation(step, math::kUp));
      // Updated even when the step was too small to turn, so slow steps do not add up to a turn
      // later.
      prePosi = now;
      if (!ramp.Step(now)) break;
      stepped = true;
      co_await NextFrame();
    }
    ramp.End();
    // If the node died on the way, there is no arrival to handle.
    if (!Alive(node)) continue;
    if (NodeScript* reached = node_path::NodeAtPoint(Nodes, target)) {
      if (n + 1 < Nodes.size()) ++n;
      // The pause here is a single frame, whatever the node's StopTime.
      if (reached->StopPoint) {
        stepped = true;
        co_await NextFrame();
      }
    }
    if (i + 1 == points.size() && Repeat) {
      // A lap in which nothing moved waits a frame, so that a path shorter than its threshold does not
      // lap for ever within one frame.
      if (!stepped) co_await NextFrame();
      if (!IsRunning) co_return;
      // The next lap's id is not kept, so the flag must drop here; otherwise Stop would act on the
      // id of a routine that has ended.
      firstPassRunning_ = false;
      StartRoutine(Follow());
      co_return;
    }
  }
}

void CarPath::Validate() {
  node_path::ApplySpeeds(Nodes, NodesProperties, SingleSpeedForAllNodes, SingleSpeed);
}

void CarPath::RecalculatePath() {
  NodesProperties.clear();
  SpeedTable(node_path::AverageSpeed(Nodes, &NodesProperties), true, NodeThreshold, RotationSpeed);
  // The first lap is stopped before the points change, since Follow keeps its index into them from
  // frame to frame.
  if (firstPassRunning_) StopRoutine(firstPass_);
  firstPassRunning_ = false;
  BuildPoints();
}

void CarPath::ReevaluatePath() {
  // The nodes must be gathered first, as the recalculation reads them.
  node_path::ChildNodes(Nodes, NodeParent);
  RecalculatePath();
}

void CarPath::AddNode() { node_path::AddNode(Nodes, NodeParent, GetTransform(), Owner()); }

void CarPath::RemoveNode() { node_path::RemoveNode(Nodes); }

void CarPath::Play() { Log::Info("Play is only used in edit mode"); }

void CarPath::SampleRotation() { SampledRotation = GetTransform().Rotation(); }

// Uses the rotation stored by SampleRotation, or no rotation if none was sampled. Without a live
// first node the object stays as it is.
void CarPath::MTSP() {
  if (Nodes.empty() || !Alive(Nodes.front())) return;
  GetTransform().SetPosition(PositionOf(Nodes.front()));
  GetTransform().SetRotation(SampledRotation);
}

}  // namespace stagor

/*
 * Samples a chain of path nodes into a flat list of points, and averages, assigns and ramps the
 * speeds stored on the nodes. The free functions work on the caller's own vector and pass over
 * entries for which ScriptOf finds no script, so a destroyed node does not stop a path. AddNode
 * and RemoveNode edit that vector at its end. Ramp belongs to one leg: its constructor picks the
 * kind and saves the speed, Step rewrites the speed from the follower's position, and End must
 * follow to put the saved speed back.
 */
#include "game/vehicles/node_path.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace stagor::node_path {

NodeScript* ScriptOf(const Ref<SceneObject>& node) {
  return Alive(node) ? node->GetComponent<NodeScript>() : nullptr;
}

// Compares squared lengths, so no root is needed; the limit amounts to about 0.00001 metres.
bool SamePoint(const Vec3& a, const Vec3& b) {
  Vec3 d = a - b;
  return glm::dot(d, d) < kSamePoint;
}

std::vector<Vec3> Points(const std::vector<Ref<SceneObject>>& nodes, int turnPoints, bool reverse) {
  std::vector<Vec3> points;
  // At least two samples, because t divides by samples - 1.
  int samples = std::max(2, turnPoints);
  for (const Ref<SceneObject>& node : nodes) {
    NodeScript* script = ScriptOf(node);
    if (!script) continue;
    Vec3 here = node->GetTransform().Position();
    if (!script->CurvePoint) {
      points.push_back(here);
      continue;
    }
    // A quadratic Bezier curve with the node itself as control point, so the path bends toward the
    // node without passing through it. Three samples give t = 0, 0.5 and 1; the middle one is a
    // quarter start, half node, quarter end.
    for (int j = 0; j < samples; ++j) {
      float t = float(j) / float(samples - 1);
      points.push_back((1 - t) * (1 - t) * script->CurveStartPoint + 2 * t * (1 - t) * here +
                       t * t * script->CurveEndPoint);
    }
  }
  if (reverse) std::reverse(points.begin(), points.end());
  return points;
}

// Only nodes with a script count: speeds 10 and 20 beside a destroyed node average 15.
float AverageSpeed(const std::vector<Ref<SceneObject>>& nodes, std::vector<NodeListClass>* rows) {
  float sum = 0;
  int count = 0;
  for (const Ref<SceneObject>& node : nodes) {
    NodeScript* script = ScriptOf(node);
    if (!script) continue;
    if (rows) rows->push_back(script->ThisNodeClass);
    sum += script->Speed;
    ++count;
  }
  // NaN compares false with every number, so a caller has to test for it explicitly.
  return count ? sum / float(count) : NAN;
}

void ApplySpeeds(const std::vector<Ref<SceneObject>>& nodes, const std::vector<NodeListClass>& rows,
                 bool single, float singleSpeed) {
  for (const Ref<SceneObject>& node : nodes) {
    NodeScript* script = ScriptOf(node);
    if (!script) continue;
    if (single) {
      script->Speed = singleSpeed;
      continue;
    }
    // Rows are matched by node, not by index, so their order is free. A node without a row keeps
    // its speed, and of two rows for one node the later wins.
    for (const NodeListClass& row : rows)
      if (row.Node.Get() == node.Get()) script->Speed = row.Speed;
  }
}

void ChildNodes(std::vector<Ref<SceneObject>>& nodes, const Ref<SceneObject>& parent) {
  nodes.clear();
  if (Alive(parent))
    for (Transform* child : parent->GetTransform().Children()) nodes.push_back(&child->Owner());
}

void AddNode(std::vector<Ref<SceneObject>>& nodes, Ref<SceneObject>& parent, Transform& owner,
             SceneObject& car) {
  // The parent is taken by reference, so the one created here stays with the caller for the next
  // node.
  if (!Alive(parent)) {
    Log::Info("No Node Parent set, creating one automatically");
    parent = &World::CreateObject("NodeParent");
  }
  SceneObject& object = World::CreateObject("Node");
  NodeScript* node = object.AddComponent<NodeScript>();
  // Besides following the last node, the new one becomes the first node's BefNode, which lets a
  // walk backward from the start arrive at the end.
  if (!nodes.empty() && Alive(nodes.back())) {
    object.GetTransform().SetPosition(nodes.back()->GetTransform().Position());
    node->BefNode = nodes.back();
    if (NodeScript* last = ScriptOf(nodes.back())) last->AftNode = &object;
    if (NodeScript* first = ScriptOf(nodes.front())) first->BefNode = &object;
  } else {
    object.GetTransform().SetPosition(owner.Position());
  }
  object.GetTransform().SetParent(&parent->GetTransform());
  node->Car = &car;
  nodes.push_back(&object);
}

void RemoveNode(std::vector<Ref<SceneObject>>& nodes) {
  if (nodes.empty()) {
    Log::Info("No nodes to remove");
    return;
  }
  // Copied before pop_back, which destroys the vector's own element.
  Ref<SceneObject> last = nodes.back();
  nodes.pop_back();
  if (Alive(last)) World::Destroy(last.Get());
  if (nodes.empty()) return;
  NodeScript* first = ScriptOf(nodes.front());
  NodeScript* end = ScriptOf(nodes.back());
  // A curve at one end clears the flag at both ends.
  if ((first && first->CurvePoint) || (end && end->CurvePoint)) {
    if (first) first->CurvePoint = false;
    if (end) end->CurvePoint = false;
  }
}

NodeScript* NodeAtPoint(const std::vector<Ref<SceneObject>>& nodes, const Vec3& point) {
  for (const Ref<SceneObject>& node : nodes) {
    NodeScript* candidate = ScriptOf(node);
    // The sampled points of a curve finish at CurveEndPoint (t = 1), not at the node's position,
    // so that point has to match as well.
    if (candidate && (SamePoint(candidate->GetTransform().Position(), point) ||
                      SamePoint(candidate->CurveEndPoint, point)))
      return candidate;
  }
  return nullptr;
}

Ramp::Ramp(const Ref<NodeScript>& node, const Ref<NodeScript>& previous, float& original)
    : node_(node), previous_(previous), original_(original) {
  if (!Alive(node) || !Alive(previous)) return;
  // Slowing is checked first: between two smooth stops the leg only slows down and does not start
  // at kStartSpeed.
  if (node->StopPoint && node->SmoothStopping) {
    kind_ = Kind::Slowing;
    original_ = node->Speed;
  } else if (previous->StopPoint && previous->SmoothStopping) {
    kind_ = Kind::SpeedingUp;
    original_ = node->Speed;
    node->Speed = kStartSpeed;
  }
}

bool Ramp::Step(const Vec3& now) {
  if (kind_ == Kind::None || !Alive(previous_) || !Alive(node_)) return true;
  Vec3 from = previous_->GetTransform().Position(), to = node_->GetTransform().Position();
  float leg = glm::distance(from, to);
  // The share of the leg covered: 4 metres into a 10 metre leg gives 0.4. A leg of no length gives
  // 0 instead of a division by zero.
  float t = leg > 0 ? std::clamp(glm::distance(now, from) / leg, 0.0f, 1.0f) : 0.0f;
  if (kind_ == Kind::Slowing) {
    // This tests the speed set by the previous call, so the end is reported one call after the
    // speed has dropped far enough. From an original 20, t = 0.4 sets 12.
    if (node_->Speed <= kStoppedSpeed) return false;
    node_->Speed = original_ * (1 - t);
  } else {
    // From an original 20, half the leg sets 2 + 18 * 0.5 = 11. An original of 2 or less ends the
    // ramp on the first call.
    if (node_->Speed >= original_) return false;
    node_->Speed = kStartSpeed + (original_ - kStartSpeed) * t;
  }
  return true;
}

void Ramp::End() {
  if (kind_ != Kind::None && Alive(node_)) node_->Speed = original_;
}

}  // namespace stagor::node_path

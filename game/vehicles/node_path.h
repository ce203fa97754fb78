#pragma once
// What the two path followers (CarPath, and CarPathBackup that steps on fixed steps) share: building the
// point list from a chain of nodes, the speed table's input, the node chain's editing, and matching a
// reached point to its node.
#include <vector>

#include "engine/core/math.h"
#include "game/vehicles/car_path.h"

namespace stagor::node_path {

/// The node's script, or none for a missing or destroyed node.
NodeScript* ScriptOf(const Ref<SceneObject>& node);
/// Two path points are one when closer than this (squared metres).
inline constexpr float kSamePoint = 9.99999944e-11f;
bool SamePoint(const Vec3& a, const Vec3& b);

/// Plain nodes give their position, curve nodes `turnPoints` samples of their curve; reversed if asked.
std::vector<Vec3> Points(const std::vector<Ref<SceneObject>>& nodes, int turnPoints, bool reverse);
/// The nodes' mean speed (NaN without a node); appends each node's row to `rows` when given.
float AverageSpeed(const std::vector<Ref<SceneObject>>& nodes, std::vector<NodeListClass>* rows);
/// Gives the nodes the path's speeds: one for all, or each its row's.
void ApplySpeeds(const std::vector<Ref<SceneObject>>& nodes, const std::vector<NodeListClass>& rows,
                 bool single, float singleSpeed);
/// The nodes become `parent`'s children, in order.
void ChildNodes(std::vector<Ref<SceneObject>>& nodes, const Ref<SceneObject>& parent);
/// Appends a node at the last one (or at `owner`), linked into the chain and parented to `parent`, which
/// is made when missing.
void AddNode(std::vector<Ref<SceneObject>>& nodes, Ref<SceneObject>& parent, Transform& owner,
             SceneObject& car);
/// Destroys the last node; a curve at either end of what remains becomes a plain node.
void RemoveNode(std::vector<Ref<SceneObject>>& nodes);
/// The first node standing at `point` (or ending its curve there), or none.
NodeScript* NodeAtPoint(const std::vector<Ref<SceneObject>>& nodes, const Vec3& point);

/// The speed ramps of smooth stops: slowing into a smooth stop node, speeding up out of one. A ramp sets
/// the node's speed by how far along its leg the follower is, and gives the node its speed back at the end.
class Ramp {
 public:
  /// Starts the ramp of the leg from `previous` to `node`, if either is a smooth stop; `original` keeps
  /// the node's own speed.
  Ramp(const Ref<NodeScript>& node, const Ref<NodeScript>& previous, float& original);
  /// The speed for the follower at `now`; false when the ramp has run its course and the leg ends.
  bool Step(const Vec3& now);
  /// Gives the node its own speed back.
  void End();

  static constexpr float kStartSpeed = 2;        // a leg out of a smooth stop starts at this speed
  static constexpr float kStoppedSpeed = 0.05f;  // a smooth stop ends below it

 private:
  enum class Kind { None, Slowing, SpeedingUp } kind_ = Kind::None;
  Ref<NodeScript> node_, previous_;
  float& original_;
};

}  // namespace stagor::node_path

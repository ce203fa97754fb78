#pragma once
// Skeletons: reading bones (or a prop's rigid nodes), left/right names, poses and skin weights.
//   "bones": {"Neck1": {"parent": "Chest", "head": [x, y, z], "tail": [x, y, z], "mirror": true}, ...}
//   "nodes": {"Wheel_FL": {"parent": "Car", "at": [x, y, z]}, ...}
// A parent comes before its children. "mirror" adds the right-hand twin of a left-hand bone.
#include <string>
#include <vector>

#include "tools/bake_models/fields.h"
#include "tools/bake_models/model.h"

namespace stagor::bake {

/// The name of the other side: "Ear.L" <-> "Ear.R", "Arm_L" <-> "Arm_R", "Wheel_FL" <-> "Wheel_FR";
/// a centre name stays as it is.
std::string MirrorName(const std::string& name);

Skeleton ReadSkeleton(Fields& recipe);

/// A local pose: each bone's rotation and translation relative to its parent.
struct Pose {
  std::vector<glm::quat> rotations;
  std::vector<glm::vec3> translations;
};

Pose RestPose(const Skeleton& skeleton);
/// Model-space matrices of every bone for a pose.
std::vector<glm::mat4> WorldMatrices(const Skeleton& skeleton, const Pose& pose);

/// Skin weights for a point from the bones that may move it: inverse distance to each bone's segment
/// raised to `falloff`, the four strongest kept and normalised to a sum of 1.
void EnvelopeWeights(const Skeleton& skeleton, const std::vector<int>& bones, glm::vec3 point, float falloff,
                     Vertex& vertex);

}  // namespace stagor::bake

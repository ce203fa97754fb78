/*
 * Bends a chain of transforms toward a target by turning one joint at a time. Solve collects the
 * joints afresh on each call, then sweeps them from the tip's parent upward until the tip is
 * within tolerance or the passes run out. A true result means that a solve was run, not that the
 * tip arrived.
 */
#include "kits/chain_ik/chain_ik.h"

#include <glm/geometric.hpp>

#include "engine/core/transform.h"

namespace stagor {

void ChainIK::Describe(Type<ChainIK>& type) {
  type.Field("tip", &ChainIK::tip)
      .Field("chainLength", &ChainIK::chainLength)
      .Field("target", &ChainIK::target)
      .Field("iterations", &ChainIK::iterations)
      .Field("tolerance", &ChainIK::tolerance)
      .Field("weight", &ChainIK::weight)
      .Method("Solve", &ChainIK::Solve);
}

std::vector<Transform*> ChainIK::Joints() const {
  std::vector<Transform*> joints;
  if (!tip) return joints;
  for (Transform* at = tip->Parent(); at && int(joints.size()) < chainLength; at = at->Parent())
    joints.push_back(at);
  return joints;
}

bool ChainIK::Solve() {
  const std::vector<Transform*> joints = Joints();
  if (joints.empty() || !target) return false;
  const Vec3 goal = target->Position();
  if (!math::IsFinite(goal)) return false;
  const float amount = math::Clamp01(weight);
  for (int pass = 0; pass < iterations; ++pass) {
    if (glm::length(tip->Position() - goal) <= tolerance) break;
    for (Transform* joint : joints) {
      // The tip is read again for each joint, because the previous joint's turn has moved it.
      const Vec3 toTip = tip->Position() - joint->Position();
      const Vec3 toGoal = goal - joint->Position();
      // A joint lying on the tip or the goal has no direction to turn by.
      if (glm::length(toTip) < math::kEpsilon || glm::length(toGoal) < math::kEpsilon) continue;
      const Quat turn = glm::slerp(Quat(1, 0, 0, 0), math::FromToRotation(toTip, toGoal), amount);
      joint->SetRotation(glm::normalize(turn * joint->Rotation()));
    }
  }
  return true;
}

}  // namespace stagor

#pragma once
// Inverse kinematics on bones (scene objects): two-bone limbs, longer chains and aiming. Each solver
// turns the bones' local rotations only, so lengths and the rest of the hierarchy stay as they are.
// A weight of 0 leaves the pose untouched, 1 reaches as far as the bones allow.
#include <vector>

#include "engine/core/math.h"

namespace stagor {

class Transform;

namespace ik {

/// Bends upper -> middle -> end (thigh, shin, foot) so that `end` lands on `target`, bending toward
/// `hint` (a knee or elbow point in world space). A target out of reach stretches the limb straight
/// toward it. Returns false, changing nothing, when the bones do not form a chain of non-zero length.
bool SolveTwoBone(Transform& upper, Transform& middle, Transform& end, const Vec3& target, const Vec3& hint,
                  float weight = 1);

/// Bends a chain (root first, tip last; each bone a descendant of the one before) so that the tip
/// reaches `target`, spreading the bend over every joint. Stops once within `tolerance` metres.
bool SolveChain(const std::vector<Transform*>& chain, const Vec3& target, float weight = 1,
                int iterations = 10, float tolerance = 0.001f);

/// Turns `bone` so that its local `axis` points at `target`, by at most `maxDegrees`.
void SolveAim(Transform& bone, const Vec3& axis, const Vec3& target, float weight = 1,
              float maxDegrees = 180);

}  // namespace ik
}  // namespace stagor

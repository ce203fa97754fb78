#include "engine/anim/ik.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace stagor::ik {

namespace {
// Turns a bone by a world-space rotation about its own pivot, with a weight.
void TurnWorld(Transform& bone, const Quat& turn, float weight) {
  Quat weighted = math::Slerp(Quat(1, 0, 0, 0), turn, math::Clamp01(weight));
  bone.SetRotation(glm::normalize(weighted * bone.Rotation()));
}

// The angle at a between sides ab and ac of a triangle with side bc opposite, in radians.
float CornerAngle(float ab, float ac, float bc) {
  float cosine = (ab * ab + ac * ac - bc * bc) / (2 * ab * ac);
  return std::acos(std::clamp(cosine, -1.0f, 1.0f));
}
}  // namespace

bool SolveTwoBone(Transform& upper, Transform& middle, Transform& end, const Vec3& target, const Vec3& hint,
                  float weight) {
  if (weight <= 0 || !math::IsFinite(target)) return false;
  Vec3 a = upper.Position(), b = middle.Position(), c = end.Position();
  float upperLength = glm::length(b - a), lowerLength = glm::length(c - b);
  if (upperLength < math::kEpsilon || lowerLength < math::kEpsilon) return false;
  // Never fully straight, so that the bend keeps its side from one frame to the next.
  float reach = std::clamp(glm::length(target - a), math::kEpsilon, (upperLength + lowerLength) * 0.9999f);

  Quat upperBefore = upper.LocalRotation(), middleBefore = middle.LocalRotation();
  // First the bend plane: the hint, else the current bend.
  Vec3 toTarget = math::Normalize(target - a);
  Vec3 bendSide = math::ProjectOnPlane(hint - a, toTarget);
  if (glm::length(bendSide) < math::kEpsilon) bendSide = math::ProjectOnPlane(b - a, toTarget);
  Vec3 axis = math::Normalize(glm::cross(toTarget, bendSide));
  if (glm::length(axis) < math::kEpsilon) axis = math::Normalize(glm::cross(toTarget, math::kRight));
  if (glm::length(axis) < math::kEpsilon) axis = math::Normalize(glm::cross(toTarget, math::kForward));

  // Where the middle joint goes: the triangle upper-middle-target in that plane.
  float atUpper = CornerAngle(upperLength, reach, lowerLength);
  Vec3 middleGoal = a + (glm::angleAxis(-atUpper, axis) * toTarget) * upperLength;
  TurnWorld(upper, math::FromToRotation(b - a, middleGoal - a), 1);
  Vec3 newMiddle = middle.Position(), newEnd = end.Position();
  Vec3 endGoal = a + toTarget * reach;
  TurnWorld(middle, math::FromToRotation(newEnd - newMiddle, endGoal - newMiddle), 1);

  if (weight < 1) {
    upper.SetLocalRotation(math::Slerp(upperBefore, upper.LocalRotation(), weight));
    middle.SetLocalRotation(math::Slerp(middleBefore, middle.LocalRotation(), weight));
  }
  return true;
}

bool SolveChain(const std::vector<Transform*>& chain, const Vec3& target, float weight, int iterations,
                float tolerance) {
  if (chain.size() < 2 || weight <= 0 || !math::IsFinite(target)) return false;
  size_t count = chain.size();
  std::vector<Vec3> points(count);
  std::vector<float> lengths(count - 1);
  float total = 0;
  for (size_t i = 0; i < count; ++i) points[i] = chain[i]->Position();
  for (size_t i = 0; i + 1 < count; ++i) total += lengths[i] = glm::length(points[i + 1] - points[i]);
  if (total < math::kEpsilon) return false;
  Vec3 root = points[0];
  Vec3 goal = glm::mix(points.back(), target, math::Clamp01(weight));

  if (glm::length(goal - root) >= total) {
    Vec3 direction = math::Normalize(goal - root);
    for (size_t i = 1; i < count; ++i) points[i] = points[i - 1] + direction * lengths[i - 1];
  } else {
    // Forward and backward reaching: pull the tip onto the goal, then the root back onto its place.
    for (int pass = 0; pass < iterations && glm::length(points.back() - goal) > tolerance; ++pass) {
      points.back() = goal;
      for (size_t i = count - 1; i-- > 0;)
        points[i] = points[i + 1] + math::Normalize(points[i] - points[i + 1]) * lengths[i];
      points[0] = root;
      for (size_t i = 1; i < count; ++i)
        points[i] = points[i - 1] + math::Normalize(points[i] - points[i - 1]) * lengths[i - 1];
    }
  }
  // Turn each bone so that its child lies on the solved point; parents first, as children follow.
  for (size_t i = 0; i + 1 < count; ++i) {
    Vec3 from = chain[i + 1]->Position() - chain[i]->Position();
    TurnWorld(*chain[i], math::FromToRotation(from, points[i + 1] - chain[i]->Position()), 1);
  }
  return true;
}

void SolveAim(Transform& bone, const Vec3& axis, const Vec3& target, float weight, float maxDegrees) {
  if (weight <= 0 || !math::IsFinite(target)) return;
  Vec3 current = bone.TransformDirection(math::Normalize(axis));
  Vec3 wanted = target - bone.Position();
  if (glm::length(wanted) < math::kEpsilon || glm::length(current) < math::kEpsilon) return;
  Quat turn = math::FromToRotation(current, wanted);
  float angle = math::Angle(Quat(1, 0, 0, 0), turn);
  if (angle > maxDegrees && angle > 0) turn = math::Slerp(Quat(1, 0, 0, 0), turn, maxDegrees / angle);
  TurnWorld(bone, turn, weight);
}

}  // namespace stagor::ik

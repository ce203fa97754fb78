/*
 * Movement, smoothing and rotation helpers built on GLM. Angles are passed and returned in degrees
 * and turned into radians only around the trigonometric calls. Many functions handle degenerate
 * input, such as zero lengths or parallel vectors, before they divide or normalise. Cosines and
 * sines are clamped before acos and asin, since rounding slightly past 1 would give NaN.
 */
#include "engine/core/math.h"

#include <glm/gtx/quaternion.hpp>

#include <cmath>

namespace stagor::math {

float MoveTowards(float current, float target, float maxDelta) {
  // Returning the target itself makes the last step land exactly: from 0 to 10 by 3 gives 3, 6, 9,
  // 10.
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
  Vec3 delta = target - current;
  float distance = glm::length(delta);
  if (distance <= maxDelta || distance < kEpsilon) return target;
  return current + delta / distance * maxDelta;
}

float DeltaAngle(float from, float to) {
  // fmod keeps the sign and leaves a value between -360 and 360, so one correction is enough. From
  // 350 to 10 the difference is -340, which becomes 20.
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
  return delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

// A critically damped spring. The caller keeps `velocity` between calls, as each step reads and
// updates it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  if (dt <= 0) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x) without calling exp: for x = 1 it gives 1 / 2.715, about 0.368.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never overshoot the target.
  if ((target - current > 0) == (result > target)) {
    result = target;
    // Speed left over here would carry the next call past the target.
    velocity = 0;
  }
  return result;
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float dt) {
  return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, dt),
          SmoothDamp(current.y, target.y, velocity.y, smoothTime, dt),
          SmoothDamp(current.z, target.z, velocity.z, smoothTime, dt)};
}

bool IsFinite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool IsFinite(const Quat& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

Quat AngleAxis(float degrees, const Vec3& axis) {
  return glm::angleAxis(degrees * kDeg2Rad, Normalize(axis));
}

Quat Euler(const Vec3& degrees) {
  // Applied z first, then x, then y: q = qy * qx * qz.
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

namespace {
float Wrap360(float degrees) {
  // fmod keeps the sign, so -90 stays -90 and needs the added turn to become 270.
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360;
  // Angles a hair below a full turn, often zero with rounding noise, are reported as 0.
  if (wrapped >= 359.9995f) wrapped = 0;
  return wrapped;
}
}  // namespace

Vec3 ToEuler(const Quat& input) {
  Quat q = glm::normalize(input);
  // Rotation matrix of qy * qx * qz; m[column][row] in GLM.
  Mat4 m = glm::mat4_cast(q);
  float sinPitch = -m[2][1];  // row 1 of the forward column
  sinPitch = std::max(-1.0f, std::min(1.0f, sinPitch));
  float x = std::asin(sinPitch);
  float y, z;
  // Within about a quarter of a degree of straight up or down, the terms used for yaw and roll
  // both approach zero, so atan2 would return noise.
  if (std::abs(sinPitch) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold the roll into the yaw.
    z = 0;
    y = std::atan2(-m[0][2], m[0][0]);
  }
  // Wrapping means a pitch of -30 is returned as 330.
  return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quat LookRotation(const Vec3& forwardIn, const Vec3& upIn) {
  Vec3 forward = Normalize(forwardIn);
  if (glm::length(forward) < kEpsilon) return Quat(1, 0, 0, 0);
  Vec3 right = glm::cross(upIn, forward);
  // The cross product vanishes when up is parallel to forward. World up replaces it unless forward
  // is itself nearly vertical, where kRight is used.
  if (glm::length(right) < kEpsilon) right = glm::cross(std::abs(forward.y) < 0.9f ? kUp : kRight, forward);
  right = glm::normalize(right);
  // Recomputed because upIn need not be perpendicular to forward, and the matrix must be
  // orthonormal to convert to a quaternion.
  Vec3 up = glm::cross(forward, right);
  glm::mat3 basis(right, up, forward);
  return glm::normalize(glm::quat_cast(basis));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
  Vec3 a = Normalize(from), b = Normalize(to);
  if (glm::length(a) < kEpsilon || glm::length(b) < kEpsilon) return Quat(1, 0, 0, 0);
  float d = glm::dot(a, b);
  if (d > 0.999999f) return Quat(1, 0, 0, 0);
  if (d < -0.999999f) {
    // Opposite vectors have a zero cross product and so no axis of their own. Any axis
    // perpendicular to `a` serves for the half turn; kUp steps in when `a` lies along kRight.
    Vec3 axis = glm::cross(kRight, a);
    if (glm::length(axis) < kEpsilon) axis = glm::cross(kUp, a);
    return glm::angleAxis(kPi, glm::normalize(axis));
  }
  return glm::rotation(a, b);
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, Clamp01(t)); }

float Angle(const Quat& a, const Quat& b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped. The dot is the
  // cosine of half the angle: 0.7071 gives 45, doubled to 90.
  float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return 2.0f * std::acos(d) * kRad2Deg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  float angle = Angle(from, to);
  // Also keeps the division below away from a zero angle.
  if (angle < 1e-4f) return to;
  // With 90 degrees to go and a limit of 30, a third of the arc is covered; the cap at 1 prevents
  // turning past `to`.
  return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

float Angle(const Vec3& a, const Vec3& b) {
  float denominator = glm::length(a) * glm::length(b);
  if (denominator < kEpsilon) return 0;
  return std::acos(std::max(-1.0f, std::min(1.0f, glm::dot(a, b) / denominator))) * kRad2Deg;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
  float angle = Angle(from, to);
  // Angle gives 0..180; the result turns negative when the cross product points away from `axis`.
  return glm::dot(axis, glm::cross(from, to)) < 0 ? -angle : angle;
}

Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal) {
  Vec3 n = Normalize(normal);
  return v - n * glm::dot(v, n);
}

Mat4 TRS(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  Mat4 m = glm::mat4_cast(rotation);
  // Scaling the columns applies the scale before the rotation, along the object's own axes.
  // Scaling rows would stretch along the parent's axes and skew a rotated object.
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = Vec4(position, 1);
  return m;
}

}  // namespace stagor::math

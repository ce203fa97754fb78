#pragma once
// Vectors, rotations and the helpers the game leans on. Left-handed: +X right, +Y up, +Z forward.
// Euler angles are degrees, applied z, then x, then y, and read back in 0..360.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace stagor {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;

namespace math {
inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kEpsilon = 1e-6f;

inline const Vec3 kForward{0, 0, 1}, kRight{1, 0, 0}, kUp{0, 1, 0};

inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Clamp01(t); }
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
/// Zero stays zero instead of becoming NaN.
inline Vec3 Normalize(const Vec3& v) {
  float length = glm::length(v);
  return length > kEpsilon ? v / length : Vec3(0);
}
inline Vec2 Normalize(const Vec2& v) {
  float length = glm::length(v);
  return length > kEpsilon ? v / length : Vec2(0);
}
inline Vec3 ClampLength(const Vec3& v, float max) {
  float length = glm::length(v);
  return length > max && length > 0 ? v * (max / length) : v;
}
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta);
/// Shortest signed difference between two angles in degrees, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float a, float b, float t);
/// Critically damped approach, as cameras and damped parameters use it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float dt);
/// True when every component is finite.
bool IsFinite(const Vec3& v);
bool IsFinite(const Quat& q);

Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
/// The angles that Euler() turns back into q, each in 0..360; sound at a pitch of +-90.
Vec3 ToEuler(const Quat& q);
Quat AngleAxis(float degrees, const Vec3& axis);
/// A rotation whose forward is `forward` and whose up leans toward `up`. A zero forward gives identity.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
Quat FromToRotation(const Vec3& from, const Vec3& to);
Quat Slerp(const Quat& a, const Quat& b, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
float Angle(const Quat& a, const Quat& b);
/// Unsigned angle between two directions in degrees.
float Angle(const Vec3& a, const Vec3& b);
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal);
Mat4 TRS(const Vec3& position, const Quat& rotation, const Vec3& scale);
}  // namespace math

}  // namespace stagor

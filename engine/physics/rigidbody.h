#pragma once
// A simulated body on a scene object. Its colliders are the enabled ones on its object and below, down to
// the next Rigidbody. After each fixed step the body writes its pose to the transform; a pose written by
// code teleports it and keeps its velocity. With interpolation on, frames between steps show the pose
// blended from the last two steps, so that a 60 Hz camera does not judder.
//
// Units: kilograms, metres, seconds; angular velocities in radians per second. Field changes made
// directly take effect at the next fixed step; the setters apply at once.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/enum_table.h"
#include "engine/core/math.h"
#include "engine/physics/physics_types.h"

namespace stagor {

class Collider;
class Joint;

enum class RigidbodyInterpolation { None, Interpolate };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<RigidbodyInterpolation> kRigidbodyInterpolationNames[] = {
    {RigidbodyInterpolation::None, "None"}, {RigidbodyInterpolation::Interpolate, "Interpolate"}};
static_assert(EnumRowsDense(kRigidbodyInterpolationNames));

class Rigidbody : public Component {
 public:
  static void Describe(Type<Rigidbody>& type);
  void OnEnable() override;
  void OnDisable() override;

  float mass = 1;
  float drag = 0;             // 1/s: v *= max(0, 1 - drag * dt)
  float angularDrag = 0.05f;  // 1/s, likewise
  bool useGravity = true;
  bool isKinematic = false;
  /// Bits of BodyConstraints: 2, 4, 8 freeze x, y, z movement; 16, 32, 64 freeze x, y, z rotation.
  int constraints = 0;
  RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
  /// In the object's space; used when automaticCenterOfMass is off.
  Vec3 centerOfMass{0};
  bool automaticCenterOfMass = true;

  BodyId Handle() const { return handle_; }
  bool HasBody() const { return bool(handle_); }

  void SetMass(float value);
  void SetDrag(float value);
  void SetAngularDrag(float value);
  void SetUseGravity(bool value);
  void SetKinematic(bool value);
  void SetConstraints(int value);
  void SetCenterOfMass(const Vec3& local);

  Vec3 Velocity() const;
  void SetVelocity(const Vec3& velocity);
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(const Vec3& velocity);
  Vec3 PointVelocity(const Vec3& worldPoint) const;
  Vec3 WorldCenterOfMass() const;
  /// The pose of the latest step (the transform may show an interpolated one).
  Vec3 Position() const;
  Quat Rotation() const;

  /// Forces wait for the next step. Non-finite values are refused with a logged error.
  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  /// A push away from `center`, whole within a zero radius, else fading to nothing at `radius` (metres).
  /// `upwards` lowers the centre by that much, so that the push also lifts.
  void AddExplosionForce(float force, const Vec3& center, float radius, float upwards = 0,
                         ForceMode mode = ForceMode::Force);
  /// Kinematic bodies travel there during the next step, pushing what is in the way.
  void MovePosition(const Vec3& position);
  void MoveRotation(const Quat& rotation);
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  // For the physics system.
  /// Pushes field changes and a pose written by code.
  void Sync();
  /// Writes the latest pose (alpha 1) or an interpolated one to the transform.
  void WritePose(float alpha);
  /// Takes the transform as it is now as the body's own, so that the next Sync does not teleport.
  void KeepTransformVersion();
  /// The transform changed since the body last wrote or read it.
  bool TransformChanged() const;
  /// Colliders that joined it, in joining order.
  std::vector<Collider*>& Colliders() { return colliders_; }
  std::vector<Joint*>& Joints() { return joints_; }

 private:
  struct Applied {
    float mass = -1, drag = -1, angularDrag = -1;
    bool useGravity = false, isKinematic = false;
    int constraints = -1;
    Vec3 centerOfMass{0};
    bool automaticCenterOfMass = true;
  };
  void Apply();

  BodyId handle_;
  Applied applied_;
  uint64_t transformVersion_ = 0;
  std::vector<Collider*> colliders_;
  std::vector<Joint*> joints_;
};

/// The nearest enabled Rigidbody with a body on `object` or above it, skipping `except`.
Rigidbody* NearestBody(const SceneObject& object, const Rigidbody* except = nullptr);

}  // namespace stagor

#pragma once
// Descriptions of joints and character controllers. Angles are degrees; anchors and axes are in the
// owning body's space (the space of its pose, not of its centre of mass).
#include "engine/physics/physics_types.h"

namespace stagor {

template <class T>
class Type;

enum class JointType {
  Fixed,         // holds the two poses together
  Hinge,         // turns about `axis`, optionally limited or driven
  Spring,        // pulls the anchors together once they are farther apart than `maxDistance`
  Character,     // ragdoll limb: twist about `axis`, swing about the other two axes
  Configurable,  // each linear and angular axis locked, limited or free
};

enum class JointMotion { Locked, Limited, Free };

struct JointLimits {
  static void Describe(Type<JointLimits>& type);
  float min = 0, max = 0;
  bool operator==(const JointLimits&) const = default;
};
struct JointMotor {
  static void Describe(Type<JointMotor>& type);
  float targetVelocity = 0;  // degrees per second
  float force = 0;           // largest torque, N·m
  bool operator==(const JointMotor&) const = default;
};

struct JointDesc {
  JointType type = JointType::Fixed;
  BodyId body;
  BodyId connected;  // none: the joint holds to the world
  Vec3 anchor{0};
  /// In the connected body's space, or in the world when there is none. Ignored when autoConfigure is set:
  /// it is then taken from where `anchor` lies when the joint is made, so that it starts at rest.
  Vec3 connectedAnchor{0};
  bool autoConfigureConnectedAnchor = true;
  Vec3 axis{1, 0, 0};
  Vec3 secondaryAxis{0, 1, 0};
  bool enableCollision = false;  // between the two bodies
  float breakForce = kInfinity;  // N; a joint that takes more breaks and is removed
  float breakTorque = kInfinity;

  // Hinge
  bool useLimits = false;
  JointLimits limits;
  bool useMotor = false;
  JointMotor motor;

  // Spring: no force between minDistance and maxDistance.
  float spring = 10;
  float damper = 0.2f;
  float minDistance = 0;
  float maxDistance = 0;

  // Character
  float lowTwistLimit = -20, highTwistLimit = 70;
  float swing1Limit = 40, swing2Limit = 40;

  // Configurable: axes x = `axis`, y = `secondaryAxis`, z = their cross product.
  JointMotion xMotion = JointMotion::Free, yMotion = JointMotion::Free, zMotion = JointMotion::Free;
  JointMotion angularXMotion = JointMotion::Free, angularYMotion = JointMotion::Free,
              angularZMotion = JointMotion::Free;
  float linearLimit = 0;  // metres either way on the limited linear axes
  float lowAngularXLimit = 0, highAngularXLimit = 0;
  float angularYLimit = 0, angularZLimit = 0;  // symmetric

  bool operator==(const JointDesc&) const = default;
};

/// Collision flags a character controller's Move returns.
enum ControllerFlags : uint32_t {
  kCollidedNone = 0,
  kCollidedSides = 1,
  kCollidedAbove = 2,
  kCollidedBelow = 4
};

/// An upright capsule moved by sweeps. `position` is its transform's; the capsule sits at position + center.
struct ControllerDesc {
  Vec3 position{0};
  Vec3 center{0};
  float radius = 0.5f;
  float height = 2;
  float slopeLimit = 45;    // degrees: steeper ground counts as wall
  float stepOffset = 0.3f;  // metres it climbs without a jump
  float skinWidth = 0.08f;  // metres kept from what it touches
  float minMoveDistance = 0.001f;
  int layer = 0;
  uint64_t user = 0;
};

/// What a controller touched during one Move.
struct ControllerHit {
  ColliderId collider;
  Vec3 point{0};
  Vec3 normal{0};
  Vec3 moveDirection{0};
  float moveLength = 0;
};

}  // namespace stagor

#pragma once
// Joint components: each ties the Rigidbody on its object to `connectedBody` (or to the world when there is
// none). Anchors and axes are in the object's space; angles in degrees. Strengths, limits and motors may
// change at run time and apply at the next fixed step; a joint that breaks disables itself.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/joint_types.h"

namespace stagor {

class Rigidbody;

class Joint : public Component {
 public:
  static void Describe(Type<Joint>& type);
  void OnEnable() override;
  void OnDisable() override;

  Ref<Rigidbody> connectedBody;
  Vec3 anchor{0};
  Vec3 connectedAnchor{0};
  bool autoConfigureConnectedAnchor = true;
  Vec3 axis{1, 0, 0};
  bool enableCollision = false;
  float breakForce = kInfinity;   // N
  float breakTorque = kInfinity;  // N·m

  JointId Handle() const { return handle_; }
  bool IsBroken() const { return broken_; }

  // For the physics system.
  /// Makes the joint once both bodies exist, and pushes changed settings.
  void Sync();
  void Release();
  void Broke();

 protected:
  virtual JointDesc MakeDesc() const;

 private:
  JointId handle_;
  JointDesc applied_;
  BodyId body_, connected_;
  bool broken_ = false;
  bool hadConnected_ = false;  // it was made with a connected body
};

class FixedJoint : public Joint {
 public:
  static void Describe(Type<FixedJoint>& type);

 protected:
  JointDesc MakeDesc() const override;
};

/// Turns about `axis`; limits and the motor are optional.
class HingeJoint : public Joint {
 public:
  static void Describe(Type<HingeJoint>& type);
  bool useLimits = false;
  JointLimits limits;
  bool useMotor = false;
  JointMotor motor;

 protected:
  JointDesc MakeDesc() const override;
};

/// Pulls the anchors together with `spring` (N/m) and `damper` (N·s/m) beyond `maxDistance`, and apart
/// within `minDistance`.
class SpringJoint : public Joint {
 public:
  static void Describe(Type<SpringJoint>& type);
  float spring = 10;
  float damper = 0.2f;
  float minDistance = 0;
  float maxDistance = 0;

 protected:
  JointDesc MakeDesc() const override;
};

/// A ragdoll limb: twist about `axis` within the twist limits, swing about the other two.
class CharacterJoint : public Joint {
 public:
  static void Describe(Type<CharacterJoint>& type);
  Vec3 swingAxis{0, 1, 0};
  float lowTwistLimit = -20, highTwistLimit = 70;
  float swing1Limit = 40, swing2Limit = 40;

 protected:
  JointDesc MakeDesc() const override;
};

}  // namespace stagor

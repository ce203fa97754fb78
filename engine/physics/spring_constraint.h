#pragma once
// A distance spring solved implicitly inside Bullet's solver, so that any strength stays stable. Bullet's own
// sprung 6-dof joint silently caps stiffness (about 225 N/m for 1 kg at 60 Hz), far below what hauling a
// ragdoll needs.
//
// One row along the line between the anchors, active only outside [minDistance, maxDistance]. Backward Euler
// on x'' = -(k x + c x') / m gives the row's target speed -k x / (h k + c) and a softness of
// 1 / (h (h k + c)) per unit impulse, which Bullet takes as cfm scaled by the row's effective inverse mass.
// Where that softness is too large for Bullet's iteration the spring is soft enough for a plain force, and
// the row delivers exactly the step's impulse.
#include <btBulletDynamicsCommon.h>

namespace stagor {

class SpringConstraint : public btTypedConstraint {
 public:
  /// Anchors are in each body's centre-of-mass frame.
  SpringConstraint(btRigidBody& a, btRigidBody& b, const btVector3& anchorA, const btVector3& anchorB);

  void Set(float spring, float damper, float minDistance, float maxDistance);
  void SetAnchors(const btVector3& anchorA, const btVector3& anchorB);

  void getInfo1(btConstraintInfo1* info) override;
  void getInfo2(btConstraintInfo2* info) override;
  void setParam(int, btScalar, int) override {}
  btScalar getParam(int, int) const override { return 0; }

 private:
  /// Stretch beyond the allowed range (negative when too close), the unit line from a to b and the arms.
  bool Measure(float& stretch, btVector3& line, btVector3& armA, btVector3& armB) const;

  btVector3 anchorA_, anchorB_;
  float spring_ = 0, damper_ = 0, minDistance_ = 0, maxDistance_ = 0;
};

}  // namespace stagor

#include "engine/physics/spring_constraint.h"

#include <algorithm>

namespace stagor {
namespace {

constexpr float kSlack = 1e-4f;  // metres inside the range where the spring rests
/// Bullet's solver settles a softened row only while its softness (cfm over the row's effective mass) stays
/// well below 1.
constexpr float kMostSoftness = 0.5f;

float InverseMassAlong(const btRigidBody& body, const btVector3& arm, const btVector3& line) {
  btVector3 turn = arm.cross(line);
  return body.getInvMass() + turn.dot(body.getInvInertiaTensorWorld() * turn);
}

}  // namespace

SpringConstraint::SpringConstraint(btRigidBody& a, btRigidBody& b, const btVector3& anchorA,
                                   const btVector3& anchorB)
    : btTypedConstraint(POINT2POINT_CONSTRAINT_TYPE, a, b), anchorA_(anchorA), anchorB_(anchorB) {}

void SpringConstraint::Set(float spring, float damper, float minDistance, float maxDistance) {
  spring_ = std::max(0.0f, spring);
  damper_ = std::max(0.0f, damper);
  minDistance_ = std::max(0.0f, std::min(minDistance, maxDistance));
  maxDistance_ = std::max(minDistance_, maxDistance);
}

void SpringConstraint::SetAnchors(const btVector3& anchorA, const btVector3& anchorB) {
  anchorA_ = anchorA;
  anchorB_ = anchorB;
}

bool SpringConstraint::Measure(float& stretch, btVector3& line, btVector3& armA, btVector3& armB) const {
  armA = m_rbA.getCenterOfMassTransform().getBasis() * anchorA_;
  armB = m_rbB.getCenterOfMassTransform().getBasis() * anchorB_;
  btVector3 delta = (m_rbB.getCenterOfMassPosition() + armB) - (m_rbA.getCenterOfMassPosition() + armA);
  float distance = delta.length();
  if (distance < 1e-6f || spring_ + damper_ <= 0) return false;
  line = delta / distance;
  if (distance > maxDistance_ + kSlack)
    stretch = distance - maxDistance_;
  else if (distance < minDistance_ - kSlack)
    stretch = distance - minDistance_;
  else
    return false;
  return true;
}

void SpringConstraint::getInfo1(btConstraintInfo1* info) {
  float stretch;
  btVector3 line, armA, armB;
  info->m_numConstraintRows = Measure(stretch, line, armA, armB) ? 1 : 0;
  info->nub = 0;
}

void SpringConstraint::getInfo2(btConstraintInfo2* info) {
  float stretch;
  btVector3 line, armA, armB;
  if (!Measure(stretch, line, armA, armB)) return;
  btVector3 turnA = armA.cross(line), turnB = armB.cross(line);
  for (int i = 0; i < 3; ++i) {
    info->m_J1linearAxis[i] = -line[i];
    info->m_J1angularAxis[i] = -turnA[i];
    if (info->m_J2linearAxis) info->m_J2linearAxis[i] = line[i];
    info->m_J2angularAxis[i] = turnB[i];
  }
  float h = 1 / info->fps;
  float stiffness = h * spring_ + damper_;
  float inverseMass = InverseMassAlong(m_rbA, armA, line) + InverseMassAlong(m_rbB, armB, line);
  if (inverseMass <= 0) return;
  bool pull = stretch > 0;
  float softness = 1 / (inverseMass * h * stiffness);
  if (softness < kMostSoftness) {
    info->m_constraintError[0] = -spring_ * stretch / stiffness;
    info->cfm[0] = softness;
    info->m_lowerLimit[0] = pull ? -SIMD_INFINITY : 0;
    info->m_upperLimit[0] = pull ? 0 : SIMD_INFINITY;
    return;
  }
  // Soft for the bodies it moves: the plain force is stable here, and Bullet's iteration would not
  // settle on so soft a row. The row then only delivers the step's impulse, within its bounds.
  btVector3 velocityA = m_rbA.getVelocityInLocalPoint(armA), velocityB = m_rbB.getVelocityInLocalPoint(armB);
  float speed = line.dot(velocityB - velocityA);
  float impulse = h * (spring_ * stretch + damper_ * speed);
  if (pull != (impulse > 0))
    return;  // the damper outweighs the spring: a spring never pushes while stretched
  info->m_constraintError[0] = speed - 2 * impulse * inverseMass;
  info->cfm[0] = 0;
  info->m_lowerLimit[0] = pull ? -impulse : 0;
  info->m_upperLimit[0] = pull ? 0 : -impulse;
}

}  // namespace stagor

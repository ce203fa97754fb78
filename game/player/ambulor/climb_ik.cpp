#include "game/player/ambulor/climb_ik.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/physics_queries.h"
#include "game/player/ambulor/climbing.h"

namespace stagor {

namespace {
constexpr int kHandTries = 20;
constexpr float kHandTryStep = 0.02f;  // each try moves the cast this much towards the body's centre line
constexpr float kFootRadius = 0.1f;
constexpr float kBodyFollow = 0.25f;
constexpr float kHandFade = 0.05f;

bool IsZero(const Quat& q) { return q.x == 0 && q.y == 0 && q.z == 0 && q.w == 0; }
}  // namespace

void ClimbIK::Describe(Type<ClimbIK>& type) {
  type.Field("m_RunHandIK", &ClimbIK::m_RunHandIK)
      .Field("m_RunFootIK", &ClimbIK::m_RunFootIK)
      .Field("m_RunBodyIK", &ClimbIK::m_RunBodyIK)
      .Field("m_DistanceToCast", &ClimbIK::m_DistanceToCast)
      .Field("m_HandLayers", &ClimbIK::m_HandLayers)
      .Field("canRunIk", &ClimbIK::canRunIk)
      .Field("DebugCasts", &ClimbIK::DebugCasts)
      .Field("m_HandHorOffset", &ClimbIK::m_HandHorOffset)
      .Field("m_HandVertOffset", &ClimbIK::m_HandVertOffset)
      .Field("m_HandCenterOffset", &ClimbIK::m_HandCenterOffset)
      .Field("m_HandCapsuleRadius", &ClimbIK::m_HandCapsuleRadius)
      .Field("m_HandCapsuleHeight", &ClimbIK::m_HandCapsuleHeight)
      .Field("m_HandDistanceFromFeet", &ClimbIK::m_HandDistanceFromFeet)
      .Field("m_HandIKSmooth", &ClimbIK::m_HandIKSmooth)
      .Field("rHandIKPos", &ClimbIK::rHandIKPos)
      .Field("lHandIKPos", &ClimbIK::lHandIKPos)
      .Field("handWeight", &ClimbIK::handWeight)
      .Field("rFootIKPos", &ClimbIK::rFootIKPos)
      .Field("lFootIKPos", &ClimbIK::lFootIKPos)
      .Field("m_FeetLayers", &ClimbIK::m_FeetLayers)
      .Field("m_RightFootWallOfsset", &ClimbIK::m_RightFootWallOfsset)
      .Field("m_LeftFootWallOfsset", &ClimbIK::m_LeftFootWallOfsset)
      .Field("m_BodyAdjusmentOnHang", &ClimbIK::m_BodyAdjusmentOnHang)
      .Field("bodyOffset", &ClimbIK::bodyOffset)
      .Field("onHang", &ClimbIK::onHang)
      .Field("rightHand", &ClimbIK::rightHand)
      .Field("leftHand", &ClimbIK::leftHand)
      .Field("rightFoot", &ClimbIK::rightFoot)
      .Field("leftFoot", &ClimbIK::leftFoot);
}

void ClimbIK::OnCreate() {
  m_Animator = GetComponent<Animator>();
  Transform& self = GetTransform();
  auto find = [&self](Ref<Transform>& bone, const char* name) {
    if (!bone) bone = self.FindDeep(name);
  };
  find(rightHand, "Hand.R");
  find(leftHand, "Hand.L");
  find(rightFoot, "Foot.R");
  find(leftFoot, "Foot.L");
}

void ClimbIK::RunIK(const LedgeHit& topHit, uint32_t climbingMask) {
  if (!rightHand || !leftHand || !rightFoot || !leftFoot) return;
  canRunIk = true;
  lastRunTime_ = Time::FixedNow();
  SetHandReference(topHit, RightHandReference, rightHand->Position());
  SetHandReference(topHit, LeftHandReference, leftHand->Position());
  m_HandLayers = climbingMask;
  CastHand(RightHandReference, rHandIKPos, rHandIKRot);
  CastHand(LeftHandReference, lHandIKPos, lHandIKRot);
  SetFootReferenceStartPos(rightFoot->Position(), RightFootPosReference);
  SetFootReferenceStartPos(leftFoot->Position(), LeftFootPosReference);
  CastFeet();
}

void ClimbIK::SetHandReference(const LedgeHit& topHit, Vec3& handPosRef, const Vec3& hand) {
  Transform& self = GetTransform();
  Vec3 local = self.InverseTransformPoint(Vec3(hand.x, topHit.point.y, hand.z));
  local.z = 0;
  handPosRef = self.TransformPoint(local);
}

void ClimbIK::SetFootReferenceStartPos(const Vec3& foot, Vec3& footReferencePos) {
  Transform& self = GetTransform();
  Vec3 local = self.InverseTransformPoint(foot);
  local.z = 0;
  footReferencePos = self.TransformPoint(local);
}

void ClimbIK::CastHand(const Vec3& handReference, Vec3& handIKPos, Quat& handIKRot) {
  Transform& self = GetTransform();
  Vec3 f = self.Forward(), right = self.Right();
  float side = self.InverseTransformPoint(handReference).x > 0 ? -1.0f : 1.0f;
  for (int i = 0; i < kHandTries; ++i) {
    Vec3 b =
        handReference - math::kUp * (0.5f * m_HandCapsuleHeight) + right * (kHandTryStep * side * float(i));
    PhysicsHit wall;
    if (!Physics::CapsuleCast(b, b + math::kUp * m_HandCapsuleHeight, m_HandCapsuleRadius, f, wall,
                              m_DistanceToCast, m_HandLayers))
      continue;
    Vec3 c = wall.point + math::kUp * m_DistanceToCast - f * (0.5f * m_HandCapsuleHeight);
    const PhysicsHit* top = nullptr;
    auto hits = Physics::CapsuleCastAll(c, c + f * m_HandCapsuleHeight, 0.1f * m_HandCapsuleRadius,
                                        -math::kUp, 1.5f * m_DistanceToCast, m_HandLayers);
    for (const PhysicsHit& hit : hits)
      if (hit.GetTransform() == wall.GetTransform()) {
        top = &hit;
        break;
      }
    if (!top) continue;
    handIKPos = wall.point - f * m_HandHorOffset;
    handIKPos.y = top->point.y + m_HandVertOffset;
    Quat q1 = math::FromToRotation(math::kUp, wall.normal) * self.Rotation();
    Quat q2 = math::FromToRotation(f, top->normal) * self.Rotation();
    Quat mixed(q1.w, q2.x, q1.y, q2.z);
    // The mix of two rotations is no rotation until normalised; a zero one keeps the last grip's.
    if (!IsZero(mixed)) handIKRot = glm::normalize(mixed);
    float& delta = side < 0 ? rHandDelta : lHandDelta;
    delta = math::Lerp(delta, kHandTryStep * float(i), 0.2f);
    return;
  }
  handIKPos = Vec3(0);
}

void ClimbIK::CastFeet() {
  Vec3 f = GetTransform().Forward();
  Vec3 along = math::Normalize(Vec3(f.x, 0, f.z));
  auto cast = [&](const Vec3& reference, float offset, Vec3& target) {
    PhysicsHit hit;
    if (Physics::SphereCast(reference, kFootRadius, along, hit, m_DistanceToCast, m_FeetLayers,
                            QueryTriggers::Collide))
      target = hit.point + hit.normal * offset;
    else
      target = Vec3(0);
  };
  cast(RightFootPosReference, m_RightFootWallOfsset, rFootIKPos);
  cast(LeftFootPosReference, m_LeftFootWallOfsset, lFootIKPos);
}

void ClimbIK::OnAnimatorIK(int) {
  Animator* animator = m_Animator.Get();
  if (!animator) return;
  Transform& self = GetTransform();
  bodyOffset = math::Lerp(bodyOffset, onHang && m_RunBodyIK ? m_BodyAdjusmentOnHang : 0.0f, kBodyFollow);
  if (m_RunBodyIK) {
    m_BodyLocalPosition = Vec3(0, self.InverseTransformPoint(animator->BodyPosition()).y, bodyOffset);
    animator->SetBodyPosition(self.TransformPoint(m_BodyLocalPosition));
  }
  // Goals hold from a fixed step that re-aligned the body until a step passes without one; frames
  // between fixed steps keep them instead of flickering back to the animation.
  canRunIk = lastRunTime_ >= 0 && Time::FixedNow() - lastRunTime_ <= Time::FixedDelta() * 1.5f;
  if (!canRunIk) {
    handWeight = math::Lerp(handWeight, 0.0f, kHandFade);
    return;
  }
  if (m_RunHandIK) {
    handWeight = math::Lerp(handWeight, 1.0f, m_HandIKSmooth);
    animator->SetIKPositionWeight(IkGoal::RightHand, handWeight);
    animator->SetIKPositionWeight(IkGoal::LeftHand, handWeight);
    SetIK(IkGoal::RightHand, rHandIKPos, rHandIKRot);
    SetIK(IkGoal::LeftHand, lHandIKPos, lHandIKRot);
  }
  if (m_RunFootIK && !onHang) {
    animator->SetIKPositionWeight(IkGoal::RightFoot, 1);
    animator->SetIKPositionWeight(IkGoal::LeftFoot, 1);
    SetFootIKPos(IkGoal::RightFoot, rFootIKPos);
    SetFootIKPos(IkGoal::LeftFoot, lFootIKPos);
  }
}

void ClimbIK::SetIK(IkGoal hand, const Vec3& handIKPos, const Quat&) {
  Transform& self = GetTransform();
  Transform* bone = hand == IkGoal::RightHand ? rightHand.Get() : leftHand.Get();
  if (!bone) return;
  Vec3 a = self.InverseTransformPoint(bone->Position());
  float shift =
      hand == IkGoal::RightHand ? -(m_HandCenterOffset + rHandDelta) : m_HandCenterOffset + lHandDelta;
  float y = a.y, z = a.z;
  if (handIKPos != Vec3(0)) {
    Vec3 t = self.InverseTransformPoint(handIKPos);
    float height = handIKPos.y - self.Position().y;
    y = std::max(a.y + height - m_HandDistanceFromFeet, t.y);
    z = std::min(std::max(a.z + bodyOffset, 0.0f), t.z + bodyOffset);
  }
  m_Animator->SetIKPosition(hand, self.TransformPoint(Vec3(a.x + shift, y, z)));
}

void ClimbIK::SetFootIKPos(IkGoal foot, const Vec3& footIKPos) {
  Transform* bone = foot == IkGoal::RightFoot ? rightFoot.Get() : leftFoot.Get();
  if (!bone || footIKPos == Vec3(0)) {
    if (bone) m_Animator->SetIKPosition(foot, bone->Position());
    return;
  }
  Transform& self = GetTransform();
  Vec3 a = self.InverseTransformPoint(bone->Position());
  float d = self.InverseTransformPoint(footIKPos).z;
  m_Animator->SetIKPosition(foot, self.TransformPoint(Vec3(a.x, a.y, std::min(d, a.z + d))));
}

void ClimbIK::OnLateFrame() {
  // The grip's turn on the hands, by the same weight as their reach.
  if (!canRunIk || handWeight <= 0) return;
  auto turn = [this](Ref<Transform>& bone, const Quat& rotation, const Vec3& target) {
    if (bone && target != Vec3(0)) bone->SetRotation(math::Slerp(bone->Rotation(), rotation, handWeight));
  };
  turn(rightHand, rHandIKRot, rHandIKPos);
  turn(leftHand, lHandIKRot, lHandIKPos);
}

}  // namespace stagor

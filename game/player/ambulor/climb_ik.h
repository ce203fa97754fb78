#pragma once
// The hands on the held ledge and the feet on the wall while the human form climbs, and the body pushed
// off the wall while it hangs. The wall-climbing ability casts for targets each fixed step that re-aligned
// the body (RunIK); the animator's IK passes apply them with smoothed weights.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace stagor {

struct LedgeHit;

class ClimbIK : public Behaviour {
 public:
  static void Describe(Type<ClimbIK>& type);
  void OnCreate() override;
  void OnLateFrame() override;
  void OnAnimatorIK(int layer) override;

  void RunIK(const LedgeHit& topHit, uint32_t climbingMask);
  void SetHandReference(const LedgeHit& topHit, Vec3& handPosRef, const Vec3& hand);
  void CastHand(const Vec3& handReference, Vec3& handIKPos, Quat& handIKRot);
  void SetFootReferenceStartPos(const Vec3& foot, Vec3& footReferencePos);
  void CastFeet();
  void SetIK(IkGoal hand, const Vec3& handIKPos, const Quat& handIKRot);
  void SetFootIKPos(IkGoal foot, const Vec3& footIKPos);
  bool OnHang() const { return onHang; }
  void SetOnHang(bool value) { onHang = value; }

  bool m_RunHandIK = true;
  bool m_RunFootIK = true;
  bool m_RunBodyIK = true;
  float m_DistanceToCast = 1;
  uint32_t m_HandLayers = 0;
  bool canRunIk = false;
  bool DebugCasts = true;
  float m_HandHorOffset = 0.05f;
  float m_HandVertOffset = -0.11f;
  float m_HandCenterOffset = 0.1f;
  float m_HandCapsuleRadius = 0.01f;
  float m_HandCapsuleHeight = 0.75f;
  float m_HandDistanceFromFeet = 1.5f;
  float m_HandIKSmooth = 0.01f;
  Vec3 RightHandReference{0}, LeftHandReference{0};
  Vec3 rHandIKPos{0}, lHandIKPos{0};
  Quat rHandIKRot{1, 0, 0, 0}, lHandIKRot{1, 0, 0, 0};
  float handWeight = 0;
  Vec3 RightFootPosReference{0}, LeftFootPosReference{0};
  Vec3 rFootIKPos{0}, lFootIKPos{0};
  uint32_t m_FeetLayers = 2048001;
  float m_RightFootWallOfsset = 0.2f, m_LeftFootWallOfsset = 0.2f;
  float m_BodyAdjusmentOnHang = 0.3f;
  float bodyOffset = 0;
  Vec3 m_BodyLocalPosition{0};
  bool onHang = false;
  float rHandDelta = 0, lHandDelta = 0;
  /// The bones the references start from, found below this object by name when left unset.
  Ref<Transform> rightHand, leftHand, rightFoot, leftFoot;

 private:
  Ref<Animator> m_Animator;
  float lastRunTime_ = -1;  // fixed-clock time of the last RunIK
};

}  // namespace stagor

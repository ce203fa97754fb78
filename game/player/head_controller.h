#pragma once
// The controller of the creature's animal body. It owns the neck shot: the pelvis swings back and
// forward, the head flies out along the aim, the antlers stick where the aim ray hit, and the limp body
// hangs from that point on a spring until the neck button is let go. It also switches between the
// animated body and the physical puppet, gets the body up again, jumps, and steadies the body while
// the game is paused.
#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "game/framework/update_manager.h"

namespace stagor {

class AnimalLocomotion;
class Animator;
class DeerHook;
class GravityController;
class MeshAsset;
class Puppet;
class RayController;
class Rigidbody;
class SceneObject;
class SkinnedMeshRenderer;
class SpringJoint;
class Transform;

class HeadController : public UpdateFromEx {
 public:
  // The spring's strength while stuck: it starts at kSpringStart and grows by kSpringRate a second up
  // to kSpringMax (reached 18 s after sticking).
  static constexpr float kSpringStart = 600, kSpringRate = 800, kSpringMax = 15000;
  static constexpr float kRopeMinDistance = 3;  // a shorter neck shows no rope
  static constexpr float kGetUpTurnSeconds = 0.4f;
  // Bones looked up by name when the scene leaves them unset.
  static constexpr const char* kHeadBone = "Head";
  static constexpr const char* kNeckBone = "Neck1";
  static constexpr const char* kPelvisBone = "Hips";

  static void Describe(Type<HeadController>& type);

  // ---- Scene data ------------------------------------------------------------------------------------
  Ref<Transform> headTransform, neckTransform, pelvisTransform;
  Ref<SceneObject> target_long;
  Ref<DeerHook> deerHook;
  Ref<SkinnedMeshRenderer> meshRenderer;
  AssetRef<MeshAsset> mesh_normal, mesh_noNeck;
  Ref<SpringJoint> spring;
  float springPower = 1000;
  float neckSpeed = 0.01f;  // seconds of head flight per metre
  float animSpeed_back = 0.2f;
  float animSpeed_front = 0.05f;
  Vec3 backAnimBuffer{0}, frontAnimBuffer{0};
  Ease headBackEase = Ease::OutQuad;
  Vec3 lookBuffer{0};
  Vec3 headStuckRotationBuffer{0};
  float headStuckPosiBuffer = 0;
  Ref<SceneObject> stuckPosiObj_original;
  float meshWaitTime = 0.5f;

  // ---- State -----------------------------------------------------------------------------------------
  bool IsStuck() const { return isStuck_; }
  Ref<SceneObject> currentStuckPosiObj;
  float lastStuckTime = 0;
  Ref<RayController> RayCTRL;

  // ---- Operations ------------------------------------------------------------------------------------
  /// The puppet pelvis's physics body, looked up on first use.
  Rigidbody* PevilsRig();
  bool CanHeadLong() const;
  void GetButtonDown_Jump();
  void GetButtonDown_Neck();
  void GetButtonUp_Neck();
  void AntlersStuck(const Vec3& point, SceneObject* target, bool normalLong = false);
  void AntlersLeave();
  void RopeActive(bool active, float distance = 0);
  void ActivateRagDoll(bool isDead);
  void DisactivateRagDoll();
  void GetUpFinished();
  void ModifyPuppetPelvisPosition();
  void ModifyPuppetPelvisPosition_WithPuppetCheck();
  void ModifyCharacterPosition();
  void TimeScaleChange(bool isZero);
  /// The strength the spring has `sinceStuck` seconds after sticking.
  static float SpringStrength(float sinceStuck);
  /// Sets the puppet's mapping weight, when there is a puppet.
  void SetMappingWeight(float weight);
  /// Stops the body's own physics body where it is.
  void StopBody();
  /// Throws the puppet pelvis along `direction` with the constants' small or large force.
  void BlowPelvis(const Vec3& direction, bool large);

  void OnStart() override;
  void OnDestroy() override;
  void UpdateMe() override;
  void FixedUpdateMe() override;

 private:
  void HeadMoveLong(const Vec3& point);
  void HeadMoveReturn();
  void HeadLongFin();
  void ForgetStuckPoint();
  void SetBodyControl(bool enabled);
  Routine HeadFlight(Ref<Transform> target, float duration);
  Routine HideRopeLater();

  bool isStuck_ = false;
  Vec3 headPosi_original{0};
  Quat headRota_original{1, 0, 0, 0};
  Quat neckRota_original{1, 0, 0, 0};  // the neck's pose at home
  float pelvisHeight_ = 0;             // metres from the body's origin up to the standing pelvis
  Ref<Transform> headParent;
  Ref<Animator> animator;
  Ref<AnimalLocomotion> animal;
  Ref<Rigidbody> rig;
  Ref<Puppet> bodyPuppet;
  Ref<Transform> puppetPelvisTransform;
  Ref<Rigidbody> pevilsRig;
  Ref<GravityController> gravity;
  Sequence headSequence{nullptr};
  RoutineId ropeHide_;
};

}  // namespace stagor

namespace stagor {

/// Makes the puppet fully physical whenever something is right in front of the head, once the first
/// seconds have passed; the puppet is kinematic until then.
class DHead : public UpdateFromEx {
 public:
  static void Describe(Type<DHead>& type);
  void OnStart() override;
  void UpdateMe() override;

  int layerMask = 1;
  float distance = 0.6f;
  float startDistance = 1;
  float startTime = 5;
  bool Active = false;
  Ref<Puppet> puppet;

 private:
  Routine StartLater();
};

}  // namespace stagor

#pragma once
// The player's orbit camera rig. The rig follows its target and carries the yaw; its child, the pivot,
// carries the camera and the tilt. A finger dragged anywhere off the UI turns the view, once its press
// is older than a short tap. The view reset parks the rig on an anchor behind the creature and freezes
// turning until pressed again.
#include "engine/core/enum_table.h"
#include "engine/core/math.h"
#include "game/framework/update_manager.h"

namespace stagor {

class SceneObject;
class Transform;

class DFreeLookCamera : public UpdateFromEx {
 public:
  enum class UpdateType : int32_t { FixedStep = 0, LatePass = 1, FramePass = 2 };
  /// The names of its values, for content and dumps.
  static constexpr EnumRow<UpdateType> kUpdateTypeNames[] = {{UpdateType::FixedStep, "FixedStep"},
                                                             {UpdateType::LatePass, "LatePass"},
                                                             {UpdateType::FramePass, "FramePass"}};
  static_assert(EnumRowsDense(kUpdateTypeNames));
  static constexpr float kTapSeconds = 0.2f;  // a press shorter than this never turns
  static constexpr float kTiltLimit = 60;
  // The camera keeps this far above the ground below it, looked for from this high above the camera.
  static constexpr float kGroundClearance = 0.3f, kGroundProbe = 30;
  inline static const Vec3 kPivotPosition{0, 1.1f, 1.3f};

  static void Describe(Type<DFreeLookCamera>& type);

  virtual void SetTarget(Transform* target) { m_Target = target; }
  virtual void SetTarget(SceneObject* target);
  Transform* Target() const { return m_Target.Get(); }
  Transform* Cam() const { return cam.Get(); }
  Transform* Pivot() const { return pivot.Get(); }
  void RecoverShiJiao();
  void NewCameraRoot();
  /// Turns by a finger's movement in pixels.
  void TurnBy(Vec2 delta);

  void OnCreate() override;
  void UpdateMe() override;
  void FixedUpdateMe() override;
  void LateUpdateMe() override;

  static inline Ref<DFreeLookCamera> intance;  // the first rig made
  static inline float xSpeed = 7;
  static inline bool IsChange = false;

  Ref<Transform> m_Target;
  UpdateType updateType = UpdateType::LatePass;
  Ref<Transform> cam, pivot;
  float m_MoveSpeed = 10;
  bool invertX = false, invertY = false;
  float m_TurnSpeed = 1;
  float m_LookAngle = 0;
  float m_TiltAngle = 0;
  Ref<SceneObject> Tagg, TCagg;
  Vec3 m_PivotEulers{0};
  Quat m_PivotTargetRot{1, 0, 0, 0}, m_TransformTargetRot{1, 0, 0, 0}, R_PivotTargetRot{1, 0, 0, 0};
  float main_time = 0;
  bool IsHouse = false;

 private:
  void Follow(float dt);
  void TurnByTouch(int index);
  bool ApplyTilt();  // puts the pivot at the tilt; false without a pivot and camera
  bool CameraUnderGround() const;
};

}  // namespace stagor

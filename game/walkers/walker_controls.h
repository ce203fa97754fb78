#pragma once
// The controllers that steer a walker (WalkerBody of the walker kit). A controller moves its own object,
// the walker's target marker: each fixed step it reads input, puts its transform where the walker's body
// should stand and turns it the way the body should face (at most `bodyRotReactionSpeed` degrees a step),
// hands that pose to the walker and places a follow camera. It reads input and moves the camera only
// while its focus marker holds the focus.
//
// MoveControl5 reads the game's merged input (stick, "Human" to run, "Jump") and turns by the pointer's
// place across the screen, with the main camera 6 behind and 2 above. MoveControl1 orbits its camera `cam`
// by the mouse and walks by W/A/S/D along the camera's yaw; MoveControl2 faces the point under the pointer
// and keeps `cam` at a fixed angle with a lead.
//
// Frames: a walker's forward is its +x, its left +z. `camPitch` and `camYaw` are radians.
#include "engine/core/math.h"
#include "game/framework/update_manager.h"
#include "kits/walker/walker_body.h"

namespace stagor {

class Camera;
class FocusGrabber;
class Rigidbody;

/// What the three controllers share: fields, the stepping and the jump.
class WalkerControl : public UpdateFromEx {
 public:
  void OnEnable() override;
  void OnStart() override;
  void FixedUpdateMe() override;
  /// `upByLegs` from the legs' landing points: the normal of the surface they lie on.
  void calcUpByLegs();

  Ref<FocusGrabber> focusGrabber;
  Ref<WalkerBody> gantrel;
  float height = 2;
  float speed = 2;
  float bodyRotReactionSpeed = 1;
  float runSpeedMultiplier = 2;
  float runJumpTime = 0.3f;
  float strafeSpeedMultiplyer = 0.8f;
  float rearSpeedMultiplyer = 0.5f;
  bool inclineBodyToLegs = true;
  float inclineBodyToLegsRatio = 1;
  bool quantCenter = false;
  float quantSize = 0.5f;
  Vec3 camPosition{-6, 2, 0};
  float camApproachFactor = 0.04f;
  Ref<Rigidbody> bodyRigid;
  Vec3 oldCam{0};
  float jumpPrepareHeightMul = 0.8f;
  float jumpTargetHeightMul = 2;
  float jumpPrepareTime = 1;
  MotorSettings jumpMotor;
  bool jumpPreparing = false;
  bool jumpInProgress = false;
  float jumpStrengthCurTime = 100;
  MotorSettings previousVerticalMotor;
  Vec3 upByLegs{0};
  bool debugFreezeRotation = false;
  bool debugRotateRight = false;

 protected:
  /// What a step knows while it runs.
  struct StepState {
    bool focus = false;
    float h = 0;         // target height
    int support = 0;     // legs that count as standing
    float speed = 0;     // this step's walking speed
    bool moved = false;  // the step had a movement input
    Vec3 offset{0};      // world
    Vec3 centre{0};
  };
  /// The tuning fields from `height` to `camApproachFactor`, in order.
  template <class T>
  static void DescribeShared(Type<T>& type);
  /// The fields from `bodyRigid` to `upByLegs`, in order.
  template <class T>
  static void DescribeBodyAndJump(Type<T>& type);

  /// The camera the controller needs; none leaves it inert.
  virtual Camera* ControlCamera() const = 0;
  /// Target height and support, from the legs.
  virtual void Legs(StepState& step) const;
  virtual bool RunHeld() const;
  virtual bool JumpHeld() const;
  /// The movement input, in world axes before the limits, scaled to `speed` ÷ the motor's gain; zero when
  /// there is none.
  virtual Vec3 MoveInput(const StepState& step) = 0;
  /// The body's target rotation; places the camera.
  virtual Quat Heading(StepState& step) = 0;
  virtual void AfterStep(const StepState&) {}

  /// Limits an offset in the body's frame (forward +x, left +z) to the walking speeds, in world axes.
  Vec3 LimitOffset(Vec3 world, float speed) const;
  bool warned_ = false;

 private:
  void JumpTimer();
};

/// The rotation whose +y is `y` and whose +x is `x` made perpendicular to it; identity when degenerate.
Quat AxesYX(const Vec3& y, const Vec3& x);
/// The rotation whose +x is `x` and whose +y is `y` made perpendicular to it; identity when degenerate.
Quat AxesXY(const Vec3& x, const Vec3& y);

class MoveControl5 : public WalkerControl {
 public:
  static void Describe(Type<MoveControl5>& type);
  bool isCamMove = true;
  float camPitch = 0;

 protected:
  Camera* ControlCamera() const override;
  Vec3 MoveInput(const StepState& step) override;
  Quat Heading(StepState& step) override;
};

class MoveControl1 : public WalkerControl {
 public:
  static void Describe(Type<MoveControl1>& type);
  Ref<Camera> cam;
  float camPitch = 0;
  float camYaw = 0;
  Vec3 wantedCamera{0};
  bool debugMoveForward = false;

 protected:
  Camera* ControlCamera() const override;
  void Legs(StepState& step) const override;
  bool RunHeld() const override;
  bool JumpHeld() const override;
  Vec3 MoveInput(const StepState& step) override;
  Quat Heading(StepState& step) override;
};

class MoveControl2 : public WalkerControl {
 public:
  static void Describe(Type<MoveControl2>& type);
  Ref<Transform> aimTarget;
  Ref<Camera> cam;
  bool localWasd = false;
  float camAheadMul = 2;
  Vec3 camRotation{60, 0, 0};
  Vec3 wantedCamera{0};
  bool debugMoveForward = false;

 protected:
  Camera* ControlCamera() const override;
  bool RunHeld() const override;
  bool JumpHeld() const override;
  Vec3 MoveInput(const StepState& step) override;
  Quat Heading(StepState& step) override;
  void AfterStep(const StepState& step) override;

 private:
  bool aimHit_ = false;
  Vec3 aimPoint_{0};
};

}  // namespace stagor

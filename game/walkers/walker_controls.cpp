/*
 * Steers a legged walker by writing a target position and rotation to it each fixed step.
 * FixedUpdateMe runs the common sequence and collects its results in a StepState: leg support and
 * height, jump timing, wanted offset, then heading. The three controllers supply the input, the
 * heading and the camera. The controller's own transform serves as the target and is copied to
 * `gantrel` near the end, while the real body is read from `bodyRigid` and the core. The body's
 * front is its local +x and its left is +z, which the input vectors, speed limits and camera turns
 * all rely on.
 */
#include "game/walkers/walker_controls.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/scene_view.h"
#include "engine/ui/ui_system.h"
#include "game/controls/button_panel.h"
#include "game/controls/input_utility.h"
#include "kits/walker/walker_aids.h"

namespace stagor {

namespace {
constexpr float kDegenerate = 0.0001f;
constexpr float kPointerTurnDegrees = 10;  // heading target per step with the pointer at a screen edge
constexpr float kPitchPerMouse5 = 0.02f, kPitchPerMouse1 = 0.04f, kYawPerMouse = 0.04f;
constexpr float kDebugYawStep = 0.015f;
constexpr float kAimMinDistance = 1;
constexpr float kCameraFollow = 0.1f;

bool PanelFlag(bool ButtonPanelManngers::*flag) { return ButtonPanelManngers::Flag(flag); }

Quat About(float radians, const Vec3& axis) { return glm::angleAxis(radians, axis); }

// Brings an angle into the range above -pi up to and including pi, so a yaw that is added to step
// after step stays small and keeps its float precision.
float WrapAngle(float radians) {
  while (radians > math::kPi) radians -= 2 * math::kPi;
  while (radians <= -math::kPi) radians += 2 * math::kPi;
  return radians;
}

/// The W/S/A/D sum of MoveControl1 and MoveControl2 in the given axes; `moved` when any is held.
Vec3 KeySum(bool forwardHeld, const Vec3& forward, const Vec3& left, bool& moved) {
  struct Key {
    const char* key;
    bool ButtonPanelManngers::*flag;
    float forward, left;
  };
  // Only the W row has a positive forward share, so `forwardHeld` acts as a held W and touches no
  // other row.
  static const Key keys[] = {{"W", &ButtonPanelManngers::IsW, 1, 0},
                             {"S", &ButtonPanelManngers::IsS, -1, 0},
                             {"A", &ButtonPanelManngers::IsA, 0, 1},
                             {"D", &ButtonPanelManngers::IsD, 0, -1}};
  Vec3 sum(0);
  for (const Key& key : keys) {
    bool held = Input::GetKey(key.key) || PanelFlag(key.flag) || (key.forward > 0 && forwardHeld);
    if (!held) continue;
    sum += forward * key.forward + left * key.left;
    // Opposite keys cancel: W with S sets `moved` but leaves a zero sum. Callers therefore test
    // the sum as well before normalising it.
    moved = true;
  }
  return sum;
}

/// A member, also one of a base class, as a member of the described type.
template <class T, class M, class B>
M T::*Own(M B::*member) {
  // For an inherited member, `&T::height` has the type of a pointer into the class that declares
  // it, not into T. The cast makes it a member of T, which is what the description of T is built
  // from.
  return static_cast<M T::*>(member);
}
}  // namespace

// Builds a rotation whose y axis is exactly `y`; `x` only chooses the turn around it and is made
// perpendicular. A `y` of almost no length, or an `x` parallel to it, leaves no such frame and
// gives the identity.
Quat AxesYX(const Vec3& y, const Vec3& x) {
  if (glm::length(y) < kDegenerate) return Quat(1, 0, 0, 0);
  Vec3 up = glm::normalize(y);
  Vec3 z = glm::cross(x, up);
  if (glm::length(z) < kDegenerate) return Quat(1, 0, 0, 0);
  return math::LookRotation(glm::normalize(z), up);
}

// The counterpart of AxesYX: here the x axis is kept exactly and `y` is the hint. MoveControl2
// uses it to point the body's front at a target, so the result can pitch as well as turn.
Quat AxesXY(const Vec3& x, const Vec3& y) {
  if (glm::length(x) < kDegenerate) return Quat(1, 0, 0, 0);
  Vec3 forward = glm::normalize(x);
  Vec3 z = glm::cross(forward, y);
  if (glm::length(z) < kDegenerate) return Quat(1, 0, 0, 0);
  z = glm::normalize(z);
  // Recomputed from the other two axes because `y` need not be perpendicular to `x`, and quat_cast
  // needs an orthonormal matrix.
  Vec3 up = glm::normalize(glm::cross(z, forward));
  return glm::quat_cast(glm::mat3(forward, up, z));
}

// The controllers describe themselves as extending Behaviour, not WalkerControl, so the shared
// members have to be registered on each concrete type. This helper and DescribeShared do that.
template <class T>
void WalkerControl::DescribeBodyAndJump(Type<T>& type) {
  type.Field("bodyRigid", Own<T>(&T::bodyRigid))
      .Field("oldCam", Own<T>(&T::oldCam))
      .Field("jumpPrepareHeightMul", Own<T>(&T::jumpPrepareHeightMul))
      .Field("jumpTargetHeightMul", Own<T>(&T::jumpTargetHeightMul))
      .Field("jumpPrepareTime", Own<T>(&T::jumpPrepareTime))
      .Field("jumpMotor", Own<T>(&T::jumpMotor))
      .Field("jumpPreparing", Own<T>(&T::jumpPreparing))
      .Field("jumpInProgress", Own<T>(&T::jumpInProgress))
      .Field("jumpStrengthCurTime", Own<T>(&T::jumpStrengthCurTime))
      .Field("previousVerticalMotor", Own<T>(&T::previousVerticalMotor))
      .Field("upByLegs", Own<T>(&T::upByLegs));
}

template <class T>
void WalkerControl::DescribeShared(Type<T>& type) {
  type.Field("height", Own<T>(&T::height))
      .Field("speed", Own<T>(&T::speed))
      .Field("bodyRotReactionSpeed", Own<T>(&T::bodyRotReactionSpeed))
      .Field("runSpeedMultiplier", Own<T>(&T::runSpeedMultiplier))
      .Field("runJumpTime", Own<T>(&T::runJumpTime))
      .Field("strafeSpeedMultiplyer", Own<T>(&T::strafeSpeedMultiplyer))
      .Field("rearSpeedMultiplyer", Own<T>(&T::rearSpeedMultiplyer))
      .Field("inclineBodyToLegs", Own<T>(&T::inclineBodyToLegs))
      .Field("inclineBodyToLegsRatio", Own<T>(&T::inclineBodyToLegsRatio))
      .Field("quantCenter", Own<T>(&T::quantCenter))
      .Field("quantSize", Own<T>(&T::quantSize))
      .Field("camPosition", Own<T>(&T::camPosition))
      .Field("camApproachFactor", Own<T>(&T::camApproachFactor));
}

void WalkerControl::OnEnable() {
  UpdateFromEx::OnEnable();
  // The smoothed follow point restarts from the camera's present position each time the component
  // is enabled, and eases towards the walker from there.
  if (Camera* camera = ControlCamera()) oldCam = camera->GetTransform().Position();
}

void WalkerControl::OnStart() {
  if (!ControlCamera()) {
    Log::Warn("{}: no camera; the walker's controller stays idle", Path());
    // Leaving here skips the body lookup. While `bodyRigid` is null, FixedUpdateMe returns before
    // doing any work.
    return;
  }
  if (gantrel) {
    Rigidbody* rigid = gantrel->BodyRigidbody();
    bodyRigid = rigid;
    if (!rigid) Log::Warn("{}: the walker has no rigid body; the controller stays idle", Path());
  } else {
    Log::Warn("{}: no walker to drive", Path());
  }
  // A grabber set beforehand wins over one on the same object. With neither, the step never has
  // focus: height and rotation are still maintained, but movement and jump input are not read.
  if (!focusGrabber) focusGrabber = GetComponent<FocusGrabber>();
}

void WalkerControl::calcUpByLegs() {
  upByLegs = Vec3(0);
  if (!gantrel || gantrel->core.legs.empty()) return;
  Vec3 centre(0);
  for (const WalkerLeg& leg : gantrel->core.legs) centre += leg.landingPoint;
  centre /= float(gantrel->core.legs.size());
  Vec3 sum(0);
  for (const WalkerLeg& leg : gantrel->core.legs) {
    Vec3 d = leg.landingPoint - centre;
    // The double cross product is the part of world up that is perpendicular to `d`, scaled by its
    // squared length. On a slope with d = (1, 1, 0) it gives (-1, 1, 0), the slope's normal, and
    // the opposite leg gives the same. On level ground each leg yields plain up.
    sum += math::Normalize(glm::cross(glm::cross(d, math::kUp), d));
  }
  upByLegs = math::Normalize(sum);
}

void WalkerControl::Legs(StepState& step) const {
  const std::vector<WalkerLeg>& legs = gantrel->core.legs;
  // These flags were set by the previous step, since FixedUpdateMe calls this before the jump
  // code. Pressing jump therefore changes the height one step later, and preparing takes
  // precedence over a jump in progress.
  float mul = jumpPreparing ? jumpPrepareHeightMul : (jumpInProgress ? jumpTargetHeightMul : 1);
  if (legs.empty()) {
    step.h = height;
    return;
  }
  float sum = 0;
  for (const WalkerLeg& leg : legs) {
    // A leg in the air counts with the point it will land on, so the body already moves towards
    // the coming ground height. Feet at 0 and 0.4 with a height of 1 and no jump give 0.2 + 1 =
    // 1.2.
    sum += leg.planted ? leg.footPosition.y : leg.landingPoint.y;
    if (leg.planted) ++step.support;
  }
  step.h = sum / float(legs.size()) + mul * height;
}

bool WalkerControl::RunHeld() const {
  return InputUtility::GetButton("Human") || PanelFlag(&ButtonPanelManngers::IsDash);
}

bool WalkerControl::JumpHeld() const {
  return InputUtility::GetButton("Jump") || PanelFlag(&ButtonPanelManngers::IsJump);
}

// Runs the jump as a timer that input restarts. While jump is held, FixedUpdateMe puts the time
// back to 0 after this call, so the motor is not switched; on release the time starts to grow.
// With a prepare time of 0.09 and steps of 0.02, the first call only advances the time, the next
// three leave `jumpMotor` in place, and the fifth restores the former motor.
void WalkerControl::JumpTimer() {
  WalkingCore& core = gantrel->core;
  float& t = jumpStrengthCurTime;
  if (t < jumpPrepareTime) {
    if (t > 0) {
      core.verticalMotor = jumpMotor;
      jumpInProgress = true;
    }
    t += Time::FixedDelta();
    if (t >= jumpPrepareTime) {
      core.verticalMotor = previousVerticalMotor;
      jumpInProgress = false;
    }
  }
  // The ordinary motor is saved only while no jump is being timed. Saving it earlier would store
  // `jumpMotor` and make the jump's settings permanent.
  if (t >= jumpPrepareTime) previousVerticalMotor = core.verticalMotor;
}

// Limits the offset along the body's own axes, then turns it back to world space. With `walking` 4
// and a rear multiplier of 0.5, forward and back are held to -2..4. The speed and both multipliers
// must not be negative, because std::clamp needs its lower bound not above its upper one.
Vec3 WalkerControl::LimitOffset(Vec3 world, float walking) const {
  Quat body = bodyRigid->Rotation();
  Vec3 local = glm::inverse(body) * world;
  local.x = std::clamp(local.x, -walking * rearSpeedMultiplyer, walking);
  local.z = std::clamp(local.z, -walking * strafeSpeedMultiplyer, walking * strafeSpeedMultiplyer);
  return body * local;
}

void WalkerControl::FixedUpdateMe() {
  if (!Enabled() || !bodyRigid || !gantrel || !ControlCamera()) {
    if (!warned_ && Enabled() && !ControlCamera()) Log::Warn("{}: the camera is gone", Path());
    warned_ = warned_ || !ControlCamera();
    return;
  }
  WalkingCore& core = gantrel->core;
  StepState step;
  step.focus = focusGrabber && focusGrabber->HasFocus();
  // The legs' up direction has to be ready before Heading, which may lean the body by it.
  calcUpByLegs();
  Legs(step);
  bool running = RunHeld();
  step.speed = running ? speed * runSpeedMultiplier : speed;
  // A zero here when not running clears the value left by an earlier run.
  core.runJumpTime = running ? runJumpTime : 0;
  core.horizontalMotor.maxSpeed = step.speed;
  JumpTimer();
  if (step.focus) {
    if (JumpHeld()) {
      jumpStrengthCurTime = 0;
      jumpPreparing = true;
    } else {
      jumpPreparing = false;
    }
    Vec3 wanted = MoveInput(step);
    // MoveInput returns exactly zero for no movement, so `moved` stays unset and the position dead
    // zone below can apply.
    if (wanted != Vec3(0)) {
      step.moved = true;
      step.offset = LimitOffset(wanted, step.speed);
    }
  }
  step.centre = core.bodyCentre;
  Transform& self = GetTransform();
  Vec3 p(step.centre.x + step.offset.x, step.h, step.centre.z + step.offset.z);
  // With `quantCenter` a standing, supported walker keeps its old target until the new one is more
  // than `quantSize` away. At 0.5, a drift of 0.3 is ignored and one of 0.6 is followed, so small
  // shifts of the body's centre do not keep moving its own target.
  if (!quantCenter || step.moved || step.support == 0 || glm::length(p - self.Position()) > quantSize)
    self.SetPosition(p);
  // Called even when no leg supports the body and its result goes unused, because it also moves
  // the camera and finds the aim point.
  Quat R = Heading(step);
  if (step.support == 0) {
    // With no leg planted there is nothing to turn against, so the last target rotation is held.
    self.SetRotation(gantrel->targetRotation);
  } else {
    Quat Q = self.Rotation();
    // Limits the turn to `bodyRotReactionSpeed` degrees per step. The w of a unit quaternion is
    // the cosine of half its angle, so a smaller w means a larger turn. At 2 degrees, c is about
    // 0.99985; a wanted turn of 30 degrees has w of about 0.966 and is cut to 2 degrees about the
    // same axis.
    float c = std::cos(glm::radians(bodyRotReactionSpeed / 2));
    Quat delta = glm::inverse(Q) * R;
    // Flipping the sign picks the shorter way round and makes the comparison with `c` valid.
    if (delta.w < 0) delta = -delta;
    if (delta.w < c) {
      Vec3 axis = math::Normalize(Vec3(delta.x, delta.y, delta.z)) * std::sqrt(std::max(0.0f, 1 - c * c));
      delta = Quat(c, axis.x, axis.y, axis.z);
    }
    self.SetRotation(glm::normalize(Q * delta));
  }
  // The rotation passed on is the limited one, not the heading that was asked for.
  gantrel->targetPosition = self.Position();
  gantrel->targetRotation = self.Rotation();
  AfterStep(step);
}

// MoveControl5: the game's own input.

void MoveControl5::Describe(Type<MoveControl5>& type) {
  type.Extends<Behaviour>()
      .Field("isCamMove", Own<MoveControl5>(&MoveControl5::isCamMove))
      .Field("focusGrabber", Own<MoveControl5>(&MoveControl5::focusGrabber))
      .Field("gantrel", Own<MoveControl5>(&MoveControl5::gantrel));
  DescribeShared(type);
  type.Field("camPitch", Own<MoveControl5>(&MoveControl5::camPitch));
  DescribeBodyAndJump(type);
  type.Field("debugFreezeRotation", Own<MoveControl5>(&MoveControl5::debugFreezeRotation))
      .Field("debugRotateRight", Own<MoveControl5>(&MoveControl5::debugRotateRight));
}

Camera* MoveControl5::ControlCamera() const { return Camera::Main(); }

Vec3 MoveControl5::MoveInput(const StepState& step) {
  Vec2 stick = InputUtility::LeftStick();
  if (stick == Vec2(0)) return Vec3(0);
  // Normalising means the stick gives only a direction, so a slight push walks as fast as a full
  // one. Pushing right gives negative z because the body's left is +z. `distanceToSpeed` must not
  // be zero; a speed of 4 with a value of 2 puts the target 2 ahead.
  Vec3 local = glm::normalize(Vec3(stick.y, 0, -stick.x)) *
               (step.speed / gantrel->core.horizontalMotor.distanceToSpeed);
  return bodyRigid->Rotation() * local;
}

Quat MoveControl5::Heading(StepState& step) {
  bool steering = step.focus && isCamMove;
  float a = 0;
  if (steering) {
    float width = ui::UiSystem::Get().ScreenSize().x;
    // Maps the pointer to -1 at the left edge, 0 in the middle and 1 at the right edge. A window
    // without width counts as centred.
    float m = width > 0 ? 2 * (Input::MousePosition().x / width - 0.5f) : 0;
    if (debugRotateRight)
      m = 0.5f;
    else if (debugFreezeRotation)
      m = 0;
    float u = std::abs(m);
    // A smoothstep that keeps the sign, so the turn is gentle near the centre. At m = 0.25 it
    // gives about 0.156, a turn of 1.56 degrees; at 0.5 it gives 0.5, or 5 degrees.
    a = (m > 0 ? 1.0f : (m < 0 ? -1.0f : 0.0f)) * (u >= 1 ? 1 : u * u * (3 - 2 * u));
    float scale = Time::Scale();
    // Dividing by the time scale is skipped at zero, so the pitch stands still while time is
    // stopped. Its limits are radians.
    if (scale > 0)
      camPitch = std::clamp(camPitch - kPitchPerMouse5 * Input::GetAxis("Mouse Y") / scale, -1.0f, 1.0f);
  }
  // The present rotation is first reduced to its yaw, then turned by the pointer. As the result is
  // relative to where the walker faces now, a pointer held off centre keeps it turning.
  Quat H = About(glm::radians(kPointerTurnDegrees * a), math::kUp) *
           AxesYX(math::kUp, GetTransform().Rotation() * math::kRight);
  // Either the body leans towards the legs' up direction by the given ratio, or it takes half the
  // camera's pitch.
  Quat R = inclineBodyToLegs ? AxesYX(glm::mix(math::kUp, upByLegs, inclineBodyToLegsRatio), H * math::kRight)
                             : H * About(-camPitch / 2, math::kForward);
  if (steering) {
    Transform& camera = Camera::Main()->GetTransform();
    // The quarter turn about up points the camera's forward, its z axis, along the body's front,
    // its x axis.
    camera.SetRotation(H * About(glm::radians(90.0f), math::kUp) * About(camPitch, math::kRight));
    oldCam = glm::mix(oldCam, Vec3(step.centre.x, step.h, step.centre.z), camApproachFactor);
    camera.SetPosition(oldCam + (H * About(-camPitch / 2, math::kForward)) * camPosition);
  }
  return R;
}

// MoveControl1: a mouse-orbit camera.

void MoveControl1::Describe(Type<MoveControl1>& type) {
  type.Extends<Behaviour>()
      .Field("focusGrabber", Own<MoveControl1>(&MoveControl1::focusGrabber))
      .Field("gantrel", Own<MoveControl1>(&MoveControl1::gantrel))
      .Field("cam", Own<MoveControl1>(&MoveControl1::cam));
  DescribeShared(type);
  type.Field("camPitch", Own<MoveControl1>(&MoveControl1::camPitch))
      .Field("camYaw", Own<MoveControl1>(&MoveControl1::camYaw))
      .Field("wantedCamera", Own<MoveControl1>(&MoveControl1::wantedCamera));
  DescribeBodyAndJump(type);
  type.Field("debugMoveForward", Own<MoveControl1>(&MoveControl1::debugMoveForward))
      .Field("debugFreezeRotation", Own<MoveControl1>(&MoveControl1::debugFreezeRotation))
      .Field("debugRotateRight", Own<MoveControl1>(&MoveControl1::debugRotateRight));
}

Camera* MoveControl1::ControlCamera() const { return cam.Get(); }

// Unlike the shared version, this counts every leg as support, planted or not, and averages the
// feet where they are. A walker with legs therefore keeps turning and keeps its dead zone even
// with all feet raised.
void MoveControl1::Legs(StepState& step) const {
  const std::vector<WalkerLeg>& legs = gantrel->core.legs;
  float mul = jumpPreparing ? jumpPrepareHeightMul : (jumpInProgress ? jumpTargetHeightMul : 1);
  step.support = int(legs.size());
  if (legs.empty()) {
    step.h = height;
    return;
  }
  float sum = 0;
  for (const WalkerLeg& leg : legs) sum += leg.footPosition.y;
  step.h = sum / float(legs.size()) + mul * height;
}

bool MoveControl1::RunHeld() const {
  return Input::GetKey("Left Shift") || PanelFlag(&ButtonPanelManngers::IsDash);
}

bool MoveControl1::JumpHeld() const {
  return Input::GetKey("Space") || PanelFlag(&ButtonPanelManngers::IsJump);
}

Vec3 MoveControl1::MoveInput(const StepState& step) {
  bool moved = false;
  Vec3 sum = KeySum(debugMoveForward, math::kRight, math::kForward, moved);
  if (!moved || sum == Vec3(0)) return Vec3(0);
  // The keys are read relative to the camera's yaw as the previous step left it, since Heading
  // updates it later. LimitOffset then still applies the body's own rear and strafe limits.
  return About(camYaw, math::kUp) *
         (glm::normalize(sum) * (step.speed / gantrel->core.horizontalMotor.distanceToSpeed));
}

Quat MoveControl1::Heading(StepState& step) {
  wantedCamera = Vec3(bodyRigid->Position().x, step.h, bodyRigid->Position().z);
  if (step.focus) {
    float scale = Time::Scale();
    if (scale > 0) {
      camPitch = std::clamp(camPitch - kPitchPerMouse1 * Input::GetAxis("Mouse Y") / scale, -1.0f, 1.0f);
      // The yaw is accumulated from the mouse and is absolute, so the body turns towards it at its
      // limited rate while the camera follows at once.
      if (!debugFreezeRotation) camYaw = WrapAngle(camYaw + kYawPerMouse * Input::GetAxis("Mouse X") / scale);
    }
    if (debugRotateRight) camYaw = WrapAngle(camYaw + kDebugYawStep);
  }
  Quat Y = About(camYaw, math::kUp);
  Quat R = inclineBodyToLegs ? AxesYX(glm::mix(math::kUp, upByLegs, inclineBodyToLegsRatio), Y * math::kRight)
                             : Y * About(-camPitch / 2, math::kForward);
  if (step.focus) {
    Transform& camera = cam->GetTransform();
    camera.SetRotation(Y * About(glm::radians(90.0f), math::kUp) * About(camPitch, math::kRight));
    oldCam = glm::mix(oldCam, wantedCamera, camApproachFactor);
    // Only the yaw turns the offset, so pitching the camera does not change its position, unlike
    // in MoveControl5.
    camera.SetPosition(oldCam + Y * camPosition);
  }
  return R;
}

// MoveControl2: faces the point under the pointer.

void MoveControl2::Describe(Type<MoveControl2>& type) {
  // This list does not go through DescribeShared, so a member added there has to be added here as
  // well to be described for this type.
  type.Extends<Behaviour>()
      .Field("focusGrabber", Own<MoveControl2>(&MoveControl2::focusGrabber))
      .Field("gantrel", Own<MoveControl2>(&MoveControl2::gantrel))
      .Field("aimTarget", Own<MoveControl2>(&MoveControl2::aimTarget))
      .Field("cam", Own<MoveControl2>(&MoveControl2::cam))
      .Field("height", Own<MoveControl2>(&MoveControl2::height))
      .Field("speed", Own<MoveControl2>(&MoveControl2::speed))
      .Field("bodyRotReactionSpeed", Own<MoveControl2>(&MoveControl2::bodyRotReactionSpeed))
      .Field("localWasd", Own<MoveControl2>(&MoveControl2::localWasd))
      .Field("camAheadMul", Own<MoveControl2>(&MoveControl2::camAheadMul))
      .Field("runSpeedMultiplier", Own<MoveControl2>(&MoveControl2::runSpeedMultiplier))
      .Field("runJumpTime", Own<MoveControl2>(&MoveControl2::runJumpTime))
      .Field("strafeSpeedMultiplyer", Own<MoveControl2>(&MoveControl2::strafeSpeedMultiplyer))
      .Field("rearSpeedMultiplyer", Own<MoveControl2>(&MoveControl2::rearSpeedMultiplyer))
      .Field("inclineBodyToLegs", Own<MoveControl2>(&MoveControl2::inclineBodyToLegs))
      .Field("inclineBodyToLegsRatio", Own<MoveControl2>(&MoveControl2::inclineBodyToLegsRatio))
      .Field("quantCenter", Own<MoveControl2>(&MoveControl2::quantCenter))
      .Field("quantSize", Own<MoveControl2>(&MoveControl2::quantSize))
      .Field("camPosition", Own<MoveControl2>(&MoveControl2::camPosition))
      .Field("camRotation", Own<MoveControl2>(&MoveControl2::camRotation))
      .Field("camApproachFactor", Own<MoveControl2>(&MoveControl2::camApproachFactor))
      .Field("wantedCamera", Own<MoveControl2>(&MoveControl2::wantedCamera));
  DescribeBodyAndJump(type);
  type.Field("debugMoveForward", Own<MoveControl2>(&MoveControl2::debugMoveForward))
      .Field("debugFreezeRotation", Own<MoveControl2>(&MoveControl2::debugFreezeRotation))
      .Field("debugRotateRight", Own<MoveControl2>(&MoveControl2::debugRotateRight));
}

Camera* MoveControl2::ControlCamera() const { return cam.Get(); }

bool MoveControl2::RunHeld() const {
  return Input::GetKey("Left Shift") || PanelFlag(&ButtonPanelManngers::IsDash);
}

bool MoveControl2::JumpHeld() const {
  return Input::GetKey("Space") || PanelFlag(&ButtonPanelManngers::IsJump);
}

Vec3 MoveControl2::MoveInput(const StepState& step) {
  bool moved = false;
  // With `localWasd` the keys move along the body's axes; otherwise W and A mean world +z and -x,
  // whichever way the walker faces.
  Vec3 forward = localWasd ? math::kRight : math::kForward;
  Vec3 left = localWasd ? math::kForward : Vec3(-1, 0, 0);
  Vec3 sum = KeySum(debugMoveForward, forward, left, moved);
  if (!moved || sum == Vec3(0)) return Vec3(0);
  Vec3 scaled = glm::normalize(sum) * (step.speed / gantrel->core.horizontalMotor.distanceToSpeed);
  return localWasd ? bodyRigid->Rotation() * scaled : scaled;
}

Quat MoveControl2::Heading(StepState& step) {
  wantedCamera = Vec3(step.centre.x, step.h, step.centre.z);
  // The present rotation is the fallback: without focus, a main camera, a hit or enough distance,
  // the walker keeps facing as it does.
  Quat R = GetTransform().Rotation();
  // Cleared each step so that AfterStep cannot move the aim target to an old point.
  aimHit_ = false;
  Camera* main = Camera::Main();
  if (step.focus && main) {
    auto [origin, direction] =
        main->ScreenPointToRay(Input::MousePosition(), ui::UiSystem::Get().ScreenSize());
    PhysicsHit hit;
    if (Physics::Raycast(origin, direction, hit)) {
      aimHit_ = true;
      aimPoint_ = hit.point;
      Transform* struck = hit.GetTransform();
      // A hit on a surface tilted less than 60 degrees is lowered to the struck object's own
      // height, so pointing at the top of something raised does not aim the body up at it.
      if (hit.normal.y > 0.5f && struck && aimPoint_.y > struck->Position().y)
        aimPoint_.y = struck->Position().y;
      // Points within a distance of 1 are ignored, since tiny pointer movements there would swing
      // the heading widely.
      if (glm::length(aimPoint_ - step.centre) > kAimMinDistance)
        R = AxesXY(aimPoint_ - step.centre, math::kUp);
    }
  }
  oldCam = glm::mix(oldCam, wantedCamera, camApproachFactor);
  if (step.focus) {
    Transform& camera = cam->GetTransform();
    // Shifts the view ahead along the wanted heading, not the limited one, and further when
    // running because `step.speed` is larger then.
    Vec3 lead = R * Vec3(step.speed * camAheadMul, 0, 0);
    // This is a second easing on top of that of `oldCam`: each step closes a tenth of the
    // remaining gap.
    camera.SetPosition(glm::mix(camera.Position(), oldCam + camPosition + lead, kCameraFollow));
    camera.SetEulerAngles(camRotation);
  }
  return R;
}

void MoveControl2::AfterStep(const StepState&) {
  if (aimHit_ && aimTarget) aimTarget->SetPosition(aimPoint_);
}

}  // namespace stagor

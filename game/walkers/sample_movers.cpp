/*
 * Holds a follow camera and four ways of turning the same two input axes into movement, from
 * steering the character itself to walking relative to a camera. The components do not depend on
 * one another; two of them share DashHeld, and the camera-relative ones flatten the view direction
 * first. Each looks up what it needs and does nothing while that is missing. Two movers run per
 * frame and two per fixed step, so their time factors are not interchangeable.
 */
#include "game/walkers/sample_movers.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/controller_component.h"
#include "engine/render/scene_view.h"
#include "game/controls/button_panel.h"

namespace stagor {

namespace {
constexpr float kFollowRate = 20;
constexpr float kSpeedStep = 0.1f;  // share of `speed` the glide speed changes by each step
constexpr float kMoving = 0.1f;     // axis values beyond this turn the walker

Vec3 FlatForward(const Transform& view) {
  // Dropping the height and normalising again keeps walking speed independent of how far the
  // camera is pitched.
  Vec3 forward = view.Forward();
  return math::Normalize(Vec3(forward.x, 0, forward.z));
}

/// The rotation about up alone that looks along `direction`.
Quat YawLook(const Vec3& direction) {
  return math::LookRotation(math::Normalize(Vec3(direction.x, 0, direction.z)));
}
}  // namespace

bool DashHeld() {
  return Input::GetKey("Left Shift") || ButtonPanelManngers::Flag(&ButtonPanelManngers::IsDash);
}

void CameraFollow::Describe(Type<CameraFollow>& type) {
  type.Extends<Behaviour>()
      .Field("target", &CameraFollow::target)
      .Field("XOffset", &CameraFollow::XOffset)
      .Field("ZOffset", &CameraFollow::ZOffset);
}

void CameraFollow::OnStart() {
  // Without a target at start, the offsets keep the values they were given as fields.
  if (!target) return;
  Vec3 own = GetTransform().Position(), at = target->Position();
  XOffset = own.x - at.x;
  ZOffset = own.z - at.z;
}

void CameraFollow::OnFrame() {
  if (!target) {
    if (!warned_) Log::Warn("{}: nothing to follow", Path());
    warned_ = true;
    return;
  }
  Transform& self = GetTransform();
  Vec3 at = target->Position(), own = self.Position();
  // The height passed in is the camera's own, so only x and z ease. A frame of 0.01 s closes a
  // fifth of the gap, and at 0.05 s the factor reaches 1.
  self.SetPosition(math::Lerp(own, Vec3(at.x + XOffset, own.y, at.z + ZOffset), Time::Delta() * kFollowRate));
}

void CharacterControllerScript::Describe(Type<CharacterControllerScript>& type) {
  type.Extends<Behaviour>()
      .Field("controller", &CharacterControllerScript::controller)
      .Field("speed", &CharacterControllerScript::speed)
      .Field("rotateSpeed", &CharacterControllerScript::rotateSpeed);
}

void CharacterControllerScript::OnStart() { controller = GetComponent<CharacterController>(); }

void CharacterControllerScript::OnFrame() {
  if (!controller) return;
  // Turning comes first so that the forward direction used for the move is already this frame's.
  GetTransform().Rotate({0, Input::GetAxis("Horizontal") * rotateSpeed, 0});
  controller->SimpleMove(GetTransform().Forward() * (speed * Input::GetAxis("Vertical")));
}

void MoveInput::Describe(Type<MoveInput>& type) {
  type.Extends<Behaviour>().Field("controller", &MoveInput::controller).Field("speed", &MoveInput::speed);
}

void MoveInput::OnStart() { controller = GetComponent<CharacterController>(); }

void MoveInput::OnFrame() {
  Camera* camera = Camera::Main();
  if (!controller || !camera) return;
  Quat yaw = YawLook(FlatForward(camera->GetTransform()));
  Vec3 axes(Input::GetAxis("Horizontal"), 0, Input::GetAxis("Vertical"));
  // The axes are not normalised, so two axes at full value ask for about 1.41 times the speed of
  // one. With the default speed of 100, a frame of 0.02 s gives 2 for a single full axis.
  controller->SimpleMove(yaw * axes * (speed * Time::Delta()));
}

void SimpleController::Describe(Type<SimpleController>& type) {
  type.Extends<Behaviour>()
      .Field("cam", &SimpleController::cam)
      .Field("speed", &SimpleController::speed)
      .Field("runspeed", &SimpleController::runspeed)
      .Field("rotateSpeed", &SimpleController::rotateSpeed)
      .Field("targetPosition", &SimpleController::targetPosition)
      .Field("velocity", &SimpleController::velocity)
      .Field("moveForward", &SimpleController::moveForward)
      .Field("speed_val", &SimpleController::speed_val);
}

void SimpleController::OnFixedStep() {
  if (!cam) {
    if (!warned_) Log::Warn("{}: no camera to walk by", Path());
    warned_ = true;
    return;
  }
  float dt = Time::FixedDelta();
  float v = Input::GetAxis("Vertical"), h = Input::GetAxis("Horizontal");
  Transform& view = cam->GetTransform();
  Transform& self = GetTransform();
  if (v != 0 || h != 0) {
    // Here `velocity` is a direction weighted by the axes; the speed is multiplied in only when
    // the position is set. With both axes at zero it halves each step, so the character glides
    // out: after five steps 1/32 is left.
    velocity = FlatForward(view) * v + view.Right() * h;
    self.SetRotation(
        glm::slerp(self.Rotation(), math::LookRotation(velocity), std::min(1.0f, dt * rotateSpeed)));
  } else {
    velocity *= 0.5f;
  }
  // The ramp runs whether or not an axis is held. With the default speed of 2 it gains 0.2 a step,
  // reaching walking speed in about ten steps; below that speed a held dash adds a second 0.2.
  // Releasing dash brings the speed down at the same rate.
  if (speed_val < speed) speed_val += speed * kSpeedStep;
  if (DashHeld()) {
    if (speed_val < runspeed) speed_val += speed * kSpeedStep;
  } else if (speed_val > speed) {
    speed_val -= speed * kSpeedStep;
  }
  self.SetPosition(self.Position() + velocity * speed_val * dt);
  // Keeping only the yaw holds the character upright, even if the camera's right axis is tilted
  // and gives the look direction a slope.
  self.SetRotation(glm::angleAxis(glm::radians(self.EulerAngles().y), math::kUp));
}

void PlayerControllerSetup::Describe(Type<PlayerControllerSetup>& type) {
  type.Extends<Behaviour>()
      .Field("walkspeed", &PlayerControllerSetup::walkspeed)
      .Field("runSpeed", &PlayerControllerSetup::runSpeed)
      .Field("rotateSpeed", &PlayerControllerSetup::rotateSpeed)
      .Field("jumpSpeed", &PlayerControllerSetup::jumpSpeed)
      .Field("gravity", &PlayerControllerSetup::gravity)
      .Field("character", &PlayerControllerSetup::character)
      .Field("velocity", &PlayerControllerSetup::velocity);
}

void PlayerControllerSetup::OnStart() { character = GetComponent<CharacterController>(); }

void PlayerControllerSetup::OnFixedStep() {
  Camera* camera = Camera::Main();
  if (!character || !camera) {
    if (!warned_) Log::Warn("{}: no character controller or camera to walk by", Path());
    warned_ = true;
    return;
  }
  float dt = Time::FixedDelta();
  float v = Input::GetAxis("Vertical"), h = Input::GetAxis("Horizontal");
  if (character->IsGrounded()) {
    Transform& view = camera->GetTransform();
    // On the ground the whole velocity is rebuilt each step, which also discards the fall speed
    // gathered in the air. In the air x and z are left alone, so a jump keeps its take-off
    // direction.
    velocity = FlatForward(view) * v + view.Right() * h;
    velocity *= DashHeld() ? runSpeed : walkspeed;
    Transform& self = GetTransform();
    // The threshold keeps YawLook from being given a direction of almost no length, and the cap at
    // 1 keeps slerp from turning past the target.
    if (std::abs(h) > kMoving || std::abs(v) > kMoving)
      self.SetRotation(glm::slerp(self.Rotation(), YawLook(velocity), std::min(1.0f, dt * rotateSpeed)));
    if (Input::GetKey("Space") || ButtonPanelManngers::Flag(&ButtonPanelManngers::IsJump)) {
      // With the default values the rise starts at 10 and loses 0.98 in each airborne step, so it
      // turns into a fall on the eleventh.
      velocity.y = jumpSpeed;
      velocity.z *= kJumpBoost;
    } else {
      velocity.y -= gravity;
    }
  } else {
    velocity.y -= gravity;
  }
  character->Move(velocity * dt);
}

}  // namespace stagor

/*
 * Moves the rig smoothly after its target, turns it by touch and parks it on an anchor when the
 * view is reset. Yaw is written to the rig and tilt to the pivot, both rebuilt from the stored
 * angles on each turn. The static IsChange flag marks the parked view and blocks touch turning in
 * UpdateMe, but the rig's position goes on following the target. Following runs in just one of the
 * three update passes, chosen by updateType.
 */
#include "game/player/free_look_camera.h"

#include <algorithm>

#include "engine/core/content.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics_queries.h"
#include "engine/render/scene_view.h"
#include "game/player/d_input_manager.h"
#include "game/player/stagor_manager.h"

namespace stagor {

void DFreeLookCamera::Describe(Type<DFreeLookCamera>& type) {
  type.Field("m_Target", &DFreeLookCamera::m_Target)
      .Field("updateType", &DFreeLookCamera::updateType)
      .Field("m_MoveSpeed", &DFreeLookCamera::m_MoveSpeed)
      .Field("m_LookAngle", &DFreeLookCamera::m_LookAngle)
      .Field("m_TiltAngle", &DFreeLookCamera::m_TiltAngle)
      .Field("Tagg", &DFreeLookCamera::Tagg)
      .Field("TCagg", &DFreeLookCamera::TCagg)
      .Method("RecoverShiJiao", &DFreeLookCamera::RecoverShiJiao);
}

void DFreeLookCamera::SetTarget(SceneObject* target) {
  m_Target = target ? &target->GetTransform() : nullptr;
}

void DFreeLookCamera::OnCreate() {
  if (!Alive(intance)) intance = this;
  IsHouse = false;
  if (Camera* camera = GetComponentInChildren<Camera>(true)) {
    cam = &camera->GetTransform();
    pivot = cam->Parent();
  }
  if (pivot) {
    Vec3 euler = pivot->EulerAngles();
    // Tilting replaces only the x angle: y stays at 180 and z keeps its value from the start. The
    // pivot's original local rotation is saved separately for the view reset.
    m_PivotEulers = Vec3(euler.x, 180, euler.z);
    m_PivotTargetRot = R_PivotTargetRot = pivot->LocalRotation();
  }
  m_TransformTargetRot = GetTransform().LocalRotation();
}

void DFreeLookCamera::UpdateMe() {
  if (!IsChange && Time::Scale() > 0) {
    if (Input::GetMouseButton(0)) {
      // Zero means that no press is being timed. The first frame of a press stores its start, and
      // letting go sets it back to zero.
      if (main_time == 0) main_time = Time::Now();
      if (Time::Now() - main_time > kTapSeconds) NewCameraRoot();
    } else {
      main_time = 0;
    }
  }
  if (updateType == UpdateType::FramePass) Follow(Time::Delta());
  // On the robot the vehicle has put the pivot high and ahead; it stays there for the ride.
  DInputManager* input = DInputManager::Instance();
  if (pivot && !(input && input->IsRobo)) pivot->SetLocalPosition(kPivotPosition);
}

void DFreeLookCamera::FixedUpdateMe() {
  if (updateType == UpdateType::FixedStep) Follow(Time::FixedDelta());
}

void DFreeLookCamera::LateUpdateMe() {
  if (updateType == UpdateType::LatePass) Follow(Time::Delta());
}

void DFreeLookCamera::Follow(float dt) {
  if (!m_Target) return;
  Transform& self = GetTransform();
  // Each step covers a share of the remaining gap: at speed 10 and a step of 0.02 s the share is
  // 0.2, so a gap of 1 m shrinks to 0.8 m.
  self.SetPosition(math::Lerp(self.Position(), m_Target->Position(), m_MoveSpeed * dt));
}

void DFreeLookCamera::NewCameraRoot() {
  // With two or more touches, movement of either of the first two applies both, and their turns
  // add up. Further fingers are ignored.
  int count = Input::TouchCount();
  auto moved = [](int i) { return Input::GetTouch(i).phase == TouchPhase::Moved; };
  if (count == 1 && moved(0)) {
    TurnByTouch(0);
  } else if (count >= 2 && (moved(0) || moved(1))) {
    TurnByTouch(0);
    TurnByTouch(1);
  }
}

void DFreeLookCamera::TurnByTouch(int index) {
  const Touch& touch = Input::GetTouch(index);
  // Tested per finger, so a thumb resting on a button does not stop another finger from turning
  // the view.
  if (Input::IsPointerOverUi(touch.fingerId)) return;
  TurnBy(touch.deltaPosition);
}

void DFreeLookCamera::TurnBy(Vec2 delta) {
  float dx = invertX ? -delta.x : delta.x;
  // Window pixels run downwards; a finger moved up the screen is a positive movement.
  float dy = invertY ? delta.y : -delta.y;
  // At speed 7 and a frame of 0.02 s, 10 pixels turn the view by 1.4 degrees.
  m_LookAngle += dx * xSpeed * Time::Delta();
  m_TiltAngle = std::clamp(m_TiltAngle - dy * xSpeed * Time::Delta(), -kTiltLimit, kTiltLimit);
  m_TransformTargetRot = math::Euler(0, m_LookAngle, 0);
  GetTransform().SetLocalRotation(m_TransformTargetRot);
  // Looking up swings the camera down behind the pivot: it stops before it sinks into the ground.
  for (int step = 0; ApplyTilt() && CameraUnderGround() && m_TiltAngle < 0 && step < kTiltLimit; ++step)
    m_TiltAngle = std::min(m_TiltAngle + 1, 0.f);
}

// The pivot must be turned before the ground test, which reads the camera's resulting world
// position. A false result ends the loop in TurnBy before that test can use a null camera.
bool DFreeLookCamera::ApplyTilt() {
  m_PivotTargetRot = math::Euler(m_TiltAngle, m_PivotEulers.y, m_PivotEulers.z);
  if (pivot) pivot->SetLocalRotation(m_PivotTargetRot);
  return pivot && cam;
}

// The ray starts 30 above the camera and is 30.3 long, so it also finds ground that the camera has
// already sunk below. With the camera at height 2, ground at 1.8 is 30.2 away and counts as too
// close, while ground at 1.6 is 30.4 away and is not reached.
bool DFreeLookCamera::CameraUnderGround() const {
  const Vec3 at = cam->Position();
  PhysicsHit hit;
  const uint32_t ground = 1u << Layers::NameToLayer("Ground");
  return Physics::Raycast(at + math::kUp * kGroundProbe, -math::kUp, hit, kGroundProbe + kGroundClearance,
                          ground);
}

// Works as a toggle: one call parks the rig under an anchor chosen by the current form, the next
// puts it back under the hub and leaves the stored angles alone.
void DFreeLookCamera::RecoverShiJiao() {
  Transform& self = GetTransform();
  if (IsChange) {
    if (StagorManager* hub = StagorManager::Instance()) self.SetParent(&hub->GetTransform());
    IsChange = false;
    return;
  }
  if (pivot) pivot->SetLocalRotation(R_PivotTargetRot);
  const Quat halfTurn = math::Euler(0, 180, 0);
  switch (StagorManager::CurrentSTATEValue()) {
    case DSTATE::Ride:
      if (m_Target && m_Target->Parent()) {
        Transform* parent = m_Target->Parent();
        // IsHouse hangs the rig one level higher, on the grandparent of the target, with its own
        // fixed angles.
        if (IsHouse && parent->Parent()) {
          self.SetParent(parent->Parent());
          self.SetLocalEulerAngles(Vec3(90, -90, 0));
        } else {
          self.SetParent(parent);
          self.SetLocalEulerAngles(Vec3(-5, 50, -30));
        }
      }
      break;
    case DSTATE::Human:
      if (TCagg) {
        self.SetParent(&TCagg->GetTransform());
        self.SetLocalRotation(halfTurn);
      }
      break;
    case DSTATE::Normal:
    case DSTATE::Ragdoll:
      if (Tagg) {
        self.SetParent(&Tagg->GetTransform());
        self.SetLocalRotation(halfTurn);
      }
      break;
    default:
      break;
  }
  // Set even when no anchor was found or the form has none, so the next call still takes the
  // release path.
  IsChange = true;
}

}  // namespace stagor

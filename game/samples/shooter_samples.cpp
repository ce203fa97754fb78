/*
 * Two behaviours driven by per-frame input. The shooter keeps its look direction in two angle
 * fields that mouse movement changes and that rebuild the rotation each frame, so movement and
 * shots follow the same transform. Its shot power is held within limits, mirrored to a label and
 * handed to each bullet it spawns. The walker casts a ray from the main camera through the
 * pointer, passes the hit point to its agent and moves a marker there.
 */
#include "game/samples/shooter_samples.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/physics_queries.h"
#include "engine/platform/application.h"
#include "engine/render/scene_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/controls/button_panel.h"

namespace stagor {

// ---- Playershoot ----------------------------------------------------------------------------------------

void Playershoot::Describe(Type<Playershoot>& type) {
  type.Field("bulletStencil", &Playershoot::bulletStencil)
      .Field("shotPower", &Playershoot::shotPower)
      .Field("shotType", &Playershoot::shotType)
      .Field("shotPowerText", &Playershoot::shotPowerText)
      .Field("mouseSensitivity", &Playershoot::mouseSensitivity)
      .Field("clampAngle", &Playershoot::clampAngle)
      .Field("rotY", &Playershoot::rotY)
      .Field("rotX", &Playershoot::rotX);
}

void Playershoot::ShowPower() {
  if (shotPowerText) shotPowerText->text = std::to_string(shotPower) + " (Scroll to change)";
}

void Playershoot::OnStart() {
  const Vec3 angles = GetTransform().LocalEulerAngles();
  rotY = angles.y;
  // Euler angles may come back as 0 to 360, while the clamp in OnFrame works around zero. A start
  // pitch of 350 becomes -10; left at 350 it would snap to clampAngle on the first frame.
  rotX = angles.x > 180 ? angles.x - 360 : angles.x;
  Application::SetCursorLock(CursorLockMode::Locked);
  shotPower = std::clamp(shotPower, kLeastPower, kMostPower);
  ShowPower();
}

void Playershoot::OnFrame() {
  Transform& self = GetTransform();
  self.SetPosition(self.Position() + self.Forward() * Input::GetAxis("Vertical") +
                   self.Right() * Input::GetAxis("Horizontal"));
  const float dt = Time::Delta();
  rotY += Input::GetAxis("Mouse X") * mouseSensitivity * dt;
  rotX = std::clamp(rotX - Input::GetAxis("Mouse Y") * mouseSensitivity * dt, -clampAngle, clampAngle);
  // The rotation is rebuilt from the two stored angles, not turned a little further each frame, so
  // no roll can build up. The shot below takes this new rotation.
  self.SetLocalRotation(math::Euler(rotX, rotY, 0));
  if ((ButtonPanelManngers::Flag(&ButtonPanelManngers::IsAttack) || Input::GetMouseButtonDown(0)) &&
      bulletStencil) {
    SceneObject& shot = World::Instantiate(*bulletStencil, self.Position(), self.Rotation());
    shot.SetActive(true);
    if (auto* bullet = shot.GetComponent<Bullet>()) bullet->Shoot(float(shotPower), ShotType::NORMAL);
  }
  if (Input::GetKeyDown("Escape"))
    Application::SetCursorLock(Application::CursorLock() == CursorLockMode::Locked ? CursorLockMode::None
                                                                                   : CursorLockMode::Locked);
  const float wheel = Input::GetAxis("Mouse ScrollWheel");
  if (wheel != 0) {
    // The wheel's ceiling is lower than the one OnStart allows: a start power of 15 drops to 10 at
    // the first notch, whichever way it turns.
    shotPower = std::clamp(shotPower + (wheel > 0 ? 1 : -1), kLeastPower, kMostWheelPower);
    ShowPower();
  }
}

// ---- ClickNavigation ------------------------------------------------------------------------------------

void ClickNavigation::Describe(Type<ClickNavigation>& type) {
  type.Field("agent", &ClickNavigation::agent)
      .Field("destSpriteStencil", &ClickNavigation::destSpriteStencil)
      .Field("currentSprite", &ClickNavigation::currentSprite);
}

void ClickNavigation::OnStart() { agent = GetComponent<NavMeshAgent>(); }

void ClickNavigation::OnFrame() {
  if (!ButtonPanelManngers::Flag(&ButtonPanelManngers::IsAttack)) return;
  Camera* camera = Camera::Main();
  if (!camera) return;
  auto [origin, direction] =
      camera->ScreenPointToRay(Input::MousePosition(), ui::UiSystem::Get().ScreenSize());
  PhysicsHit hit;
  // A ray that hits nothing leaves both the current destination and the marker as they are.
  if (!Physics::Raycast(origin, direction, hit)) return;
  // A new destination is a request to go: a walker that stopped at its last one sets off again.
  if (agent && agent->SetDestination(hit.point)) agent->Resume();
  // The old marker goes before the reference is overwritten, so at most one marker exists however
  // long the control is held.
  if (currentSprite) World::Destroy(currentSprite.Get());
  currentSprite =
      destSpriteStencil
          ? &World::Instantiate(*destSpriteStencil, hit.point + math::kUp * kMarkerLift, Quat(1, 0, 0, 0))
          : nullptr;
}

}  // namespace stagor

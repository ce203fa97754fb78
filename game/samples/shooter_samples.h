#pragma once
// Two character samples: a first-person shooter with an adjustable shot power, and a walker that a tap
// (the on-screen attack control held) sends across the navigation mesh.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/world/bullet/bullet.h"

namespace stagor {

class NavMeshAgent;
class SceneObject;
namespace ui {
class Text;
}

class Playershoot : public Behaviour {
 public:
  static void Describe(Type<Playershoot>& type);
  static constexpr int kLeastPower = 1, kMostPower = 20, kMostWheelPower = 10;

  Ref<SceneObject> bulletStencil;
  int shotPower = 2;
  ShotType shotType = ShotType::NORMAL;
  Ref<ui::Text> shotPowerText;
  float mouseSensitivity = 100;
  float clampAngle = 80;  // degrees
  float rotY = 0, rotX = 0;

  void OnStart() override;
  void OnFrame() override;

 private:
  void ShowPower();
};

class ClickNavigation : public Behaviour {
 public:
  static void Describe(Type<ClickNavigation>& type);
  static constexpr float kMarkerLift = 0.01f;  // metres above the hit point
  Ref<NavMeshAgent> agent;
  Ref<SceneObject> destSpriteStencil;
  Ref<SceneObject> currentSprite;

  void OnStart() override;
  void OnFrame() override;
};

}  // namespace stagor

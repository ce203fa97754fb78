#pragma once
// The missile range: an emitter steered by keys, the mouse or the control panel fires the kit's missile
// templates one by one; targets wander; a burst emitter releases twenty missiles at once.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/enum_table.h"
#include "engine/core/math.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/smart_missile.h"

namespace stagor {

class SceneObject;
namespace ui {
class Text;
}

class DemoEmitter : public Behaviour {
 public:
  static void Describe(Type<DemoEmitter>& type);
  /// The kit's templates, in the order the emitter steps through them.
  static const std::vector<std::string>& StencilPaths();

  std::vector<Ref<SceneObject>> missiles;
  int select = 0;
  Ref<ui::Text> infomation;
  Ref<SceneObject> missile;  // the extra template fired by L

  void OnCreate() override;
  void OnFrame() override;
  /// The info panel's text for the current choice.
  std::string InfoText() const;

 private:
  void Fire(const Ref<SceneObject>& stencil);
};

class EmitterMovement : public Behaviour {
 public:
  static void Describe(Type<EmitterMovement>& type);
  float speed = 1;  // metres per frame
  bool isInverceX = false, isInverceY = false;
  int inverceX = 1, inverceY = 1;
  float mouseX = 0, mouseY = 0;  // accumulated degrees

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnFixedStep() override;
};

class DemoMove3D : public Behaviour {
 public:
  enum class DemoMoveDirection : int32_t { Forward = 0, Backward = 1, Left = 2, Right = 3, Up = 4, Down = 5 };
  /// The names of its values, for content and dumps.
  static constexpr EnumRow<DemoMoveDirection> kDemoMoveDirectionNames[] = {
      {DemoMoveDirection::Forward, "Forward"}, {DemoMoveDirection::Backward, "Backward"},
      {DemoMoveDirection::Left, "Left"},       {DemoMoveDirection::Right, "Right"},
      {DemoMoveDirection::Up, "Up"},           {DemoMoveDirection::Down, "Down"}};
  static_assert(EnumRowsDense(kDemoMoveDirectionNames));
  static void Describe(Type<DemoMove3D>& type);
  float speedIncrement = 0.1f;
  float maxSpeed = 10;
  bool worldSpace = false;
  Vec3 velocity{0};

  void Accelerate(DemoMoveDirection direction);
  void Accelerate(int direction);
  void Stop();
  void OnFrame() override;
};

class TargetMove_03 : public Behaviour {
 public:
  static void Describe(Type<TargetMove_03>& type);
  float speed = 0.1f;  // metres per frame
  float range = 40;
  bool isIn = true;
  bool isSet = false;

  /// A hit report: logs the damage.
  void CallMethod(float damage);
  void OnFrame() override;

 private:
  void TurnToRandomPoint();
};

class SmartMissile3D2 : public generic::SmartMissile<Rigidbody, Vec3> {
 public:
  static void Describe(Type<SmartMissile3D2>& type);
  void OnCreate() override;

 protected:
  Transform* findNewTarget() override;
  bool isWithinRange(const Vec3& point) override;
  void goToTarget() override;
};

class MultiMissileEmitter : public Behaviour {
 public:
  static void Describe(Type<MultiMissileEmitter>& type);
  static constexpr int kBurst = 20;
  static constexpr float kLife = 1;  // seconds before the emitter goes
  Ref<SceneObject> randomMoveFollowMissile;

  void OnCreate() override;
  void OnStart() override;
};

}  // namespace stagor

#pragma once
// Movers and a camera for the sample yards.
//
// CameraFollow keeps its start offset from `target` in x and z, easing there (factor frame time × 20),
// at its own height. CharacterControllerScript turns by the axis "Horizontal" (`rotateSpeed` degrees a
// frame) and walks its character controller forward by "Vertical" at `speed`. MoveInput walks its
// controller by both axes turned by the main camera's yaw, × `speed` × frame time as a speed (so the frame
// time counts twice). SimpleController glides along the camera's view (its speed ramping between `speed`
// and `runspeed` with Left Shift or the panel's dash) without physics; PlayerControllerSetup walks, runs
// and jumps a character controller relative to the main camera, a jump boosting the world z speed 1.5
// times.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace stagor {

class CharacterController;

class CameraFollow : public Behaviour {
 public:
  static void Describe(Type<CameraFollow>& type);
  void OnStart() override;
  void OnFrame() override;

  Ref<Transform> target;
  float XOffset = 0, ZOffset = 0;

 private:
  bool warned_ = false;
};

class CharacterControllerScript : public Behaviour {
 public:
  static void Describe(Type<CharacterControllerScript>& type);
  void OnStart() override;
  void OnFrame() override;

  Ref<CharacterController> controller;
  float speed = 3;
  float rotateSpeed = 3;
};

class MoveInput : public Behaviour {
 public:
  static void Describe(Type<MoveInput>& type);
  void OnStart() override;
  void OnFrame() override;

  Ref<CharacterController> controller;
  float speed = 100;
};

class SimpleController : public Behaviour {
 public:
  static void Describe(Type<SimpleController>& type);
  void OnFixedStep() override;

  Ref<SceneObject> cam;
  float speed = 2;
  float runspeed = 4;
  float rotateSpeed = 3;
  Vec3 targetPosition{0};
  Vec3 velocity{0};
  Vec3 moveForward{0};
  float speed_val = 0;

 private:
  bool warned_ = false;
};

class PlayerControllerSetup : public Behaviour {
 public:
  static void Describe(Type<PlayerControllerSetup>& type);
  void OnStart() override;
  void OnFixedStep() override;

  float walkspeed = 1;
  float runSpeed = 2;
  float rotateSpeed = 6;
  float jumpSpeed = 10;
  float gravity = 0.98f;  // taken off the vertical speed each step
  Ref<CharacterController> character;
  Vec3 velocity{0};

  static constexpr float kJumpBoost = 1.5f;

 private:
  bool warned_ = false;
};

/// Whether Left Shift or the panel's dash is held.
bool DashHeld();

}  // namespace stagor

#pragma once
// The human form on and above the ground: walking, jumping with air control, falling with its hard
// landing, and rolling on a button.
#include "engine/physics/physics_types.h"
#include "game/player/ambulor/third_person_engine.h"

namespace stagor {

class Locomotion : public ThirdPersonAbility {
 public:
  static void Describe(Type<Locomotion>& type);
  Locomotion();
  bool TryEnterAbility() override;
  void FixedUpdateAbility() override;
  bool TryExitAbility() override;
  void RotateToDirection();

  float m_StationaryTurnSpeed = 180;  // degrees a second per unit of turn, standing
  float m_MovingTurnSpeed = 360;      // the same at full forward speed
  float m_TurnAmount = 0;             // radians
  float m_ForwardAmount = 0;
};

class JumpAbility : public ThirdPersonAbility {
 public:
  static void Describe(Type<JumpAbility>& type);
  JumpAbility();
  bool TryEnterAbility() override;
  void OnEnterAbility() override;
  bool TryExitAbility() override;
  void OnExitAbility() override;
  void UpdateMe() override;
  void DoJump(float power);
  void AddVelocityToJump();

  float jumpPower = 6;    // take-off speed up, m/s
  float speedOnJump = 7;  // take-off speed forward, m/s
  std::string m_StationaryJumpState = "Air.JumpInPlace";
  float force = 50000;  // air control
  ForceMode forceMode = ForceMode::Force;
};

class FallAbility : public ThirdPersonAbility {
 public:
  static void Describe(Type<FallAbility>& type);
  FallAbility();
  bool TryEnterAbility() override;
  void OnEnterAbility() override;
  bool TryExitAbility() override;
  void OnExitAbility() override;

  float m_VerticalSpeedToHardLand = -13;
  std::string m_HardLandState = "Air.Hard Landing";
  bool isHardLand = false;

 private:
  // The vertical speed of the last step that saw the body in the air, read before that step's physics.
  // Whether this step's ground check has run yet, and whether the contact has already stopped the body,
  // depends on where the engine stands in the update passes; the speed it came down at does not.
  float fallSpeed_ = 0;
};

class RollAbility : public ThirdPersonAbility {
 public:
  static void Describe(Type<RollAbility>& type);
  RollAbility();
  bool TryEnterAbility() override;
  void OnEnterAbility() override;
  void FixedUpdateAbility() override;
  bool TryExitAbility() override;
  void OnExitAbility() override;
  void AddSpeedToRoll();

  float speedOnRolling = 8;
  std::string m_InputName = "Fire3";
};

}  // namespace stagor

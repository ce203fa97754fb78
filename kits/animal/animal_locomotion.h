#pragma once
// Four-legged locomotion on a rigid body: it turns the body toward the wanted direction, accelerates
// to a walk or a run, keeps it on the ground, steps over kerbs, jumps, and tells the animator how fast
// it goes. The body's rotation is left to it alone (freeze the body's rotation in the scene).
//
//   {"type": "AnimalLocomotion", "walkSpeed": 2.2, "runSpeed": 7, "jumpHeight": 1.4}
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/physics_types.h"

namespace stagor {

class Animator;
class Rigidbody;

class AnimalLocomotion : public Behaviour {
 public:
  static void Describe(Type<AnimalLocomotion>& type);

  float walkSpeed = 2.2f;     // m/s: a full stick walks at first
  float runSpeed = 7;         // m/s: a full stick held for `runAfter` seconds runs
  float runAfter = 0.8f;      // seconds of full stick before the run is reached
  float acceleration = 14;    // m/s² toward the wanted speed on the ground
  float airControl = 0.3f;    // share of the acceleration in the air
  float turnSpeed = 540;      // degrees a second
  float jumpHeight = 1.4f;    // metres
  float groundProbe = 0.25f;  // how far below the feet ground still counts, metres
  float stepHeight = 0.35f;   // kerbs up to this high are stepped onto, metres
  float bodyLength = 0.9f;    // from the body's centre to the chest, where kerbs are felt
  int groundMask = int(kDefaultQueryLayers);
  float gravity = 9.81f;  // m/s² the jump is reckoned with
  Ref<Rigidbody> body;
  /// Told the speed (m/s, damped), whether the body is on the ground, and each take-off.
  Ref<Animator> animator;
  std::string speedParameter = "Speed";
  std::string groundedParameter = "IsGround";
  std::string jumpTrigger = "Jump";
  float speedDamping = 0.1f;  // seconds

  /// The wanted move: a world direction (length up to 1) or, without `worldSpace`, stick axes (x, 0, y)
  /// in the body's own space.
  void Move(const Vec3& direction, bool worldSpace);
  /// Asks for a jump; it happens at the next step on the ground.
  void Jump();
  bool IsGrounded() const { return grounded_; }
  /// Horizontal speed of the last step, m/s.
  float Speed() const { return speed_; }
  /// True from a jump's take-off until the body lands again.
  bool IsJumping() const { return jumping_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnFixedStep() override;
  void OnFrame() override;

 private:
  void ProbeGround();
  void StepUp(const Vec3& flat);

  Vec3 wanted_{0};
  bool jumpAsked_ = false;
  bool grounded_ = false;
  bool jumping_ = false;
  float speed_ = 0;
  float runBlend_ = 0;
  float jumpAskedAt_ = -1;
  bool tookOff_ = false;
  Vec3 groundNormal_{0, 1, 0};
};

}  // namespace stagor

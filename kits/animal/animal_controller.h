#pragma once
// An animal that moves itself when asked to go along a direction: three ground gaits (walk, trot, run),
// standing, flying with take-off and landing, swimming in water, jumps and action animations. It moves its
// own transform (no physics body), keeps to the ground below it when not flying, and reports the tag of
// what it is doing whenever that changes.
//
//   {"type": "AnimalController", "gaitSpeeds": [1.2, 3, 6], "canFly": true, "flySpeed": 6}
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/enum_table.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace stagor {

class Animator;

/// What the animal is doing, as its animations are tagged.
enum class AnimalTag { Locomotion = 0, Idle = 1, Action = 2, Jump = 3, Recover = 4, Fall = 5 };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<AnimalTag> kAnimalTagNames[] = {
    {AnimalTag::Locomotion, "Locomotion"}, {AnimalTag::Idle, "Idle"},
    {AnimalTag::Action, "Action"},         {AnimalTag::Jump, "Jump"},
    {AnimalTag::Recover, "Recover"},       {AnimalTag::Fall, "Fall"}};
static_assert(EnumRowsDense(kAnimalTagNames));

class AnimalController : public Behaviour {
 public:
  static void Describe(Type<AnimalController>& type);

  std::vector<float> gaitSpeeds{1.2f, 3, 6};  // m/s of gaits 1, 2 and 3
  float turnSpeed = 240;                      // degrees a second
  bool canFly = false;
  bool canSwim = true;
  float flySpeed = 6;       // m/s
  float climbSpeed = 2.5f;  // m/s up or down while flying
  float swimSpeed = 1.5f;   // m/s
  float jumpTime = 0.6f;    // seconds of a jump
  float jumpHeight = 1;     // metres
  float actionTime = 2;     // seconds an action lasts unless woken sooner; 0 or less: until woken
  int groundMask = 1 << 0 | 1 << 29;
  int waterLayer = 4;
  Ref<Animator> animator;
  std::string speedParameter = "Speed";  // float: m/s
  std::string flyBool = "isFlying";
  std::string swimBool = "isSwimming";
  std::string actionInt = "Action";  // int: the action playing, 0 none

  /// Raised with the new tag (an AnimalTag as a number) whenever it changes.
  Signal<int> animationTagChanged;

  /// The wanted move: a world direction of length up to 1; while flying its height counts too.
  void Move(const Vec3& direction);
  /// Zero move.
  void Stand() { Move(Vec3(0)); }
  /// 1 walk, 2 trot, 3 run.
  void SetGait(int gait);
  int Gait() const { return gait_; }
  void SetFly(bool fly);
  bool IsFlying() const { return flying_; }
  bool IsSwimming() const { return swimming_; }
  void Jump();
  /// Starts action `id` (above 0) and stops moving.
  void SetAction(int id);
  /// Ends an action or a rest at once.
  void WakeAnimal();
  /// Sets the body's sideways speed to zero.
  void ZeroSideways();
  AnimalTag Tag() const { return tag_; }
  Vec3 Velocity() const { return velocity_; }

  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void SetTag(AnimalTag tag);
  void StepGround(float dt);
  void StepAir(float dt);
  Vec3 wanted_{0};
  Vec3 velocity_{0};
  int gait_ = 1;
  bool flying_ = false;
  bool swimming_ = false;
  int waters_ = 0;
  int action_ = 0;
  float actionLeft_ = 0;
  float jumpLeft_ = 0;
  float baseY_ = 0;
  AnimalTag tag_ = AnimalTag::Idle;
};

}  // namespace stagor

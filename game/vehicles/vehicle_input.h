#pragma once
// The drivable vehicles' input: the interface every controller answers, the base of the controllers
// with its gas and steering amounts and trigger zones, and the hub that numbered players register with.
// The rider code feeds the hub the creature's move input once a frame; the hub writes the stick's x into
// each registered vehicle's steering and its y into its gas.
#include <map>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/rigidbody.h"

namespace stagor {

namespace Tallridge::Lanecraft {

/// What a drivable vehicle takes from the input hub.
class IActorInput {
 public:
  virtual ~IActorInput() = default;
  virtual void MainActionPressed() = 0;
  virtual void MainActionDown() = 0;
  virtual void MainActionReleased() = 0;
  virtual void AltActionPressed() = 0;
  virtual void AltActionDown() = 0;
  virtual void AltActionReleased() = 0;
  virtual void RespawnActionPressed() = 0;
  virtual void RespawnActionDown() = 0;
  virtual void RespawnActionReleased() = 0;
  virtual void LeftPressed() = 0;
  virtual void LeftReleased() = 0;
  virtual void RightPressed() = 0;
  virtual void RightReleased() = 0;
  virtual void UpPressed() = 0;
  virtual void UpReleased() = 0;
  virtual void DownPressed() = 0;
  virtual void DownReleased() = 0;
  virtual void MobileJoystickPosition(Vec2 value) = 0;
  virtual void HorizontalPosition(float value) = 0;
  virtual void VerticalPosition(float value) = 0;
};

/// The base of the drivable controllers: gas and steering in -1 … 1, boost and loop zones, and the
/// registration with the hub.
class BaseController : public Behaviour, public IActorInput {
 public:
  /// Tags of the trigger zones, by their names.
  enum class Zones : int32_t { SpeedBoost = 0, JumpBoost = 1, LoopZone = 2 };

  static void Describe(Type<BaseController>& type);

  float BoostForce = 1;           // impulse per step inside a boost zone
  float RigidBodyDragInLoop = 1;  // drag inside a loop zone
  float SteeringSpeed = 100;
  bool AutoForward = false;

  void OnCreate() override;

  bool IsPlaying() const { return isPlaying_; }
  bool IsGrounded() const { return isGrounded_; }
  bool IsOnSpeedBoost() const { return isOnSpeedBoost_; }
  /// Magnitude of the body's velocity; 0 without a body.
  float Speed() const;
  /// Race bookkeeping is not kept: the score is always 0.
  int Score() const { return 0; }
  /// Full while playing with AutoForward, else the stored amount.
  float CurrentGasPedalAmount() const;
  void SetCurrentGasPedalAmount(float value) { gas_ = value; }
  float CurrentSteeringAmount() const { return steering_; }
  void SetCurrentSteeringAmount(float value) { steering_ = value; }

  /// Plays with gas and steering at 0; registers as that player of the hub unless -1.
  void EnableControls(int controllerId);
  void DisableControls(int controllerId);
  virtual void Respawn() {}

  void MainActionPressed() override { gas_ = 1; }
  void MainActionDown() override { gas_ = 1; }
  void MainActionReleased() override { gas_ = 0; }
  void AltActionPressed() override { gas_ = -1; }
  void AltActionDown() override { gas_ = -1; }
  void AltActionReleased() override { gas_ = 0; }
  void RespawnActionPressed() override { Respawn(); }
  void RespawnActionDown() override {}
  void RespawnActionReleased() override {}
  void LeftPressed() override { steering_ = -1; }
  void LeftReleased() override { steering_ = 0; }
  void RightPressed() override { steering_ = 1; }
  void RightReleased() override { steering_ = 0; }
  void UpPressed() override { gas_ = 1; }
  void UpReleased() override { gas_ = 0; }
  void DownPressed() override { gas_ = -1; }
  void DownReleased() override { gas_ = 0; }
  void MobileJoystickPosition(Vec2 value) override { steering_ = value.x; }
  void HorizontalPosition(float value) override { steering_ = value; }
  void VerticalPosition(float value) override { gas_ = value; }

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 protected:
  Ref<Rigidbody> body_;
  Ref<Collider> collider_;
  float defaultDrag_ = 0;
  bool isPlaying_ = false;
  bool isGrounded_ = false;
  bool isOnSpeedBoost_ = false;

 private:
  float gas_ = 0;
  float steering_ = 0;
};

/// The hub of one scene: numbered players and the rider code's per-frame stick. Its button operations
/// forward to a vehicle: the forms without a vehicle act on player 0 and do nothing when none is
/// registered.
class InputManager : public Behaviour {
 public:
  static void Describe(Type<InputManager>& type);
  /// The hub that woke last, or none.
  static InputManager* Instance() { return instance_.Get(); }

  /// The root of the on-screen driving controls, set in the scene; optional.
  Ref<SceneObject> MobileTouchControls;
  /// The touch controls' mobile flag when they exist, else false.
  bool MobileDevice = false;

  void OnCreate() override;

  void SetPlayer(int controllerId, IActorInput* p);
  void DisablePlayer(int controllerId);
  bool HasPlayer(int controllerId) const { return players_.count(controllerId) != 0; }
  /// Steers every registered vehicle with the stick: x the steering, y the gas.
  void Update_Handle(Vec2 leftStick);
  void HandleKeyboard(Vec2 leftStick);
  void HandleKeyboardForPlayer(int number, IActorInput* p, Vec2 leftStick);

  void MainActionButtonDown() { ForPlayer0(&IActorInput::MainActionDown); }
  void MainActionButtonDown(IActorInput* p) { p->MainActionDown(); }
  void MainActionButtonReleased() { ForPlayer0(&IActorInput::MainActionReleased); }
  void MainActionButtonReleased(IActorInput* p) { p->MainActionReleased(); }
  void MainActionButtonPressed() { ForPlayer0(&IActorInput::MainActionPressed); }
  void MainActionButtonPressed(IActorInput* p) { p->MainActionPressed(); }
  void AltActionButtonDown() { ForPlayer0(&IActorInput::AltActionDown); }
  void AltActionButtonDown(IActorInput* p) { p->AltActionDown(); }
  void AltActionButtonReleased() { ForPlayer0(&IActorInput::AltActionReleased); }
  void AltActionButtonReleased(IActorInput* p) { p->AltActionReleased(); }
  void AltActionButtonPressed() { ForPlayer0(&IActorInput::AltActionPressed); }
  void AltActionButtonPressed(IActorInput* p) { p->AltActionPressed(); }
  void RespawnActionButtonPressed(IActorInput* p) { p->RespawnActionPressed(); }
  void RespawnActionButtonDown(IActorInput* p) { p->RespawnActionDown(); }
  void RespawnActionButtonReleased(IActorInput* p) { p->RespawnActionReleased(); }
  void LeftButtonPressed() { ForPlayer0(&IActorInput::LeftPressed); }
  void LeftButtonPressed(IActorInput* p) { p->LeftPressed(); }
  void LeftButtonReleased() { ForPlayer0(&IActorInput::LeftReleased); }
  void LeftButtonReleased(IActorInput* p) { p->LeftReleased(); }
  void RightButtonPressed() { ForPlayer0(&IActorInput::RightPressed); }
  void RightButtonPressed(IActorInput* p) { p->RightPressed(); }
  void RightButtonReleased() { ForPlayer0(&IActorInput::RightReleased); }
  void RightButtonReleased(IActorInput* p) { p->RightReleased(); }
  void UpButtonPressed() { ForPlayer0(&IActorInput::UpPressed); }
  void UpButtonPressed(IActorInput* p) { p->UpPressed(); }
  void DownButtonPressed() { ForPlayer0(&IActorInput::DownPressed); }
  void DownButtonPressed(IActorInput* p) { p->DownPressed(); }
  void MobileJoystickPosition(Vec2 value);
  void HorizontalPosition(float value);
  void HorizontalPosition(IActorInput* p, float value) { p->HorizontalPosition(value); }
  void VerticalPosition(float value);
  void VerticalPosition(IActorInput* p, float value) { p->VerticalPosition(value); }

 private:
  BaseController* Player0() const;
  void ForPlayer0(void (IActorInput::*operation)());
  // Registrations are kept by the controller's component so that a destroyed copy reads as absent.
  std::map<int, Ref<BaseController>> players_;
  static inline Ref<InputManager> instance_;
};

/// The on-screen driving controls: while shown (during a ride), presses and releases of the HUD's
/// direction keys go to the hub's button operations for player 0.
class TouchControls : public Behaviour {
 public:
  static void Describe(Type<TouchControls>& type);
  /// Whether the controls stand for a phone's; the hub reads it as its MobileDevice.
  bool mobile = true;

  void OnEnable() override;
  void OnFrame() override;

 private:
  bool up_ = false, down_ = false, left_ = false, right_ = false;
};

}  // namespace Tallridge::Lanecraft
}  // namespace stagor

#pragma once
// The player's input dispatcher, the one place where the player's buttons are polled. Once a frame it
// runs its gates (input switched off, death, pause) and then calls the player's parts by the current
// form. It owns the master input switch with its short pause after every time-scale change, and drives
// the gamepad's rumble.
#include "engine/tween/tween.h"
#include "game/framework/singleton.h"
#include "game/framework/update_manager.h"

namespace stagor {

class StagorManager;

class DInputManager : public SingletonBehaver<DInputManager> {
 public:
  static constexpr float kInputPauseSeconds = 0.1f;  // real seconds after each time-scale change

  static void Describe(Type<DInputManager>& type);

  /// Rumbles the gamepad and stops it `time` real seconds later; a new call replaces the pending stop.
  static void Vibrate(float leftIntensity, float rightIntensity, float time);
  static void Vibrate(float leftIntensity, float rightIntensity);
  /// Switches the dispatcher off for a moment of real time; nothing when input is off already.
  static void InputStopMoment();

  void UpdateInput();

  void OnStart() override;
  void OnFrame() override { UpdateInput(); }

  bool IsGameFinished = false;
  bool IsEnableInput = true;
  bool isEnableMenu = false;
  bool isAttacking = false;
  bool mountEquipped = false;  // the Mount hold began by putting an item on or boarding
  bool IsRobo = false;

 private:
  void Check_STAGOR();
  /// Mount held: takes the most recent item off, unless the press was taken by an equip or a boarding.
  void Check_Mount(bool pressTaken);
  void LeaveRobo();
  Routine StopMoment();
  Routine EnableMenuLater();

  Ref<StagorManager> d;
  Tween tween;
};

/// Pointer handlers of extra on-screen buttons: each press and release sets or clears a panel flag.
class GameBtn : public Behaviour {
 public:
  static void Describe(Type<GameBtn>& type);
  /// The ride button: mounts, boards, dismounts or gets off once per press.
  void RiderDown();
  void RiderUp();
  void EquipDown();
  void EquipUp();
  void PPDown();
  void PPUp();
  void JumpDown();
  void JumpUp();
  /// The flight's down button while riding, which holds the Dash flag for touch.
  void DashDown();
  void DashUp();
};

/// A marker the player carries; it acts on nothing.
class DModeChange : public UpdateFromEx {};

/// A quit button's handler.
class GameQuit : public Behaviour {
 public:
  static void Describe(Type<GameQuit>& type);
  void Quit();
};

}  // namespace stagor

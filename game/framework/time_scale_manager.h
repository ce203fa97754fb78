#pragma once
// Pause is the time scale: ToZero stops game time, ToOne runs it again. Each also shields the player's
// input for a moment, tells the player's head and stops the gamepad's rumble. Calls do not nest: one
// ToOne ends any number of ToZero calls. The operations work without a manager object too.
#include "game/framework/singleton.h"

namespace stagor {

class TimeScaleManager : public SingletonBehaver<TimeScaleManager> {
 public:
  /// 0 while paused, 1 while running.
  static float TimeScale();
  static void ToZero();
  static void ToOne();

 private:
  static void Apply(bool paused);
};

}  // namespace stagor

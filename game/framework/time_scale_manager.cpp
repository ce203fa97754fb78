/*
 * Both switches go through Apply, which calls the optional input and head hooks first and sets the
 * time scale after them.
 */
#include "game/framework/time_scale_manager.h"

#include "engine/core/time.h"
#include "engine/input/gamepad.h"
#include "game/framework/game_links.h"

namespace stagor {

float TimeScaleManager::TimeScale() { return Time::Scale(); }
void TimeScaleManager::ToZero() { Apply(true); }
void TimeScaleManager::ToOne() { Apply(false); }

void TimeScaleManager::Apply(bool paused) {
  Log::Info("{}", paused ? "时间暂停" : "时间恢复");
  if (GameLinks::inputStopMoment) GameLinks::inputStopMoment();
  // False when the hook is unset or itself returns false; this affects only the log.
  bool hub = GameLinks::headTimeScaleChange && GameLinks::headTimeScaleChange(paused);
  if (!hub) Log::Info("{}", paused ? "ないzero！！" : "ないone！！");
  Time::SetScale(paused ? 0.0f : 1.0f);
  Gamepad::Current().ResetHaptics();
}

}  // namespace stagor

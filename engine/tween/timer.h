#pragma once
// Reactive timers: a call after some seconds, or every so many seconds, owned like a tween (it stops
// when its owner goes) and stopped through the handle: `auto t = Timer::Every(this, 1, Tick); t.Kill();`.
#include <functional>

#include "engine/tween/tween.h"

namespace stagor {

class Timer {
 public:
  /// Calls once, `seconds` after the next update.
  static Tween After(const Object* owner, float seconds, std::function<void()> call, bool unscaled = false);
  /// Calls every `seconds` until killed; the first call comes after one period.
  static Tween Every(const Object* owner, float seconds, std::function<void()> call, bool unscaled = false);
};

}  // namespace stagor

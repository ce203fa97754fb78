#include "engine/tween/timer.h"

#include <cmath>

namespace stagor {

namespace {
// A period this short would call many times a frame.
constexpr float kShortestPeriod = 0.001f;
}  // namespace

Tween Timer::After(const Object* owner, float seconds, std::function<void()> call, bool unscaled) {
  return Tween::DelayedCall(owner, seconds, std::move(call)).SetUpdate(unscaled);
}

Tween Timer::Every(const Object* owner, float seconds, std::function<void()> call, bool unscaled) {
  float period = std::isfinite(seconds) ? std::max(seconds, kShortestPeriod) : kShortestPeriod;
  Tween tween = Tween::Float(owner, 0, 1, period, [](float) {});
  RefBase ref;
  ref.Set(owner);
  // The owner may go inside a call; later periods of the same frame then do nothing.
  tween.SetLoops(-1).SetUpdate(unscaled).OnStepComplete([ref, call = std::move(call)] {
    if (Alive(ref.GetObject())) call();
  });
  return tween;
}

}  // namespace stagor

/*
 * Counts nowTime down from maxTime by the frame time; at zero or less the timer is idle, and
 * Update does nothing until it is started again.
 */
#include "game/samples/countdown.h"

#include <algorithm>

#include "engine/core/time.h"

namespace stagor {

Countdown::Countdown(float maxTime, NoParameterDel method, NoParameterDel updateMethod, float targetPer,
                     NoParameterDel perMethod)
    : method(std::move(method)),
      updateMethod(std::move(updateMethod)),
      perMethod(std::move(perMethod)),
      maxTime(maxTime),
      targetPer(targetPer) {}

float Countdown::NowPer() const {
  if (maxTime <= 0) return 1;
  return std::clamp(1 - nowTime / maxTime, 0.0f, 1.0f);
}

void Countdown::Start(bool once) {
  over_ = false;
  isOnce = once;
  nowTime = maxTime;
  isExecutePerMethod = false;
}

void Countdown::Start(float newMaxTime, bool once) {
  maxTime = newMaxTime;
  Start(once);
}

void Countdown::StartImmediate(bool once) {
  if (method) method();
  Start(once);
}

void Countdown::StartNextLoop() {
  isExecutePerMethod = false;
  nowTime = maxTime;
}

void Countdown::Update() {
  if (nowTime <= 0) return;
  nowTime -= Time::Delta();
  if (updateMethod) updateMethod();
  if (nowTime <= 0) {
    // The next run is set up before method is called, so a Stop or Start made inside method is not
    // overwritten.
    if (!isOnce) StartNextLoop();
    over_ = true;
    if (method) method();
  }
  // With maxTime 2 and targetPer 0.5, this fires on the first tick that leaves less than one
  // second.
  if (perMethod && !isExecutePerMethod && NowPer() > targetPer) {
    isExecutePerMethod = true;
    perMethod();
  }
}

}  // namespace stagor

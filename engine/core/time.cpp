/*
 * Guards the time scale and picks the wall clock's source.
 */
#include "engine/core/time.h"

#include <chrono>
#include <cmath>

namespace stagor {

void Time::SetScale(float scale) { scale_ = std::isfinite(scale) && scale >= 0 ? scale : 1.0f; }

double Time::WallClock() {
  using namespace std::chrono;
  // Started at 100, it reads 102.5 after 2.5 more real seconds, before the offset.
  if (frameClockStart_ >= 0) return frameClockStart_ + realTime_ + wallOffset_;
  return duration<double>(system_clock::now().time_since_epoch()).count() + wallOffset_;
}

void Time::SetWallClockOffset(double seconds) { wallOffset_ = seconds; }

}  // namespace stagor

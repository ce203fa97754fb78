#pragma once
// Game time. The frame advances it; scripted runs advance it by exactly 1/60 s a frame. At time scale 0
// the game clock stands still, fixed steps stop, and real time goes on.
#include <cstdint>

namespace stagor {

class Time {
 public:
  static constexpr float kFixedDelta = 0.02f;  // seconds per physics step

  /// Seconds of game time since the start, and in the current frame (0 while paused).
  static float Now() { return time_; }
  static float Delta() { return inFixedStep_ ? kFixedDelta : delta_; }
  /// Real seconds, unaffected by the time scale.
  static float RealNow() { return realTime_; }
  static float RealDelta() { return realDelta_; }
  static float FixedDelta() { return kFixedDelta; }
  /// Time of the current fixed step (inside fixed-step hooks).
  static float FixedNow() { return fixedTime_; }
  static bool InFixedStep() { return inFixedStep_; }
  static float Scale() { return scale_; }
  /// Negative or non-finite scales are refused and read as 1.
  static void SetScale(float scale);
  static uint64_t FrameCount() { return frame_; }

  /// The wall clock in seconds since 1970, offset by what SetWallClockOffset gave (tests move it).
  static double WallClock();
  static void SetWallClockOffset(double seconds);
  /// From now on the wall clock reads `start` (seconds since 1970) plus the real time the frames have
  /// advanced, so that a scripted run sees the same dates every time.
  static void FollowFrames(double start) { frameClockStart_ = start - realTime_; }

 private:
  friend class World;
  static inline float time_ = 0, delta_ = 0, realTime_ = 0, realDelta_ = 0, fixedTime_ = 0, scale_ = 1;
  static inline bool inFixedStep_ = false;
  static inline uint64_t frame_ = 0;
  static inline double wallOffset_ = 0;
  static inline double frameClockStart_ = -1;  // negative: the system's clock
};

}  // namespace stagor

#pragma once
// Camera shakes. A source raises an impulse: a shake of `amplitude` metres that dies away over `duration`
// seconds; every listener (on a camera) adds the sum of the live impulses to its local position after the
// frame's camera work. The impulses' clock is the game's scaled time, or real time while
// `CameraImpulse::ignoreTimeScale` is set, so that a shake also plays while the game stands still.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace stagor {

class CameraImpulse {
 public:
  /// True: impulses run on real time, also at time scale 0.
  static inline bool ignoreTimeScale = false;

  static void Add(float amplitude, float frequency, float duration);
  /// The summed offset of the live impulses now; drops those that have ended.
  static Vec3 Offset();
  static int Live() { return int(impulses_.size()); }
  static void Clear() { impulses_.clear(); }

 private:
  struct Impulse {
    float start, amplitude, frequency, duration;
    Vec3 direction;
    float phase;
  };
  static float Clock();
  static inline std::vector<Impulse> impulses_;
};

class CameraImpulseSource : public Behaviour {
 public:
  static void Describe(Type<CameraImpulseSource>& type);
  float amplitude = 0.25f;  // metres at the start
  float frequency = 16;     // swings per second
  float duration = 0.4f;    // seconds until it has died away
  void GenerateImpulse();
};

class CameraImpulseListener : public Behaviour {
 public:
  static void Describe(Type<CameraImpulseListener>& type);
  float gain = 1;
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  Vec3 applied_{0};
};

}  // namespace stagor

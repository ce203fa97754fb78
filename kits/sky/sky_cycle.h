#pragma once
// A day cycle for a scene's sky: a cycle that runs from 0 to 100 over a day (by itself, or set from
// outside while paused), and a day-night look that turns the sun and blends the sky, fog, ambient light
// and night glow between keyed times of day.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace stagor {

class Light;
class RenderEnvironment;

/// The day's progress, 0 at midnight, 50 at noon, 100 at the next midnight.
class SkyCycle : public Behaviour {
 public:
  static void Describe(Type<SkyCycle>& type);
  float progress = 33;     // 8:00
  bool paused = false;     // while paused only SetProgress moves it
  float daySeconds = 600;  // a whole day when it runs by itself, in game seconds

  void SetProgress(float value);
  void OnFrame() override;
};

/// The look at one time of day.
struct SkyKey {
  static void Describe(Type<SkyKey>& type);
  float progress = 0;  // 0..100 of the day
  Color zenith{0.3f, 0.55f, 0.9f, 1}, fog{0.8f, 0.88f, 0.95f, 1};
  Color skyAmbient{0.55f, 0.6f, 0.7f, 1}, groundAmbient{0.43f, 0.38f, 0.34f, 1};
  Color sunColor{1, 0.95f, 0.85f, 1};
  float sunIntensity = 0.75f;
  float nightGlow = 0;
};

/// Applies the cycle of the nearest SkyCycle above it (or in the scene) to the environment and the sun.
class DayNightCycle : public Behaviour {
 public:
  static void Describe(Type<DayNightCycle>& type);
  Ref<RenderEnvironment> environment;
  Ref<Light> sun;
  std::vector<SkyKey> keys;  // in rising progress; the day wraps from the last to the first
  float sunAzimuth = -35;    // degrees about +Y the sun stands at noon
  float sunHighest = 62;     // degrees above the horizon at noon
  float moonHeight = 35;     // the light stays this high at night, as moonlight
  float glowScale = 1;       // the share of the keys' night glow that lit materials get (0: a blackout)

  void OnStart() override;
  void OnLateFrame() override;
  /// The blended look at a progress (wrapped into 0..100).
  SkyKey At(float progress) const;

 private:
  Ref<SkyCycle> cycle_;
};

}  // namespace stagor

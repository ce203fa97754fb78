/*
 * Advances a day counter and turns it into the scene's light. SkyCycle moves the counter in
 * OnFrame; DayNightCycle picks a cycle once in OnStart, then in OnLateFrame reads its progress,
 * blends the two keys around it and writes the result to the environment and the sun. The only
 * link between the two is the public progress field, which may hold a value outside the day
 * because DayNightCycle wraps what it reads.
 */
#include "kits/sky/sky_cycle.h"

#include <cmath>

#include "engine/core/registration.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/scene_view.h"

namespace stagor {

namespace {
constexpr float kDay = 100;

// fmod keeps the sign of its first argument, so a negative remainder is moved up by one day: -10
// gives 90, 130 gives 30 and 100 gives 0.
float Wrap(float progress) {
  float wrapped = std::fmod(progress, kDay);
  return wrapped < 0 ? wrapped + kDay : wrapped;
}

Color Mix(const Color& a, const Color& b, float t) { return a + (b - a) * t; }
}  // namespace

void SkyCycle::Describe(Type<SkyCycle>& type) {
  type.Extends<Behaviour>()
      .Field("progress", &SkyCycle::progress)
      .Field("paused", &SkyCycle::paused)
      .Field("daySeconds", &SkyCycle::daySeconds)
      .Method("SetProgress", &SkyCycle::SetProgress);
}

void SkyCycle::SetProgress(float value) { progress = value; }

void SkyCycle::OnFrame() {
  // A day length of zero or less holds the cycle still and keeps the division below from being by
  // zero.
  if (paused || daySeconds <= 0) return;
  progress = Wrap(progress + Time::Delta() / daySeconds * kDay);
}

void SkyKey::Describe(Type<SkyKey>& type) {
  type.Field("progress", &SkyKey::progress)
      .Field("zenith", &SkyKey::zenith)
      .Field("fog", &SkyKey::fog)
      .Field("skyAmbient", &SkyKey::skyAmbient)
      .Field("groundAmbient", &SkyKey::groundAmbient)
      .Field("sunColor", &SkyKey::sunColor)
      .Field("sunIntensity", &SkyKey::sunIntensity)
      .Field("nightGlow", &SkyKey::nightGlow);
}

void DayNightCycle::Describe(Type<DayNightCycle>& type) {
  type.Extends<Behaviour>()
      .Field("environment", &DayNightCycle::environment)
      .Field("sun", &DayNightCycle::sun)
      .Field("keys", &DayNightCycle::keys)
      .Field("sunAzimuth", &DayNightCycle::sunAzimuth)
      .Field("sunHighest", &DayNightCycle::sunHighest)
      .Field("moonHeight", &DayNightCycle::moonHeight)
      .Field("glowScale", &DayNightCycle::glowScale);
}

void DayNightCycle::OnStart() {
  // The walk starts at this object and goes up through the parents, so the nearest cycle wins; the
  // world is searched only when none is found there.
  for (Transform* at = &GetTransform(); at && !Alive(cycle_); at = at->Parent())
    cycle_ = at->Owner().GetComponent<SkyCycle>();
  if (!Alive(cycle_)) cycle_ = World::FindObjectOfType<SkyCycle>();
}

SkyKey DayNightCycle::At(float progress) const {
  if (keys.empty()) return {};
  float p = Wrap(progress);
  // The key at or before p, and the one after it, going round the day.
  size_t after = 0;
  while (after < keys.size() && keys[after].progress <= p) ++after;
  // Adding the size before subtracting 1 keeps the unsigned index from going below zero. With keys
  // at 20 and 80, p = 10 gives after = 0, so a is the key at 80 and b the one at 20.
  const SkyKey& a = keys[(after + keys.size() - 1) % keys.size()];
  const SkyKey& b = keys[after % keys.size()];
  float span = Wrap(b.progress - a.progress);
  // Wrapping both differences carries the blend across midnight: from 80 to 20 the span is 40, and
  // p = 10 lies 30 into it, so t is 0.75. A single key has span 0 and is used as it is.
  float t = span > 0 ? Wrap(p - a.progress) / span : 0;
  SkyKey mixed;
  mixed.progress = p;
  mixed.zenith = Mix(a.zenith, b.zenith, t);
  mixed.fog = Mix(a.fog, b.fog, t);
  mixed.skyAmbient = Mix(a.skyAmbient, b.skyAmbient, t);
  mixed.groundAmbient = Mix(a.groundAmbient, b.groundAmbient, t);
  mixed.sunColor = Mix(a.sunColor, b.sunColor, t);
  mixed.sunIntensity = a.sunIntensity + (b.sunIntensity - a.sunIntensity) * t;
  mixed.nightGlow = a.nightGlow + (b.nightGlow - a.nightGlow) * t;
  return mixed;
}

void DayNightCycle::OnLateFrame() {
  if (!Alive(cycle_)) return;
  float progress = Wrap(cycle_->progress);
  SkyKey look = At(progress);
  if (Alive(environment)) {
    environment->zenithColor = look.zenith;
    environment->fogColor = look.fog;
    environment->skyAmbient = look.skyAmbient;
    environment->groundAmbient = look.groundAmbient;
    environment->nightGlow = look.nightGlow * glowScale;
  }
  if (Alive(sun)) {
    sun->color = look.sunColor;
    sun->intensity = look.sunIntensity;
    // Rises in the east at 6:00 (25), highest at noon, sets in the west at 18:00 (75); at night the
    // light stands as the moon, high enough to cast soft shadows.
    float dayAngle = (progress - 25) / 50 * 180;
    float height = std::sin(glm::radians(dayAngle)) * sunHighest;
    bool day = progress >= 25 && progress <= 75;
    // The sine is 0 at both ends of the day, so the floor of 4 degrees keeps the light above the
    // horizon there.
    float elevation = day ? std::max(height, 4.0f) : moonHeight;
    // By day the azimuth swings from 90 degrees below sunAzimuth at 25 to 90 above it at 75,
    // passing sunAzimuth itself at noon.
    float azimuth = sunAzimuth + (day ? dayAngle - 90 : 0);
    sun->GetTransform().SetEulerAngles(Vec3(elevation, azimuth, 0));
  }
}

}  // namespace stagor

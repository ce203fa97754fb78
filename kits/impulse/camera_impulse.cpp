/*
 * Keeps one static list of decaying sine shakes and applies their sum to listening transforms. A
 * source's GenerateImpulse appends to the list through Add; each listener calls Offset in its late
 * frame, scales the sum by its gain and remembers what it applied. Starts and ages are both
 * measured by Clock.
 */
#include "kits/impulse/camera_impulse.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace stagor {

namespace {
constexpr float kTwoPi = 6.2831853f;
}

float CameraImpulse::Clock() { return ignoreTimeScale ? Time::RealNow() : Time::Now(); }

void CameraImpulse::Add(float amplitude, float frequency, float duration) {
  if (duration <= 0 || amplitude == 0) return;
  Vec3 direction{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-0.3f, 0.3f)};
  direction = math::Normalize(direction);
  // The random vector could be zero and so have no direction; the x axis stands in.
  if (direction == Vec3(0)) direction = {1, 0, 0};
  impulses_.push_back({Clock(), amplitude, frequency, duration, direction, Random::Range(0.0f, kTwoPi)});
}

Vec3 CameraImpulse::Offset() {
  float now = Clock();
  Vec3 sum{0};
  // Also drops impulses that start after `now`, as can happen when the clock is switched or set
  // back; their fade would exceed 1.
  std::erase_if(impulses_, [now](const Impulse& i) { return now - i.start >= i.duration || now < i.start; });
  for (const Impulse& i : impulses_) {
    float elapsed = now - i.start;
    // Linear decay: an amplitude of 0.25 over 0.4 seconds has a peak of 0.1875 after 0.1 seconds.
    float fade = 1 - elapsed / i.duration;
    sum += i.direction * (i.amplitude * fade * std::sin(kTwoPi * i.frequency * elapsed + i.phase));
  }
  return sum;
}

void CameraImpulseSource::Describe(Type<CameraImpulseSource>& type) {
  type.Extends<Behaviour>();
  type.Field("amplitude", &CameraImpulseSource::amplitude)
      .Field("frequency", &CameraImpulseSource::frequency)
      .Field("duration", &CameraImpulseSource::duration)
      .Method("GenerateImpulse", &CameraImpulseSource::GenerateImpulse);
}

void CameraImpulseSource::GenerateImpulse() { CameraImpulse::Add(amplitude, frequency, duration); }

void CameraImpulseListener::Describe(Type<CameraImpulseListener>& type) {
  type.Extends<Behaviour>();
  type.Field("gain", &CameraImpulseListener::gain);
}

void CameraImpulseListener::OnLateFrame() {
  Transform& t = GetTransform();
  // Take last frame's shake off first, so a camera that nothing else moves comes back to rest.
  Vec3 offset = CameraImpulse::Offset() * gain;
  t.SetLocalPosition(t.LocalPosition() - applied_ + offset);
  applied_ = offset;
}

void CameraImpulseListener::OnDisable() {
  Transform& t = GetTransform();
  t.SetLocalPosition(t.LocalPosition() - applied_);
  // Zeroed so that the first late frame after enabling again does not take the same shake off
  // twice.
  applied_ = Vec3(0);
}

}  // namespace stagor

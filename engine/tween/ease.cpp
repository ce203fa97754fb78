#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/registration.h"

namespace stagor {

namespace {
constexpr float kBack = 1.70158f;  // overshoot of the Back curves, about 10 %
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f;  // fraction of the tween per wobble

float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
  if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
  return t -= 2.625f / d, n * t * t + 0.984375f;
}

float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }
float Pow2(float t) { return t * t; }
float Pow3(float t) { return t * t * t; }
float Pow4(float t) { return t * t * t * t; }
float Pow5(float t) { return t * t * t * t * t; }
float Sine(float t) { return 1 - std::cos(t * math::kPi / 2); }
float Expo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10); }
float Circ(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
float Back(float t) { return t * t * ((kBack + 1) * t - kBack); }
float Elastic(float t) {
  if (t <= 0 || t >= 1) return t;
  return -std::pow(2.0f, 10 * t - 10) *
         std::sin((t - 1 - kElasticPeriod / 4) * 2 * math::kPi / kElasticPeriod);
}
float Bounce(float t) { return 1 - OutBounce(1 - t); }

// Each family: its "in" curve; "out" mirrors it and "in-out" joins the two halves.
float (*const kFamilies[])(float) = {Sine, Pow2, Pow3, Pow4, Pow5, Expo, Circ, Back, Elastic, Bounce};
}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  if (ease == Ease::InOutBack) {
    // The joined Back needs its own, larger overshoot to look like the others.
    float s = kBackInOut;
    return t < 0.5f ? (Pow2(2 * t) * ((s + 1) * 2 * t - s)) / 2
                    : (Pow2(2 * t - 2) * ((s + 1) * (2 * t - 2) + s) + 2) / 2;
  }
  int index = int(ease) - 1;
  auto in = kFamilies[index / 3];
  switch (index % 3) {
    case 0:
      return in(t);
    case 1:
      return 1 - in(1 - t);
    default:
      return InOut(in, t);
  }
}

void RegisterEaseNames() { RegisterEnumTable<Ease>("Ease", kEaseNames); }

}  // namespace stagor

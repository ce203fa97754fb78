/*
 * Describes curves for content and evaluates them, holding the end values outside the keys. Keys
 * must be in rising time, because the surrounding pair is found by binary search.
 */
#include "engine/tween/curve.h"

#include <algorithm>

namespace stagor {

void CurveKey::Describe(Type<CurveKey>& type) {
  type.Field("time", &CurveKey::time)
      .Field("value", &CurveKey::value)
      .Field("inTangent", &CurveKey::inTangent)
      .Field("outTangent", &CurveKey::outTangent);
}

void Curve::Describe(Type<Curve>& type) { type.Field("keys", &Curve::keys).Field("linear", &Curve::linear); }

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // Finds the first key strictly later than time. The early returns above ensure that it exists
  // and has a key before it.
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const CurveKey& key) { return t < key.time; });
  const CurveKey& b = *next;
  const CurveKey& a = *(next - 1);
  float span = b.time - a.time;
  if (span <= 0) return b.value;
  float s = (time - a.time) / span;
  if (linear) return a.value + (b.value - a.value) * s;
  // Cubic Hermite between the two keys; tangents are slopes, so they scale with the span.
  float s2 = s * s, s3 = s2 * s;
  // With values 0 and 1, both tangents 0 and s = 0.25, this gives 0.15625.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
         (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

Curve Curve::Line(float from, float to) {
  Curve curve;
  curve.linear = true;
  curve.keys = {{0, from, 0, 0}, {1, to, 0, 0}};
  return curve;
}

}  // namespace stagor

#pragma once
// An authored curve of keys, for eases, sizes over a particle's life and similar shapes. Content writes
// {"keys": [{"time": 0, "value": 0, "outTangent": 2}, {"time": 1, "value": 1}], "linear": false}.
#include <vector>

#include "engine/core/type.h"

namespace stagor {

struct CurveKey {
  static void Describe(Type<CurveKey>& type);
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key, value per unit of time
  float outTangent = 0;  // slope leaving the key
};

struct Curve {
  static void Describe(Type<Curve>& type);
  /// Keys in rising time. Before the first key the curve holds its value, likewise after the last.
  std::vector<CurveKey> keys;
  /// Straight lines between keys instead of the tangents' cubic.
  bool linear = false;

  float Evaluate(float time) const;
  bool Empty() const { return keys.empty(); }
  /// A straight line from (0, from) to (1, to).
  static Curve Line(float from, float to);
};

}  // namespace stagor

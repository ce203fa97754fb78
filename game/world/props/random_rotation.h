#pragma once
// A rotation drawn uniformly from all rotations, with the engine's random numbers.
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace stagor {

inline Quat RandomRotation() {
  float u = Random::Value(), v = Random::Value() * 2 * math::kPi, w = Random::Value() * 2 * math::kPi;
  float a = std::sqrt(1 - u), b = std::sqrt(u);
  return glm::normalize(Quat(a * std::sin(v), a * std::cos(v), b * std::sin(w), b * std::cos(w)));
}

}  // namespace stagor

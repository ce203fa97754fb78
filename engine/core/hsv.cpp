/*
 * Converts hue, saturation and value to RGB by splitting the hue circle into six sectors, and
 * draws random colours through the same conversion.
 */
#include "engine/core/hsv.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

namespace stagor {

Color HsvToRgb(float hue, float saturation, float value, float alpha) {
  // Subtracting the floor wraps negative hues too: 1.25 and -0.75 both become 0.25, giving h =
  // 1.5, so sector 1 with f = 0.5.
  const float h = (hue - std::floor(hue)) * 6;
  const float s = std::clamp(saturation, 0.0f, 1.0f), v = std::clamp(value, 0.0f, 1.0f);
  // A tiny negative hue can round up to exactly 1 and give h = 6, which would index past the six
  // rows.
  const int sector = std::min(int(h), 5);
  const float f = h - float(sector);
  const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  const Vec3 rgb[] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
  return Color(rgb[sector], alpha);
}

Color RandomHsv(Vec2 hue, Vec2 saturation, Vec2 value, Vec2 alpha) {
  const float h = Random::Range(hue.x, hue.y), s = Random::Range(saturation.x, saturation.y);
  const float v = Random::Range(value.x, value.y);
  return HsvToRgb(h, s, v, Random::Range(alpha.x, alpha.y));
}

}  // namespace stagor

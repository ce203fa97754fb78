#pragma once
// Colours by hue, saturation and value (brightness), each 0..1.
#include "engine/core/math.h"

namespace stagor {

/// Hue wraps round (0 and 1 are red); saturation and value are clamped to 0..1.
Color HsvToRgb(float hue, float saturation, float value, float alpha = 1);
/// A random colour with hue, saturation, value and alpha each drawn from its range (the engine's random).
Color RandomHsv(Vec2 hue, Vec2 saturation, Vec2 value, Vec2 alpha = Vec2(1));

}  // namespace stagor

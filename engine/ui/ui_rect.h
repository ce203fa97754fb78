#pragma once
// An axis-aligned rectangle. In canvas space y points up and (x, y) is the lower left corner; on the
// screen y points down and (x, y) is the top left corner.
#include <algorithm>

#include "engine/core/math.h"

namespace stagor::ui {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(const Vec2& p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  bool Empty() const { return !(width > 0 && height > 0); }
  /// The common part; empty (zero size) when they do not meet.
  Rect Intersect(const Rect& other) const {
    float x0 = std::max(x, other.x), y0 = std::max(y, other.y);
    float x1 = std::min(x + width, other.x + other.width), y1 = std::min(y + height, other.y + other.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  static Rect FromMinMax(const Vec2& min, const Vec2& max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace stagor::ui

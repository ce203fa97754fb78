#include "engine/ui/mesh_builder.h"

#include <algorithm>
#include <cmath>

namespace stagor::ui {

namespace {
constexpr float kSoftEdge = 0.5f;  // pixels either side of the outline that fade out
// Corner segments: about one per this many pixels of radius, within the bounds below.
constexpr float kPixelsPerSegment = 2.5f;
constexpr int kMinSegments = 2, kMaxSegments = 16;

Vertex Mix(const Vertex& a, const Vertex& b, float t) {
  return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t,
          a.color + (b.color - a.color) * t};
}

// The outline of a rounded rectangle, clockwise on screen from the top left corner's start.
void Outline(const Rect& rect, float radius, int segments, std::vector<Vec2>& out) {
  out.clear();
  radius = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
  const Vec2 centers[4] = {{rect.x + radius, rect.y + radius},
                           {rect.x + rect.width - radius, rect.y + radius},
                           {rect.x + rect.width - radius, rect.y + rect.height - radius},
                           {rect.x + radius, rect.y + rect.height - radius}};
  for (int corner = 0; corner < 4; ++corner) {
    float start = math::kPi + float(corner) * math::kPi * 0.5f;
    for (int s = 0; s <= segments; ++s) {
      float angle = start + float(s) / float(segments) * math::kPi * 0.5f;
      out.push_back(centers[corner] + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
  }
}

// Clips a convex polygon to the side of the line through `center` where dot(p - center, normal) >= 0.
void ClipHalfPlane(std::vector<Vertex>& polygon, const Vec2& center, const Vec2& normal) {
  std::vector<Vertex> out;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& a = polygon[i];
    const Vertex& b = polygon[(i + 1) % polygon.size()];
    float da = glm::dot(a.position - center, normal), db = glm::dot(b.position - center, normal);
    if (da >= 0) out.push_back(a);
    if ((da >= 0) != (db >= 0)) out.push_back(Mix(a, b, da / (da - db)));
  }
  polygon = std::move(out);
}
}  // namespace

void MeshBuilder::Quad(const Rect& s, const Rect& uv, const Color& color) {
  uint32_t base = uint32_t(vertices.size());
  vertices.push_back({{s.x, s.y}, {uv.x, uv.y}, color});
  vertices.push_back({{s.x + s.width, s.y}, {uv.x + uv.width, uv.y}, color});
  vertices.push_back({{s.x + s.width, s.y + s.height}, {uv.x + uv.width, uv.y + uv.height}, color});
  vertices.push_back({{s.x, s.y + s.height}, {uv.x, uv.y + uv.height}, color});
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
}

void MeshBuilder::RoundedRect(const Rect& rect, float radius, const Color& color, const Vec2& whiteUv) {
  if (rect.Empty()) return;
  radius = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
  int segments = std::clamp(int(std::ceil(radius / kPixelsPerSegment)), kMinSegments, kMaxSegments);
  // The solid part stops half a pixel inside the outline and the fade ends half a pixel outside it.
  Rect inner{rect.x + kSoftEdge, rect.y + kSoftEdge, std::max(0.0f, rect.width - 2 * kSoftEdge),
             std::max(0.0f, rect.height - 2 * kSoftEdge)};
  Rect outer{rect.x - kSoftEdge, rect.y - kSoftEdge, rect.width + 2 * kSoftEdge, rect.height + 2 * kSoftEdge};
  std::vector<Vec2> in, out;
  Outline(inner, std::max(0.0f, radius - kSoftEdge), segments, in);
  Outline(outer, radius + kSoftEdge, segments, out);
  Color clear = color;
  clear.a = 0;
  uint32_t base = uint32_t(vertices.size());
  uint32_t n = uint32_t(in.size());
  vertices.push_back({rect.Center(), whiteUv, color});
  for (const Vec2& p : in) vertices.push_back({p, whiteUv, color});
  for (const Vec2& p : out) vertices.push_back({p, whiteUv, clear});
  for (uint32_t i = 0; i < n; ++i) {
    uint32_t next = (i + 1) % n;
    uint32_t a = base + 1 + i, b = base + 1 + next, c = base + 1 + n + i, d = base + 1 + n + next;
    for (uint32_t index : {base, a, b, a, c, d, a, d, b}) indices.push_back(index);
  }
}

void MeshBuilder::CutWedge(const Vec2& center, float startDegrees, float fraction, bool clockwise) {
  fraction = std::clamp(fraction, 0.0f, 1.0f);
  if (fraction >= 1) return;
  std::vector<Vertex> source = std::move(vertices);
  std::vector<uint32_t> triangles = std::move(indices);
  Clear();
  if (fraction <= 0) return;
  // On screen y points down, so clockwise turns go from up (0, -1) toward right (1, 0).
  auto direction = [&](float degrees) {
    float radians = degrees * math::kDeg2Rad;
    return Vec2(std::sin(radians), -std::cos(radians));
  };
  float sign = clockwise ? 1.0f : -1.0f;
  float sweep = fraction * 360.0f;
  // A wedge wider than half a turn is two convex pieces.
  float pieces[2][2] = {{0, std::min(sweep, 180.0f)}, {180.0f, sweep}};
  for (auto& piece : pieces) {
    if (piece[1] <= piece[0]) continue;
    Vec2 from = direction(startDegrees + sign * piece[0]), to = direction(startDegrees + sign * piece[1]);
    // Inside means after `from` and before `to` in the turning direction.
    Vec2 afterFrom = sign * Vec2(-from.y, from.x), beforeTo = sign * Vec2(to.y, -to.x);
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
      std::vector<Vertex> polygon = {source[triangles[t]], source[triangles[t + 1]],
                                     source[triangles[t + 2]]};
      ClipHalfPlane(polygon, center, afterFrom);
      ClipHalfPlane(polygon, center, beforeTo);
      if (polygon.size() < 3) continue;
      uint32_t base = uint32_t(vertices.size());
      vertices.insert(vertices.end(), polygon.begin(), polygon.end());
      for (uint32_t i = 1; i + 1 < polygon.size(); ++i)
        for (uint32_t index : {base, base + i, base + i + 1}) indices.push_back(index);
    }
  }
}

}  // namespace stagor::ui

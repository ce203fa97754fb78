#include "tools/bake_models/detail.h"

#include <algorithm>
#include <cmath>

#include "tools/bake_models/build.h"

namespace stagor::bake {

namespace {

struct LevelAim {
  float distance;  // metres
  float share;     // of the authored triangles
  float pixel;     // metres a pixel covers at that distance, at the usual view
};
// A 60 degree view 540 pixels high (720 at the default scene scale of three quarters) sees about
// 0.13 m a pixel at 60 m and 0.21 m at 100 m.
constexpr LevelAim kAims[] = {{60, 0.5f, 0.13f}, {100, 0.25f, 0.21f}};
// Gentlest first; each level takes the first that reaches its share, or the last.
constexpr float kRounds[] = {0.75f, 0.5f, 0.375f, 0.25f};
// A level is kept only if it has at most this share of the level before.
constexpr float kWorthwhile = 0.8f;
// The distances hold for a model this long (a person, a car) or longer; a smaller one looks as coarse
// nearer, in proportion to its size (a coin from a third of them), but not nearer than this share.
constexpr float kFullSize = 2.0f, kNearestShare = 0.3f;

/// The longest side of the box round every vertex, metres (a prop's node meshes each in its own place).
float Size(const Model& model) {
  glm::vec3 low(1e9f), high(-1e9f);
  for (const Mesh& mesh : model.meshes)
    for (const Primitive& primitive : mesh.primitives)
      for (const Triangle& triangle : primitive.triangles)
        for (const Vertex& corner : triangle.corners)
          low = glm::min(low, corner.position), high = glm::max(high, corner.position);
  glm::vec3 size = glm::max(high - low, glm::vec3(0));
  return std::max({size.x, size.y, size.z});
}

}  // namespace

int Detail::Coarser(int count, int minimum) const {
  if (count <= minimum) return count;
  return std::max(minimum, int(std::lround(float(count) * round)));
}

std::vector<DetailLevel> BuildDetailLevels(const Json& recipe, const Model& authored) {
  std::vector<DetailLevel> levels;
  size_t before = TriangleCount(authored), full = before;
  float scale = std::clamp(Size(authored) / kFullSize, kNearestShare, 1.0f);
  for (const LevelAim& aim : kAims) {
    Model chosen;
    for (float round : kRounds) {
      chosen = BuildModel(recipe, Detail{round, false, aim.pixel * scale});
      if (float(TriangleCount(chosen)) <= aim.share * float(full)) break;
    }
    size_t count = TriangleCount(chosen);
    if (float(count) > kWorthwhile * float(before)) continue;
    levels.push_back({std::move(chosen), aim.distance * scale});
    before = count;
  }
  return levels;
}

}  // namespace stagor::bake

/*
 * Sweeps a ring of vertices along a coiling centre line and joins neighbouring rings into an
 * open-ended tube. Each frame the current settings are compared with those of the last build, and
 * a new mesh is handed to the renderer when they differ. Without a renderer nothing is built or
 * recorded.
 */
#include "engine/render/spiral_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/scene_object.h"
#include "engine/render/model_asset.h"
#include "engine/render/renderers.h"

namespace stagor {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kGrowShare = 0.1f;  // of the radius, per unit of the grow multiplier

}  // namespace

void SpiralMesh::Describe(Type<SpiralMesh>& type) {
  type.Field("turns", &SpiralMesh::turns)
      .Field("radius", &SpiralMesh::radius)
      .Field("thickness", &SpiralMesh::thickness)
      .Field("segments", &SpiralMesh::segments)
      .Field("sides", &SpiralMesh::sides)
      .Field("sineGrowMultiplier", &SpiralMesh::sineGrowMultiplier)
      .Field("sineHeightFrequency", &SpiralMesh::sineHeightFrequency)
      .Field("sineDepthFrequency", &SpiralMesh::sineDepthFrequency)
      .Field("heightAmplitude", &SpiralMesh::heightAmplitude)
      .Field("depthAmplitude", &SpiralMesh::depthAmplitude);
}

// With the default settings, t = 0.5 gives an angle of 4π and r = 2 × 0.5 × 1.1 = 1.1; both waves
// are at zero there, so the point is (1.1, 0, 0).
Vec3 SpiralMesh::PointAt(float t) const {
  const float angle = t * turns * 2 * kPi;
  const float r = radius * t * (1 + kGrowShare * sineGrowMultiplier * std::sin(kPi * t));
  return {r * std::cos(angle),
          r * std::sin(angle) + heightAmplitude * std::sin(2 * kPi * sineHeightFrequency * t),
          depthAmplitude * std::sin(2 * kPi * sineDepthFrequency * t)};
}

MeshData SpiralMesh::Build() const {
  const int along = std::clamp(segments, 8, 4096), round = std::clamp(sides, 3, 16);
  MeshData data;
  data.positions.reserve(size_t(along + 1) * round);
  for (int i = 0; i <= along; ++i) {
    const float t = float(i) / float(along);
    const Vec3 centre = PointAt(t);
    // A frame round the line: its way forward, then two ways across it.
    const float dt = 1.0f / float(along);
    // The direction comes from the neighbours on both sides; at the two ends the clamp leaves a
    // one-sided difference.
    Vec3 forward = math::Normalize(PointAt(std::min(t + dt, 1.0f)) - PointAt(std::max(t - dt, 0.0f)));
    // Neighbours that coincide, as with radius and amplitudes at 0, have no direction.
    if (forward == Vec3(0)) forward = Vec3(1, 0, 0);
    Vec3 side = math::Normalize(glm::cross(forward, Vec3(0, 0, 1)));
    if (side == Vec3(0)) side = Vec3(1, 0, 0);
    const Vec3 lift = glm::cross(side, forward);
    // A thickness of 0.06 gives half-widths from 0.0075 at the centre to 0.03 at the outer end.
    const float half = 0.5f * thickness * (0.25f + 0.75f * t);
    for (int k = 0; k < round; ++k) {
      const float a = float(k) / float(round) * 2 * kPi;
      const Vec3 out = side * std::cos(a) + lift * std::sin(a);
      data.positions.push_back(centre + out * half);
      data.normals.push_back(out);
      data.uvs.push_back({float(k) / float(round), t});
    }
  }
  for (int i = 0; i < along; ++i)
    for (int k = 0; k < round; ++k) {
      // The modulo closes the ring: with 6 sides, k = 5 joins back to vertex 0 of the same ring.
      const uint32_t a = uint32_t(i * round + k), b = uint32_t(i * round + (k + 1) % round);
      const uint32_t c = a + uint32_t(round), d = b + uint32_t(round);
      data.indices.insert(data.indices.end(), {a, c, b, b, c, d});
    }
  return data;
}

SpiralMesh::Shape SpiralMesh::Current() const {
  return {{turns, radius, thickness, sineGrowMultiplier, sineHeightFrequency, sineDepthFrequency,
           heightAmplitude, depthAmplitude},
          {segments, sides}};
}

void SpiralMesh::OnFrame() {
  auto* renderer = GetComponent<MeshRenderer>();
  if (!renderer) return;
  const Shape shape = Current();
  // The build count covers the first frame, when `built_` is all zeros and could equal real
  // settings. A renderer that has lost its mesh gets a new one.
  if (builds_ > 0 && shape == built_ && renderer->mesh) return;
  auto mesh = std::make_shared<MeshAsset>();
  mesh->name = "Spiral";
  mesh->data = Build();
  renderer->mesh = mesh;
  built_ = shape;
  ++builds_;
}

}  // namespace stagor

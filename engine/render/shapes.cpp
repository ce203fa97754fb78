/*
 * Builds box, plane and sphere meshes as indexed triangle lists, filling positions, normals,
 * colours and uvs in step so that one index serves all four. The builders may list a triangle
 * wound either way and leave the winding to a closing pass, which has to run last because it reads
 * the finished positions, normals and indices.
 */
#include "engine/render/shapes.h"

namespace stagor {

namespace {

// Makes every triangle wind counter-clockwise seen from the side its first vertex's normal points to.
void OrientTriangles(MeshData& data) {
  for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
    const Vec3 &a = data.positions[data.indices[i]], &b = data.positions[data.indices[i + 1]],
               &c = data.positions[data.indices[i + 2]];
    // The plane's first triangle, 0 2 1, gives (0, -4h², 0), against its up normal, so it becomes
    // 0 1 2. A triangle without area gives zero and is left alone.
    if (glm::dot(glm::cross(c - a, b - a), data.normals[data.indices[i]]) < 0) {
      std::swap(data.indices[i + 1], data.indices[i + 2]);
    }
  }
}

}  // namespace

MeshData BoxMesh(const Vec3& size, const Color& color, int cuts) {
  cuts = std::max(cuts, 1);
  MeshData data;
  Vec3 half = size * 0.5f;
  // Each face: its normal and two edges that span it.
  const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vec3& normal : normals) {
    // Up crossed with a vertical normal is zero and has no direction, so the top and bottom faces
    // take X instead.
    Vec3 u = std::abs(normal.y) > 0.5f ? Vec3(1, 0, 0) : math::Normalize(glm::cross(math::kUp, normal));
    Vec3 v = glm::cross(normal, u);
    // Faces share no vertices, which keeps the edges hard: with cuts = 2 each face adds 9 vertices
    // and 8 triangles.
    uint32_t first = uint32_t(data.positions.size());
    for (int j = 0; j <= cuts; ++j) {
      for (int i = 0; i <= cuts; ++i) {
        Vec2 t(float(i) / cuts * 2 - 1, float(j) / cuts * 2 - 1);
        data.positions.push_back((normal + u * t.x + v * t.y) * half);
        data.normals.push_back(normal);
        data.colors.push_back(color);
        data.uvs.push_back(Vec2(float(i) / cuts, 1 - float(j) / cuts));
      }
    }
    for (int j = 0; j < cuts; ++j) {
      for (int i = 0; i < cuts; ++i) {
        uint32_t a = first + j * (cuts + 1) + i, b = a + cuts + 1;
        data.indices.insert(data.indices.end(), {a, a + 1, b, b, a + 1, b + 1});
      }
    }
  }
  OrientTriangles(data);
  return data;
}

MeshData PlaneMesh(float size, const Color& color) {
  MeshData data;
  float h = size * 0.5f;
  data.positions = {{-h, 0, -h}, {h, 0, -h}, {-h, 0, h}, {h, 0, h}};
  data.normals.assign(4, math::kUp);
  data.colors.assign(4, color);
  data.uvs = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
  data.indices = {0, 2, 1, 1, 2, 3};
  OrientTriangles(data);
  return data;
}

MeshData SphereMesh(int segments, int rings, const Color& color) {
  MeshData data;
  for (int ring = 0; ring <= rings; ++ring) {
    float pitch = math::kPi * (float(ring) / rings - 0.5f);
    // The last column repeats the first one's positions with u = 1 instead of 0, so that the
    // texture closes at the seam without running backwards.
    for (int segment = 0; segment <= segments; ++segment) {
      float yaw = 2.0f * math::kPi * float(segment) / segments;
      Vec3 p(std::cos(pitch) * std::sin(yaw), std::sin(pitch), std::cos(pitch) * std::cos(yaw));
      data.positions.push_back(p);
      data.normals.push_back(p);
      data.colors.push_back(color);
      data.uvs.push_back(Vec2(float(segment) / segments, 1 - float(ring) / rings));
    }
  }
  for (int ring = 0; ring < rings; ++ring) {
    for (int segment = 0; segment < segments; ++segment) {
      uint32_t a = ring * (segments + 1) + segment, b = a + segments + 1;
      data.indices.insert(data.indices.end(), {a, a + 1, b, a + 1, b + 1, b});
    }
  }
  OrientTriangles(data);
  return data;
}

}  // namespace stagor

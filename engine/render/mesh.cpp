/*
 * Checks a mesh's arrays on the CPU, packs them into one vertex buffer and one index buffer, and
 * records their layout in a vertex array object. Construction and Replace() both go through
 * Apply(), which validates first and then refreshes the bounds, the skinned flag and the index
 * width along with the upload. BindInstances() fills in the per-instance attributes that Apply()
 * only enables. These calls need a current OpenGL context, the destructor included.
 */
#include "engine/render/mesh.h"

#include <fmt/core.h>

#include <cstring>
#include <glm/gtc/matrix_access.hpp>
#include <stdexcept>

#include "engine/render/gl.h"
#include "engine/render/vertex_layout.h"

namespace stagor {

Bounds MeshData::ComputeBounds() const {
  if (positions.empty()) return {};
  // Seeded with the first position, so that the box does not take in the origin unless a vertex
  // lies there.
  Bounds box{positions[0], positions[0]};
  for (const Vec3& position : positions) box.Encapsulate(position);
  return box;
}

void MeshData::ComputeFlatNormals() {
  // Vertices that no triangle uses keep this up normal, and a vertex shared by several triangles
  // ends with the normal of the last one.
  normals.assign(positions.size(), Vec3(0, 1, 0));
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 &a = positions[indices[i]], &b = positions[indices[i + 1]], &c = positions[indices[i + 2]];
    // Counter-clockwise seen from the front in a left-handed frame.
    Vec3 normal = math::Normalize(glm::cross(c - a, b - a));
    for (int k = 0; k < 3; ++k) normals[indices[i + k]] = normal;
  }
}

void MeshData::Validate() const {
  size_t count = positions.size();
  // An empty array passes, as each one but the positions is optional.
  auto check = [count](size_t size, const char* what) {
    if (size != 0 && size != count) {
      throw std::invalid_argument(fmt::format("mesh has {} {} for {} positions", size, what, count));
    }
  };
  check(normals.size(), "normals");
  check(colors.size(), "colours");
  check(uvs.size(), "uvs");
  check(joints.size(), "joint sets");
  check(weights.size(), "weight sets");
  // The checks above let one of the two be empty while the other is full, so they are compared
  // with each other as well.
  if (joints.size() != weights.size())
    throw std::invalid_argument("mesh joints and weights differ in number");
  if (indices.size() % 3) throw std::invalid_argument("mesh index count is not a multiple of 3");
  for (uint32_t index : indices) {
    if (index >= count)
      throw std::invalid_argument(fmt::format("mesh index {} is past {} vertices", index, count));
  }
  for (const SubMesh& part : submeshes) {
    // Widened to size_t before adding, since two 32-bit values could wrap round and pass.
    if (size_t(part.firstIndex) + part.indexCount > indices.size()) {
      throw std::invalid_argument("a submesh reaches past the index list");
    }
  }
}

Mesh::Mesh(MeshData data) : data_(std::move(data)) {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  Apply();
}

Mesh::~Mesh() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
}

void Mesh::Replace(MeshData data) {
  data_ = std::move(data);
  Apply();
}

SubMesh Mesh::GetSubMesh(size_t index) const {
  // Without a submesh list the whole index list counts as one part, to match SubMeshCount() giving
  // 1.
  if (data_.submeshes.empty()) return {0, uint32_t(data_.indices.size())};
  return index < data_.submeshes.size() ? data_.submeshes[index] : SubMesh{};
}

void Mesh::ReleaseArrays() {
  MeshData kept;
  // Read before the arrays go: the implied single part takes its length from the index list. A
  // mesh of 36 indices and no submeshes keeps an explicit {0, 36}.
  for (size_t i = 0; i < SubMeshCount(); ++i) kept.submeshes.push_back(GetSubMesh(i));
  data_ = std::move(kept);
}

void Mesh::Apply() {
  // Throws before any GL call, so bad arrays never reach the buffers.
  data_.Validate();
  bounds_ = data_.ComputeBounds();
  skinned_ = data_.Skinned();
  size_t count = data_.positions.size();
  // One buffer holds each array after the other; colours go down to bytes.
  std::vector<uint8_t> colors(data_.colors.size() * 4);
  for (size_t i = 0; i < data_.colors.size(); ++i) {
    for (int k = 0; k < 4; ++k)
      colors[i * 4 + k] = uint8_t(math::Clamp01(data_.colors[i][k]) * 255.0f + 0.5f);
  }
  struct Part {
    const void* data;
    size_t bytes;
    int location, size;
    GLenum type;
    bool normalized, integer;
  };
  const Part parts[] = {
      {data_.positions.data(), count * sizeof(Vec3), kPositionAttribute, 3, GL_FLOAT, false, false},
      {data_.normals.data(), data_.normals.size() * sizeof(Vec3), kNormalAttribute, 3, GL_FLOAT, false,
       false},
      {colors.data(), colors.size(), kColorAttribute, 4, GL_UNSIGNED_BYTE, true, false},
      {data_.uvs.data(), data_.uvs.size() * sizeof(Vec2), kUvAttribute, 2, GL_FLOAT, false, false},
      {data_.joints.data(), data_.joints.size() * sizeof(glm::u16vec4), kJointsAttribute, 4,
       GL_UNSIGNED_SHORT, false, false},
      {data_.weights.data(), data_.weights.size() * sizeof(Vec4), kWeightsAttribute, 4, GL_FLOAT, false,
       false},
  };
  size_t total = 0;
  for (const Part& part : parts) total += part.bytes;
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(total), nullptr, GL_STATIC_DRAW);
  size_t offset = 0;
  for (const Part& part : parts) {
    // An earlier upload may have enabled this attribute, so it is switched off when its array is
    // now empty. The offset does not move: with 4 vertices, normals start at byte 48 and, without
    // colours, uvs at 96.
    if (part.bytes == 0) {
      glDisableVertexAttribArray(part.location);
      continue;
    }
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(offset), GLsizeiptr(part.bytes), part.data);
    glEnableVertexAttribArray(part.location);
    glVertexAttribPointer(part.location, part.size, part.type, part.normalized, 0,
                          reinterpret_cast<const void*>(offset));
    offset += part.bytes;
  }
  // Up to 65535 vertices the highest index is 65534 and fits 16 bits; from 65536 on, 32-bit
  // indices are kept.
  wideIndices_ = count > 0xffff;
  // The vertex array object remembers this binding, so it must be made while that object is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  if (wideIndices_) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data_.indices.size() * 4), data_.indices.data(),
                 GL_STATIC_DRAW);
  } else {
    std::vector<uint16_t> narrow(data_.indices.begin(), data_.indices.end());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(narrow.size() * 2), narrow.data(), GL_STATIC_DRAW);
  }
  for (int row = 0; row < 4; ++row) {
    glEnableVertexAttribArray(kWorldRowsAttribute + row);
    // Moves on once per instance rather than per vertex.
    glVertexAttribDivisor(kWorldRowsAttribute + row, 1);
  }
  glBindVertexArray(0);
}

// The pointers go into whichever vertex array is bound, so bind VertexArray() first.
void Mesh::BindInstances(uint32_t instanceBuffer, size_t offset) const {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  for (int row = 0; row < 4; ++row) {
    // Rows 0..2 are the world matrix (locations 6..8); the fourth vec4 is the tint at location 9.
    glVertexAttribPointer(kWorldRowsAttribute + row, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          reinterpret_cast<const void*>(offset + row * sizeof(Vec4)));
  }
}

InstanceData MakeInstance(const Mat4& world, const Color& tint) {
  InstanceData instance;
  // glm stores columns, so the rows are picked out one by one. The fourth is left out, being 0, 0,
  // 0, 1 for an affine matrix.
  for (int row = 0; row < 3; ++row) instance.rows[row] = glm::row(world, row);
  instance.tint = tint;
  return instance;
}

}  // namespace stagor

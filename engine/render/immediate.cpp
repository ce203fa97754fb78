/*
 * Collects ribbons and sprites in one batch per material, and debug lines in a list of their own,
 * then turns them into triangles for a given eye. The order is Clear, the Add calls, then for each
 * view Prepare followed by DrawBatch and DrawLines. Prepare rebuilds and uploads the vertices,
 * since they face the camera, and reports each batch by its index, which DrawBatch takes back.
 * Materials are kept by pointer, so they must outlive the drawing.
 */
#include "engine/render/immediate.h"

#include <algorithm>

#include "engine/render/draw_queue.h"
#include "engine/render/gl.h"
#include "engine/render/material.h"
#include "engine/render/vertex_layout.h"

namespace stagor {

namespace {

void PackColor(const Color& color, uint8_t* out) {
  // Clamping comes first because converting an out-of-range float to a byte is undefined. Adding
  // 0.5 rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
  for (int k = 0; k < 4; ++k) out[k] = uint8_t(math::Clamp01(color[k]) * 255.0f + 0.5f);
}

// Position, colour and uv interleaved, as ImmediateGeometry::Vertex lays them out.
void DescribeVertices(uint32_t stride) {
  glEnableVertexAttribArray(kPositionAttribute);
  glVertexAttribPointer(kPositionAttribute, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(kColorAttribute);
  // Colour starts after three position floats, at byte 12, and uv after four colour bytes, at 16.
  // GL_TRUE makes the shader read byte 255 as 1.0.
  glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(12));
  glEnableVertexAttribArray(kUvAttribute);
  glVertexAttribPointer(kUvAttribute, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(16));
}

}  // namespace

ImmediateGeometry::ImmediateGeometry() {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // The vertex array records this binding, so DrawBatch need only bind the array to get its
  // indices.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  DescribeVertices(sizeof(Vertex));
  glGenVertexArrays(1, &lineArray_);
  glGenBuffers(1, &lineBuffer_);
  glBindVertexArray(lineArray_);
  glBindBuffer(GL_ARRAY_BUFFER, lineBuffer_);
  DescribeVertices(sizeof(Vertex));
  glBindVertexArray(0);
}

ImmediateGeometry::~ImmediateGeometry() {
  GLuint arrays[] = {vertexArray_, lineArray_};
  GLuint buffers[] = {vertexBuffer_, indexBuffer_, lineBuffer_};
  glDeleteVertexArrays(2, arrays);
  glDeleteBuffers(3, buffers);
}

// Batches are emptied but not destroyed, so their vectors keep their capacity. The old material
// pointers left in them are not read, because lookups stop at usedBatches_.
void ImmediateGeometry::Clear() {
  for (size_t i = 0; i < usedBatches_; ++i) {
    batches_[i].ribbons.clear();
    batches_[i].sprites.clear();
  }
  usedBatches_ = 0;
  ribbonPoints_.clear();
  lineVertices_.clear();
}

// Batches are told apart by material address, so two equal materials still make two batches. The
// reference holds only until a later call adds a batch, which may move the vector.
ImmediateGeometry::Batch& ImmediateGeometry::BatchFor(const Material& material) {
  for (size_t i = 0; i < usedBatches_; ++i) {
    if (batches_[i].material == &material) return batches_[i];
  }
  if (usedBatches_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[usedBatches_++];
  batch.material = &material;
  return batch;
}

void ImmediateGeometry::AddLine(const Vec3& from, const Vec3& to, const Color& color) {
  Vertex a{from, {}, Vec2(0)}, b{to, {}, Vec2(1)};
  PackColor(color, a.color);
  PackColor(color, b.color);
  lineVertices_.push_back(a);
  lineVertices_.push_back(b);
}

void ImmediateGeometry::AddRibbon(std::span<const RibbonPoint> points, const Material& material) {
  if (points.size() < 2) return;
  Batch& batch = BatchFor(material);
  // Stored as pairs of start and count: ribbons of 3 and then 5 points give 0, 3, 3, 5. Indices
  // stay valid when ribbonPoints_ reallocates, where pointers would not.
  batch.ribbons.push_back(uint32_t(ribbonPoints_.size()));
  batch.ribbons.push_back(uint32_t(points.size()));
  ribbonPoints_.insert(ribbonPoints_.end(), points.begin(), points.end());
}

void ImmediateGeometry::AddSprite(const Sprite& sprite, const Material& material) {
  BatchFor(material).sprites.push_back(sprite);
}

void ImmediateGeometry::Emit(const Vec3& position, const Color& color, const Vec2& uv) {
  Vertex vertex{position, {}, uv};
  PackColor(color, vertex.color);
  vertices_.push_back(vertex);
}

// Emits two vertices per point, half a width to either side, at right angles to both the ribbon's
// direction and the line to the eye. The length is summed first so that u follows distance: points
// at 0, 1 and 4 metres get u 0, 0.25 and 1.
void ImmediateGeometry::BuildRibbon(const RibbonPoint* points, uint32_t count, const Vec3& eye) {
  float total = 0;
  for (uint32_t i = 1; i < count; ++i) total += glm::length(points[i].position - points[i - 1].position);
  float along = 0;
  uint32_t first = uint32_t(vertices_.size());
  for (uint32_t i = 0; i < count; ++i) {
    const RibbonPoint& point = points[i];
    if (i > 0) along += glm::length(point.position - points[i - 1].position);
    // Runs from the previous point to the next, which smooths the bends; at either end the clamped
    // index leaves just the one adjoining segment.
    Vec3 tangent = points[std::min(i + 1, count - 1)].position - points[i > 0 ? i - 1 : 0].position;
    Vec3 side = math::Normalize(glm::cross(tangent, eye - point.position)) * (point.width * 0.5f);
    float u = total > 0 ? along / total : 0;
    Emit(point.position - side, point.color, Vec2(u, 1));
    Emit(point.position + side, point.color, Vec2(u, 0));
  }
  for (uint32_t i = 0; i + 1 < count; ++i) {
    uint32_t a = first + i * 2;
    // Two triangles per segment, sharing an edge. With first = 10, segment 1 has a = 12 and gives
    // 12, 14, 13 and 13, 14, 15.
    indices_.insert(indices_.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
  }
}

void ImmediateGeometry::BuildSprite(const Sprite& sprite, const Vec3& right, const Vec3& up,
                                    const Vec3& eye) {
  Vec3 x, y, center = sprite.position;
  if (sprite.stretch != Vec3(0)) {
    // `position` is the head, so the centre lies half a stretch behind it: a head at z 0 with
    // stretch z 4 covers z -4 to 0.
    center -= sprite.stretch * 0.5f;
    // Long along the stretch, turned round it to face the eye; u runs across, v from head to tail.
    y = sprite.stretch * 0.5f;
    x = math::Normalize(glm::cross(eye - center, sprite.stretch)) * (sprite.size.x * 0.5f);
    // Seen exactly end on, the cross product is zero and gives no sideways direction, so the
    // camera's right stands in.
    if (x == Vec3(0)) x = right * (sprite.size.x * 0.5f);
  } else {
    float angle = sprite.rotation * math::kDeg2Rad;
    float c = std::cos(angle), s = std::sin(angle);
    x = (right * c + up * s) * (sprite.size.x * 0.5f);
    y = (up * c - right * s) * (sprite.size.y * 0.5f);
  }
  const Vec4& uv = sprite.uvRect;
  uint32_t first = uint32_t(vertices_.size());
  Emit(center - x + y, sprite.color, Vec2(uv.x, uv.y));
  Emit(center + x + y, sprite.color, Vec2(uv.x + uv.z, uv.y));
  Emit(center - x - y, sprite.color, Vec2(uv.x, uv.y + uv.w));
  Emit(center + x - y, sprite.color, Vec2(uv.x + uv.z, uv.y + uv.w));
  indices_.insert(indices_.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
}

void ImmediateGeometry::Prepare(const Vec3& eye, const Quat& viewRotation, std::vector<ExtraDraw>& extras,
                                std::vector<ExtraDraw>& opaque) {
  vertices_.clear();
  indices_.clear();
  Vec3 right = viewRotation * math::kRight, up = viewRotation * math::kUp;
  for (uint32_t b = 0; b < usedBatches_; ++b) {
    Batch& batch = batches_[b];
    batch.firstIndex = uint32_t(indices_.size());
    size_t firstVertex = vertices_.size();
    for (size_t r = 0; r < batch.ribbons.size(); r += 2) {
      BuildRibbon(&ribbonPoints_[batch.ribbons[r]], batch.ribbons[r + 1], eye);
    }
    // Alpha blending depends on order, so these sprites go farthest first; additive sums do not,
    // and opaque ones rely on depth. The sort is stable, so sprites at equal distance keep their
    // order.
    if (batch.material->Queue() == RenderQueue::Blended) {
      std::stable_sort(batch.sprites.begin(), batch.sprites.end(), [&](const Sprite& a, const Sprite& b) {
        return glm::dot(a.position - eye, a.position - eye) > glm::dot(b.position - eye, b.position - eye);
      });
    }
    for (const Sprite& sprite : batch.sprites) BuildSprite(sprite, right, up, eye);
    batch.indexCount = uint32_t(indices_.size()) - batch.firstIndex;
    Vec3 sum(0);
    for (size_t v = firstVertex; v < vertices_.size(); ++v) sum += vertices_[v].position;
    // The mean vertex position is what the whole batch is sorted by among the transparent draws. A
    // batch with no vertices falls back to the eye, avoiding a division by zero.
    batch.center = vertices_.size() > firstVertex ? sum / float(vertices_.size() - firstVertex) : eye;
    ExtraDraw draw{batch.center, batch.material, b};
    (batch.material->Queue() == RenderQueue::Opaque ? opaque : extras).push_back(draw);
  }
  // The index buffer binding belongs to the bound vertex array, so with one still bound the call
  // below would change that array's indices.
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices_.size() * 4), indices_.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, lineBuffer_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(lineVertices_.size() * sizeof(Vertex)), lineVertices_.data(),
               GL_STREAM_DRAW);
}

void ImmediateGeometry::DrawBatch(uint32_t index, RenderStats& stats) {
  const Batch& batch = batches_[index];
  if (!batch.indexCount) return;
  glBindVertexArray(vertexArray_);
  // The offset is in bytes and an index takes four: firstIndex 18 starts at byte 72.
  glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(size_t(batch.firstIndex) * 4));
  ++stats.drawCalls;
  stats.triangles += batch.indexCount / 3;
  glBindVertexArray(0);
}

void ImmediateGeometry::DrawLines(RenderStats& stats) {
  if (lineVertices_.empty()) return;
  glBindVertexArray(lineArray_);
  // The count comes from the CPU list but the data from the last Prepare, so lines must be added
  // before it.
  glDrawArrays(GL_LINES, 0, GLsizei(lineVertices_.size()));
  ++stats.drawCalls;
  glBindVertexArray(0);
}

}  // namespace stagor

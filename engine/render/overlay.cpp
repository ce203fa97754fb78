/*
 * Gathers triangles on the CPU in one vertex list and one index list, split into batches, and
 * sends them to OpenGL in a single Flush. Rect goes through Triangles, which asks BatchFor for the
 * batch to extend; SetClip only changes the state that the next batch is compared with. Flush ends
 * by emptying the lists, so the vectors keep their memory from frame to frame. Textures are held
 * as plain pointers until then and must live that long. Construction, destruction and Flush call
 * OpenGL and need its context current.
 */
#include "engine/render/overlay.h"

#include "engine/render/gl.h"
#include "engine/render/render_types.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/render/vertex_layout.h"

namespace stagor {

namespace {

bool SameClip(const std::optional<PixelRect>& a, const std::optional<PixelRect>& b) {
  if (a.has_value() != b.has_value()) return false;
  // Past the first test both clips are present or both absent, so looking at `a` alone is enough;
  // two absent clips match.
  return !a || (a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height);
}

}  // namespace

Overlay::Overlay(ShaderLibrary& shaders) {
  program_ = &shaders.Get("overlay", {"TEXTURED"});
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // The vertex array remembers the index buffer bound while it is bound, which is why Flush binds
  // only the array and the vertex buffer.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  GLsizei stride = sizeof(OverlayVertex);
  glEnableVertexAttribArray(kPositionAttribute);
  glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(kUvAttribute);
  // The byte offsets follow OverlayVertex: two floats of position at 0, two of uv at 8, four of
  // colour at 16. A change to that struct has to be repeated here.
  glVertexAttribPointer(kUvAttribute, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8));
  glEnableVertexAttribArray(kColorAttribute);
  glVertexAttribPointer(kColorAttribute, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(16));
  glBindVertexArray(0);
}

Overlay::~Overlay() {
  glDeleteVertexArrays(1, &vertexArray_);
  GLuint buffers[] = {vertexBuffer_, indexBuffer_};
  glDeleteBuffers(2, buffers);
}

void Overlay::SetClip(std::optional<PixelRect> rect) { clip_ = rect; }

Overlay::Batch& Overlay::BatchFor(const Texture* texture) {
  // Only the last batch can grow. Textures A, B, A make three batches, since joining the two A's
  // would change what is drawn over what.
  if (batches_.empty() || batches_.back().texture != texture || !SameClip(batches_.back().clip, clip_)) {
    batches_.push_back({texture, clip_, uint32_t(indices_.size()), 0});
  }
  return batches_.back();
}

void Overlay::Rect(const PixelRect& rect, const Color& color, const Texture* texture, const Vec4& uv) {
  const OverlayVertex corners[] = {
      {{rect.x, rect.y}, {uv.x, uv.y}, color},
      {{rect.x + rect.width, rect.y}, {uv.x + uv.z, uv.y}, color},
      {{rect.x, rect.y + rect.height}, {uv.x, uv.y + uv.w}, color},
      {{rect.x + rect.width, rect.y + rect.height}, {uv.x + uv.z, uv.y + uv.w}, color},
  };
  const uint16_t order[] = {0, 1, 2, 2, 1, 3};
  Triangles(corners, order, texture);
}

void Overlay::Triangles(std::span<const OverlayVertex> vertices, std::span<const uint16_t> indices,
                        const Texture* texture) {
  // This has to come before the indices are appended: a new batch takes the current size of
  // `indices_` as its first index.
  Batch& batch = BatchFor(texture);
  // Indices count from the caller's own vertices and are shifted to the shared list: with 8
  // vertices queued, index 3 is stored as 11.
  uint32_t base = uint32_t(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (uint16_t index : indices) {
    if (index < vertices.size()) indices_.push_back(base + index);
  }
  // Counted afresh from the batch's start, so it also covers earlier calls: first index 6 and 18
  // indices in the list give 12.
  batch.indexCount = uint32_t(indices_.size()) - batch.firstIndex;
}

void Overlay::Discard() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

void Overlay::Flush(int width, int height, const Texture& white, RenderStats& stats) {
  if (batches_.empty()) return Discard();
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(OverlayVertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices_.size() * 4), indices_.data(), GL_STREAM_DRAW);
  glUseProgram(program_->Id());
  // Pixels with y down to clip space with y up.
  glUniform4f(program_->Location("uPixelSize"), 2.0f / float(width), -2.0f / float(height), -1.0f, 1.0f);
  // The depth, culling and blending states set here remain after the call, so whatever draws next
  // sets its own.
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Colour is blended by the source's alpha, while the factors zero and one leave the
  // framebuffer's alpha as it was.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glActiveTexture(GL_TEXTURE0);
  for (const Batch& batch : batches_) {
    // A call that added no indices still opens a batch if the texture or clip changed.
    if (!batch.indexCount) continue;
    if (batch.clip) {
      const PixelRect& clip = *batch.clip;
      glEnable(GL_SCISSOR_TEST);
      // The scissor counts rows from the bottom.
      int x = int(std::floor(clip.x)), top = int(std::floor(clip.y));
      // Edges are rounded outward to whole pixels: x 10.4 with width 5.2 ends at 15.6, so the
      // scissor starts at 10 and is 6 wide. A negative size would be an OpenGL error, hence the
      // clamp to 0.
      int w = std::max(0, int(std::ceil(clip.x + clip.width)) - x);
      int h = std::max(0, int(std::ceil(clip.y + clip.height)) - top);
      // In a picture 600 high, a clip with top 20 and height 100 starts at row 480 from the
      // bottom.
      glScissor(x, height - top - h, w, h);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, (batch.texture ? batch.texture : &white)->Id());
    // The last argument is an offset into the bound index buffer in bytes, four for each index.
    glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(size_t(batch.firstIndex) * 4));
    ++stats.drawCalls;
    stats.triangles += batch.indexCount / 3;
  }
  // Left on, the scissor would also cut later draws and clears.
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  Discard();
}

}  // namespace stagor

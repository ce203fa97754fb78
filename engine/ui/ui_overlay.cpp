/*
 * Adds a drawer to the render system that has the UI rebuild its draw list and replays it batch by
 * batch into the renderer's overlay. For each batch it brings the GPU copy of the texture up to
 * date, sets the clip, then sends triangles renumbered to 16-bit indices. The GPU copies stay in a
 * map keyed by texture id, so later draws upload only changed areas.
 */
#include "engine/ui/ui_overlay.h"

#include <unordered_map>

#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/ui_system.h"

namespace stagor::ui {

namespace {
constexpr size_t kMaxOverlayVertices = 60000;  // overlay indices are 16 bits
}

UiOverlay::UiOverlay() = default;
// Defined here, where the render texture is a complete type; the header only forward-declares it,
// and unique_ptr needs the full type to delete it.
UiOverlay::~UiOverlay() = default;

void UiOverlay::Install() {
  RenderSystem* render = RenderSystem::Get();
  if (!render) return;
  auto overlay = std::make_shared<UiOverlay>();
  // The lambda shares ownership, so the overlay and its GPU copies live as long as the drawer
  // does.
  render->AddOverlayDrawer(
      [overlay](Renderer& renderer) { overlay->Draw(UiSystem::Get().BuildDrawList(), renderer); });
}

const stagor::Texture& UiOverlay::Upload(const Texture& texture) {
  Copy& copy = copies_[texture.Id()];
  if (!copy.gpu) {
    copy.gpu = std::make_unique<stagor::Texture>(
        texture.Width(), texture.Height(), texture.Coverage() ? TextureFormat::Alpha8 : TextureFormat::Rgba8,
        texture.Pixels());
    copy.version = texture.Version();
    // The full upload already holds every pending change, so the dirty area is taken and dropped.
    texture.TakeDirty();
    return *copy.gpu;
  }
  if (copy.version != texture.Version()) {
    copy.version = texture.Version();
    if (auto dirty = texture.TakeDirty()) {
      int channels = texture.Coverage() ? 1 : 4;
      int x = int(dirty->x), y = int(dirty->y), w = int(dirty->width), h = int(dirty->height);
      std::vector<uint8_t> rows(size_t(w) * size_t(h) * size_t(channels));
      for (int row = 0; row < h; ++row) {
        // Packs the dirty rows without gaps. With 4 channels, a 256 wide texture and a corner at
        // (8, 2), reading starts at byte (2 * 256 + 8) * 4 = 2080.
        const uint8_t* from = texture.Pixels().data() +
                              (size_t(y + row) * size_t(texture.Width()) + size_t(x)) * size_t(channels);
        std::copy(from, from + size_t(w) * size_t(channels),
                  rows.begin() + size_t(row) * size_t(w) * size_t(channels));
      }
      copy.gpu->Update(x, y, w, h, rows);
    }
  }
  return *copy.gpu;
}

void UiOverlay::Draw(const DrawList& list, Renderer& renderer) {
  Overlay& overlay = renderer.Overlay();
  std::vector<OverlayVertex> vertices;
  std::vector<uint16_t> indices;
  std::unordered_map<uint32_t, uint16_t> remap;
  for (const Batch& batch : list.Batches()) {
    const stagor::Texture* texture = batch.texture ? &Upload(*batch.texture) : nullptr;
    if (batch.clip)
      overlay.SetClip(PixelRect{batch.clip->x, batch.clip->y, batch.clip->width, batch.clip->height});
    else
      overlay.SetClip(std::nullopt);
    auto flush = [&] {
      if (!indices.empty()) overlay.Triangles(vertices, indices, texture);
      vertices.clear();
      indices.clear();
      remap.clear();
    };
    for (uint32_t i = 0; i < batch.indexCount; i += 3) {
      // Checked before a whole triangle, so its three corners land in the same chunk. The flush
      // also clears the remap, and vertices shared with the previous chunk are added again under
      // new indices.
      if (vertices.size() + 3 > kMaxOverlayVertices) flush();
      for (uint32_t k = 0; k < 3; ++k) {
        uint32_t index = list.Indices()[batch.firstIndex + i + k];
        auto [it, added] = remap.try_emplace(index, uint16_t(vertices.size()));
        if (added) {
          const Vertex& v = list.Vertices()[index];
          vertices.push_back({v.position, v.uv, v.color});
        }
        indices.push_back(it->second);
      }
    }
    flush();
  }
  overlay.SetClip(std::nullopt);
}

}  // namespace stagor::ui

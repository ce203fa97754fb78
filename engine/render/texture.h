#pragma once
// Textures in GPU memory: images from PNG files or pixels, and render textures that cameras draw into.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace stagor {

enum class TextureFormat {
  Rgba8,
  /// One channel read as coverage: samples give white with that alpha (glyph atlases).
  Alpha8,
};

struct TextureOptions {
  bool smooth = true;  // linear filtering
  bool repeat = false;
  bool mipmaps = false;
};

class Texture {
 public:
  /// Decodes a PNG or JPEG file. Throws std::runtime_error naming the file.
  static std::unique_ptr<Texture> Load(const std::string& path, const TextureOptions& options = {});
  /// `pixels` is rows from the top, tightly packed; empty gives undefined contents.
  Texture(int width, int height, TextureFormat format, std::span<const uint8_t> pixels,
          const TextureOptions& options = {});
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  /// Replaces a rectangle (rows from the top), e.g. when glyphs are added to an atlas.
  void Update(int x, int y, int width, int height, std::span<const uint8_t> pixels);

  int Width() const { return width_; }
  int Height() const { return height_; }
  TextureFormat Format() const { return format_; }
  uint32_t Id() const { return id_; }
  /// A cube map (six faces sampled by direction) rather than a flat picture.
  bool IsCube() const { return cube_; }

 protected:
  Texture() = default;
  uint32_t id_ = 0;
  bool cube_ = false;
  int width_ = 0, height_ = 0;
  TextureFormat format_ = TextureFormat::Rgba8;
};

/// A colour texture with a depth buffer that a camera can draw into and a material can then sample.
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height, bool smooth = true);
  ~RenderTexture();

  /// Reallocates at a new size; contents are lost. Does nothing when the size is unchanged.
  void Resize(int width, int height);
  uint32_t Framebuffer() const { return framebuffer_; }

 private:
  void Allocate();
  uint32_t framebuffer_ = 0;
  uint32_t depth_ = 0;
};

}  // namespace stagor

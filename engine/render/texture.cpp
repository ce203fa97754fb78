/*
 * Creates, fills and frees OpenGL textures and the framebuffers that draw into them. The
 * constructors and the update path bind the texture first, because the option and upload helpers
 * act on whatever is bound to GL_TEXTURE_2D, and they leave it bound. The GL calls, those in the
 * destructors included, need a current context.
 */
#include "engine/render/texture.h"

#include <fmt/core.h>
#include <stb_image.h>

#include <stdexcept>
#include <vector>

#include "engine/render/gl.h"

namespace stagor {

namespace {

void ApplyOptions(const TextureOptions& options) {
  GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  GLint magnify = options.smooth ? GL_LINEAR : GL_NEAREST;
  // Without mipmaps this must not be a mipmap filter: GL's default is one, and a texture with only
  // level 0 would then count as incomplete.
  GLint minify =
      options.mipmaps ? (options.smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : magnify;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
}

// GL counts rows from the bottom; the engine's uvs put v = 0 at the top row of an image, as glTF does,
// so images are uploaded top row first and sampled as they are.
void Upload(TextureFormat format, int x, int y, int width, int height, const void* pixels, bool allocate) {
  GLenum layout = format == TextureFormat::Rgba8 ? GL_RGBA : GL_RED;
  GLenum internal = format == TextureFormat::Rgba8 ? GL_RGBA8 : GL_R8;
  // GL assumes rows aligned to 4 bytes by default: a tightly packed one-channel image 5 wide would
  // be read as 8 bytes a row and come out skewed.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (allocate)
    glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, layout, GL_UNSIGNED_BYTE, pixels);
  else
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, layout, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace

std::unique_ptr<Texture> Texture::Load(const std::string& path, const TextureOptions& options) {
  int width = 0, height = 0, channels = 0;
  // Asking for 4 channels makes stb expand grey or RGB files, so the size below holds whatever
  // `channels` reports.
  uint8_t* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (!pixels)
    throw std::runtime_error(fmt::format("{}: not a readable image ({})", path, stbi_failure_reason()));
  std::span<const uint8_t> data(pixels, size_t(width) * height * 4);
  auto texture = std::make_unique<Texture>(width, height, TextureFormat::Rgba8, data, options);
  // GL copied the pixels during the upload in the constructor.
  stbi_image_free(pixels);
  return texture;
}

Texture::Texture(int width, int height, TextureFormat format, std::span<const uint8_t> pixels,
                 const TextureOptions& options)
    : width_(width), height_(height), format_(format) {
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  size_t bytes = size_t(width) * height * (format == TextureFormat::Rgba8 ? 4 : 1);
  // A 16 x 16 image needs 1024 bytes as Rgba8 and 256 as Alpha8. An empty span passes and only
  // allocates storage.
  if (!pixels.empty() && pixels.size() < bytes)
    throw std::invalid_argument("texture pixels are too few for its size");
  Upload(format, 0, 0, width, height, pixels.empty() ? nullptr : pixels.data(), true);
  if (format == TextureFormat::Alpha8) {
    GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
  }
  ApplyOptions(options);
  // Has to follow the upload, as the smaller levels are computed from level 0.
  if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

Texture::~Texture() {
  if (id_) glDeleteTextures(1, &id_);
}

void Texture::Update(int x, int y, int width, int height, std::span<const uint8_t> pixels) {
  size_t bytes = size_t(width) * height * (format_ == TextureFormat::Rgba8 ? 4 : 1);
  // Checked before any GL call, so a refused update leaves the texture as it was.
  if (x < 0 || y < 0 || x + width > width_ || y + height > height_ || pixels.size() < bytes) {
    throw std::invalid_argument("texture update outside the texture or with too few pixels");
  }
  glBindTexture(GL_TEXTURE_2D, id_);
  Upload(format_, x, y, width, height, pixels.data(), false);
}

RenderTexture::RenderTexture(int width, int height, bool smooth) {
  width_ = width;
  height_ = height;
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  // No mipmaps are asked for, which matches Allocate(): it defines level 0 only.
  ApplyOptions({.smooth = smooth});
  glGenFramebuffers(1, &framebuffer_);
  glGenRenderbuffers(1, &depth_);
  Allocate();
}

// The colour texture is freed by the base destructor, which runs after this one.
RenderTexture::~RenderTexture() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &depth_);
}

void RenderTexture::Resize(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  Allocate();
}

// Gives the existing GL names new storage, so ids handed out earlier stay valid across a resize.
// It ends with the default framebuffer bound, so a caller in the midst of drawing has to bind its
// target again.
void RenderTexture::Allocate() {
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(fmt::format("a {}x{} render texture is not supported here", width_, height_));
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace stagor

/*
 * Turns a JSON description into six square pictures, and these into a cube-map texture. The loader
 * either reads six picture files or fills a CubePaint, from which PaintCube computes each pixel by
 * the direction that CubeDirection gives for it. The pictures stay in the asset, and the texture
 * is made from them only when Gpu is first called, which needs a current GL context. The loader
 * takes effect once RegisterCubeMapLoader has been called.
 */
#include "engine/render/cube_map.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/content.h"
#include "engine/core/content_json.h"
#include "engine/render/gl.h"

namespace stagor {

namespace {

// Limits painted faces only: at this size the six take 6 * 1024 * 1024 * 4 bytes, 24 MiB. The
// error text in LoadCubeMap repeats the number.
constexpr int kMaxFaceSize = 1024;

/// A repeatable number in 0..1 for a pixel, so that the same description paints the same stars.
float Hash(uint32_t seed, int face, int x, int y) {
  uint32_t h = seed * 0x9e3779b9u ^ uint32_t(face) * 0x85ebca6bu ^ uint32_t(x) * 0xc2b2ae35u ^
               uint32_t(y) * 0x27d4eb2fu;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  h ^= h >> 15;
  // 24 bits fit a float exactly, so the result can be 0 but never reaches 1.
  return float(h & 0xffffff) / float(0x1000000);
}

Color ReadColor(const Json& json, const char* key, const Color& fallback) {
  // A missing key keeps the whole fallback, while a present one starts from opaque black: [1, 0.5]
  // gives blue 0 and alpha 1. Values after the fourth are ignored.
  if (!json.contains(key)) return fallback;
  const auto values = json[key].get<std::vector<float>>();
  Color color(0, 0, 0, 1);
  for (size_t i = 0; i < std::min<size_t>(values.size(), 4); ++i) color[int(i)] = values[i];
  return color;
}

std::shared_ptr<Asset> LoadCubeMap(const std::string& path) {
  const Json json = ReadJsonFile(path);
  auto asset = std::make_shared<CubeMapAsset>();
  if (json.contains("faces")) {
    const auto files = json["faces"].get<std::vector<std::string>>();
    if (files.size() != 6) throw ContentError(path, "faces", "a cube map has six faces");
    for (size_t i = 0; i < 6; ++i) {
      auto file = Content::Resolve(files[i]);
      if (!file) throw ContentError(path, "faces", "no such picture \"" + files[i] + "\"");
      asset->faces[i] = Image::LoadPng(file->string());
      // Each face is compared with itself and with the first, which is enough for all six to
      // agree. CubeMap checks this again, but only at upload, where the path is no longer known.
      if (asset->faces[i].width != asset->faces[i].height || asset->faces[i].width != asset->faces[0].width)
        throw ContentError(path, "faces", "the faces must be square and of one size");
    }
    return asset;
  }
  CubePaint paint;
  paint.size = json.value("size", paint.size);
  if (paint.size < 1 || paint.size > kMaxFaceSize)
    throw ContentError(path, "size", "a face is 1 to 1024 pixels across");
  paint.zenith = ReadColor(json, "zenith", paint.zenith);
  paint.horizon = ReadColor(json, "horizon", paint.horizon);
  paint.nadir = ReadColor(json, "nadir", paint.nadir);
  paint.glow = ReadColor(json, "glow", paint.glow);
  if (json.contains("glowDirection")) {
    const auto d = json["glowDirection"].get<std::vector<float>>();
    if (d.size() != 3) throw ContentError(path, "glowDirection", "expected three numbers");
    paint.glowDirection = Vec3(d[0], d[1], d[2]);
  }
  paint.glowSize = json.value("glowSize", paint.glowSize);
  paint.stars = json.value("stars", paint.stars);
  paint.seed = json.value("seed", paint.seed);
  asset->faces = PaintCube(paint);
  return asset;
}

}  // namespace

Vec3 CubeDirection(int face, int x, int y, int size) {
  // Pixel centres run from just above -1 to just below 1: with size 4, x = 0 gives -0.75 and x = 3
  // gives 0.75.
  const float s = 2 * (float(x) + 0.5f) / float(size) - 1;
  const float t = 2 * (float(y) + 0.5f) / float(size) - 1;
  // The faces as the cube-map sampler lays them out: the first row of each is its top.
  switch (face) {
    case 0:
      return math::Normalize(Vec3(1, -t, -s));
    case 1:
      return math::Normalize(Vec3(-1, -t, s));
    case 2:
      return math::Normalize(Vec3(s, 1, t));
    case 3:
      return math::Normalize(Vec3(s, -1, -t));
    case 4:
      return math::Normalize(Vec3(s, -t, 1));
    default:
      return math::Normalize(Vec3(-s, -t, -1));
  }
}

CubeFaces PaintCube(const CubePaint& paint) {
  CubeFaces faces;
  // A direct caller has not passed the loader's range check; a size of 0 would leave the faces
  // empty.
  const int size = std::max(paint.size, 1);
  const Vec3 glowWay = math::Normalize(paint.glowDirection);
  for (int face = 0; face < 6; ++face) {
    Image& image = faces[size_t(face)];
    image.width = image.height = size;
    image.rgba.resize(size_t(size) * size * 4);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const Vec3 d = CubeDirection(face, x, y, size);
        // The square root makes the colour leave the horizon quickly: at d.y = 0.25 it is already
        // halfway to the zenith.
        Color color = d.y >= 0 ? glm::mix(paint.horizon, paint.zenith, std::sqrt(d.y))
                               : glm::mix(paint.horizon, paint.nadir, std::sqrt(-d.y));
        if (paint.glowSize > 0) {
          // Falls from 1 in the glow's direction to 0 where 1 - cosine equals glowSize. With size
          // 0.3 and cosine 0.85 it is 0.5, and squared it adds a quarter of the glow.
          const float near = 1 - (1 - glm::dot(d, glowWay)) / paint.glowSize;
          if (near > 0) color += paint.glow * near * near;
        }
        const float star = Hash(paint.seed, face, x, y);
        // Dividing by the share spreads the accepted hashes over 0..1 again, so stars vary in
        // brightness from 0.5 to 1. With a share of 0 no hash passes, so nothing is divided by
        // zero.
        if (star < paint.stars) color += Color(Vec3(0.5f + 0.5f * star / paint.stars), 0);
        uint8_t* pixel = &image.rgba[(size_t(y) * size + x) * 4];
        // Glow and stars can push a channel above 1, so it is clamped before the rounding
        // conversion to a byte.
        for (int c = 0; c < 3; ++c) pixel[c] = uint8_t(std::clamp(color[c], 0.0f, 1.0f) * 255 + 0.5f);
        pixel[3] = 255;
      }
  }
  return faces;
}

CubeMap::CubeMap(const CubeFaces& faces) {
  const int size = faces[0].width;
  // All checks come before glGenTextures, so a throw leaves no texture behind, and glTexImage2D
  // cannot read past the end of a face's pixels.
  for (const Image& face : faces)
    if (size < 1 || face.width != size || face.height != size || face.rgba.size() < size_t(size) * size * 4)
      throw std::invalid_argument("cube map faces must be square, of one size and filled");
  width_ = height_ = size;
  cube_ = true;
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_CUBE_MAP, id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The six face targets are consecutive GL constants in the order of CubeFaces.
  for (int face = 0; face < 6; ++face)
    glTexImage2D(GLenum(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face), 0, GL_RGBA8, size, size, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, faces[size_t(face)].rgba.data());
  // Only level 0 is uploaded; the default minifying filter expects mipmaps and would leave the
  // texture incomplete.
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
    glTexParameteri(GL_TEXTURE_CUBE_MAP, wrap, GL_CLAMP_TO_EDGE);
}

const CubeMap& CubeMapAsset::Gpu() {
  // Changes to the faces after this do not reach the texture. If the constructor throws, gpu_
  // stays empty and the next call tries again.
  if (!gpu_) gpu_ = std::make_unique<CubeMap>(faces);
  return *gpu_;
}

void RegisterCubeMapLoader() { Assets::RegisterLoader<CubeMapAsset>(LoadCubeMap); }

}  // namespace stagor

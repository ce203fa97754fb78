#pragma once
// Cube maps: six square faces sampled by direction, for skyboxes and for what a surface shows of the world
// beyond it. A cube map is made from six pictures of the same size or painted from a sky description.
//
//   "cubemaps/dusk.json"   {"size": 128, "zenith": [...], "horizon": [...], "nadir": [...],
//                           "glow": [...], "glowDirection": [x, y, z], "glowSize": 0.3,
//                           "stars": 0.004, "seed": 7}
//                       or {"faces": ["textures/px.png", "nx", "py", "ny", "pz", "nz" pictures]}
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace stagor {

/// The order of the faces: +X, -X, +Y, -Y, +Z, -Z.
using CubeFaces = std::array<Image, 6>;

/// A sky painted on a cube: a gradient from `nadir` below through `horizon` to `zenith` overhead, a soft
/// `glow` round one direction and scattered stars.
struct CubePaint {
  int size = 128;  // pixels along a face's edge
  Color zenith{0.1f, 0.2f, 0.5f, 1}, horizon{0.6f, 0.7f, 0.9f, 1}, nadir{0.15f, 0.12f, 0.1f, 1};
  Color glow{0, 0, 0, 1};
  Vec3 glowDirection{0, 0, 1};
  float glowSize = 0.3f;  // 0..1: how far the glow reaches (1 - cosine of its angle)
  float stars = 0;        // share of pixels that hold a star
  uint32_t seed = 1;
};

/// The direction, in the cube's own frame, through the centre of pixel (x, y) of a face (rows from the top).
Vec3 CubeDirection(int face, int x, int y, int size);
CubeFaces PaintCube(const CubePaint& paint);

class CubeMap : public Texture {
 public:
  /// Throws std::invalid_argument unless the faces are square, of one size and not empty.
  explicit CubeMap(const CubeFaces& faces);
};

class CubeMapAsset : public Asset {
 public:
  CubeFaces faces;
  /// Uploads on first use.
  const CubeMap& Gpu();

 private:
  std::unique_ptr<CubeMap> gpu_;
};

/// Registers the loader of "cubemaps/NAME.json".
void RegisterCubeMapLoader();

}  // namespace stagor

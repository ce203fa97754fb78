#pragma once
// The sun's shadow: a near box (sharp, round the first metres of the view) and a far box (coarse, out to
// the far shadow distance, at half the texels) side by side in one depth atlas. Both share the sun's
// direction and one depth range, so that a single matrix and two scale-offsets place a point in either
// (common.glsl).
#include <cstdint>

#include "engine/core/math.h"
#include "engine/render/render_types.h"

namespace stagor {

struct ShadowSetup {
  Mat4 boxProjection[2];  // world -> clip space of the near and far box, for drawing casters
  Mat4 shadowMatrix{1};   // world -> near box, -1..1 across and 0..1 deep
  Vec4 nearScaleOffset{0}, farScaleOffset{0};
  float texelSize[2] = {0, 0};  // metres per texel in each box
};

/// Works out the boxes for a camera. Each box is a sphere round its slice of the view, so that turning
/// the camera does not resize it, and its centre moves in whole texels, so that edges do not crawl.
ShadowSetup FitShadowBoxes(const Environment& environment, const CameraView& camera, float aspect);

class ShadowAtlas {
 public:
  ShadowAtlas();
  ~ShadowAtlas();
  ShadowAtlas(const ShadowAtlas&) = delete;
  ShadowAtlas& operator=(const ShadowAtlas&) = delete;

  /// Texels along a side of the near (0) or far (1) box: the far one has half the near one's.
  static int BoxSize(int resolution, int box);
  /// Reallocates when the resolution changes; the atlas is the near box beside a column half as wide
  /// that holds the far box at its foot.
  void Prepare(int resolution);
  /// Binds the framebuffer, clears depth and sets the viewport to box 0 (near) or 1 (far).
  void BeginBox(int box);
  uint32_t Texture() const { return texture_; }
  int Resolution() const { return resolution_; }

 private:
  uint32_t texture_ = 0, framebuffer_ = 0;
  int resolution_ = 0;
};

}  // namespace stagor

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
  // How the boxes were placed: the sun's view, each box's centre in it and half-width, the depth range.
  Mat4 lightView{1};
  Vec3 centers[2] = {Vec3(0), Vec3(0)};
  float radii[2] = {0, 0};
  float zNear = 0, zFar = 0;
};

/// Works out the boxes for a camera. Each box is a sphere round its slice of the view, so that turning
/// the camera does not resize it, and its centre moves in whole texels, so that edges do not crawl.
/// With `keptFar`, the far box, the sun's view and the depth range stay those of that earlier setup and
/// only the near box follows the camera.
ShadowSetup FitShadowBoxes(const Environment& environment, const CameraView& camera, float aspect,
                           const ShadowSetup* keptFar = nullptr);

/// Whether the far box of `kept` still serves a camera whose fresh boxes are `fresh`: the sun has not
/// turned, the far box has not moved by more than a little, and the near box has stayed well inside the
/// part of it from which casters were left out for the near box to draw (`ShadowNearMargin`).
/// `tolerance` above 1 widens every limit by that much (whether a kept box can still be shown at all).
bool FarShadowStillServes(const ShadowSetup& kept, const ShadowSetup& fresh, float tolerance = 1);

/// The far box leaves out casters wholly inside this share of the near box, so that the near box can
/// move a little while the far box is kept without a gap between the two.
constexpr float kShadowNearMargin = 0.8f;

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
  /// The far box is also drawn a slice at a time into a box of its own, out of sight: binds it, sets
  /// the viewport to the whole box and clears and scissors slice `slice` of `slices` (columns, left
  /// first). EndSlice() ends the scissor.
  void BeginFarSlice(int slice, int slices);
  void EndSlice();
  /// Copies the far box drawn slice by slice into the atlas, where the shaders see it.
  void PublishFar();
  uint32_t Texture() const { return texture_; }
  int Resolution() const { return resolution_; }

 private:
  uint32_t texture_ = 0, framebuffer_ = 0;
  uint32_t backTexture_ = 0, backFramebuffer_ = 0;  // the far box being drawn a slice at a time
  int resolution_ = 0;
};

}  // namespace stagor

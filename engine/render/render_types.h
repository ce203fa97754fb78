#pragma once
// What the renderer is told each frame: draw items, cameras, lights and the environment.
#include <cstdint>

#include "engine/core/enum_table.h"
#include "engine/core/math.h"
#include "engine/render/bounds.h"
#include "engine/render/detail_levels.h"

namespace stagor {

class Mesh;
class Material;
class RenderTexture;

/// A coarser version of a draw item's mesh part, drawn from `distance` metres on.
struct DrawLevel {
  const Mesh* mesh = nullptr;  // nullptr: nothing is drawn from there on
  uint32_t submesh = 0;
  float distance = 0;
};

/// One mesh part to draw this frame. Items that share mesh, submesh and material are drawn as one
/// instanced call, each keeping its own matrix and tint.
struct DrawItem {
  const Mesh* mesh = nullptr;
  uint32_t submesh = 0;
  const Material* material = nullptr;
  Mat4 world{1};
  Color tint{1};
  /// Skinned items: one world matrix per joint (bone world matrix times inverse bind matrix); `world` is
  /// then only used for sorting. Copied at submission.
  const Mat4* bones = nullptr;
  uint32_t boneCount = 0;
  /// Set for skinned items, whose bones move them away from the mesh's own bounds (world space).
  const Bounds* worldBounds = nullptr;
  uint32_t layer = 0;  // 0..31, matched against a camera's culling mask
  bool castShadows = true;
  bool receiveShadows = true;
  /// Coarser versions by rising distance; each view draws the one its distance from the eye picks.
  DrawLevel levels[kMaxDetailLevels];
  uint32_t levelCount = 0;
  /// Where the level drawn for the picture is kept between frames (see detail_levels.h); may be null.
  uint8_t* levelMemory = nullptr;
};

enum class ClearMode {
  Sky,        // the gradient sky behind everything
  Color,      // the camera's clear colour
  DepthOnly,  // keeps what earlier cameras drew
  Nothing,
};
/// The names of its values, for content and dumps.
inline constexpr EnumRow<ClearMode> kClearModeNames[] = {{ClearMode::Sky, "Sky"},
                                                         {ClearMode::Color, "Color"},
                                                         {ClearMode::DepthOnly, "DepthOnly"},
                                                         {ClearMode::Nothing, "Nothing"}};
static_assert(EnumRowsDense(kClearModeNames));

struct CameraView {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};  // looks along +Z of this rotation
  float fieldOfView = 60;     // vertical, degrees
  float nearPlane = 0.3f, farPlane = 1000;
  bool orthographic = false;
  float orthographicSize = 5;  // half the height seen, metres
  /// Part of the target drawn into, as fractions: x, y from the bottom left, width, height.
  Vec4 viewport{0, 0, 1, 1};
  int depth = 0;  // cameras draw in rising depth
  uint32_t cullingMask = ~0u;
  ClearMode clear = ClearMode::Sky;
  Color clearColor{0, 0, 0, 1};
  /// nullptr draws into the picture at render size; otherwise into this texture.
  RenderTexture* target = nullptr;
  /// Objects whose bounding radius is below distance times this are skipped (0 keeps everything).
  float smallObjectCulling = 0.004f;
  /// Point lights, shadows and the sky are drawn for this camera.
  bool shadows = true;
  /// Projected blobs, the immediate extras (particles, lines, trails) and transparent items are drawn for
  /// this camera: a reflection's goes without.
  bool effects = true;
  /// When set, these replace the matrices made from the pose and lens (a mirrored or oblique view).
  bool customMatrices = false;
  Mat4 viewMatrix{1}, projectionMatrix{1};
  /// A mirrored view turns the winding of every face: front faces are then the clockwise ones.
  bool invertCulling = false;
};

/// A box that darkens what lies in it with a soft round blob seen along its +Z (a blob shadow).
struct ProjectorView {
  Mat4 worldToBox{1};  // maps the box onto -1..1 on every axis
  Color color{0, 0, 0, 0.5f};
  uint32_t ignoreMask = 0;  // layers that receive nothing
};

struct PointLight {
  Vec3 position{0};
  float range = 10;  // metres; no light beyond
  Color color{1};
  float intensity = 1;
};

/// The sun, ambient light, sky and fog.
struct Environment {
  Vec3 sunDirection = math::Normalize(Vec3(0.4f, 0.8f, -0.45f));  // toward the sun
  Color sunColor{0.72f, 0.68f, 0.6f, 1};
  float shadowStrength = 0.85f;  // 0: shadows do not darken; 1: only ambient light in the shade
  Color skyAmbient{0.44f, 0.48f, 0.56f, 1};
  Color groundAmbient{0.3f, 0.27f, 0.24f, 1};
  Color zenithColor{0.28f, 0.5f, 0.86f, 1};
  Color fogColor{0.72f, 0.8f, 0.9f, 1};  // also the sky at the horizon
  float fogStart = 60, fogEnd = 320;     // metres from the eye
  /// 0 by day, 1 at night: how brightly the `_GlowColor` of lit materials (windows, lamps) shines.
  float nightGlow = 0;
  bool shadows = true;
  int shadowResolution = 1024;    // each of the near and far boxes is this square
  float nearShadowDistance = 30;  // metres of view covered by the sharp box
  float farShadowDistance = 150;  // and by the coarse one; beyond there is no shadow
  /// Drawn on the sky dome in place of the gradient when set (a "skybox" material; not owned).
  const class Material* skybox = nullptr;
};

/// The full-screen colour effect applied after all cameras and before the overlay.
struct ColorGrade {
  bool enabled = false;
  Color tint{1};
  float saturation = 1, contrast = 1, vignette = 0;
};

/// How the picture's size follows the window's.
struct RenderSizeOptions {
  /// Height of the picture in pixels; 0 follows the window.
  int height = 0;
  /// The picture keeps an aspect within these; the rest of the window gets bars.
  float minAspect = 4.0f / 3.0f, maxAspect = 21.0f / 9.0f;
  /// The cameras that draw into the picture draw at this fraction of its size (0.25..1), and the
  /// result is scaled up smoothly before the overlay, which stays sharp. Software rendering pays per
  /// pixel, so the default gives up a little sharpness of the 3D scene for a much cheaper frame.
  float sceneScale = 0.75f;
};

struct RenderStats {
  uint32_t drawCalls = 0;
  uint64_t triangles = 0;
  uint32_t items = 0;    // submitted
  uint32_t visible = 0;  // after culling, summed over cameras
  uint32_t shadowDraws = 0;
};

}  // namespace stagor

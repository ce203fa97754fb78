#pragma once
// The renderer's inner state, shared by renderer.cpp (the frame) and camera_pass.cpp (one camera).
#include <memory>
#include <vector>

#include "engine/render/draw_queue.h"
#include "engine/render/gl_state.h"
#include "engine/render/immediate.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/overlay.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/shadow_map.h"
#include "engine/render/texture.h"

namespace stagor {

/// The Frame uniform block, laid out as std140 (content/shaders/common.glsl).
struct FrameBlock {
  Mat4 viewProjection;
  Mat4 shadowMatrix;
  Vec4 nearShadow, farShadow;
  Vec4 eye;  // w: game time
  Vec4 sunDirection, sunColor, skyAmbient, groundAmbient, zenithColor, fogColor, fogRange;
  Vec4 night;  // x: the night glow
  Vec4 lightPosition[4];
  Vec4 lightColor[4];
};
static_assert(sizeof(FrameBlock) == 2 * 64 + 11 * 16 + 8 * 16);

struct Renderer::Impl {
  explicit Impl(const std::string& shaderFolder);

  void DrawCamera(const CameraView& camera);
  /// Runs the caller's work between the first shadows and the first main pass, once.
  void RunBetweenPasses();
  const std::function<void()>* betweenPasses = nullptr;
  void RenderShadows(const CameraView& camera, float aspect, FrameBlock& frame);
  /// Draws the casters of one shadow box; `cull` may be narrower than the box (a slice of it).
  void DrawShadowCasters(const CameraView& camera, const Mat4& box, const Frustum& cull,
                         const Frustum& receivers, const Mat4* skipInside, LevelPick pick);
  void FillFrame(const CameraView& camera, const Mat4& viewProjection, FrameBlock& frame);
  void DrawSky();
  /// Darkens what each projector's box holds, over the opaque items this camera sees.
  void DrawProjectors(const PassView& pass);
  void ResizeTargets();

  ShaderLibrary shaders;
  GlState state;
  std::unique_ptr<Texture> white;
  std::unique_ptr<DrawQueue> queue;
  ShadowAtlas shadows;
  // While the far shadow box still serves the camera it is drawn afresh a slice a frame, out of sight,
  // and shown once whole: every `kFarShadowSlices` frames, without a frame that draws it all.
  static constexpr int kFarShadowSlices = 3;
  // How much farther than for a fresh start a shown far box may have drifted and still be shown while
  // its successor is drawn.
  static constexpr float kFarShadowShownTolerance = 1.3f;
  ShadowSetup keptShadow;     // the setup of the far box shown
  ShadowSetup pendingShadow;  // and of the one being drawn a slice at a time
  bool farShadowShown = false;
  int farShadowSlice = -1;  // the next slice of the pending box to draw; -1 when there is none
  ImmediateGeometry immediate;
  std::unique_ptr<stagor::Overlay> overlay;
  std::unique_ptr<Mesh> skyDome;
  Material lineMaterial{"unlit"};
  ShaderProgram* skyProgram = nullptr;
  ShaderProgram* gradeProgram = nullptr;
  ShaderProgram* scaleProgram = nullptr;  // the same pass without the grade
  uint32_t frameBuffer = 0;               // the uniform buffer of FrameBlock
  uint32_t singleInstance = 0;            // identity rows and white tint, for one-off meshes
  uint32_t emptyArray = 0;                // for the full-screen triangle

  Environment environment;
  ColorGrade grade;
  RenderSizeOptions sizeOptions;
  int windowWidth = 1280, windowHeight = 720;
  int renderWidth = 1280, renderHeight = 720;
  int sceneWidth = 1280, sceneHeight = 720;  // the cameras' part, at the scene scale
  /// The cameras draw into `scene`; a full-screen pass grades or scales it into `graded`, the picture.
  std::unique_ptr<RenderTexture> scene, graded;
  const RenderTexture* picture = nullptr;  // the last finished picture

  std::vector<CameraView> cameras;
  std::vector<PointLight> lights;
  std::vector<ProjectorView> projectors;
  Material projectorMaterial{"projector"};
  std::vector<std::pair<float, uint32_t>> nearestLights;
  std::vector<ExtraDraw> transparentExtras, opaqueExtras;
  RenderStats stats;
  float time = 0;
};

}  // namespace stagor

// One camera's part of the frame: its shadow boxes, the Frame block, opaque items, the sky, then the
// transparent items and the debug lines.
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/render/gl.h"
#include "engine/render/renderer_impl.h"

namespace stagor {

namespace {

// The far box's square reaches a little past the far shadow distance; receivers there keep their shadow.
constexpr float kReceiverMargin = 1.2f;
// A shadow is softer and smaller on screen than its caster: small casters drop out sooner (a person's
// shadow at some 60 m, a tree's past the far shadow distance) than small objects do from the view.
constexpr float kShadowSmallCulling = 4.0f;
// Degrees added to the view's field for the casters of a far box that will be kept for a few frames.
constexpr float kKeptViewWidening = 8.0f;

Mat4 Projection(const CameraView& camera, float aspect) {
  if (camera.orthographic) {
    float h = camera.orthographicSize, w = h * aspect;
    return glm::orthoLH_NO(-w, w, -h, h, camera.nearPlane, camera.farPlane);
  }
  return glm::perspectiveLH_NO(camera.fieldOfView * math::kDeg2Rad, aspect, camera.nearPlane,
                               camera.farPlane);
}

}  // namespace

void Renderer::Impl::RenderShadows(const CameraView& camera, float aspect, FrameBlock& frame) {
  ShadowSetup fresh = FitShadowBoxes(environment, camera, aspect);
  // Far shadows change little from frame to frame: while the far box shown still serves the camera, its
  // successor is drawn a slice a frame out of sight and shown once whole; only the near box follows the
  // camera every frame. With no far box to show (the first frame, a jump of the camera or the sun) it is
  // drawn whole at once.
  bool usable = farShadowShown && shadows.Resolution() == environment.shadowResolution &&
                FarShadowStillServes(keptShadow, fresh, kFarShadowShownTolerance);
  if (!usable) {
    keptShadow = fresh;
    farShadowSlice = -1;
  } else if (farShadowSlice < 0) {
    pendingShadow = FarShadowStillServes(keptShadow, fresh) ? keptShadow : fresh;
    farShadowSlice = 0;
  }
  // Shadows show on what the camera sees up to the far shadow distance.
  CameraView shaded = camera;
  shaded.farPlane =
      std::clamp(environment.farShadowDistance * kReceiverMargin, camera.nearPlane + 0.01f, camera.farPlane);
  Mat4 eyeView = glm::inverse(math::TRS(camera.position, camera.rotation, Vec3(1)));
  Frustum receivers(Projection(shaded, aspect) * eyeView);
  // A far box must also serve a view that has turned a little since it was drawn.
  shaded.fieldOfView = std::min(shaded.fieldOfView + kKeptViewWidening, 170.0f);
  Frustum farReceivers(Projection(shaded, aspect) * eyeView);
  // The far box leaves out what lies well inside the near box it was placed with.
  auto nearInner = [](const ShadowSetup& setup) {
    return glm::scale(Mat4(1), Vec3(1.0f / kShadowNearMargin, 1.0f / kShadowNearMargin, 1)) *
           setup.boxProjection[0];
  };
  shadows.Prepare(environment.shadowResolution);
  // The atlas must not stay bound for sampling while it is drawn into.
  glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
  glBindTexture(GL_TEXTURE_2D, 0);
  state.SetBlend(BlendMode::Opaque);
  state.SetDepth(true, true);
  state.SetCulling(true);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  if (!usable) {
    shadows.BeginBox(1);
    Mat4 skip = nearInner(keptShadow);
    DrawShadowCasters(camera, keptShadow.boxProjection[1], Frustum(keptShadow.boxProjection[1]), farReceivers,
                      &skip, LevelPick::Coarsest);
    farShadowShown = true;
  } else {
    // Slice k of n is the k-th n-th of the box across, from its left.
    int slice = farShadowSlice;
    float left = -1 + 2 * float(slice) / kFarShadowSlices, right = left + 2.0f / kFarShadowSlices;
    Mat4 narrow = glm::scale(Mat4(1), Vec3(2 / (right - left), 1, 1)) *
                  glm::translate(Mat4(1), Vec3(-(left + right) * 0.5f, 0, 0)) *
                  pendingShadow.boxProjection[1];
    shadows.BeginFarSlice(slice, kFarShadowSlices);
    Mat4 skip = nearInner(pendingShadow);
    DrawShadowCasters(camera, pendingShadow.boxProjection[1], Frustum(narrow), farReceivers, &skip,
                      LevelPick::Coarsest);
    shadows.EndSlice();
    if (++farShadowSlice == kFarShadowSlices) {
      shadows.PublishFar();
      keptShadow = pendingShadow;
      farShadowSlice = -1;
    }
  }
  ShadowSetup setup = FitShadowBoxes(environment, camera, aspect, &keptShadow);
  shadows.BeginBox(0);
  DrawShadowCasters(camera, setup.boxProjection[0], Frustum(setup.boxProjection[0]), receivers, nullptr,
                    LevelPick::ByDistance);
  glDisable(GL_POLYGON_OFFSET_FILL);
  frame.shadowMatrix = setup.shadowMatrix;
  frame.nearShadow = setup.nearScaleOffset;
  frame.farShadow = setup.farScaleOffset;
}

void Renderer::Impl::DrawShadowCasters(const CameraView& camera, const Mat4& box, const Frustum& cull,
                                       const Frustum& receivers, const Mat4* skipInside, LevelPick pick) {
  PassView view;
  view.viewProjection = box;
  view.frustum = cull;
  view.eye = camera.position;
  view.cullingMask = camera.cullingMask;
  view.smallObjectCulling = camera.smallObjectCulling * kShadowSmallCulling;
  view.depthOnly = true;
  view.receivers = &receivers;
  view.toSun = math::Normalize(environment.sunDirection);
  view.skipInside = skipInside;
  // The far box's texels are large: its casters are drawn at their coarsest.
  view.levelPick = pick;
  for (ShaderProgram* program : {&shaders.Get("depth", {}), &shaders.Get("depth", {"SKINNED"})}) {
    state.UseProgram(*program);
    glUniformMatrix4fv(program->Location("uLightProjection"), 1, GL_FALSE, &view.viewProjection[0][0]);
  }
  queue->DrawOpaque(view, stats);
}

void Renderer::Impl::FillFrame(const CameraView& camera, const Mat4& viewProjection, FrameBlock& frame) {
  const Environment& e = environment;
  frame.viewProjection = viewProjection;
  frame.eye = Vec4(camera.position, time);
  frame.sunDirection = Vec4(math::Normalize(e.sunDirection), 0);
  frame.sunColor = Vec4(Vec3(e.sunColor), frame.shadowMatrix == Mat4(0) ? 0.0f : e.shadowStrength);
  frame.skyAmbient = e.skyAmbient;
  frame.groundAmbient = e.groundAmbient;
  frame.zenithColor = e.zenithColor;
  frame.fogColor = e.fogColor;
  float span = std::max(e.fogEnd - e.fogStart, 0.001f);
  frame.fogRange = Vec4(1.0f / span, -e.fogStart / span, 0, 0);
  frame.night = Vec4(math::Clamp01(e.nightGlow), 0, 0, 0);
  // The four lights nearest the eye, counting their reach.
  nearestLights.clear();
  for (uint32_t i = 0; i < lights.size(); ++i) {
    float distance = glm::length(lights[i].position - camera.position) - lights[i].range;
    nearestLights.push_back({distance, i});
  }
  size_t count = std::min<size_t>(nearestLights.size(), 4);
  std::partial_sort(nearestLights.begin(), nearestLights.begin() + count, nearestLights.end());
  for (size_t i = 0; i < 4; ++i) {
    if (i < count) {
      const PointLight& light = lights[nearestLights[i].second];
      frame.lightPosition[i] = Vec4(light.position, 1.0f / std::max(light.range * light.range, 0.0001f));
      frame.lightColor[i] = Vec4(Vec3(light.color) * light.intensity, 1);
    } else {
      frame.lightPosition[i] = Vec4(0, -1e6f, 0, 1);
      frame.lightColor[i] = Vec4(0);
    }
  }
}

void Renderer::Impl::DrawSky() {
  if (environment.skybox)
    state.BindMaterial(environment.skybox->Program(shaders, false), *environment.skybox, *white);
  else
    state.UseProgram(*skyProgram);
  state.SetBlend(BlendMode::Opaque);
  state.SetDepth(true, false);
  state.SetCulling(false);
  glBindVertexArray(skyDome->VertexArray());
  skyDome->BindInstances(singleInstance, 0);
  glDrawElements(GL_TRIANGLES, GLsizei(skyDome->Data().indices.size()), GL_UNSIGNED_SHORT, nullptr);
  glBindVertexArray(0);
  ++stats.drawCalls;
  stats.triangles += skyDome->Data().indices.size() / 3;
}

void Renderer::Impl::DrawCamera(const CameraView& camera) {
  const RenderTexture& target = camera.target ? *camera.target : *scene;
  int x = int(camera.viewport.x * float(target.Width())), y = int(camera.viewport.y * float(target.Height()));
  int width = std::max(1, int(camera.viewport.z * float(target.Width())));
  int height = std::max(1, int(camera.viewport.w * float(target.Height())));
  float aspect = float(width) / float(height);
  FrameBlock frame{};
  frame.shadowMatrix = Mat4(0);
  if (environment.shadows && camera.shadows) RenderShadows(camera, aspect, frame);
  RunBetweenPasses();

  Mat4 view = camera.customMatrices ? camera.viewMatrix
                                    : glm::inverse(math::TRS(camera.position, camera.rotation, Vec3(1)));
  Mat4 viewProjection = (camera.customMatrices ? camera.projectionMatrix : Projection(camera, aspect)) * view;
  if (camera.invertCulling) glFrontFace(GL_CW);
  FillFrame(camera, viewProjection, frame);
  glBindBuffer(GL_UNIFORM_BUFFER, frameBuffer);
  glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof frame, &frame);
  glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
  glBindTexture(GL_TEXTURE_2D, shadows.Texture());

  glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer());
  glViewport(x, y, width, height);
  if (camera.clear != ClearMode::Nothing) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
    state.SetDepth(true, true);
    Color color = camera.clear == ClearMode::Sky ? environment.fogColor : camera.clearColor;
    glClearColor(color.r, color.g, color.b, 1);
    glClear(camera.clear == ClearMode::DepthOnly ? GL_DEPTH_BUFFER_BIT
                                                 : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  }

  PassView pass;
  pass.viewProjection = viewProjection;
  pass.frustum = Frustum(viewProjection);
  pass.eye = camera.position;
  pass.cullingMask = camera.cullingMask;
  pass.smallObjectCulling = camera.smallObjectCulling;
  // The camera that draws the picture keeps each item's level of detail from frame to frame.
  pass.levelPick = camera.target ? LevelPick::ByDistance : LevelPick::Remembered;
  queue->DrawOpaque(pass, stats);
  if (!camera.effects) {
    if (camera.clear == ClearMode::Sky) DrawSky();
    if (camera.invertCulling) glFrontFace(GL_CCW);
    return;
  }
  DrawProjectors(pass);

  transparentExtras.clear();
  opaqueExtras.clear();
  immediate.Prepare(camera.position, camera.rotation, transparentExtras, opaqueExtras);
  for (const ExtraDraw& extra : opaqueExtras) {
    state.BindMaterial(extra.material->Program(shaders, false), *extra.material, *white);
    state.SetCulling(false);
    immediate.DrawBatch(extra.index, stats);
  }
  if (camera.clear == ClearMode::Sky) DrawSky();
  queue->DrawTransparent(
      pass, transparentExtras,
      [this](uint32_t batch) {
        state.SetCulling(false);
        immediate.DrawBatch(batch, stats);
      },
      stats);
  state.BindMaterial(lineMaterial.Program(shaders, false), lineMaterial, *white);
  immediate.DrawLines(stats);
  if (camera.invertCulling) glFrontFace(GL_CCW);
}

void Renderer::Impl::DrawProjectors(const PassView& pass) {
  for (const ProjectorView& projector : projectors) {
    Frustum box(projector.worldToBox);
    PassView view = pass;
    view.cullingMask &= ~projector.ignoreMask;
    view.alsoInside = &box;
    projectorMaterial.SetColor("_Color", projector.color);
    ShaderProgram& program = projectorMaterial.Program(shaders, false);
    state.BindMaterial(program, projectorMaterial, *white);
    glUniformMatrix4fv(program.Location("uProjector"), 1, GL_FALSE, &projector.worldToBox[0][0]);
    state.SetBlend(BlendMode::Alpha);
    state.SetDepth(true, false);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -1);
    queue->DrawWith(view, stats);
    glDisable(GL_POLYGON_OFFSET_FILL);
  }
}

}  // namespace stagor

#include "engine/render/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/render/gl.h"

namespace stagor {

namespace {

// How far behind a box, toward the sun, casters still throw shadow into it (metres).
constexpr float kCasterReach = 120.0f;

struct Sphere {
  Vec3 center;
  float radius;
};

// The smallest sphere round the slice of the view from the eye to `distance`, centred on the view axis.
Sphere SliceSphere(const CameraView& camera, float aspect, float distance) {
  Vec3 forward = camera.rotation * math::kForward;
  if (camera.orthographic) {
    float half = camera.orthographicSize * std::max(aspect, 1.0f);
    return {camera.position + forward * (distance * 0.5f),
            glm::length(Vec2(half * 1.4143f, distance * 0.5f))};
  }
  float tanY = std::tan(camera.fieldOfView * 0.5f * math::kDeg2Rad);
  float k = tanY * tanY * (1.0f + aspect * aspect);  // squared corner offset per unit of depth
  // Centre at depth c along the axis, equidistant from the eye and the far corners.
  float c = std::min(distance, distance * (1.0f + k) * 0.5f);
  float radius = std::sqrt((distance - c) * (distance - c) + k * distance * distance);
  radius = std::max(radius, c);
  return {camera.position + forward * c, radius};
}

}  // namespace

ShadowSetup FitShadowBoxes(const Environment& environment, const CameraView& camera, float aspect,
                           const ShadowSetup* keptFar) {
  ShadowSetup setup;
  if (keptFar) {
    setup.lightView = keptFar->lightView;
  } else {
    Vec3 toSun = math::Normalize(environment.sunDirection);
    if (glm::length(toSun) < 0.5f) toSun = math::kUp;
    Quat lightRotation = math::LookRotation(-toSun, std::abs(toSun.y) > 0.99f ? math::kForward : math::kUp);
    setup.lightView = glm::inverse(math::TRS(Vec3(0), lightRotation, Vec3(1)));
  }
  const Mat4& lightView = setup.lightView;
  float distances[2] = {environment.nearShadowDistance, environment.farShadowDistance};
  for (int box = 0; box < 2; ++box) {
    if (box == 1 && keptFar) {
      setup.centers[1] = keptFar->centers[1];
      setup.radii[1] = keptFar->radii[1];
      setup.texelSize[1] = keptFar->texelSize[1];
      continue;
    }
    Sphere sphere = SliceSphere(camera, aspect, distances[box]);
    // Rounded up to whole metres so that it changes in steps, then centred on whole texels.
    float radius = std::ceil(sphere.radius);
    float texel = 2.0f * radius / float(ShadowAtlas::BoxSize(environment.shadowResolution, box));
    Vec3 center = Vec3(lightView * Vec4(sphere.center, 1.0f));
    center.x = std::floor(center.x / texel) * texel;
    center.y = std::floor(center.y / texel) * texel;
    setup.centers[box] = center;
    setup.radii[box] = radius;
    setup.texelSize[box] = texel;
  }
  // One depth range for both boxes: that of the far one, stretched toward the sun.
  setup.zNear = keptFar ? keptFar->zNear : setup.centers[1].z - setup.radii[1] - kCasterReach;
  setup.zFar = keptFar ? keptFar->zFar : setup.centers[1].z + setup.radii[1];
  for (int box = 0; box < 2; ++box) {
    const Vec3& c = setup.centers[box];
    float r = setup.radii[box];
    Mat4 projection = glm::orthoLH_NO(c.x - r, c.x + r, c.y - r, c.y + r, setup.zNear, setup.zFar);
    setup.boxProjection[box] = keptFar && box == 1 ? keptFar->boxProjection[1] : projection * lightView;
  }
  Mat4 depthToUnit = glm::translate(Mat4(1), Vec3(0, 0, 0.5f)) * glm::scale(Mat4(1), Vec3(1, 1, 0.5f));
  setup.shadowMatrix = depthToUnit * setup.boxProjection[0];
  // The near box fills the left two thirds of the atlas; the far box, at half the texels, the lower half
  // of the last third, reached from near coordinates.
  Vec2 nearHalf(1.0f / 3.0f, 0.5f), farHalf(1.0f / 6.0f, 0.25f), farCenter(5.0f / 6.0f, 0.25f);
  setup.nearScaleOffset = Vec4(nearHalf, nearHalf);
  float ratio = setup.radii[0] / setup.radii[1];
  Vec2 shift = Vec2(setup.centers[0] - setup.centers[1]) / setup.radii[1];
  setup.farScaleOffset = Vec4(farHalf * ratio, shift * farHalf + farCenter);
  return setup;
}

bool FarShadowStillServes(const ShadowSetup& kept, const ShadowSetup& fresh, float tolerance) {
  // The sun's view: the third row of the view matrix is the direction away from the sun.
  Vec3 keptAxis(kept.lightView[0][2], kept.lightView[1][2], kept.lightView[2][2]);
  Vec3 freshAxis(fresh.lightView[0][2], fresh.lightView[1][2], fresh.lightView[2][2]);
  constexpr float kSunTurn = 0.57f;  // degrees
  if (glm::dot(keptAxis, freshAxis) < std::cos(glm::radians(kSunTurn * tolerance))) return false;
  if (kept.radii[1] != fresh.radii[1] || kept.radii[0] != fresh.radii[0]) return false;
  // Where the fresh boxes lie in the kept sun's view.
  Mat4 toKept = kept.lightView * glm::inverse(fresh.lightView);
  Vec2 farNow = Vec2(toKept * Vec4(fresh.centers[1], 1.0f)),
       nearNow = Vec2(toKept * Vec4(fresh.centers[0], 1.0f));
  constexpr float kFarDrift = 0.04f;  // of the far box's half-width
  if (glm::length(farNow - Vec2(kept.centers[1])) > kFarDrift * tolerance * kept.radii[1]) return false;
  // Casters were left out of the far box only within the margin of the near box it was drawn with.
  float slack = (1.0f - kShadowNearMargin) * kept.radii[0];
  return glm::length(nearNow - Vec2(kept.centers[0])) < std::min(slack * 0.75f * tolerance, slack);
}

ShadowAtlas::ShadowAtlas() {
  glGenTextures(1, &texture_);
  glGenFramebuffers(1, &framebuffer_);
  glGenTextures(1, &backTexture_);
  glGenFramebuffers(1, &backFramebuffer_);
}

ShadowAtlas::~ShadowAtlas() {
  glDeleteTextures(1, &texture_);
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &backTexture_);
  glDeleteFramebuffers(1, &backFramebuffer_);
}

void ShadowAtlas::Prepare(int resolution) {
  if (resolution == resolution_) return;
  resolution_ = resolution;
  int far = BoxSize(resolution, 1);
  glBindTexture(GL_TEXTURE_2D, backTexture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, far, far, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
               nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, backFramebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, backTexture_, 0);
  GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution + far, resolution, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  // Linear filtering with comparison gives each look-up four taps for free.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
}

int ShadowAtlas::BoxSize(int resolution, int box) {
  return box == 0 ? resolution : std::max(resolution / 2, 1);
}

void ShadowAtlas::BeginBox(int box) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  int x = box * resolution_, size = BoxSize(resolution_, box);
  glViewport(x, 0, size, size);
  glEnable(GL_SCISSOR_TEST);
  // The far box's whole column is cleared, so that look-ups past it find no shadow.
  glScissor(x, 0, size, resolution_);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

void ShadowAtlas::BeginFarSlice(int slice, int slices) {
  glBindFramebuffer(GL_FRAMEBUFFER, backFramebuffer_);
  int size = BoxSize(resolution_, 1);
  glViewport(0, 0, size, size);
  int from = size * slice / slices, to = size * (slice + 1) / slices;
  glEnable(GL_SCISSOR_TEST);
  glScissor(from, 0, to - from, size);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowAtlas::EndSlice() { glDisable(GL_SCISSOR_TEST); }

void ShadowAtlas::PublishFar() {
  int x = resolution_, size = BoxSize(resolution_, 1);
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, backFramebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
  glBlitFramebuffer(0, 0, size, size, x, 0, x + size, size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

}  // namespace stagor

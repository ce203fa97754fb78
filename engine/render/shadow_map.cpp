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

ShadowSetup FitShadowBoxes(const Environment& environment, const CameraView& camera, float aspect) {
  ShadowSetup setup;
  Vec3 toSun = math::Normalize(environment.sunDirection);
  if (glm::length(toSun) < 0.5f) toSun = math::kUp;
  Quat lightRotation = math::LookRotation(-toSun, std::abs(toSun.y) > 0.99f ? math::kForward : math::kUp);
  Mat4 lightView = glm::inverse(math::TRS(Vec3(0), lightRotation, Vec3(1)));
  float distances[2] = {environment.nearShadowDistance, environment.farShadowDistance};
  Vec3 centers[2];
  float radii[2];
  for (int box = 0; box < 2; ++box) {
    Sphere sphere = SliceSphere(camera, aspect, distances[box]);
    // Rounded up to whole metres so that it changes in steps, then centred on whole texels.
    float radius = std::ceil(sphere.radius);
    float texel = 2.0f * radius / float(ShadowAtlas::BoxSize(environment.shadowResolution, box));
    Vec3 center = Vec3(lightView * Vec4(sphere.center, 1.0f));
    center.x = std::floor(center.x / texel) * texel;
    center.y = std::floor(center.y / texel) * texel;
    centers[box] = center;
    radii[box] = radius;
    setup.texelSize[box] = texel;
  }
  // One depth range for both boxes: that of the far one, stretched toward the sun.
  float zNear = centers[1].z - radii[1] - kCasterReach, zFar = centers[1].z + radii[1];
  for (int box = 0; box < 2; ++box) {
    const Vec3& c = centers[box];
    float r = radii[box];
    Mat4 projection = glm::orthoLH_NO(c.x - r, c.x + r, c.y - r, c.y + r, zNear, zFar);
    setup.boxProjection[box] = projection * lightView;
  }
  Mat4 depthToUnit = glm::translate(Mat4(1), Vec3(0, 0, 0.5f)) * glm::scale(Mat4(1), Vec3(1, 1, 0.5f));
  setup.shadowMatrix = depthToUnit * setup.boxProjection[0];
  // The near box fills the left two thirds of the atlas; the far box, at half the texels, the lower half
  // of the last third, reached from near coordinates.
  Vec2 nearHalf(1.0f / 3.0f, 0.5f), farHalf(1.0f / 6.0f, 0.25f), farCenter(5.0f / 6.0f, 0.25f);
  setup.nearScaleOffset = Vec4(nearHalf, nearHalf);
  float ratio = radii[0] / radii[1];
  Vec2 shift = Vec2(centers[0] - centers[1]) / radii[1];
  setup.farScaleOffset = Vec4(farHalf * ratio, shift * farHalf + farCenter);
  return setup;
}

ShadowAtlas::ShadowAtlas() {
  glGenTextures(1, &texture_);
  glGenFramebuffers(1, &framebuffer_);
}

ShadowAtlas::~ShadowAtlas() {
  glDeleteTextures(1, &texture_);
  glDeleteFramebuffers(1, &framebuffer_);
}

void ShadowAtlas::Prepare(int resolution) {
  if (resolution == resolution_) return;
  resolution_ = resolution;
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution + BoxSize(resolution, 1), resolution, 0,
               GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  // Linear filtering with comparison gives each look-up four taps for free.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  GLenum none = GL_NONE;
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

}  // namespace stagor

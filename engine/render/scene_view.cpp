/*
 * Turns camera, light and environment components into the plain values a frame is drawn from.
 * Enabling a component puts it in the EnabledList of its type and disabling takes it out, so list
 * order decides which environment and sun are used. Camera::View copies a camera's pose and
 * settings into a CameraView, while GatherEnvironment merges one RenderEnvironment and one
 * directional light into an Environment. The texture and skybox go along as bare pointers, so
 * their owners must outlive the use of these values.
 */
#include "engine/render/scene_view.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/enabled_list.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"

namespace stagor {

void Camera::Describe(Type<Camera>& type) {
  type.Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearPlane", &Camera::nearPlane)
      .Field("farPlane", &Camera::farPlane)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("viewport", &Camera::viewport)
      .Field("depth", &Camera::depth)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("clear", &Camera::clear)
      .Field("clearColor", &Camera::clearColor)
      .Field("smallObjectCulling", &Camera::smallObjectCulling);
}

void Camera::OnEnable() { EnabledList<Camera>::Add(this); }
void Camera::OnDisable() { EnabledList<Camera>::Remove(this); }
const std::vector<Camera*>& Camera::All() { return EnabledList<Camera>::Items(); }

Camera* Camera::Main() {
  Camera* best = nullptr;
  for (Camera* camera : EnabledList<Camera>::Items()) {
    // The strict comparison keeps the earlier camera on a tie: with depths 0, -1, -1 the second in
    // the list wins.
    if (!camera->target && camera->IsActiveAndEnabled() && (!best || camera->depth < best->depth))
      best = camera;
  }
  return best;
}

std::pair<Vec3, Vec3> Camera::ScreenPointToRay(const Vec2& pixel, const Vec2& screenSize) const {
  const Transform& transform = GetTransform();
  // At least one pixel each way, so that an empty picture does not divide by zero.
  Vec2 size = glm::max(screenSize, Vec2(1));
  // Maps pixels to -1..1 and turns y upward: in an 800 x 600 picture, (400, 300) gives (0, 0) and
  // (800, 0) gives (1, 1), the top right corner.
  float x = pixel.x / size.x * 2 - 1, y = 1 - pixel.y / size.y * 2;
  float aspect = size.x / size.y;
  if (orthographic) {
    // Orthographic rays are parallel, so the pixel moves the origin instead of the direction. With
    // size 5 and aspect 2 the top right corner starts 10 right and 5 up.
    Vec3 offset(x * orthographicSize * aspect, y * orthographicSize, 0);
    return {transform.Position() + transform.Rotation() * offset, transform.Rotation() * Vec3(0, 0, 1)};
  }
  float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  // At depth 1 the picture's top edge lies tanHalf above the axis, about 0.577 for 60 degrees.
  Vec3 local = glm::normalize(Vec3(x * tanHalf * aspect, y * tanHalf, 1));
  return {transform.Position(), transform.Rotation() * local};
}

CameraView Camera::View() const {
  CameraView view;
  const Transform& transform = GetTransform();
  view.position = transform.Position();
  view.rotation = transform.Rotation();
  view.fieldOfView = fieldOfView;
  view.nearPlane = nearPlane;
  view.farPlane = farPlane;
  view.orthographic = orthographic;
  view.orthographicSize = orthographicSize;
  view.viewport = viewport;
  view.depth = depth;
  view.cullingMask = uint32_t(cullingMask);
  view.clear = clear;
  view.clearColor = clearColor;
  view.target = target.get();
  view.smallObjectCulling = smallObjectCulling;
  // The matrices are copied even when this flag is off, so a reader must check it before using
  // them.
  view.customMatrices = customMatrices;
  view.viewMatrix = worldToCameraMatrix;
  view.projectionMatrix = projectionMatrix;
  view.invertCulling = invertCulling;
  view.shadows = shadows;
  view.effects = effects;
  return view;
}

void Camera::Render() {
  // The view is taken at the time of the call; moving the camera afterwards does not alter what
  // was queued.
  if (RenderSystem* system = RenderSystem::Get()) system->GetRenderer().AddCamera(View());
}

Mat4 Camera::LensProjection(float aspect) const {
  if (orthographic) {
    // The size is half the height: 5 at aspect 2 shows a box 20 wide and 10 high.
    float h = orthographicSize, w = h * aspect;
    return glm::orthoLH_NO(-w, w, -h, h, nearPlane, farPlane);
  }
  return glm::perspectiveLH_NO(fieldOfView * math::kDeg2Rad, aspect, nearPlane, farPlane);
}

namespace {
std::vector<std::function<void(Camera&)>>& WillRenderListeners() {
  // Made on first use and not destroyed at exit, so registering works even from another file's
  // static initialiser. Whatever a listener captures must stay valid as long as cameras are drawn.
  static auto* listeners = new std::vector<std::function<void(Camera&)>>();
  return *listeners;
}
}  // namespace

void Camera::AddWillRenderListener(std::function<void(Camera&)> listener) {
  WillRenderListeners().push_back(std::move(listener));
}

void Camera::WillRender(Camera& camera) {
  // A listener must not add another from in here: push_back may move the storage being walked.
  for (auto& listener : WillRenderListeners()) listener(camera);
}

void Light::Describe(Type<Light>& type) {
  type.Field("kind", &Light::kind)
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("range", &Light::range)
      .Field("shadows", &Light::shadows);
}

void Light::OnEnable() { EnabledList<Light>::Add(this); }
void Light::OnDisable() { EnabledList<Light>::Remove(this); }
const std::vector<Light*>& Light::All() { return EnabledList<Light>::Items(); }

void RenderEnvironment::Describe(Type<RenderEnvironment>& type) {
  using R = RenderEnvironment;
  type.Field("skyAmbient", &R::skyAmbient)
      .Field("groundAmbient", &R::groundAmbient)
      .Field("zenithColor", &R::zenithColor)
      .Field("fogColor", &R::fogColor)
      .Field("fogStart", &R::fogStart)
      .Field("fogEnd", &R::fogEnd)
      .Field("nightGlow", &R::nightGlow)
      .Field("shadowStrength", &R::shadowStrength)
      .Field("shadowResolution", &R::shadowResolution)
      .Field("nearShadowDistance", &R::nearShadowDistance)
      .Field("farShadowDistance", &R::farShadowDistance)
      .Field("grade", &R::grade)
      .Field("gradeTint", &R::gradeTint)
      .Field("saturation", &R::saturation)
      .Field("contrast", &R::contrast)
      .Field("vignette", &R::vignette)
      .Field("skybox", &R::skybox);
}

Material* RenderEnvironment::Skybox() const {
  // The material put in by code wins over the asset; passing null to SetSkybox brings the asset's
  // back.
  if (skybox_) return skybox_.get();
  return skybox ? skybox->material.get() : nullptr;
}

void RenderEnvironment::OnEnable() { EnabledList<RenderEnvironment>::Add(this); }
void RenderEnvironment::OnDisable() { EnabledList<RenderEnvironment>::Remove(this); }
RenderEnvironment* RenderEnvironment::Current() {
  auto& list = EnabledList<RenderEnvironment>::Items();
  return list.empty() ? nullptr : list.front();
}

Environment GatherEnvironment() {
  Environment e;
  if (const RenderEnvironment* r = RenderEnvironment::Current()) {
    e.skyAmbient = r->skyAmbient;
    e.groundAmbient = r->groundAmbient;
    e.zenithColor = r->zenithColor;
    e.fogColor = r->fogColor;
    e.fogStart = r->fogStart;
    e.fogEnd = r->fogEnd;
    e.nightGlow = r->nightGlow;
    e.shadowStrength = r->shadowStrength;
    // FitShadowBoxes divides by the box size made from this, so it must not be zero: 0 becomes 64,
    // and 8192 becomes 4096.
    e.shadowResolution = std::clamp(r->shadowResolution, 64, 4096);
    e.nearShadowDistance = r->nearShadowDistance;
    // The far box sets the depth range for both, so it may not reach less far than the near one:
    // near 50 with far 30 gives 50.
    e.farShadowDistance = std::max(r->farShadowDistance, r->nearShadowDistance);
    e.skybox = r->Skybox();
  }
  // Stays off unless a directional light is found below; point lights alone cast no sun shadows.
  e.shadows = false;
  for (const Light* light : Light::All()) {
    if (light->kind != LightKind::Directional) continue;
    // The light shines along its forward; the shaders want the way toward it.
    e.sunDirection = -light->GetTransform().Forward();
    e.sunColor = Color(Vec3(light->color) * light->intensity, 1);
    e.shadows = light->shadows;
    return e;
  }
  e.sunColor = Color(0, 0, 0, 1);  // no sun: only ambient light
  return e;
}

}  // namespace stagor

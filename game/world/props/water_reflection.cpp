#include "game/world/props/water_reflection.h"

#include <fmt/core.h>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/renderers.h"
#include "engine/render/scene_view.h"
#include "engine/render/texture.h"

namespace stagor {

namespace {
constexpr float kDefaultAspect = 16.0f / 9.0f;
constexpr float kReflectionSmallCulling = 0.01f;

float PictureAspect() {
  if (RenderSystem* system = RenderSystem::Get()) {
    Renderer& renderer = system->GetRenderer();
    return float(renderer.RenderWidth()) / float(std::max(renderer.RenderHeight(), 1));
  }
  return kDefaultAspect;
}

float Sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }
}  // namespace

Vec4 CameraSpacePlane(const Mat4& worldToCamera, const Vec3& position, const Vec3& normal, float side,
                      float offset) {
  Vec3 point = position + normal * offset;
  Vec3 cpos = Vec3(worldToCamera * Vec4(point, 1));
  Vec3 cnormal = math::Normalize(Vec3(worldToCamera * Vec4(normal, 0))) * side;
  return Vec4(cnormal, -glm::dot(cpos, cnormal));
}

Mat4 ReflectionMatrix(const Vec4& p) {
  Mat4 m(1);
  // Column-major: m[column][row].
  m[0][0] = 1 - 2 * p.x * p.x, m[1][0] = -2 * p.x * p.y, m[2][0] = -2 * p.x * p.z, m[3][0] = -2 * p.w * p.x;
  m[0][1] = -2 * p.y * p.x, m[1][1] = 1 - 2 * p.y * p.y, m[2][1] = -2 * p.y * p.z, m[3][1] = -2 * p.w * p.y;
  m[0][2] = -2 * p.z * p.x, m[1][2] = -2 * p.z * p.y, m[2][2] = 1 - 2 * p.z * p.z, m[3][2] = -2 * p.w * p.z;
  return m;
}

Mat4 ObliqueProjection(const Mat4& projection, const Vec4& clipPlane) {
  Mat4 result = projection;
  Vec4 q = glm::inverse(projection) * Vec4(Sign(clipPlane.x), Sign(clipPlane.y), 1, 1);
  Vec4 c = clipPlane * (2.0f / glm::dot(clipPlane, q));
  // The third row becomes c minus the fourth, so that clip z = -w lies on the plane.
  for (int column = 0; column < 4; ++column) result[column][2] = c[column] - result[column][3];
  return result;
}

void WaterReflection::Describe(Type<WaterReflection>& type) {
  type.Field("m_DisablePixelLights", &WaterReflection::m_DisablePixelLights)
      .Field("m_TextureSize", &WaterReflection::m_TextureSize)
      .Field("m_ClipPlaneOffset", &WaterReflection::m_ClipPlaneOffset)
      .Field("m_ReflectLayers", &WaterReflection::m_ReflectLayers)
      .Field("m_ReflectLayers_None", &WaterReflection::m_ReflectLayers_None)
      .Field("reflectLayers", &WaterReflection::reflectLayers)
      .Field("isEnabled", &WaterReflection::isEnabled);
}

void WaterReflection::OnCreate() {
  SingletonBehaver<WaterReflection>::OnCreate();
  reflectLayers = m_ReflectLayers;
  static bool listening = false;
  if (!listening) {
    listening = true;
    Camera::AddWillRenderListener([](Camera& camera) {
      WaterReflection* water = WaterReflection::Instance();
      if (water) water->OnWillRenderObject(camera);
    });
  }
}

void WaterReflection::IsEnabled(bool value) {
  isEnabled = value;
  reflectLayers = value ? m_ReflectLayers : m_ReflectLayers_None;
}

void WaterReflection::OnDisable() {
  texture_.reset();
  textureName_.clear();
  oldTextureSize_ = 0;
  for (auto& [camera, reflection] : cameras_)
    if (Alive(reflection)) World::Destroy(&reflection->Owner());
  cameras_.clear();
}

Camera* WaterReflection::ReflectionCameraFor(const Camera& camera) const {
  for (const auto& [source, reflection] : cameras_)
    if (source.Get() == &camera) return reflection.Get();
  return nullptr;
}

Camera& WaterReflection::ReflectionCamera(Camera& current) {
  // Entries whose camera or mirror has gone are dropped, so that the table holds live pairs alone.
  std::erase_if(cameras_, [](const auto& entry) { return !Alive(entry.first) || !Alive(entry.second); });
  if (Camera* found = ReflectionCameraFor(current)) return *found;
  std::string name = fmt::format("Mirror Refl Camera id{} for {}", Owner().Slot(), current.Owner().Slot());
  SceneObject& object = World::CreateObject(name);
  object.GetTransform().SetPositionAndRotation(current.GetTransform().Position(),
                                               current.GetTransform().Rotation());
  auto* camera = object.AddComponent<Camera>();
  camera->SetEnabled(false);
  camera->clear = ClearMode::Sky;
  cameras_.emplace_back(&current, camera);
  return *camera;
}

void WaterReflection::OnWillRenderObject(Camera& current) {
  // Only a camera that draws the water into the picture: not one that leaves its layer out, and not a
  // reflection's own.
  if (!IsActiveAndEnabled() || s_InsideRendering || current.target) return;
  if (!((uint32_t(current.cullingMask) >> uint32_t(Owner().layer)) & 1u)) return;
  auto* surface = GetComponent<MeshRenderer>();
  if (!surface || !surface->Enabled() || !surface->SharedMaterial(0)) return;
  s_InsideRendering = true;
  struct Clear {
    ~Clear() { s_InsideRendering = false; }
  } clearAtEnd;

  if (!texture_ || oldTextureSize_ != m_TextureSize) {
    texture_ = std::make_shared<RenderTexture>(m_TextureSize, m_TextureSize);
    textureName_ = fmt::format("__MirrorReflection{}", Owner().Slot());
    oldTextureSize_ = m_TextureSize;
  }
  Camera& reflection = ReflectionCamera(current);

  Transform& self = GetTransform();
  Vec3 position = self.Position(), normal = self.Up();
  Vec4 plane(normal, -glm::dot(normal, position) - m_ClipPlaneOffset);

  Transform& eye = current.GetTransform();
  reflection.clear = current.clear;
  reflection.clearColor = current.clearColor;
  reflection.nearPlane = current.nearPlane;
  reflection.farPlane = current.farPlane;
  reflection.orthographic = current.orthographic;
  reflection.orthographicSize = current.orthographicSize;
  reflection.fieldOfView = current.fieldOfView;
  // The mirror is a small blurred picture: what is small in it is left out.
  reflection.smallObjectCulling = std::max(current.smallObjectCulling, kReflectionSmallCulling);
  float aspect = PictureAspect();

  Mat4 view = glm::inverse(math::TRS(eye.Position(), eye.Rotation(), Vec3(1)));
  Mat4 projection = current.LensProjection(aspect);
  Mat4 mirroredView = view * ReflectionMatrix(plane);
  reflection.customMatrices = true;
  reflection.worldToCameraMatrix = mirroredView;
  reflection.projectionMatrix =
      ObliqueProjection(projection, CameraSpacePlane(mirroredView, position, normal, 1, m_ClipPlaneOffset));
  reflection.invertCulling = true;
  reflection.cullingMask = reflectLayers & ~(1 << kWaterLayer);
  reflection.target = texture_;
  reflection.depth = current.depth - 1;
  // Point lights and shadows are left out of the mirrored view when pixel lights are off.
  reflection.shadows = !m_DisablePixelLights;
  Vec3 mirrored = Vec3(ReflectionMatrix(plane) * Vec4(eye.Position(), 1));
  Transform& pose = reflection.GetTransform();
  pose.SetPosition(mirrored);
  Vec3 euler = eye.EulerAngles();
  pose.SetEulerAngles(Vec3(0, euler.y, euler.z));
  pose.SetPosition(eye.Position());
  reflection.Render();

  Vec3 scale = self.LossyScale();
  Mat4 toTexture = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
  Mat4 sampling = toTexture * projection * view * self.LocalToWorld() *
                  glm::scale(Mat4(1), Vec3(1 / scale.x, 1 / scale.y, 1 / scale.z));
  for (size_t i = 0; i < std::max<size_t>(surface->materials.size(), 1); ++i) {
    Material* material = surface->SharedMaterial(i);
    if (!material || !material->HasDefine("REFLECTION")) continue;
    material->SetTexture("_ReflectionTex", texture_.get());
    material->SetMatrix("_ProjMatrix", sampling);
  }
}

}  // namespace stagor

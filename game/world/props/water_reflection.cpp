#include "game/world/props/water_reflection.h"

#include <fmt/core.h>

#include <array>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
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
constexpr float kReflectionSmallCulling = 0.02f;
constexpr uint64_t kMirrorFrames = 2;  // a mirror is drawn once in this many frames

float PictureAspect() {
  if (RenderSystem* system = RenderSystem::Get()) {
    Renderer& renderer = system->GetRenderer();
    return float(renderer.RenderWidth()) / float(std::max(renderer.RenderHeight(), 1));
  }
  return kDefaultAspect;
}

float Sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

// The ripples move the sampled point a little, and the eye moves on before the next mirror: each is drawn
// a little beyond the water's rectangle.
constexpr float kRectMargin = 0.05f;
}  // namespace

bool ScreenRect(const Mat4& viewProjection, const Bounds& box, Vec4& rect) {
  std::array<Vec4, 8> corners;
  for (int i = 0; i < 8; ++i) {
    Vec3 at(i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y, i & 4 ? box.max.z : box.min.z);
    corners[i] = viewProjection * Vec4(at, 1);
  }
  // Clip space: a point lies before the near plane when z + w >= 0.
  auto front = [](const Vec4& p) { return p.z + p.w; };
  Vec2 low(1e9f), high(-1e9f);
  bool any = false;
  auto add = [&](const Vec4& p) {
    Vec2 at = Vec2(p) / std::max(p.w, 1e-6f);
    low = glm::min(low, at), high = glm::max(high, at), any = true;
  };
  for (int i = 0; i < 8; ++i) {
    if (front(corners[i]) >= 0) add(corners[i]);
    // The edges to the corners that differ in one bit, each once: where one crosses the near plane.
    for (int bit = 1; bit < 8; bit <<= 1) {
      int j = i | bit;
      if (j == i) continue;
      float a = front(corners[i]), b = front(corners[j]);
      if ((a >= 0) != (b >= 0)) add(glm::mix(corners[i], corners[j], a / (a - b)));
    }
  }
  if (!any) return false;
  low = glm::max(low - kRectMargin, Vec2(-1)), high = glm::min(high + kRectMargin, Vec2(1));
  if (low.x >= high.x || low.y >= high.y) return false;
  rect = Vec4(low, high);
  return true;
}

Mat4 CropMatrix(const Vec4& rect) {
  // Clip x and y so that the rectangle (x0, y0, x1, y1) of the picture fills -1..1.
  Mat4 crop(1);
  crop[0][0] = 2 / (rect.z - rect.x), crop[3][0] = -(rect.z + rect.x) / (rect.z - rect.x);
  crop[1][1] = 2 / (rect.w - rect.y), crop[3][1] = -(rect.w + rect.y) / (rect.w - rect.y);
  return crop;
}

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
  // Every water surface mirrors: the first one made is the instance that the settings reach, and the
  // later ones stay beside it instead of going as duplicates.
  WaterReflection* first = Instance();
  if (!first || first == this) SingletonBehaver<WaterReflection>::OnCreate();
  std::erase_if(surfaces_, [](const Ref<WaterReflection>& surface) { return !Alive(surface); });
  surfaces_.emplace_back(this);
  reflectLayers = m_ReflectLayers;
  static bool listening = false;
  if (!listening) {
    listening = true;
    Camera::AddWillRenderListener([](Camera& camera) {
      for (WaterReflection* water : All()) water->OnWillRenderObject(camera);
    });
  }
}

std::vector<WaterReflection*> WaterReflection::All() {
  std::vector<WaterReflection*> live;
  for (const Ref<WaterReflection>& surface : surfaces_)
    if (Alive(surface)) live.push_back(surface.Get());
  return live;
}

void WaterReflection::IsEnabled(bool value) {
  isEnabled = value;
  reflectLayers = value ? m_ReflectLayers : m_ReflectLayers_None;
}

void WaterReflection::OnDisable() {
  texture_.reset();
  textureName_.clear();
  oldTextureSize_ = 0;
  for (Mirror& mirror : cameras_)
    if (Alive(mirror.reflection)) World::Destroy(&mirror.reflection->Owner());
  cameras_.clear();
  drawnFor_ = nullptr;
}

Camera* WaterReflection::ReflectionCameraFor(const Camera& camera) const {
  for (const Mirror& mirror : cameras_)
    if (mirror.source.Get() == &camera) return mirror.reflection.Get();
  return nullptr;
}

WaterReflection::Mirror& WaterReflection::MirrorFor(Camera& current) {
  // Entries whose camera or mirror has gone are dropped, so that the table holds live pairs alone.
  std::erase_if(cameras_,
                [](const Mirror& mirror) { return !Alive(mirror.source) || !Alive(mirror.reflection); });
  for (Mirror& mirror : cameras_)
    if (mirror.source.Get() == &current) return mirror;
  std::string name = fmt::format("Mirror Refl Camera id{} for {}", Owner().Slot(), current.Owner().Slot());
  SceneObject& object = World::CreateObject(name);
  object.GetTransform().SetPositionAndRotation(current.GetTransform().Position(),
                                               current.GetTransform().Rotation());
  auto* camera = object.AddComponent<Camera>();
  camera->SetEnabled(false);
  camera->clear = ClearMode::Sky;
  cameras_.push_back({&current, camera});
  return cameras_.back();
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
    drawnFor_ = nullptr;
  }
  Mirror& mirror = MirrorFor(current);
  Camera& reflection = *mirror.reflection;

  Transform& self = GetTransform();
  Vec3 position = self.Position(), normal = self.Up();
  Vec4 plane(normal, -glm::dot(normal, position) - m_ClipPlaneOffset);

  Transform& eye = current.GetTransform();
  float aspect = PictureAspect();
  Mat4 view = glm::inverse(math::TRS(eye.Position(), eye.Rotation(), Vec3(1)));
  Mat4 projection = current.LensProjection(aspect);
  // Only the water's part of the picture is mirrored: what cannot be seen in it is never drawn, and a
  // surface out of sight costs nothing.
  Vec4 rect;
  if (!ScreenRect(projection * view, surface->WorldBounds(), rect)) return;

  // The mirror is drawn every other frame; in between the water samples the last picture through the
  // matrix it was drawn with. A turn of the eye leaves the mirrored rays unchanged, so only the eye's
  // travel over one frame shows, and that is lost in the ripples.
  uint64_t frame = Time::FrameCount();
  bool fresh =
      drawnFor_.Get() == &current && mirror.drawnFrame <= frame && frame - mirror.drawnFrame < kMirrorFrames;
  if (!fresh) {
    Mat4 crop = CropMatrix(rect);
    reflection.clear = current.clear;
    reflection.clearColor = current.clearColor;
    reflection.nearPlane = current.nearPlane;
    reflection.farPlane = current.farPlane;
    reflection.orthographic = current.orthographic;
    reflection.orthographicSize = current.orthographicSize;
    reflection.fieldOfView = current.fieldOfView;
    // The mirror is a small rippled picture: what is small in it is left out.
    reflection.smallObjectCulling = std::max(current.smallObjectCulling, kReflectionSmallCulling);
    Mat4 mirroredView = view * ReflectionMatrix(plane);
    reflection.customMatrices = true;
    reflection.worldToCameraMatrix = mirroredView;
    reflection.projectionMatrix =
        crop *
        ObliqueProjection(projection, CameraSpacePlane(mirroredView, position, normal, 1, m_ClipPlaneOffset));
    reflection.invertCulling = true;
    reflection.cullingMask = reflectLayers & ~(1 << kWaterLayer);
    reflection.target = texture_;
    reflection.depth = current.depth - 1;
    // Point lights and shadows are left out of the mirrored view when pixel lights are off; blobs,
    // particles and see-through things always are: in the rippled picture they would hardly show.
    reflection.shadows = !m_DisablePixelLights;
    reflection.effects = false;
    Vec3 mirrored = Vec3(ReflectionMatrix(plane) * Vec4(eye.Position(), 1));
    Transform& pose = reflection.GetTransform();
    pose.SetPosition(mirrored);
    Vec3 euler = eye.EulerAngles();
    pose.SetEulerAngles(Vec3(0, euler.y, euler.z));
    pose.SetPosition(eye.Position());
    reflection.Render();
    Mat4 toTexture = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
    mirror.worldToTexture = toTexture * crop * projection * view;
    mirror.drawnFrame = frame;
    drawnFor_ = &current;
  }

  Vec3 scale = self.LossyScale();
  Mat4 sampling = mirror.worldToTexture * self.LocalToWorld() *
                  glm::scale(Mat4(1), Vec3(1 / scale.x, 1 / scale.y, 1 / scale.z));
  for (size_t i = 0; i < std::max<size_t>(surface->materials.size(), 1); ++i) {
    Material* material = surface->SharedMaterial(i);
    if (!material || !material->HasDefine("REFLECTION")) continue;
    material->SetTexture("_ReflectionTex", texture_.get());
    material->SetMatrix("_ProjMatrix", sampling);
  }
}

}  // namespace stagor

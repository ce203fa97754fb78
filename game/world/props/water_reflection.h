#pragma once
// The planar reflection of a water surface: before a camera draws the water, a hidden mirrored camera
// draws what lies above the surface into a texture that the water's material samples in screen space.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bounds.h"
#include "game/framework/singleton.h"

namespace stagor {

class Camera;
class RenderTexture;

/// One per water surface; a scene may hold several (the sea, a pond), each with its own texture.
class WaterReflection : public SingletonBehaver<WaterReflection> {
 public:
  static constexpr int kWaterLayer = 4;  // never reflected

  static void Describe(Type<WaterReflection>& type);
  void OnCreate() override;
  void OnDisable() override;

  /// Every live water surface, in the order they were made; the first is Instance().
  static std::vector<WaterReflection*> All();

  bool IsEnabled() const { return isEnabled; }
  /// Picks the mask of the next set-ups: m_ReflectLayers when on, m_ReflectLayers_None when off.
  void IsEnabled(bool value);
  /// The set-up for one camera about to draw the water (the render system calls it).
  void OnWillRenderObject(Camera& current);

  bool m_DisablePixelLights = true;
  int m_TextureSize = 256;
  float m_ClipPlaneOffset = 0.07f;
  int m_ReflectLayers = -1;
  int m_ReflectLayers_None = -1;
  int reflectLayers = -1;
  bool isEnabled = true;

  // For tests and the settings.
  const std::shared_ptr<RenderTexture>& Texture() const { return texture_; }
  /// "__MirrorReflection" and this component's id: the texture's name, for messages.
  const std::string& TextureName() const { return textureName_; }
  size_t ReflectionCameraCount() const { return cameras_.size(); }
  Camera* ReflectionCameraFor(const Camera& camera) const;

 private:
  /// A camera that draws the water and its hidden mirrored one, with what the mirror last drew.
  struct Mirror {
    Ref<Camera> source, reflection;
    uint64_t drawnFrame = 0;
    Mat4 worldToTexture{1};  // where a world point samples the picture drawn then
  };
  Mirror& MirrorFor(Camera& current);
  std::shared_ptr<RenderTexture> texture_;
  std::string textureName_;
  int oldTextureSize_ = 0;
  std::vector<Mirror> cameras_;  // in the order cameras were met
  Ref<Camera> drawnFor_;         // the camera whose mirror the texture holds
  static inline bool s_InsideRendering = false;
  static inline std::vector<Ref<WaterReflection>> surfaces_;
};

/// The camera-space plane (xyz normal, w offset) of a world plane through `position` along `normal`.
Vec4 CameraSpacePlane(const Mat4& worldToCamera, const Vec3& position, const Vec3& normal, float side,
                      float offset);
/// The rectangle of normalised picture coordinates (x0, y0, x1, y1, within -1..1) that covers the box
/// as `viewProjection` shows it, with the part behind the eye cut away; false when none of it is in the
/// picture.
bool ScreenRect(const Mat4& viewProjection, const Bounds& box, Vec4& rect);
/// The matrix that widens that rectangle of clip space to the whole of -1..1 in x and y.
Mat4 CropMatrix(const Vec4& rect);
/// The reflection of space in the plane (xyz normal, w offset).
Mat4 ReflectionMatrix(const Vec4& plane);
/// `projection` with its near plane moved onto `clipPlane` (camera space).
Mat4 ObliqueProjection(const Mat4& projection, const Vec4& clipPlane);

}  // namespace stagor

#pragma once
#include <utility>
// Components that set up the view: Camera, Light (directional sun or point) and RenderEnvironment
// (ambient light, sky, fog, shadows and the colour grade).
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/enum_table.h"
#include "engine/core/math.h"
#include "engine/render/render_assets.h"
#include "engine/render/render_types.h"

namespace stagor {

class RenderTexture;

class Camera : public Component {
 public:
  static void Describe(Type<Camera>& type);
  void OnEnable() override;
  void OnDisable() override;

  float fieldOfView = 60;  // vertical, degrees
  float nearPlane = 0.3f, farPlane = 1000;
  bool orthographic = false;
  float orthographicSize = 5;
  Vec4 viewport{0, 0, 1, 1};  // fractions of the target: x, y from the bottom left, width, height
  int depth = 0;
  int cullingMask = -1;  // one bit per layer
  ClearMode clear = ClearMode::Sky;
  Color clearColor{0, 0, 0, 1};
  float smallObjectCulling = 0.004f;

  /// Draws into this texture instead of the picture (nullptr: the picture).
  std::shared_ptr<RenderTexture> target;
  /// Set by code: these matrices replace the ones made from the pose and lens (a mirrored view).
  bool customMatrices = false;
  Mat4 worldToCameraMatrix{1}, projectionMatrix{1};
  bool invertCulling = false;
  bool shadows = true;  // a reflection's camera goes without
  bool effects = true;  // projected blobs, particles, lines and transparent items; likewise

  /// Draws this camera once in the current picture, enabled or not, before the camera being drawn.
  /// Does nothing where nothing draws.
  void Render();
  /// The projection made from the lens for a picture of this aspect.
  Mat4 LensProjection(float aspect) const;
  /// Called for each camera about to be drawn, before it is: a listener may draw other cameras first.
  static void AddWillRenderListener(std::function<void(Camera&)> listener);
  static void WillRender(Camera& camera);

  CameraView View() const;
  /// The ray from the camera through a point of a picture of `screenSize` pixels (top left origin, y
  /// down): origin first, then the unit direction.
  std::pair<Vec3, Vec3> ScreenPointToRay(const Vec2& pixel, const Vec2& screenSize) const;
  /// The enabled camera with the lowest depth that draws into the picture, or nullptr.
  static Camera* Main();
  static const std::vector<Camera*>& All();
};

enum class LightKind { Directional, Point };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<LightKind> kLightKindNames[] = {{LightKind::Directional, "Directional"},
                                                         {LightKind::Point, "Point"}};
static_assert(EnumRowsDense(kLightKindNames));

class Light : public Component {
 public:
  static void Describe(Type<Light>& type);
  void OnEnable() override;
  void OnDisable() override;

  LightKind kind = LightKind::Directional;
  Color color{1};
  float intensity = 1;
  float range = 10;     // point lights, metres
  bool shadows = true;  // directional lights

  static const std::vector<Light*>& All();
};

class RenderEnvironment : public Component {
 public:
  static void Describe(Type<RenderEnvironment>& type);
  void OnEnable() override;
  void OnDisable() override;

  Color skyAmbient = Environment().skyAmbient;
  Color groundAmbient = Environment().groundAmbient;
  Color zenithColor = Environment().zenithColor;
  Color fogColor = Environment().fogColor;
  float fogStart = Environment().fogStart, fogEnd = Environment().fogEnd;
  /// 0 by day, 1 at night; the day clock sets it to light the windows.
  float nightGlow = 0;
  float shadowStrength = Environment().shadowStrength;
  int shadowResolution = Environment().shadowResolution;
  float nearShadowDistance = Environment().nearShadowDistance;
  float farShadowDistance = Environment().farShadowDistance;
  /// The full-screen colour grade.
  bool grade = false;
  Color gradeTint{1};
  float saturation = 1, contrast = 1, vignette = 0;

  /// A material of the "skybox" shader drawn behind everything in place of the gradient; none: the gradient.
  AssetRef<MaterialAsset> skybox;
  /// The skybox material drawn now: the one put in by SetSkybox, else `skybox`'s shared one.
  Material* Skybox() const;
  /// Puts in a material of this environment's own (a copy, say, that scripts may change alone).
  void SetSkybox(std::shared_ptr<Material> material) { skybox_ = std::move(material); }

  /// The first enabled one, or nullptr.
  static RenderEnvironment* Current();

 private:
  std::shared_ptr<Material> skybox_;
};

/// The environment for this frame: the current RenderEnvironment (or defaults) with the sun taken from
/// the first enabled directional light.
Environment GatherEnvironment();

}  // namespace stagor

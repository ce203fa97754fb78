#pragma once
// Components for geometry made each frame: LineRenderer (a ribbon through points), TrailRenderer (a
// ribbon behind a moving object) and SpriteRenderer (a camera-facing quad).
#include <memory>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/immediate.h"

namespace stagor {

class Material;
class MaterialAsset;
class Renderer;

/// The base of the three: a material (blended unlit white when none is set), a colour and the list of
/// enabled ones that the render system draws.
class EffectRenderer : public Component {
 public:
  static void Describe(Type<EffectRenderer>& type);
  void OnEnable() override;
  void OnDisable() override;

  AssetRef<MaterialAsset> material;
  Color color{1};

  virtual void Submit(Renderer& renderer) = 0;
  static const std::vector<EffectRenderer*>& All();
  /// This renderer's own copy of its material, made on first use, to change without touching the others.
  Material& OwnMaterial();

 protected:
  const Material& DrawnMaterial() const;

 private:
  std::shared_ptr<Material> own_;
};

class LineRenderer : public EffectRenderer {
 public:
  static void Describe(Type<LineRenderer>& type);
  std::vector<Vec3> points;
  float width = 0.1f;      // metres
  float endWidth = -1;     // below zero: the same as width
  bool worldSpace = true;  // else the points move with the object

  void Submit(Renderer& renderer) override;

 private:
  std::vector<RibbonPoint> ribbon_;
};

class TrailRenderer : public EffectRenderer {
 public:
  static void Describe(Type<TrailRenderer>& type);
  void OnEnable() override;
  void OnFrame() override;

  float time = 0.5f;  // seconds a point lasts
  float width = 0.2f;
  Color endColor{1, 1, 1, 0};
  float minVertexDistance = 0.1f;
  /// Forgets the trail, e.g. after a teleport.
  void Clear();

  void Submit(Renderer& renderer) override;

 private:
  struct Point {
    Vec3 position;
    float born;
  };
  std::vector<Point> points_;  // oldest first
  std::vector<RibbonPoint> ribbon_;
  float age_ = 0;
};

class SpriteRenderer : public EffectRenderer {
 public:
  static void Describe(Type<SpriteRenderer>& type);
  Vec2 size{1};
  float rotation = 0;  // degrees
  Vec4 uvRect{0, 0, 1, 1};

  void Submit(Renderer& renderer) override;
};

}  // namespace stagor

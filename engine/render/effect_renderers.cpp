/*
 * Turns line, trail and sprite components into ribbon points or a sprite and hands them to the
 * Renderer together with the material to use. Enabling a component adds it to one list shared by
 * the three kinds, and disabling takes it out. Submit emits the geometry; a trail's Submit reads
 * the points and the clock that its OnFrame keeps, so OnFrame must run first for the trail to be
 * current.
 */
#include "engine/render/effect_renderers.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/enabled_list.h"
#include "engine/render/material.h"
#include "engine/render/render_assets.h"
#include "engine/render/renderer.h"

namespace stagor {

void EffectRenderer::Describe(Type<EffectRenderer>& type) {
  type.Field("material", &EffectRenderer::material).Field("color", &EffectRenderer::color);
}

void EffectRenderer::OnEnable() { EnabledList<EffectRenderer>::Add(this); }
void EffectRenderer::OnDisable() { EnabledList<EffectRenderer>::Remove(this); }
const std::vector<EffectRenderer*>& EffectRenderer::All() { return EnabledList<EffectRenderer>::Items(); }

const Material& EffectRenderer::DrawnMaterial() const {
  static const Material fallback("unlit", {"BLENDED"});
  if (own_) return *own_;
  return material && material->material ? *material->material : fallback;
}

// Clones whatever is drawn at the first call, the fallback included. From then on a change to
// `material` no longer shows on this renderer, because DrawnMaterial prefers the copy.
Material& EffectRenderer::OwnMaterial() {
  if (!own_) own_ = DrawnMaterial().Clone();
  return *own_;
}

void LineRenderer::Describe(Type<LineRenderer>& type) {
  type.Extends<EffectRenderer>();
  type.Field("points", &LineRenderer::points)
      .Field("width", &LineRenderer::width)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("worldSpace", &LineRenderer::worldSpace);
}

void LineRenderer::Submit(Renderer& renderer) {
  ribbon_.clear();
  float last = endWidth < 0 ? width : endWidth;
  for (size_t i = 0; i < points.size(); ++i) {
    // Width follows the point's index, not the length: three points from width 0.1 to endWidth 0.3
    // get 0.1, 0.2 and 0.3. A lone point takes 0, as size - 1 would be a zero divisor.
    float t = points.size() > 1 ? float(i) / float(points.size() - 1) : 0;
    Vec3 at = worldSpace ? points[i] : GetTransform().TransformPoint(points[i]);
    ribbon_.push_back({at, math::Lerp(width, last, t), color});
  }
  renderer.DrawRibbon(ribbon_, DrawnMaterial());
}

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
  type.Extends<EffectRenderer>();
  type.Field("endColor", &TrailRenderer::endColor)
      .Field("time", &TrailRenderer::time)
      .Field("width", &TrailRenderer::width)
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
      .Method("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::OnEnable() {
  EffectRenderer::OnEnable();
  // Without this the ribbon would bridge the gap between where the object was disabled and where
  // it is now.
  Clear();
}

void TrailRenderer::Clear() { points_.clear(); }

void TrailRenderer::OnFrame() {
  age_ += Time::Delta();
  Vec3 here = GetTransform().Position();
  if (points_.empty() || glm::length(here - points_.back().position) >= minVertexDistance) {
    points_.push_back({here, age_});
  }
  // Points are in order of birth, so the expired ones form a prefix; when none is alive the whole
  // list goes.
  auto alive =
      std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return age_ - p.born <= time; });
  points_.erase(points_.begin(), alive);
}

void TrailRenderer::Submit(Renderer& renderer) {
  ribbon_.clear();
  for (const Point& point : points_) {
    // With time 0.5, a point 0.25 s old has fade 0.5: half the width and a colour midway to
    // endColor.
    float fade = time > 0 ? math::Clamp01((age_ - point.born) / time) : 1;
    ribbon_.push_back({point.position, width * (1 - fade), glm::mix(color, endColor, fade)});
  }
  // The head follows the object between recorded points.
  if (!points_.empty()) ribbon_.push_back({GetTransform().Position(), width, color});
  renderer.DrawRibbon(ribbon_, DrawnMaterial());
}

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
  type.Extends<EffectRenderer>();
  type.Field("size", &SpriteRenderer::size)
      .Field("rotation", &SpriteRenderer::rotation)
      .Field("uvRect", &SpriteRenderer::uvRect);
}

void SpriteRenderer::Submit(Renderer& renderer) {
  Vec3 scale = GetTransform().LossyScale();
  renderer.DrawSprite({GetTransform().Position(), size * Vec2(scale.x, scale.y), rotation, color, uvRect},
                      DrawnMaterial());
}

}  // namespace stagor

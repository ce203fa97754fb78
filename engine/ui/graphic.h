#pragma once
// The base of what the UI draws (images, text). A graphic fills its object's rectangle; with
// `raycastTarget` it also takes pointers there.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/rect_transform.h"

namespace stagor::ui {

/// Where and how a graphic draws this frame.
struct DrawContext {
  const RectTransform* rect = nullptr;
  float alpha = 1;  // from the canvas groups above
  std::optional<Rect> clip;
  DrawList* out = nullptr;
};

class Graphic : public Component {
 public:
  static void Describe(Type<Graphic>& type);

  Color color{1};
  bool raycastTarget = true;

  /// The colour with the selectable's tint; the canvas groups' alpha is applied when drawing.
  Color DrawColor() const { return color * tint_; }
  /// A run-time tint that selectables fade toward (real seconds); it multiplies the colour.
  void FadeTint(const Color& target, float seconds);
  Color Tint() const { return tint_; }

  void OnCreate() override;
  /// Appends this frame's triangles.
  virtual void Draw(const DrawContext& context) = 0;

 private:
  friend class UiSystem;
  void AdvanceTint(float realSeconds);
  Color tint_{1}, tintFrom_{1}, tintTo_{1};
  float tintTime_ = 0, tintDuration_ = 0;
};

}  // namespace stagor::ui

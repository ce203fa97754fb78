#pragma once
// A canvas is the root of a UI tree: its object's subtree is laid out, drawn and hit in its own order.
// Screen canvases cover the screen and scale with it; a world canvas stands at its object's position and
// always faces the camera, one canvas unit being the object's world scale in metres.
//
// Canvases draw in rising sort order (world canvases first, the farthest first), ties in the order they
// were enabled; a canvas on an object inside another canvas draws after its parent's tree, in its own
// sort order. A disabled canvas neither draws nor takes pointers.
#include "engine/core/component.h"
#include "engine/core/enum_table.h"
#include "engine/core/math.h"

namespace stagor::ui {

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<RenderMode> kRenderModeNames[] = {
    {RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"}, {RenderMode::WorldSpace, "WorldSpace"}};
static_assert(EnumRowsDense(kRenderModeNames));
enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<ScaleMode> kScaleModeNames[] = {
    {ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
    {ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}};
static_assert(EnumRowsDense(kScaleModeNames));

class Canvas final : public Component {
 public:
  static void Describe(Type<Canvas>& type);

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortOrder = 0;
  /// ScaleWithScreenSize: canvas units are pixels of a screen of the reference size, scaled by a blend
  /// (in log space) of the width and height ratios: 0 matches the width, 1 the height.
  ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0.5f;
  /// ConstantPixelSize: pixels per canvas unit.
  float scaleFactor = 1;

  /// Pixels per canvas unit of a screen canvas on a screen of this size.
  float ScaleFor(const Vec2& screen) const;
  /// The canvas this one draws inside, when it is nested; nullptr for a root canvas.
  Canvas* ParentCanvas() const;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
};

/// Fades a subtree and sets whether it takes pointers. Groups multiply down the tree unless one
/// ignores its parents.
class CanvasGroup final : public Component {
 public:
  static void Describe(Type<CanvasGroup>& type);

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

/// Clips the subtree, pointers included, to this rectangle.
class Mask final : public Component {
 public:
  static void Describe(Type<Mask>& type);

  /// Whether this object's own graphic is drawn.
  bool showMaskGraphic = true;
};

/// Whether selectables under this object may be used, as its canvas groups say.
bool GroupsAllowInteraction(const SceneObject& object);

}  // namespace stagor::ui

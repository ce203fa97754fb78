#pragma once
// A picture or a plain shape filling the rectangle. Without a sprite it is a rectangle of its colour
// with rounded corners (`cornerRadius`, canvas units). Sliced sprites keep their borders (sprite pixels
// times `sliceScale` canvas units) and stretch the middle. Filled images show `fillAmount` of
// themselves: from one side, or as a wedge around the middle.
#include "engine/core/asset.h"
#include "engine/core/enum_table.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace stagor::ui {

enum class ImageType { Simple, Sliced, Filled };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<ImageType> kImageTypeNames[] = {
    {ImageType::Simple, "Simple"}, {ImageType::Sliced, "Sliced"}, {ImageType::Filled, "Filled"}};
static_assert(EnumRowsDense(kImageTypeNames));
enum class FillMethod { Horizontal, Vertical, Radial360 };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<FillMethod> kFillMethodNames[] = {{FillMethod::Horizontal, "Horizontal"},
                                                           {FillMethod::Vertical, "Vertical"},
                                                           {FillMethod::Radial360, "Radial360"}};
static_assert(EnumRowsDense(kFillMethodNames));

class Image final : public Graphic {
 public:
  static void Describe(Type<Image>& type);

  AssetRef<Sprite> sprite;
  ImageType imageType = ImageType::Simple;  // "type" names the component in content
  float cornerRadius = 0;
  Vec4 sliceBorder{0};  // left, bottom, right, top; sprite pixels
  float sliceScale = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;
  /// Simple sprites keep their proportions inside the rectangle.
  bool preserveAspect = false;

  void Draw(const DrawContext& context) override;
};

}  // namespace stagor::ui

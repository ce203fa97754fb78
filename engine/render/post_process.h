#pragma once
// A post-processing volume: a colour grade laid over the scene's own (RenderEnvironment's) while the
// volume is enabled, blended in by `weight`. Tints multiply, saturation and contrast multiply toward the
// volume's values, the vignette takes the stronger of the two. A dead look, say, is a volume left
// disabled until the moment comes:
//
//   {"type": "PostProcessVolume", "enabled": false, "tint": [1, 0.55, 0.55, 1], "saturation": 0.2,
//    "vignette": 0.6}
#include "engine/core/component.h"
#include "engine/render/render_types.h"

namespace stagor {

class PostProcessVolume : public Component {
 public:
  static void Describe(Type<PostProcessVolume>& type);
  void OnEnable() override;
  void OnDisable() override;

  float weight = 1;  // 0..1
  Color tint{1};
  float saturation = 1, contrast = 1, vignette = 0;

  /// `grade` with every enabled volume laid over it, in the order they were enabled.
  static ColorGrade LayOver(ColorGrade grade);
};

}  // namespace stagor

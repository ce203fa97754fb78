/*
 * Folds the active volumes into one colour grade. Volumes enter a shared list when enabled and
 * leave it when disabled; LayOver walks that list and hands each result on to the next volume.
 */
#include "engine/render/post_process.h"

#include <algorithm>

#include "engine/render/enabled_list.h"

namespace stagor {

void PostProcessVolume::Describe(Type<PostProcessVolume>& type) {
  using P = PostProcessVolume;
  type.Field("weight", &P::weight)
      .Field("tint", &P::tint)
      .Field("saturation", &P::saturation)
      .Field("contrast", &P::contrast)
      .Field("vignette", &P::vignette);
}

void PostProcessVolume::OnEnable() { EnabledList<PostProcessVolume>::Add(this); }
void PostProcessVolume::OnDisable() { EnabledList<PostProcessVolume>::Remove(this); }

ColorGrade PostProcessVolume::LayOver(ColorGrade grade) {
  for (const PostProcessVolume* v : EnabledList<PostProcessVolume>::Items()) {
    if (!v->IsActiveAndEnabled()) continue;
    float w = std::clamp(v->weight, 0.0f, 1.0f);
    if (w <= 0) continue;
    // A disabled grade may hold leftover values, so the first volume starts from a neutral one
    // instead.
    if (!grade.enabled) grade = ColorGrade{true, Color(1), 1, 1, 0};
    // Moves a factor from 1 toward the volume's value: saturation 0.2 at weight 0.5 multiplies by
    // 0.6.
    auto toward = [w](float volume) { return 1 + (volume - 1) * w; };
    grade.tint = grade.tint * (Color(1) + (v->tint - Color(1)) * w);
    grade.saturation *= toward(v->saturation);
    grade.contrast *= toward(v->contrast);
    grade.vignette = std::max(grade.vignette, v->vignette * w);
  }
  return grade;
}

}  // namespace stagor

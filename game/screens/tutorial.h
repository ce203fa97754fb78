#pragma once
// The city's check-list tutorial. It is switched off: at start it hides its panel and disables itself;
// its steps are ticked only through Next and Clear from scene data.
#include <vector>

#include "game/framework/singleton.h"

namespace stagor {

namespace ui {
class RectTransform;
}

class TutorialManager : public SingletonBehaver<TutorialManager> {
 public:
  static void Describe(Type<TutorialManager>& type);

  bool IsPlayingTutorial = false;
  Ref<ui::RectTransform> content;
  float h = 95;
  float duration = 1;
  std::vector<Ref<SceneObject>> CheckMarks;
  int currentIndex = -1;

  /// Ticks the current step; nothing before the tutorial opened or after its last step.
  void Next();
  /// Ticks step `index` when it is the current one.
  void Clear(int index);
  /// Opens the panel at the first step.
  void Open();

  void OnStart() override;

 private:
  void TutorialDone();
};

}  // namespace stagor

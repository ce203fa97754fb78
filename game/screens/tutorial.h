#pragma once
// The city's check-list tutorial: move, jump, the human form, an attack, the antlers stuck. At start it
// hides its panel; unless the scene sets `IsPlayingTutorial` (the shipped scenes do not), it then switches
// itself off, and its steps are ticked only through Next and Clear from scene data. With the flag set it
// opens after 3 s and checks the current step every frame.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "game/framework/singleton.h"

namespace stagor {

namespace ui {
class RectTransform;
}
class HeadController;
class Transform;

class TutorialManager : public SingletonBehaver<TutorialManager> {
 public:
  static void Describe(Type<TutorialManager>& type);

  bool IsPlayingTutorial = false;
  Ref<ui::RectTransform> content;
  float h = 95;
  float duration = 1;
  std::vector<Ref<SceneObject>> CheckMarks;
  int currentIndex = -1;
  Ref<HeadController> head;  // whose antlers the neck step waits to see stuck
  Ref<Transform> hitBox;     // the creature's hit box: where the creature is
  Vec3 firstPosition{0};     // the move step ticks 3 units from here
  float humanTime = 0;       // seconds the human-form input has been held
  float stuckTime = 0;       // seconds the antlers have been stuck

  /// Ticks the current step; nothing before the tutorial opened or after its last step.
  void Next();
  /// Ticks step `index` when it is the current one.
  void Clear(int index);
  /// Opens the panel at the first step.
  void Open();

  void OnStart() override;
  void OnFrame() override;

 private:
  static constexpr float kMoveDistance = 3, kHumanSeconds = 2, kStuckSeconds = 0.3f;
  void Check_Move();
  void Check_Jump();
  void Check_Human();
  void Check_Attack();
  void Check_Neck();
  void Check_Break() {}
  Routine WaitAndOpen();
  Routine WaitAndClose();
  void TutorialDone();
};

}  // namespace stagor

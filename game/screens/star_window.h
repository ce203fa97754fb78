#pragma once
// The star window: forty star tasks in ten series of four levels, each series watching one counter in
// the preference store, and eight awards along a bar of the star total that unlock a weapon or a skin.
// It polls the store every frame whether it shows or not; its root `bg` is opened from outside.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/screens/unlock_keys.h"

namespace stagor {

namespace ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace ui

/// The levels of one star series (in the order of unlock_keys::kStarSeries): each level's target and the
/// stars it pays.
struct StarLevels {
  std::array<int, 4> targets;
  std::array<int, 4> stars;
  bool exact;  // the counter must equal the target (a milestone, not a count)

  /// Whether `value` reaches level `level` (1..4).
  bool Reached(int value, int level) const {
    return exact ? value == targets[size_t(level - 1)] : value >= targets[size_t(level - 1)];
  }
};

/// One award on the star bar: the stars it needs, what it says and the item whose counter it fills.
struct StarAward {
  int threshold;
  const char* message;
  bool weapon;  // a weapon of the weapon window, else a skin of the skin window
  int item;
};

class WeaponWindows : public Behaviour {
 public:
  static void Describe(Type<WeaponWindows>& type);
  static constexpr int kTaskCount = 40;
  static constexpr int kAwardCount = unlock_keys::kAwardCount;
  static constexpr int kBarStars = 55;     // the bar is full at this total
  static constexpr float kTipSeconds = 1;  // game time
  static const std::array<StarLevels, 10>& Levels();
  static const std::array<StarAward, kAwardCount>& Awards();

  /// The window others open; set by the first window to start, again once that one is gone.
  static inline Ref<WeaponWindows> intances;

  Ref<SceneObject> bg, Award, Task, by, byy;
  Ref<ui::Button> Close, price, task;
  Ref<ui::Image> priceChange, taskChange;
  Ref<ui::Slider> slider;
  Ref<ui::Text> tip, MostStarNum;
  std::vector<Ref<SceneObject>> ItemBg;  // the awards' lock covers
  std::vector<Ref<ui::Button>> ItemBtn;  // the award buttons
  std::vector<Ref<ui::Button>> TaskBtn;  // claim buttons 1..40 at [0..39]
  std::vector<Ref<ui::Text>> TaskNum;    // progress texts 1..40 at [0..39]

  /// Marks the claimed awards, then subscribes the award handlers.
  void AwardOnclck();
  /// Hides the row of every claimed level.
  void ShowTask();
  /// Subscribes the forty claim handlers.
  void OnClick();
  /// Claim of task n (1..40); nothing while its level's test fails.
  void ClaimTask(int task);
  /// Award k (0..7); nothing below its threshold or once claimed.
  void ClaimAward(int award);
  void ShowAwardTab();
  void ShowTaskTab();

  void OnStart() override;
  void OnFrame() override;

 private:
  void ShowChose();
  Routine HideTip();
  void SetTabs(bool awards);
};

}  // namespace stagor

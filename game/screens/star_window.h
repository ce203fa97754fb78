#pragma once
// The star window: forty star tasks in ten series of four levels, each series watching one counter in
// the preference store, and eight awards along a bar of the star total that unlock a weapon or a skin.
// It polls the store every frame whether it shows or not; its root `bg` is opened from outside.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace stagor {

namespace ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace ui

/// One series of star tasks: its counter, the stem of its level flags, and each level's target and stars.
struct StarSeries {
  const char* counter;
  const char* flagStem;
  std::array<int, 4> targets;
  std::array<int, 4> stars;
  bool exact;  // the counter must equal the target (a milestone, not a count)

  std::string Flag(int level) const { return flagStem + std::to_string(level); }
  /// Whether `value` reaches level `level` (1..4).
  bool Reached(int value, int level) const {
    return exact ? value == targets[size_t(level - 1)] : value >= targets[size_t(level - 1)];
  }
};

/// One award on the star bar: the stars it needs, what it says and the unlock counter it fills.
struct StarAward {
  int threshold;
  const char* message;
  const char* unlockKey;
  int unlockValue;
  bool weapon;  // a weapon of the weapon window (else a skin)
};

class WeaponWindows : public Behaviour {
 public:
  static void Describe(Type<WeaponWindows>& type);
  static constexpr int kTaskCount = 40;
  static constexpr int kAwardCount = 8;
  static constexpr int kBarStars = 55;     // the bar is full at this total
  static constexpr float kTipSeconds = 1;  // game time
  static constexpr const char* kTotalKey = "MostStarNum";
  static const std::array<StarSeries, 10>& Series();
  static const std::array<StarAward, kAwardCount>& Awards();
  static std::string AwardKey(int award) { return "Item" + std::to_string(award) + "GetPrice"; }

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

#pragma once
// The credits: a list shuffled once behind its first entries, and two ways of rolling it. The plain
// roller moves the scroll bar at a steady speed and lets the player drag; the eased roller starts with an
// ease-in, pauses while a press inside the view holds it, resumes with a new ease-in once the press is
// over and the list has come to rest, and runs at normal or double speed.
//
// Scroll values count as the roll sees them: 1 is the top of the list and 0 the bottom.
#include <optional>

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace stagor {

namespace ui {
class Scrollbar;
class ScrollView;
}  // namespace ui

class CreditsSort : public Behaviour {
 public:
  static void Describe(Type<CreditsSort>& type);
  Ref<Transform> targetParent;
  int startIndex = 0;
  /// Shuffles the entries from `startIndex` on, keeping the last one last.
  void Initialize();
  void OnStart() override;
};

class CreditScroller2 : public Behaviour {
 public:
  static void Describe(Type<CreditScroller2>& type);
  Ref<ui::Scrollbar> scrollbar;
  float speed = 0.05f;  // scroll units a second
  float currentValue = 1;
  bool isFast = false;
  float wait = 1;  // seconds before the roll starts
  void ChangeSpeed();
  void OnFrame() override;
};

class CreditScroller : public Behaviour {
 public:
  static void Describe(Type<CreditScroller>& type);
  static constexpr const char* kTweenId = "CreditRoll";
  static constexpr float kNormalSpeed = 50, kFastSpeed = 100;  // list units a second
  static constexpr float kSetupDelay = 0.1f, kEaseSeconds = 1;
  static constexpr float kRestSpeed = 0.1f;  // list units a second under which the list is at rest

  Ref<SceneObject> uiScrollView, uiScrollRect, uiContent, uiScrollbar;
  float scrollSpeed = kNormalSpeed;
  float initialDelay = 0.9f;

  // The roll's state, open for tests and dumps.
  float tweenFloat = 1;
  bool isAutoScrolling = false, touchInside = false, letsGo = false;
  float currentStart = 1, easeStart = 1, easeInA = 0, easeInB = 1;
  float initialTime = 0, time = 0, mathHelperA = 0, mathHelperB = 0, percentage = 0;

  /// Content height less view height, in list units.
  float Travel() const;
  /// The scroll value now (1 top, 0 bottom).
  float Value() const;
  void ChangeSpeed();

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  ui::Scrollbar* Bar() const;
  void SetValue(float value);
  /// Recomputes the timings from the travel; false when there is nothing to roll.
  bool Measure();
  void Setup();
  void FirstEaseIn();
  void Resume();
  /// The ease-in from `from` to `to`, then the linear roll to the bottom over `time`.
  void Roll(float from, float to);
  bool PressHeld() const;

  Ref<ui::Scrollbar> scrollbar_;
  Ref<ui::ScrollView> srComponent_;
  Tween pending_;  // the delayed set-up or first ease-in
  bool pressRecorded_ = false;
  bool attackWasSet_ = false;
  std::optional<bool> multiTouchBefore_;
};

}  // namespace stagor

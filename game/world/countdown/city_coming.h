#pragma once
// The panel of the two trips to the future: both open twelve hours of wall-clock time after the panel
// was first shown on this device. Until then each trip button shows the time left and answers a press
// with a short tip.
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace stagor {

namespace ui {
class Button;
class Text;
}  // namespace ui

class CityComing : public Behaviour {
 public:
  static void Describe(Type<CityComing>& type);
  static constexpr int kCountdownSeconds = 43200;
  static constexpr float kTipSeconds = 3;  // game time
  static constexpr const char* kStartKey = "startTime";
  static constexpr const char* kEndKey = "EndTime";
  static constexpr const char* kArenaScene = "City Future BossDeer";
  static constexpr const char* kFutureScene = "City Future";

  Ref<ui::Button> Brisko, FutureCity, FutureBoss;
  /// Shortcuts to the reward and shop windows.
  Ref<ui::Button> Price, WarMakes, Skin, Armor, Weapon;
  Ref<ui::Text> FutureCityTime, FutureBossTime, Tip;

  /// The start time is kept as UTC in one fixed form ("2026-12-29T03:49:09Z"), so that a change of
  /// locale or time zone cannot make it unreadable or move it.
  static std::string FormatTime(double epochSeconds);
  static std::optional<double> ParseTime(const std::string& text);
  /// The countdown's text for a number of seconds left.
  static std::string RemainingText(long long remaining);

  /// Records the first start; an unreadable record starts the countdown again.
  void GetFutureTime();
  void OnStart() override;
  void OnFrame() override;
  void HideClaimedPrize();

 private:
  void Trip(const char* sceneName);
  Routine CloseTip();
};

}  // namespace stagor

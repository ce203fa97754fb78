#pragma once
// The prize window: a prize opens twelve hours of wall-clock time after the window first started on this
// device. The countdown runs every frame whether the window shows or not; once it has run out a button
// opens the prize panel, whose claim button records the claim.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace stagor {

namespace ui {
class Button;
class Text;
}  // namespace ui

class PriceWindows : public Behaviour {
 public:
  static void Describe(Type<PriceWindows>& type);
  static constexpr long long kCountdownSeconds = 43200;

  /// The first prize window that started; the city's shortcut opens `intance->bg`.
  static inline Ref<PriceWindows> intance;
  Ref<SceneObject> bg, GetPrice;
  Ref<ui::Button> bgclose, GetPriceclose, bgGetPrice, GetGetPrice;
  Ref<ui::Text> Word;
  /// Other shortcuts to this window (the HUD's); each hides once the prize is claimed, as the city
  /// panel's own does.
  std::vector<Ref<SceneObject>> shortcuts;

  /// Seconds left for a start time kept as text; none when the text cannot be read. Whole days count,
  /// and a clock set back counts like time gone by.
  static std::optional<long long> Remaining(const std::string& startText, double now);
  static std::string CountdownText(long long remaining);

  /// On the first run stores the start time (UTC, one fixed form) and clears the end and claim flags.
  void GetFutureTime();
  /// Shows the prize panel once the countdown has ended.
  void OpenPrize();
  void Claim();

  void OnStart() override;
  void OnFrame() override;
};

}  // namespace stagor

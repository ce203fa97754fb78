#pragma once
// The two ways a boss shows its life on the HUD. BossHPManager is the one named boss bar, filled with an
// integer HP and switched on and off by the bosses' enemy controllers; BossLifebar is a strip of six
// sliders, one slot per boss kind, each shown, filled and hidden by its own boss. Both are scene
// singletons of the HUD and keep nothing across scenes.
#include <array>

#include "game/framework/game_types.h"
#include "game/framework/singleton.h"

namespace stagor {

class ValueBar;
namespace ui {
class Slider;
}

class BossHPManager : public SingletonSerializedBehaver<BossHPManager> {
 public:
  static void Describe(Type<BossHPManager>& type);
  static constexpr float kFullHP = 100;  // the bar's range is 0..kFullHP

  Ref<SceneObject> BossHPObject;  // active while the bar shows
  Ref<ValueBar> bossBar;
  EnemyType currentBoss = EnemyType::Other;  // whose name plate shows
  int value = 0;                             // the HP the bar holds

  /// Fills the bar with `leftHP` and shows it exactly when `leftHP` > 0; a new boss type switches the name
  /// plate ("Names/Koala" for Koala_Big, "Names/BossDog" for every other type). Harmless without a bar.
  static void DisplayHealthBar(int leftHP, EnemyType bossType);
  /// Hides the bar and changes nothing else. Harmless without a bar.
  static void HideHealthBar();

  void OnStart() override;

 private:
  void Display(int leftHP, EnemyType bossType);
};

class BossLifebar : public SingletonBehaver<BossLifebar> {
 public:
  static void Describe(Type<BossLifebar>& type);
  static constexpr int kSlots = 6;

  // Slot owners: 0 monkey, 1 snake, 2 roaming robot, 3 fish, 4 dragon, 5 dog.
  Ref<ui::Slider> Blood0, Blood1, Blood2, Blood3, Blood4, Blood5;

  Ref<ui::Slider>& Slot(int index);
  /// A boss's slot for an HP: shown and set to HP / 100 while 0 < HP < 100, hidden at 0 or less, left as
  /// it is at full life. Harmless without the strip, as are the three below.
  static void ShowWhileHurt(int slot, float hp);
  /// Shows a slot filled to `fill` (0..1).
  static void Show(int slot, float fill);
  static void Hide(int slot);
  static bool Shown(int slot);

  void OnStart() override;
};

}  // namespace stagor

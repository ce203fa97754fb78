#pragma once
// The coin pickup's popup: while it shows it writes the coin balance (the preference "CoinNum", the coins
// the shops spend) beside its "+ Coins" line, and rings each time the balance rises, so that every coin
// taken is heard even while the popup stays up for a run of them. The sound is an index into the effect
// data's clip list, played on the AudioSource of the same object.
#include "engine/core/component.h"

namespace stagor {

namespace ui {
class Text;
}

class CoinPopup : public Behaviour {
 public:
  static void Describe(Type<CoinPopup>& type);

  Ref<ui::Text> balance;
  int sound = 18;

  void OnEnable() override;
  void OnFrame() override;

 private:
  void Show(int coins, bool ring);
  int shown_ = -1;
};

}  // namespace stagor

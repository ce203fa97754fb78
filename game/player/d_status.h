#pragma once
// The creature's health. Every change of HP, damage and healing alike, goes through ChangeHP, which
// divides it by the durability and keeps HP within 0..300. Running out of HP stops the game and opens the
// control panel's revive panel, whose buttons revive the creature or give up and start the scene again.
#include <string>

#include "game/ads/ad_types.h"
#include "game/framework/update_manager.h"

namespace stagor {

class ValueBar;

class DStatus : public UpdateFromEx {
 public:
  static constexpr float kMaxHP = 300;

  static void Describe(Type<DStatus>& type);

  void OnStart() override;
  void ChangeHP(float changeValue);
  /// Exactly -100 HP, whatever the durability.
  void KillDeer();
  void DeerDie();
  /// Shows the revive panel's mask and asks for a rewarded video; the video's end hides the mask.
  void OpenCoverMask();
  void ChangeOther(EADSDKType type, const std::string& msg);
  /// Shows the revive panel's give-up button.
  void CloseCover();

  float DeerHP = 100;
  float Durability = 1;
  /// The HUD's health bar, taken at start; it is full at the most HP the deer has had in the scene.
  Ref<ValueBar> hpBar;

 private:
  float barFull_ = 100;
  static constexpr int kOutOfHPAdPoint = 10;
  void ShowHP();
  Routine BlowOffAtEndOfFrame();
};

}  // namespace stagor

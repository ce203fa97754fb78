#pragma once
// The creature's health. Every change of HP, damage and healing alike, goes through ChangeHP, which
// divides it by the durability and keeps HP within 0..300. Running out of HP kills the creature.
#include "game/framework/update_manager.h"

namespace stagor {

class DStatus : public UpdateFromEx {
 public:
  static constexpr float kMaxHP = 300;

  static void Describe(Type<DStatus>& type);

  void ChangeHP(float changeValue);
  /// Exactly -100 HP, whatever the durability.
  void KillDeer();
  void DeerDie();

  float DeerHP = 100;
  float Durability = 1;

 private:
  static constexpr float kGiveUpSeconds = 3;  // real seconds from death to the new start
  Routine BlowOffAtEndOfFrame();
  Routine ReloadLater();
};

}  // namespace stagor

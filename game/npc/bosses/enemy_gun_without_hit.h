#pragma once
// A boss's gun that fires when its clip says so, with no sight of its own: each shot is an enemy bullet
// from the next muzzle toward where the player's hurt box is as it leaves, so that a player who keeps
// moving dodges it.
#include <vector>

#include "engine/core/routine.h"
#include "game/framework/data_assets.h"
#include "game/framework/update_manager.h"

namespace stagor {

class EnemyGunWithoutHit : public UpdateFromEx {
 public:
  static void Describe(Type<EnemyGunWithoutHit>& type);
  GunType gunType = GunType::DesertEagle;
  EnemyType enemyType = EnemyType::Other;
  int attackIndex = 0;
  std::vector<Ref<Transform>> FireFXParent;  // muzzles, used in turn
  Ref<Transform> bullet_s;                   // where the bullets start: the next muzzle when not set
  bool isRapid = false;
  int rapidCount = 3;
  float rapidFireInterval = 0.15f;  // seconds between the shots of a burst
  float shotSpeed = 40;             // metres per second
  int currentGunIndex = 0;

  void OnStart() override { Setup(); }
  /// Takes a copy of the enemy's attack record that every shot carries.
  void Setup();
  /// One shot, or a burst when rapid.
  void Fire();
  /// One shot from the next muzzle toward the player's hurt box.
  void NormalFire();
  /// `count` shots, `rapidFireInterval` apart.
  Routine RapidFire(int count);

  EnemyAttack enemyAttack;
};

}  // namespace stagor

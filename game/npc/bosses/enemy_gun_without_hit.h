#pragma once
// A boss's gun that fires when its clip says so, with no sight of its own: each shot flies from the next
// muzzle to where the player's hurt box was when it left, and hurts the player only if the hurt box is
// still there when the shot arrives, so that a player who keeps moving dodges it.
#include <vector>

#include "engine/core/routine.h"
#include "game/framework/data_assets.h"
#include "game/framework/update_manager.h"

namespace stagor {

class EnemyGunWithoutHit : public UpdateFromEx {
 public:
  static void Describe(Type<EnemyGunWithoutHit>& type);
  static constexpr float kHitRadius = 1.0f;  // metres between the aim point and the hurt box that still hit

  GunType gunType = GunType::DesertEagle;
  EnemyType enemyType = EnemyType::Other;
  int attackIndex = 0;
  std::vector<Ref<Transform>> FireFXParent;  // muzzles, used in turn
  bool isRapid = false;
  int rapidCount = 3;
  float rapidFireInterval = 0.15f;  // seconds between the shots of a burst
  float shotSpeed = 40;             // metres per second
  int currentGunIndex = 0;

  void OnStart() override;
  void Fire();
  /// Whether a shot aimed at `aim` hits a hurt box standing at `now`.
  static bool StillThere(const Vec3& aim, const Vec3& now) { return glm::distance(aim, now) <= kHitRadius; }

 private:
  void Shot();
  Routine Burst();
  EnemyAttack attack_;
};

}  // namespace stagor

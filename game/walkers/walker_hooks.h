#pragma once
// Two hooks used with walkers.
//
// GantrelWarp keeps its object near `target`: when the two drift more than `warpStartDistance` apart it
// starts a move tween to the target's present position and, in the same frame, snaps back to its offset
// from the target at start. (A start offset beyond the distance therefore warps every frame.)
//
// FireTest is a walker's weapon: Fire(), bound to a control or an animation event, gives 50 damage to
// the ObjectHasHealthBar on the very object that the hit scanner on its own object last hit.
#include "engine/core/math.h"
#include "game/framework/update_manager.h"

namespace stagor {

class HitScanner;

class GantrelWarp : public UpdateFromEx {
 public:
  static void Describe(Type<GantrelWarp>& type);
  void OnStart() override;
  void UpdateMe() override;

  Ref<Transform> target;
  Vec3 buffer{0};
  float warpStartDistance = 2;
  float warpTime = 1;

 private:
  bool started_ = false, warned_ = false;
};

class FireTest : public Behaviour {
 public:
  static void Describe(Type<FireTest>& type);
  void OnCreate() override;
  void Fire();

  Ref<HitScanner> hitscanner;

  static constexpr float kDamage = 50;

 private:
  bool warned_ = false;
};

}  // namespace stagor

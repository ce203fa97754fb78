#pragma once
// Spawns the particle effect of an EffectType at a point, as a child of the manager's object, and plays
// its sound. Above maxEfxCount children the oldest is removed, one per spawn; effects that should vanish
// sooner remove themselves.
#include "engine/core/math.h"
#include "game/framework/game_types.h"
#include "game/framework/singleton.h"

namespace stagor {

class EffectManager : public SingletonBehaver<EffectManager> {
 public:
  static void Describe(Type<EffectManager>& type);
  /// Without a manager, or for a type the effect list lacks, logs and spawns nothing.
  static void EffectPlay(EffectType effectType, const Vec3& point, const Quat& rotation);
  static void EffectPlay(EffectType effectType, const Vec3& point);
  /// With the rotation the effect's template has itself.
  static void EffectPlay(EffectType effectType, const Vec3& point, bool isStencilRotation);

  int maxEfxCount = 20;

 private:
  static void Spawn(EffectType effectType, const Vec3& point, const Quat* rotation);
};

}  // namespace stagor

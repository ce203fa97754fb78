#pragma once
// Floating health bars over hit objects, and the damage numbers. A fixed pool of bars is made at start and
// reused by index: a target keeps its bar while hits keep coming, and the bar goes back to the pool a
// moment after the last one.
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "game/framework/singleton.h"

namespace stagor {

class DamageNumbers;
class SceneObject;
class ValueBar;

class HealthBarManager : public SingletonBehaver<HealthBarManager> {
 public:
  static void Describe(Type<HealthBarManager>& type);
  void OnStart() override;

  /// Shows `hp` on a bar over the target and, when `damage` is 0 or more, the damage as a number.
  static void DisplayHealthBar(SceneObject& target, int hp, float damage, bool isEnemy);
  /// The short form of a number: 999, 1.2K, 3.4M, ...
  static std::string CompactNumber(float value);

  Ref<SceneObject> healthBarStencil;
  Ref<DamageNumbers> damageNumberManager;
  float displayTime = 0.2f;  // seconds a bar stays after a hit
  int objectPoolLength = 5;
  std::vector<Ref<ValueBar>> pool;
  std::vector<Ref<SceneObject>> currentDisplayTarget;
  std::vector<float> displayTimeCounter;

  static constexpr float kBreakDisplayTime = 0.1f;
  static constexpr float kFullValue = 100;

 private:
  void Display(SceneObject& target, int hp, float damage);
  void Take(size_t index, SceneObject& target, int hp, float delay);
  Routine ReturnToPool(Ref<SceneObject> obj, float delay, size_t index);
};

}  // namespace stagor

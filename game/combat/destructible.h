#pragma once
// Trees, cars and buildings of the city: they take damage from the router, area and fire damage, show a
// floating bar and the damage, shake (buildings flash red) when hit, and when their HP runs out they count
// toward the tasks, raise the thrill meter, may drop a weapon, and vanish (buildings) or fly apart.
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "game/framework/game_types.h"
#include "kits/shatter/shatter.h"

namespace stagor {

class Material;
class SceneObject;

class ObjectHasHealthBar : public Explodable {
 public:
  static void Describe(Type<ObjectHasHealthBar>& type);
  void OnStart() override;

  /// A hit with the damage and interval of an attack kind's row.
  void GetDamage(DAttackType dAttackType);
  /// The interval gate: dropped unless more than `t` seconds passed since the last hit that passed.
  void GetDamage(float damage, float t);
  /// One hit, without interval (area, fire).
  virtual void GetDamage(float damage);
  /// The break sequence; it runs once, however often it is called.
  virtual void Destroy();

  void Shake();
  void EffectPlay();
  void AddBursterOption();
  void Resize();

  bool isInvincible = false;
  float Durability = 1;  // damage is divided by it; 0 or less breaks on the first hit
  float HP = 100;
  bool hasBreak = false;
  Vec3 originalScale{1};
  Ref<SceneObject> explodeObject;  // hidden or blown apart on the break; the own object when not set
  Ref<SceneObject> HPDisplayObj;   // the bar follows it, a drop appears there; the own object when not set
  float lastDamagedTime = -1e9f;

  static constexpr float kFlashSeconds = 0.3f;

 protected:
  /// The floating bar with the current HP and a damage number (none when negative).
  void ShowBar(float damage);
  /// The start of a break that replaces the usual one: false when already broken; otherwise HP 0, broken,
  /// the explosion effect and the bar at 0.
  bool BreakOnce();

 private:
  void Flash(const Color& emission);
  bool flashing_ = false;
};

/// The task progress of one destruction task, by the preference keys "Task" + X + "Num", "Task" + X and
/// "Task" + X + "Time", and the text line added to "TaskShow" when the task is revealed.
void TaskProgress(const std::string& task, const std::string& line);

}  // namespace stagor

/*
 * Carries a hit from damage to destruction. The GetDamage overloads feed one another: attack kind
 * to interval gate to plain damage, which is divided by Durability and ends in a shake and a bar
 * update or in Destroy. The hasBreak flag marks the end of an object's life, and damage after it
 * is ignored. Destroy handles tasks, thrill and drops before it hides or shatters the target. Task
 * counts live in Preferences, outside the objects that raise them.
 */
#include "game/combat/destructible.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/render/material.h"
#include "engine/render/renderers.h"
#include "engine/tween/tween.h"
#include "game/combat/building_collapse.h"
#include "game/combat/health_bar_manager.h"
#include "game/combat/item_drop_manager.h"
#include "game/framework/data_assets.h"
#include "game/framework/effect_manager.h"
#include "game/framework/game_links.h"
#include "game/framework/scene_components.h"
#include "game/player/d_input_manager.h"

namespace stagor {

namespace {
constexpr int kAdPointOnBreak = 7;
constexpr int kMostCarLimit = 50;
constexpr float kThrillBase = 0.3f;
constexpr int kTaskGoal = 5;     // counted up to this many
constexpr float kDropAbove = 1;  // durability from which a break drops an item
const Color kFlashRed{1, 0, 0, 1}, kFlashOff{0, 0, 0, 1};
}  // namespace

// Counting and revealing are separate steps, in that order. With all keys at 0, the first broken
// tree matches NowTask 0 and sets TaskTree to 1, then gets rank 1 and makes NowTask 1. A first car
// after that has TaskCarNum 0, so it is not counted, but it is revealed with rank 2; its breaks
// count only while NowTask is 2.
void TaskProgress(const std::string& task, const std::string& line) {
  std::string numKey = "Task" + task + "Num", countKey = "Task" + task, timeKey = "Task" + task + "Time";
  if (Preferences::GetInt("NowTask") == Preferences::GetInt(numKey) &&
      Preferences::GetInt(countKey) < kTaskGoal)
    Preferences::SetInt(countKey, Preferences::GetInt(countKey) + 1);
  // The time key works as a flag: once set, the task's rank and text are not added again.
  if (Preferences::GetInt(timeKey) != 0) return;
  Preferences::SetInt(timeKey, 1);
  int rank = Preferences::GetInt("TaskRank") + 1;
  Preferences::SetInt("TaskRank", rank);
  Preferences::SetInt(numKey, rank);
  if (rank == 1) Preferences::SetInt("NowTask", 1);
  Preferences::SetString("TaskShow", Preferences::GetString("TaskShow") + line);
}

void ObjectHasHealthBar::Describe(Type<ObjectHasHealthBar>& type) {
  type.Field("isInvincible", &ObjectHasHealthBar::isInvincible)
      .Field("Durability", &ObjectHasHealthBar::Durability)
      .Field("HP", &ObjectHasHealthBar::HP)
      .Field("explodeObject", &ObjectHasHealthBar::explodeObject)
      .Field("HPDisplayObj", &ObjectHasHealthBar::HPDisplayObj)
      .Method("Destroy", &ObjectHasHealthBar::Destroy);
}

void ObjectHasHealthBar::OnStart() {
  if (!explodeObject) explodeObject = &Owner();
  if (!HPDisplayObj) HPDisplayObj = &Owner();
  // Taken before any shake, since Shake and Resize both return to this scale.
  originalScale = GetTransform().LocalScale();
}

void ObjectHasHealthBar::GetDamage(DAttackType dAttackType) {
  DeerAttackDataScriptable* table = DatassetManager::DeerAttackData();
  if (const DeerAttack* row = table ? table->Row(dAttackType) : nullptr)
    GetDamage(float(row->Damage), row->DamageInterval);
}

void ObjectHasHealthBar::GetDamage(float damage, float t) {
  if (t > 0) {
    // With t = 0.5, a hit at 10.0 s passes, one at 10.4 s is dropped without moving the stamp, and
    // one at 10.6 s passes. A t of 0 or less skips the gate and leaves the stamp alone.
    if (Time::Now() - lastDamagedTime <= t) return;
    lastDamagedTime = Time::Now();
  }
  GetDamage(damage);
}

void ObjectHasHealthBar::ShowBar(float damage) {
  SceneObject* display = HPDisplayObj ? HPDisplayObj.Get() : &Owner();
  // Truncation means that 0.4 HP shows as 0 while the object still stands.
  HealthBarManager::DisplayHealthBar(*display, int(std::trunc(HP)), damage, false);
}

// Leaves out tasks, thrill and drops, which a caller must handle itself: with hasBreak set, the
// Destroy below returns at once.
bool ObjectHasHealthBar::BreakOnce() {
  if (hasBreak) return false;
  HP = 0;
  hasBreak = true;
  EffectPlay();
  ShowBar(-1);
  return true;
}

void ObjectHasHealthBar::GetDamage(float damage) {
  if (hasBreak) return;
  // Tested before Durability, so an invincible object with Durability 0 does not break.
  if (isInvincible) {
    ShowBar(0);
    return;
  }
  // Also keeps the division below from seeing zero.
  if (Durability <= 0) {
    Destroy();
    return;
  }
  // Damage 30 on Durability 2 takes HP from 100 to 85, while the bar is given the undivided 30.
  HP -= damage / Durability;
  if (HP <= 0) {
    if (Owner().CompareTag("Building") && explodeObject) explodeObject->SetActive(false);
    Destroy();
    return;
  }
  // Compares the undivided damage, so small hits of 1 or less update the bar without a shake.
  if (damage > 1) Shake();
  ShowBar(damage);
}

void ObjectHasHealthBar::Shake() {
  if (!Owner().CompareTag("Building")) {
    DInputManager::Vibrate(0, 0.5f, 0.1f);
    Transform& transform = GetTransform();
    // A hit may arrive during an earlier shake; starting from the stored scale keeps the
    // distortions from adding up.
    transform.SetLocalScale(originalScale);
    Tween::ShakeScale(&transform, ShakeSetting::duration, Vec3(ShakeSetting::strength), 10)
        .OnComplete(this, [this] { Resize(); });
    return;
  }
  Flash(kFlashRed);
  Tween::DelayedCall(this, kFlashSeconds, [this] { Flash(kFlashOff); });
}

void ObjectHasHealthBar::Flash(const Color& emission) {
  SceneObject* target = explodeObject ? explodeObject.Get() : &Owner();
  for (MeshRenderer* renderer : target->GetComponentsInChildren<MeshRenderer>(true))
    for (size_t i = 0; i < 4; ++i)
      if (Material* material = renderer->OwnMaterial(i)) material->SetColor("_EmissionColor", emission);
}

void ObjectHasHealthBar::Resize() { GetTransform().SetLocalScale(originalScale); }

void ObjectHasHealthBar::EffectPlay() {
  // Exactly 0 plays nothing; other values below 2 give the medium effect, 2 and above the large
  // one.
  if (Durability == 0) return;
  EffectManager::EffectPlay(Durability < 2 ? EffectType::Explosion_M : EffectType::Explosion_L,
                            GetTransform().Position());
}

void ObjectHasHealthBar::AddBursterOption() {
  // An option already on the object is reused and only its cross section overwritten.
  ExplodableOption* option = GetComponent<ExplodableOption>();
  if (!option) option = Owner().AddComponent<ExplodableOption>();
  option->crossSection = Vec4(1, 1, 1, 1);
}

void ObjectHasHealthBar::Destroy() {
  if (hasBreak) return;  // a second call (fire per particle) would repeat drops and thrill
  if (GameLinks::showAD) GameLinks::showAD(kAdPointOnBreak);
  SceneObject& self = Owner();
  if (self.CompareTag("Tree")) TaskProgress("Tree", "任务：摧毁五棵树木;");
  if (self.CompareTag("AttackOfEnemy")) {
    int most = Preferences::GetInt("MostCarNum");
    if (most + 1 <= kMostCarLimit) Preferences::SetInt("MostCarNum", most + 1);
  }
  if (self.CompareTag("DeerAttacker")) TaskProgress("Car", "任务：摧毁五辆汽车;");
  DInputManager::Vibrate(1, 1, 0.1f);
  hasBreak = true;
  // An object with Durability 0 arrives here with its HP untouched, so the bar needs this to read
  // 0.
  HP = 0;
  ShowBar(-1);
  EffectPlay();
  // Durability 1 raises the thrill by 1.3.
  if (GameLinks::addThrill) GameLinks::addThrill(Durability + kThrillBase);
  if (Durability >= kDropAbove) {
    SceneObject* display = HPDisplayObj ? HPDisplayObj.Get() : &self;
    if (ItemDropManager* drops = ItemDropManager::Instance())
      drops->DropItem_Random(display->GetTransform().Position());
  }
  SceneObject* target = explodeObject ? explodeObject.Get() : &self;
  if (self.CompareTag("Building")) {
    TaskProgress("Build", "任务：摧毁五栋建筑;");
    // The collapse can still measure the target after this, as it takes the box from hidden
    // renderers too.
    target->SetActive(false);
    PlayBuildingCollapse(*target);
    return;
  }
  AddBursterOption();
  Shatter::Explode(*target);
}

}  // namespace stagor

/*
 * Shows damage numbers and lends pooled health bars to the objects being hit. OnStart fills the
 * pool and sizes the two arrays that share its index. Display refreshes the bar the target already
 * has, else takes an idle one, else takes over bar 0; Take binds the bar and starts the
 * ReturnToPool countdown. Further hits only rewrite displayTimeCounter, which the running routine
 * reads each frame.
 */
#include "game/combat/health_bar_manager.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "kits/bars/value_bar.h"
#include "kits/damage_numbers/damage_numbers.h"

namespace stagor {

void HealthBarManager::Describe(Type<HealthBarManager>& type) {
  type.Field("healthBarStencil", &HealthBarManager::healthBarStencil)
      .Field("damageNumberManager", &HealthBarManager::damageNumberManager)
      .Field("displayTime", &HealthBarManager::displayTime)
      .Field("objectPoolLength", &HealthBarManager::objectPoolLength);
}

void HealthBarManager::OnStart() {
  if (healthBarStencil) {
    for (int i = 0; i < objectPoolLength; ++i) {
      SceneObject& bar = World::Instantiate(*healthBarStencil, &GetTransform());
      bar.name = "HealthBar";
      bar.SetActive(false);
      // Null when the copy has no ValueBar; the slot stays, so every use of the pool tests it.
      pool.emplace_back(bar.GetComponentInChildren<ValueBar>(true));
    }
  }
  currentDisplayTarget.assign(pool.size(), {});
  displayTimeCounter.assign(pool.size(), 0);
}

std::string HealthBarManager::CompactNumber(float value) {
  static constexpr const char* kSuffixes[] = {"", "K", "M", "B", "T"};
  float shown = std::trunc(value);
  size_t suffix = 0;
  while (std::fabs(shown) >= 1000 && suffix + 1 < std::size(kSuffixes)) {
    shown /= 1000;
    ++suffix;
  }
  if (suffix == 0) return fmt::format("{}", int(shown));
  // Cuts instead of rounding: 1250 gives 1.2K, and 999999 gives 999.9K where rounding would print
  // 1000.0K.
  return fmt::format("{:.1f}{}", std::trunc(shown * 10) / 10, kSuffixes[suffix]);
}

void HealthBarManager::DisplayHealthBar(SceneObject& target, int hp, float damage, bool) {
  if (HealthBarManager* manager = Instance()) manager->Display(target, hp, damage);
}

void HealthBarManager::Display(SceneObject& target, int hp, float damage) {
  if (damage >= 0 && damageNumberManager)
    damageNumberManager->ShowText(target.GetTransform().Position(), CompactNumber(damage),
                                  damageNumberManager->color);
  // Comes after the damage number, which needs no bar.
  if (pool.empty()) return;
  float delay = hp > 0 ? displayTime : kBreakDisplayTime;
  for (size_t i = 0; i < pool.size(); ++i) {
    if (currentDisplayTarget[i].Get() == &target && pool[i] && pool[i]->Owner().ActiveSelf()) {
      displayTimeCounter[i] = delay;
      // The bar counts hp out of a fixed 100, whatever the target's own maximum.
      pool[i]->SetFraction(float(hp), kFullValue);
      return;
    }
  }
  for (size_t i = 0; i < pool.size(); ++i) {
    if (pool[i] && !pool[i]->Owner().ActiveSelf()) {
      Take(i, target, hp, delay);
      return;
    }
  }
  Log::Info("the health bar pool is too small");
  Take(0, target, hp, delay);
}

void HealthBarManager::Take(size_t index, SceneObject& target, int hp, float delay) {
  ValueBar* bar = pool[index].Get();
  if (!bar) return;
  SceneObject& object = bar->Owner();
  // Read before SetActive(true); afterwards every bar would look taken over and a fresh one would
  // get no countdown.
  bool wasShowing = object.ActiveSelf();
  object.SetActive(true);
  bar->follow = &target.GetTransform();
  bar->SetFraction(float(hp), kFullValue);
  bar->Snap();
  currentDisplayTarget[index] = &target;
  displayTimeCounter[index] = delay;
  // A bar taken over while showing keeps its running countdown (now reset) instead of a second one.
  if (!wasShowing) StartRoutine(ReturnToPool(&object, delay, index));
}

Routine HealthBarManager::ReturnToPool(Ref<SceneObject> obj, float delay, size_t index) {
  displayTimeCounter[index] = delay;
  while (displayTimeCounter[index] > 0) {
    // Subtracts before waiting: 0.1 s with frames of 0.04 s runs 0.06, 0.02, -0.02 and ends after
    // three passes. A hit in between sets the counter back up and so prolongs the loop.
    displayTimeCounter[index] -= Time::Delta();
    co_await NextFrame();
  }
  if (ValueBar* bar = pool[index].Get()) bar->SetFraction(kFullValue, kFullValue);
  if (obj) obj->SetActive(false);
  currentDisplayTarget[index] = {};
}

}  // namespace stagor

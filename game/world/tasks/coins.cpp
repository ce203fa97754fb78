/*
 * Collects coins by trigger and keeps the world stocked with them. Coin and CoinMangger meet in
 * GameDate's CoinNumer: collecting lowers it, and the holder's refill raises it again by
 * reactivating hidden children.
 */
#include "game/world/tasks/coins.h"

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_components.h"
#include "engine/platform/preferences.h"
#include "game/controls/button_panel.h"
#include "game/world/tasks/game_date.h"

namespace stagor {

namespace {
constexpr const char* kShowGoldPath = "Keyboard/ShowGold";

SceneObject* ShowGold() {
  ButtonPanelManngers* panel = ButtonPanelManngers::Instance();
  Transform* found = panel ? panel->Owner().GetTransform().Find(kShowGoldPath) : nullptr;
  return found ? &found->Owner() : nullptr;
}
}  // namespace

void Coin::Describe(Type<Coin>& type) { type.Extends<Behaviour>(); }

void Coin::OnTriggerEnter(Collider& other) {
  if (other.Owner().CompareTag("Coin")) Collect(other.Owner());
}

void Coin::Collect(SceneObject& coin) {
  if (SceneObject* gold = ShowGold()) {
    gold->SetActive(true);
    StartRoutine(CloseShow());
  }
  // The world count and the player's balance are separate: this one drives the refill, while
  // CoinNum is what the player owns.
  if (GameDate* tracker = GameDate::instance.Get()) tracker->CoinNumer -= 1;
  Preferences::SetInt("CoinNum", Preferences::GetInt("CoinNum") + 1);
  Preferences::SetInt("Exp", Preferences::GetInt("Exp") + kExpPerCoin);
  GameDate::TaskEvent(TaskKind::Coin);
  // The coin is hidden, not destroyed, because CoinMangger brings the same object back later.
  coin.SetActive(false);
}

Routine Coin::CloseShow() {
  co_await Seconds(kShowGoldSeconds);
  // Looked up again, since the panel may have gone during the wait.
  if (SceneObject* gold = ShowGold()) gold->SetActive(false);
}

void CoinMangger::Describe(Type<CoinMangger>& type) {
  type.Extends<Behaviour>().Field("Num", &CoinMangger::Num).Field("AddNum", &CoinMangger::AddNum);
}

void CoinMangger::OnStart() {
  GameDate* tracker = GameDate::instance.Get();
  if (!tracker) return;
  int lying = 0;
  for (Transform* child : Owner().GetTransform().Children()) lying += child->Owner().ActiveSelf() ? 1 : 0;
  tracker->CoinNumer = lying;
}

void CoinMangger::OnFrame() {
  GameDate* tracker = GameDate::instance.Get();
  // At 201 coins nothing happens; at 200 a pass begins. One pass goes through all the children
  // without stopping at the limit, and a pass that leaves the count at 200 or less is followed by
  // another next frame.
  if (!tracker || tracker->CoinNumer > kRefillBelow) return;
  AddNum = 0;
  for (Transform* child : Owner().GetTransform().Children()) {
    const bool draw = Random::Range(0, 2) == 1;
    if (!draw || child->Owner().ActiveSelf()) continue;
    child->Owner().SetActive(true);
    tracker->CoinNumer += 1;
    AddNum += 1;
  }
}

}  // namespace stagor

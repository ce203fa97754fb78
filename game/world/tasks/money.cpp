/*
 * Adds picked-up money to a scene balance and lets the display catch up. GetItemCollider finds a
 * Money on what it touches, Money pays its price into the MoneyManager and removes itself, and
 * UpdateMe moves moneyDisp towards money. The static functions do nothing when no manager exists.
 */
#include "game/world/tasks/money.h"

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_components.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/framework/sound_manager.h"

namespace stagor {

void Money::Describe(Type<Money>& type) { type.Extends<Behaviour>().Field("price", &Money::price); }

void Money::GetMoney() {
  if (MoneyManager* manager = MoneyManager::Instance()) {
    manager->SetMoney(manager->GetMoney() + price);
    MoneyManager::EffectMoney(GetTransform().Position());
  }
  World::Destroy(&Owner());
  // CheckMoney skips disabled pickups, so a second contact before the object is gone cannot pay
  // again.
  SetEnabled(false);
}

void MoneyManager::Describe(Type<MoneyManager>& type) {
  type.Extends<Behaviour>()
      .Field("money", &MoneyManager::money)
      .Field("moneyDisp", &MoneyManager::moneyDisp)
      .Field("moneyDisplay", &MoneyManager::moneyDisplay)
      .Field("moneyIcon", &MoneyManager::moneyIcon)
      .Field("moneyEffect", &MoneyManager::moneyEffect)
      .Field("sound", &MoneyManager::sound)
      .Field("moneyPregab", &MoneyManager::moneyPregab);
}

void MoneyManager::OnCreate() {
  if (Alive(instance) && instance.Get() != this) {
    World::DestroyImmediate(&Owner());
    return;
  }
  instance = this;
}

void MoneyManager::OnStart() {
  if (moneyDisplay) moneyDisplay->SetText(std::to_string(money));
}

// Takes the new total, not an amount to add.
void MoneyManager::SetMoney(int value) {
  money = value;
  if (!sound.empty()) SoundManager::PlaySound(sound);
  if (!moneyIcon) return;
  Ref<Transform> icon = moneyIcon;
  Tween::PunchScale(icon, Vec3(0.7f), 0.1f, 1, 0).OnComplete(this, [icon] {
    // Resets the scale to exactly 1, so a punch that overlapped another cannot leave the icon at
    // the wrong size. The icon is tested because it may be gone by then.
    if (icon) icon->SetLocalScale(Vec3(1));
  });
}

void MoneyManager::EffectMoney(const Vec3& position) {
  MoneyManager* manager = Instance();
  if (!manager || !manager->moneyEffect) return;
  manager->moneyEffect->GetTransform().SetPosition(position);
  manager->moneyEffect->Play();
}

void MoneyManager::SpawnMoney(int price, const Vec3& posiiton) {
  MoneyManager* manager = Instance();
  if (!manager || !manager->moneyPregab) return;
  // Splits the price into pickups of at most kPickupMost: 250 becomes 100, 100 and 50. A price of
  // zero or less makes none.
  while (price > 0) {
    const Vec3 at =
        posiiton + Vec3(Random::Range(-kScatter, kScatter), 0.5f, Random::Range(-kScatter, kScatter));
    SceneObject& made = World::Instantiate(*manager->moneyPregab, at, Quat(1, 0, 0, 0));
    if (auto* pickup = made.GetComponent<Money>()) pickup->price = std::min(price, kPickupMost);
    price -= kPickupMost;
  }
}

void MoneyManager::UpdateMe() {
  // Steps by ten while more than ten are missing, then by one, so it lands exactly on the balance.
  // From 100 to 125 it shows 110 and 120, then 121 up to 125.
  if (moneyDisp < money - 10)
    moneyDisp += 10;
  else if (moneyDisp < money)
    moneyDisp += 1;
  if (moneyDisplay) moneyDisplay->SetText(std::to_string(moneyDisp));
}

void GetItemCollider::Describe(Type<GetItemCollider>& type) { type.Extends<Behaviour>(); }

void GetItemCollider::CheckMoney(Collider& other) {
  auto* pickup = other.Owner().GetComponent<Money>();
  if (pickup && pickup->Enabled()) pickup->GetMoney();
}

}  // namespace stagor

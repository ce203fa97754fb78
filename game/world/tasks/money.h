#pragma once
// The money of the running scene: pickups lying about add to a balance that lives with the scene and
// is never saved; the display climbs towards the balance a step a frame.
#include <string>

#include "engine/core/math.h"
#include "game/framework/update_manager.h"

namespace stagor {

namespace ui {
class Text;
}
class Collider;
class ParticleSystem;

/// One money pickup.
class Money : public UpdateFromEx {
 public:
  static void Describe(Type<Money>& type);
  int price = 1;
  void GetMoney();
};

class MoneyManager : public UpdateFromEx {
 public:
  static void Describe(Type<MoneyManager>& type);
  static inline Ref<MoneyManager> instance;
  static constexpr int kPickupMost = 100;  // the largest pickup SpawnMoney makes
  static constexpr float kScatter = 2;

  int money = 0;
  int moneyDisp = 0;
  Ref<ui::Text> moneyDisplay;
  Ref<Transform> moneyIcon;
  Ref<ParticleSystem> moneyEffect;
  std::string sound;  // a clip of the sound data
  Ref<SceneObject> moneyPregab;

  static MoneyManager* Instance() { return instance.Get(); }
  int GetMoney() const { return money; }
  void SetMoney(int value);
  static void EffectMoney(const Vec3& position);
  static void SpawnMoney(int price, const Vec3& posiiton);

  void OnCreate() override;
  void OnStart() override;
  void UpdateMe() override;
};

/// On the player's pickup trigger.
class GetItemCollider : public UpdateFromEx {
 public:
  static void Describe(Type<GetItemCollider>& type);
  void OnTriggerEnter(Collider& other) override { CheckMoney(other); }
  void CheckMoney(Collider& other);
};

}  // namespace stagor

/*
 * Carries fires from birth to extinction. PopFire copies the manager's template, and the copy
 * joins the shared list when it starts, grows on each update, hurts what it touches and can spread
 * to what leaves its trigger. Hiding a fire or watering it down to 0 takes it off the list. The
 * manager's update gives the front entry to a waiting fighter, so list order decides which fire is
 * fought first.
 */
#include "game/world/fires/fire.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider_components.h"
#include "game/combat/destructible.h"
#include "game/npc/animals/fireable.h"
#include "game/npc/animals/npc_root.h"
#include "game/world/fires/fire_people.h"

namespace stagor {

namespace {
const Vec3 kUpright{-90, 0, 0};  // world Euler angles of every fire: its flames run along local +Z, up
}  // namespace

void Fire::Describe(Type<Fire>& type) {
  type.Field("fireSize", &Fire::fireSize).Method("Water", &Fire::Water);
}

// The child is scaled inside an already scaled parent, so its size compounds: at fireSize 2 it is
// drawn 4 times as large.
void Fire::ApplySize() {
  Transform& self = GetTransform();
  self.SetLocalScale(Vec3(fireSize));
  if (Transform* child = self.Child(0)) child->SetLocalScale(Vec3(fireSize));
}

// The started_ flag leaves the first entry to this method; a fire enabled before it starts would
// otherwise be listed twice.
void Fire::OnStart() {
  started_ = true;
  if (FireManager::Instance()) FireManager::Fires().emplace_back(this);
}

void Fire::OnEnable() {
  UpdateFromEx::OnEnable();
  // A fire shown again after it was hidden burns on in the list, at its end.
  if (started_ && FireManager::Instance()) FireManager::Fires().emplace_back(this);
}

void Fire::OnDisable() {
  UpdateFromEx::OnDisable();
  // Hidden or destroyed with what it burns on: the fighter must not be sent to it.
  if (!FireManager::Instance()) return;
  auto& list = FireManager::Fires();
  list.erase(std::remove_if(list.begin(), list.end(), [this](const Ref<Fire>& f) { return f.Get() == this; }),
             list.end());
}

void Fire::UpdateMe() {
  // From size 1, at 0.1 a second, a fire reaches the cap of 10 after 90 seconds.
  fireSize = std::min(fireSize + sizeupSpeed * Time::Delta(), maxSize);
  ApplySize();
  // Set in world angles on each update, so a fire carried by a turning object keeps its flames
  // pointing up.
  GetTransform().SetEulerAngles(kUpright);
}

void Fire::OnTriggerStay(Collider& other) {
  float damage = damegePerSecond * Time::FixedDelta();
  // The touched object's own health bar comes first; the NPCRoot at the top of its hierarchy is
  // asked only without one, so one contact is not charged to both.
  if (auto* health = other.Owner().GetComponent<ObjectHasHealthBar>()) {
    health->GetDamage(damage);
    return;
  }
  if (auto* npc = other.GetTransform().Root().Owner().GetComponent<NPCRoot>()) npc->Damage(damage);
}

void Fire::OnTriggerExit(Collider& other) {
  auto* fireable = other.Owner().GetComponent<Fireable>();
  // Something already burning gets no second fire.
  if (!fireable || fireable->IsBurning()) return;
  Vec3 point = other.ClosestPoint(GetTransform().Position());
  fireable->fire = FireManager::PopFire(point, &other.GetTransform());
}

void Fire::Water(float volume) {
  fireSize -= volume;
  if (fireSize > 0) return;
  World::Destroy(&Owner());
  if (!FireManager::Instance()) return;
  auto& list = FireManager::Fires();
  list.erase(std::remove_if(list.begin(), list.end(), [this](const Ref<Fire>& f) { return f.Get() == this; }),
             list.end());
}

void FireManager::Describe(Type<FireManager>& type) {
  type.Field("fireStencil", &FireManager::fireStencil)
      .Field("fireFighter", &FireManager::fireFighter)
      .Field("fireBuildings", &FireManager::fireBuildings)
      .Method("StartFireAccident", &FireManager::StartFireAccident);
}

std::vector<Ref<Fire>>& FireManager::Fires() {
  static std::vector<Ref<Fire>> none;
  if (FireManager* manager = Instance()) return manager->fires;
  // Emptied on each call, so nothing a caller added without a manager lingers.
  none.clear();
  return none;
}

void FireManager::OnCreate() { instance = this; }

SceneObject* FireManager::PopFire(const Vec3& position, Transform* target) {
  FireManager* manager = Instance();
  if (!manager || !Alive(manager->fireStencil)) return nullptr;
  SceneObject& fire = World::Instantiate(*manager->fireStencil, position, Quat(1, 0, 0, 0));
  fire.SetActive(true);  // a template kept in the scene waits inactive; what it makes burns at once
  if (target) {
    fire.GetTransform().SetParent(target, true);
    if (auto* fireable = target->Owner().GetComponent<Fireable>()) fireable->fire = &fire;
  }
  return &fire;
}

void FireManager::StartFireAccident() {
  if (fireBuildings.empty()) return;
  Ref<FireBuilding>& building = fireBuildings[size_t(Random::Range(0, int(fireBuildings.size())))];
  if (Alive(building)) building->StartFire();
}

void FireManager::UpdateMe() { Check(); }

void FireManager::Check() {
  // Entries of fires that went with their objects are dropped before any is handed over.
  fires.erase(std::remove_if(fires.begin(), fires.end(), [](const Ref<Fire>& f) { return !Alive(f); }),
              fires.end());
  // The fire stays in the list while it is fought; the fighter's state is what keeps it from being
  // handed over again.
  if (!Alive(fireFighter) || fireFighter->state != FireFighter::State::Wait || fires.empty()) return;
  fireFighter->StartAttacking(fires.front().Get());
}

void FireVanisher::OnTriggerStay(Collider& other) {
  if (auto* fire = other.Owner().GetComponent<Fire>()) fire->Water(kWaterPerSecond * Time::FixedDelta());
}

}  // namespace stagor

#pragma once
// Fires: a fire is a growing trigger that hurts what stands in it and catches on burnable things that
// pass through it; the one FireManager of a scene keeps the burning fires in the order they started,
// makes new ones from its template, starts fire accidents and hands the oldest fire to the fire fighter.
// Water volumes shrink any fire they touch.
#include <vector>

#include "engine/core/math.h"
#include "game/framework/update_manager.h"

namespace stagor {

class FireBuilding;
class FireFighter;
class Transform;

class Fire : public UpdateFromEx {
 public:
  static inline float sizeupSpeed = 0.1f;    // growth of fireSize a second
  static inline float damegePerSecond = 10;  // damage a second of contact
  static inline float maxSize = 10;

  static void Describe(Type<Fire>& type);
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void UpdateMe() override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  /// Shrinks the fire by `volume`; at 0 it goes out and is removed.
  void Water(float volume);

  float fireSize = 1;

 private:
  void ApplySize();
  bool started_ = false;
};

class FireManager : public UpdateFromEx {
 public:
  static void Describe(Type<FireManager>& type);
  static FireManager* Instance() { return instance.Get(); }
  /// The burning fires, oldest first; empty without a manager.
  static std::vector<Ref<Fire>>& Fires();
  /// A fire at `position`, carried by `target` (or none); nullptr without a manager or template.
  static SceneObject* PopFire(const Vec3& position, Transform* target);

  void OnCreate() override;
  void UpdateMe() override;
  /// Sets a random fire building alight; nothing without buildings.
  void StartFireAccident();
  /// Hands the oldest fire to the fighter when it waits.
  void Check();

  Ref<SceneObject> fireStencil;
  std::vector<Ref<Fire>> fires;
  Ref<FireFighter> fireFighter;
  std::vector<Ref<FireBuilding>> fireBuildings;
  static inline Ref<FireManager> instance;
};

/// A trigger volume (the fighter's jet, a pond) that shrinks the fires it touches by 1.5 a second.
class FireVanisher : public UpdateFromEx {
 public:
  static constexpr float kWaterPerSecond = 1.5f;
  void OnTriggerStay(Collider& other) override;
};

}  // namespace stagor

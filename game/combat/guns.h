#pragma once
// The creature's guns: items that fire at their interval while the attack button is held. DEquip_Gun holds
// the attack row of its hits, the gun type that picks its projectile and effects, the muzzles and shell
// ejectors; subclasses change one step each.
#include <vector>

#include "engine/core/math.h"
#include "game/combat/equipment.h"
#include "game/framework/data_assets.h"

namespace stagor {

class ParticleSystem;
class RayController;

class DEquip_Gun : public DEquipment {
 public:
  static void Describe(Type<DEquip_Gun>& type);
  void OnEquip() override;
  void FixedUpdateMe() override;
  /// One shot.
  virtual void Fire();
  /// Muzzle effect, shell, sound, camera shake and recoil of one shot; gives the muzzle position.
  Vec3 FireFXOnly();
  void DeerBlowOff();
  void Setup();
  /// Where the shot goes: the aim ray's stick point, else its far end.
  Vec3 AimTarget() const;

  stagor::DAttackType DAttackType = stagor::DAttackType::Other;
  GunType gunType = GunType::Other;
  std::vector<Ref<Transform>> FireFXParent, ShellFXParent;
  std::vector<Ref<ParticleSystem>> FireFXList, ShellFXList;
  Effect_Gun effect_Gun;
  int currentGunIndex = 0;
  float lastFiredTime = -1e9f;
  Ref<RayController> RayCTRL;
  Ref<DEquipChecker> dEquipChecker;

 private:
  bool effectsBuilt_ = false;
};

class DEquip_DesertEagle : public DEquip_Gun {
 public:
  static void Describe(Type<DEquip_DesertEagle>& type) { type.Extends<DEquip_Gun>(); }
};

class DEquip_AK47 : public DEquip_Gun {
 public:
  static void Describe(Type<DEquip_AK47>& type) { type.Extends<DEquip_Gun>(); }
};

/// The rotary cannon: a plain gun whose gun type fires fast.
class DEquip_MiniGun : public DEquip_Gun {
 public:
  static void Describe(Type<DEquip_MiniGun>& type) { type.Extends<DEquip_Gun>(); }
};

/// The pump shotgun: a plain gun, one heavy round per pump.
class DEquip_Remington : public DEquip_Gun {
 public:
  static void Describe(Type<DEquip_Remington>& type) { type.Extends<DEquip_Gun>(); }
};

/// The shoulder rocket launcher: a plain gun whose gun type fires a slow rocket that bursts where it hits.
class DEquip_Rpg : public DEquip_Gun {
 public:
  static void Describe(Type<DEquip_Rpg>& type) { type.Extends<DEquip_Gun>(); }
};

/// The grenade launcher: a plain gun whose gun type lobs launcher shells.
class DEquip_GLA01 : public DEquip_Gun {
 public:
  static void Describe(Type<DEquip_GLA01>& type) { type.Extends<DEquip_Gun>(); }
};

/// Barrels that spin a step before every shot.
class DEquip_GAT01 : public DEquip_Gun {
 public:
  static void Describe(Type<DEquip_GAT01>& type);
  void Fire() override;
  Ref<Transform> Barrel_R, Barrel_L;
  Vec3 rotate{0};  // local Euler degrees per shot
};

/// One shot from the muzzle, then pellets from the gun with a spread that grows along the burst.
class DEquip_SG01 : public DEquip_Gun {
 public:
  static void Describe(Type<DEquip_SG01>& type);
  void Fire() override;
  int bulletCount = 5;
  float random = 5;  // metres added to each axis of the aim per pellet, at most
};

/// The laser gun: a plain gun that also shows its power cell on the spine while worn.
class DEquip_EG01 : public DEquip_Gun {
 public:
  static void Describe(Type<DEquip_EG01>& type);
  void OnEquip() override;
  void OnUnequip() override;
  Ref<SceneObject> spineEG;
};

/// The lightning gun: no projectiles; while the button is held the bolt shows and its end follows the aim
/// point. Its hits are those of the bolt's own hit volume.
class DEquip_FT01 : public DEquip_Gun {
 public:
  static void Describe(Type<DEquip_FT01>& type);
  void Fire() override {}
  void Use_Start() override;
  void Use_Finish() override;
  void OnUnequip() override;
  void UpdateMe() override;

  Ref<Transform> lightningEnd;         // the far end of the bolt
  Ref<Transform> EndOriginalPosition;  // where the end rests with nothing aimed at
  Ref<SceneObject> lightning;          // the bolt

 private:
  void ShowBolt(bool show);
};

}  // namespace stagor

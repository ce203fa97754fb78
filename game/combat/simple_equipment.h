#pragma once
// Items that are not weapons: the jet pack, the jukebox and the two power-ups.
#include <string>

#include "game/combat/equipment.h"

namespace stagor {

class AudioSource;
class ParticleSystem;
class Rigidbody;

/// Thrust upward while Jump is held, with a jet and its sounds.
class DEquip_FlightUnit : public DEquipment {
 public:
  static void Describe(Type<DEquip_FlightUnit>& type);
  void UpdateMe() override;
  void OnDisable() override;
  void OnUnequip() override;
  void Init();

  float force_Deer = 2, force_Human = 1;  // velocity change per second, times kThrustScale
  Ref<ParticleSystem> jet;
  Ref<Rigidbody> rig_Deer, rig_Human;
  Ref<AudioSource> sfx_in_boost, sfx_exp_boost, sfx_end_boost;

  static constexpr float kThrustScale = 30;

 private:
  void ShowButton(bool show);
};

/// Plays the jukebox music while worn; the box follows the form's anchor.
class DEquip_Juke : public DEquipment {
 public:
  static void Describe(Type<DEquip_Juke>& type);
  void OnEquip() override;
  void OnUnequip() override;
  void UpdateMe() override;

  Ref<Transform> juke, jPosi_Normal, jPosi_Human;
  bool isPosiHuman = false;
};

/// While worn, every player hit deals the max-power damage.
class DEquip_MaxPower : public DEquipment {
 public:
  static void Describe(Type<DEquip_MaxPower>& type) { type.Extends<DEquipment>(); }
  void OnEquip() override;
  void OnUnequip() override;
};

/// While worn, enemy attacks do not reach the player.
class DEquip_NoDamage : public DEquipment {
 public:
  static void Describe(Type<DEquip_NoDamage>& type) { type.Extends<DEquipment>(); }
  void OnEquip() override;
  void OnUnequip() override;
};

}  // namespace stagor

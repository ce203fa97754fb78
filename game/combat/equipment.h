#pragma once
// What the creature wears: each kind of item sits hidden on the body; pickups in the world name a kind.
// DEquipChecker knows what is worn: it puts on the touched pickup's item, takes the most recent one off
// again (dropping its pickup), hands the attack button to the worn items and moves them between the
// forms' anchors.
#include <cstdint>
#include <vector>

#include "engine/core/enum_table.h"
#include "game/framework/player_types.h"
#include "game/framework/update_manager.h"

namespace stagor {

class Animator;
class Collider;
class DEquip_Boots;
class SceneObject;
class Transform;

enum class DEquipType : int32_t {
  Other = 0,
  Chainsaw = 1,
  DesertEagle = 2,
  AK47 = 3,
  MiniGun = 4,
  Remington = 5,
  Rpg = 6,
  RocketPods = 7,
  Grenade = 8,
  RabbitGun = 9,
  SubMachineGun = 10,
  Revolver = 11,
  Boots = 12,
  P01 = 13,
  GLA01 = 14,
  GAT01 = 15,
  SG01 = 16,
  FT01 = 17,
  DMR01 = 18,
  SMG02 = 19,
  LMG01 = 20,
  LA = 21,
  FlightUnit = 22,
  EG01 = 23,
  Juke = 24,
  NoDamage = 25,
  MaxPower = 26,
};
/// The names of its values, for content and dumps.
inline constexpr EnumRow<DEquipType> kDEquipTypeNames[] = {{DEquipType::Other, "Other"},
                                                           {DEquipType::Chainsaw, "Chainsaw"},
                                                           {DEquipType::DesertEagle, "DesertEagle"},
                                                           {DEquipType::AK47, "AK47"},
                                                           {DEquipType::MiniGun, "MiniGun"},
                                                           {DEquipType::Remington, "Remington"},
                                                           {DEquipType::Rpg, "Rpg"},
                                                           {DEquipType::RocketPods, "RocketPods"},
                                                           {DEquipType::Grenade, "Grenade"},
                                                           {DEquipType::RabbitGun, "RabbitGun"},
                                                           {DEquipType::SubMachineGun, "SubMachineGun"},
                                                           {DEquipType::Revolver, "Revolver"},
                                                           {DEquipType::Boots, "Boots"},
                                                           {DEquipType::P01, "P01"},
                                                           {DEquipType::GLA01, "GLA01"},
                                                           {DEquipType::GAT01, "GAT01"},
                                                           {DEquipType::SG01, "SG01"},
                                                           {DEquipType::FT01, "FT01"},
                                                           {DEquipType::DMR01, "DMR01"},
                                                           {DEquipType::SMG02, "SMG02"},
                                                           {DEquipType::LMG01, "LMG01"},
                                                           {DEquipType::LA, "LA"},
                                                           {DEquipType::FlightUnit, "FlightUnit"},
                                                           {DEquipType::EG01, "EG01"},
                                                           {DEquipType::Juke, "Juke"},
                                                           {DEquipType::NoDamage, "NoDamage"},
                                                           {DEquipType::MaxPower, "MaxPower"}};
static_assert(EnumRowsDense(kDEquipTypeNames));

/// Marks a pickup: on the child that carries its "EquipTrigger" trigger.
class DEquipChanger : public UpdateFromEx {
 public:
  static void Describe(Type<DEquipChanger>& type) { type.Field("EquipType", &DEquipChanger::EquipType); }
  DEquipType EquipType = DEquipType::Other;
};

/// Base of every item: worn while its object is active.
class DEquipment : public UpdateFromExSerialized {
 public:
  static void Describe(Type<DEquipment>& type);
  void OnStart() override;
  virtual void OnEquip();
  virtual void OnUnequip();
  virtual void Use_Start() { IsUsing = true; }
  virtual void Use_Finish() { IsUsing = false; }

  bool IsEquipped = false;
  bool IsUsing = false;
};

class DEquipChecker : public UpdateFromExSerialized {
 public:
  /// One kind's item on the body and the pickup dropped when it is taken off.
  struct DEquipInfo {
    static void Describe(stagor::Type<DEquipInfo>& type);
    DEquipType Type = DEquipType::Other;
    Ref<DEquipment> Equipment;
    Ref<SceneObject> Stencil;
  };

  static void Describe(Type<DEquipChecker>& type);
  /// Shows the HUD's equip and unequip buttons while they can act.
  void UpdateMe() override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  bool IsEquiped() const { return !CurrentEquipTypes.empty(); }
  bool CanEquip() const;
  bool CanUnquip() const;
  bool GetButtonDown_Mount();
  void GetButton_Mount() { Unequip(); }
  void GetButtonUp_Mount() { ClearUnequipTimer(); }
  bool Equip();
  void AddEquip();
  bool Unequip();
  bool GetButtonDown_Attack();
  void GetButtonUp_Attack();
  bool IsEquipedGun() const;
  void StateChanged(DSTATE state);
  void EquipParentSetup();
  void AntlersCheck();
  /// A pistol newly put on in the present day asks for the gun sequence.
  void GunTimelineCheck(DEquipType kind);
  void Fire();
  void Fire_Spine();
  /// The entry of a kind, or nullptr (logged).
  const DEquipInfo* Entry(DEquipType kind) const;

  Ref<Transform> EquipParent, EquipParent_Spine;
  Ref<Transform> Head_Normal, Head_Human, Head_Ride, Head_Bread;
  Ref<Transform> Spine_Normal, Spine_Human, Spine_Ride, Spine_Bread;
  Ref<Transform> AntlersParent;
  Ref<DEquipChanger> currentDEquipChanger;
  std::vector<DEquipType> CurrentEquipTypes;
  Ref<Animator> gunAnimator, gunAnimator_Spine;
  bool isAttacking = false;
  Ref<DEquip_Boots> boots;  // told of every state change
  std::vector<DEquipInfo> DEquipments;

  static constexpr int kSoundEquip = 9, kSoundUnequip = 8;

 private:
  void Wear(DEquipType kind);
  void ClearUnequipTimer();
};

}  // namespace stagor

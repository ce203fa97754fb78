#pragma once
// The chainsaw: worn like a gun, armed while the attack button is held. Each cut through something in its
// cutting zone deals one ChainSaw hit through the router, with sparks and the cutting sound; the next hit
// waits until everything has left the zone.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/combat/equipment.h"

namespace stagor {

class AudioSource;
class Collider;
class Collider_Assistant;
class MeshRenderer;
class ParticleSystem;

class ChainSaw_Controller : public UpdateFromEx {
 public:
  static void Describe(Type<ChainSaw_Controller>& type);
  void OnStart() override;
  void UpdateMe() override;
  void Enable();
  void Disable();
  void Start_Cutting();
  void End_Cutting();
  void OnZoneEnter(Collider& other);
  void OnZoneStay(Collider& other);
  void OnZoneExit(Collider& other);

  float chain_speed = 5;  // chain texture widths per second
  std::string clip_start, clip_cut, clip_idle, clip_end;
  Ref<AudioSource> a_source;
  Ref<ParticleSystem> ps_sparks, ps_smoke;
  Ref<MeshRenderer> rend_chain;
  Ref<Collider_Assistant> coll_assist;
  Vec2 uvOffset{0};
  float uvSpeedX = 0;
  std::vector<Ref<Collider>> collider_list;
  bool is_cutting = false;
  bool is_ready = false;

 private:
  /// Forgets colliders that were destroyed or switched off inside the zone, which never report leaving;
  /// an emptied zone ends the cut.
  void DropGone();
};

class DEquip_ChainSaw : public DEquipment {
 public:
  static void Describe(Type<DEquip_ChainSaw>& type) { type.Extends<DEquipment>(); }
  /// Arms the saw; the item's own use flag is left alone.
  void Use_Start() override;
  void Use_Finish() override;
  /// Taken off while armed, the saw stops first.
  void OnUnequip() override;

 private:
  ChainSaw_Controller* Saw();
  Ref<ChainSaw_Controller> chainSaw_Controller;
};

}  // namespace stagor

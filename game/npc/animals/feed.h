#pragma once
// Food and eating. A food belongs to one kind of NPC and can be bitten `EatCount` times: each bite shrinks
// it, heals the eater and makes it bigger; the last bite removes it. An eater stretches its head to the
// food its brain gave it, bites, and pulls the head back.
#include "game/framework/update_manager.h"
#include "game/npc/animals/npc_root.h"

namespace stagor {

class Feed : public UpdateFromEx {
 public:
  static void Describe(Type<Feed>& type);

  NPCType type = NPCType::Rabbit;
  Vec3 initialScale{1};
  int EatCount = 10;
  int recoveryLife = 10;
  float fatSize = 0.5f;  // the eater's scale is multiplied by 1 + fatSize per bite
  float MaxEatCount = 10;
  bool isGrabbing = false;

  /// One bite by that NPC.
  void Eaten(NPCRoot* npc);
  virtual void OnEquip();
  virtual void OnUnequip();

  void OnStart() override;
  void OnDestroy() override;
};

class NPCEat : public UpdateFromEx {
 public:
  static void Describe(Type<NPCEat>& type);
  static constexpr float BiteReach = 5;  // metres from the head to the food

  Ref<Feed> target;
  Vec3 initailScale{1};
  Vec3 initialPosition{0};
  Vec3 initialJawRot{0};
  Ref<Transform> jaw;
  Vec3 JawOpenMouse{0};
  Ref<NPCRoot> nPCRoot;
  bool eating = false;

  /// Starts one bite of `feed`.
  void Eat(Feed* feed);

  void OnStart() override;
  void UpdateMe() override;
};

}  // namespace stagor

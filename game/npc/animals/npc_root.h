#pragma once
// The body of an animal or villager: its kind, its head (where bubbles show and the eating motion
// reaches), its life, and the ragdoll, animator and agent every brain reads.
#include <string>

#include "engine/core/enum_table.h"
#include "engine/core/math.h"
#include "game/framework/update_manager.h"

namespace stagor {

class Animator;
class NavMeshAgent;
class Puppet;
class PuppetBalance;
struct Collision;

/// Keys the food registry and the popularity scores.
enum class NPCType { Rabbit = 0, Penguin = 1, Human = 2, Elephant = 3, Hippo = 4, Cow = 5, Panda = 6 };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<NPCType> kNPCTypeNames[] = {
    {NPCType::Rabbit, "Rabbit"},     {NPCType::Penguin, "Penguin"}, {NPCType::Human, "Human"},
    {NPCType::Elephant, "Elephant"}, {NPCType::Hippo, "Hippo"},     {NPCType::Cow, "Cow"},
    {NPCType::Panda, "Panda"}};
static_assert(EnumRowsDense(kNPCTypeNames));
inline constexpr int kNPCTypeCount = 7;
const char* NPCTypeName(NPCType type);

enum class NPCState { Normal = 0, ChaseFeed = 1, ChaseDeer = 2 };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<NPCState> kNPCStateNames[] = {
    {NPCState::Normal, "Normal"}, {NPCState::ChaseFeed, "ChaseFeed"}, {NPCState::ChaseDeer, "ChaseDeer"}};
static_assert(EnumRowsDense(kNPCStateNames));

/// On the root object of each NPC. The four component fields are filled, when empty, by the first search
/// in this object and its children. Life runs from `maxLife` down; at 0 the ragdoll goes limp for good and
/// the head shows the death bubble.
class NPCRoot : public UpdateFromEx {
 public:
  static void Describe(Type<NPCRoot>& type);

  NPCType npcType = NPCType::Rabbit;
  Ref<Transform> head;
  /// When `head` is empty: the name of the bone looked up below this object as the head (a model makes its
  /// bones only at run time).
  std::string headBone;
  Ref<PuppetBalance> puppet;
  Ref<stagor::Puppet> ragdollRig;
  Ref<stagor::Animator> animator;
  Ref<NavMeshAgent> agent;
  float life = 100;
  float maxLife = 100;
  float runSpeed = 10;    // agent speed while running to food, m/s
  float turnSpeed = 100;  // agent angular speed while running to food, degrees a second
  bool initailized = false;

  /// One-time set-up; safe to call any number of times.
  void Init();
  stagor::Puppet* RagdollRig();
  stagor::Animator* Animator();
  NavMeshAgent* Agent();
  PuppetBalance* Puppet();
  /// The ragdoll balance state (0 balanced, 1 knocked over, 2 getting up); 0 without a balance.
  int BalanceState();
  /// Where the body is: the ragdoll controller's object, else this object.
  Vec3 BodyPosition();

  /// Lowers life; a negative value heals, never above `maxLife`. Ignored once dead.
  void Damage(float damage);
  void OnCollisionImpulse(const Collision& collision, float impulse);

  void OnStart() override;

 private:
  Routine DeathRoutine();
};

}  // namespace stagor

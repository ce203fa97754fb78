/*
 * Gathers the parts of an NPC's body and turns hard collisions into lost life. Init does its work
 * once, on OnStart or on the first accessor call, whichever comes earlier: it fills the empty
 * component fields, connects to the balance component's impulses and picks the collider that can
 * burn. After that an impulse goes through OnCollisionImpulse to Damage, and the blow that takes
 * life to 0 or below starts DeathRoutine.
 */
#include "game/npc/animals/npc_root.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider_components.h"
#include "game/npc/animals/emotion.h"
#include "game/npc/animals/fireable.h"
#include "game/npc/enemy_hit_volumes.h"
#include "kits/ragdoll/puppet.h"
#include "kits/ragdoll/puppet_balance.h"

namespace stagor {

namespace {
constexpr int kDeathBubbles = 5;
constexpr float kDeathBubbleGap = 10;     // seconds
constexpr float kImpulseToDamage = 1000;  // N·s per point of life
}  // namespace

const char* NPCTypeName(NPCType type) {
  static constexpr const char* kNames[] = {"Rabbit", "Penguin", "Human", "Elephant", "Hippo", "Cow", "Panda"};
  int index = int(type);
  // The names are indexed by the enum's value, so their order must follow NPCType. A value outside
  // 0 to 6 gives "?" instead of reading past the table.
  return index >= 0 && index < kNPCTypeCount ? kNames[index] : "?";
}

void NPCRoot::Describe(Type<NPCRoot>& type) {
  type.Field("npcType", &NPCRoot::npcType)
      .Field("head", &NPCRoot::head)
      .Field("headBone", &NPCRoot::headBone)
      .Field("puppet", &NPCRoot::puppet)
      .Field("ragdollRig", &NPCRoot::ragdollRig)
      .Field("animator", &NPCRoot::animator)
      .Field("agent", &NPCRoot::agent)
      .Field("life", &NPCRoot::life)
      .Field("maxLife", &NPCRoot::maxLife)
      .Field("runSpeed", &NPCRoot::runSpeed)
      .Field("turnSpeed", &NPCRoot::turnSpeed)
      .Method("Damage", &NPCRoot::Damage);
}

void NPCRoot::OnStart() { Init(); }

void NPCRoot::Init() {
  if (initailized) return;
  // Set before the searches, so that an accessor called during the set-up returns at once instead
  // of starting it again.
  initailized = true;
  // The life the object starts with becomes its maximum, replacing whatever `maxLife` held.
  maxLife = life;
  SceneObject& self = Owner();
  if (!head && !headBone.empty()) head = GetTransform().FindDeep(headBone);
  if (!puppet) puppet = self.GetComponentInChildren<PuppetBalance>(true);
  if (PuppetBalance* balance = puppet.Get())
    balance->collisionImpulse.Connect(this, &NPCRoot::OnCollisionImpulse);
  if (!ragdollRig) ragdollRig = self.GetComponentInChildren<stagor::Puppet>(true);
  if (!animator) animator = self.GetComponentInChildren<stagor::Animator>(true);
  if (!agent) agent = self.GetComponentInChildren<NavMeshAgent>(true);
  // Fire catches on the character at one spot, picked at random among its colliders; a character
  // without any has nowhere to burn.
  std::vector<Collider*> colliders = self.GetComponentsInChildren<Collider>(true);
  if (colliders.empty()) return;
  Collider* spot = colliders[size_t(Random::Range(0, int(colliders.size())))];
  // A collider that already has a Fireable keeps it and gets no second one.
  if (!spot->Owner().GetComponent<Fireable>()) spot->Owner().AddComponent<Fireable>();
}

// Can be called before OnStart because it runs Init itself. The result is null when neither the
// field nor the search gave a component, so callers must test it; the three accessors below work
// the same way.
stagor::Puppet* NPCRoot::RagdollRig() {
  Init();
  return ragdollRig.Get();
}
stagor::Animator* NPCRoot::Animator() {
  Init();
  return animator.Get();
}
NavMeshAgent* NPCRoot::Agent() {
  Init();
  return agent.Get();
}
PuppetBalance* NPCRoot::Puppet() {
  Init();
  return puppet.Get();
}

int NPCRoot::BalanceState() {
  PuppetBalance* balance = Puppet();
  return balance ? balance->State() : 0;
}

Vec3 NPCRoot::BodyPosition() {
  stagor::Puppet* rig = RagdollRig();
  return rig ? rig->GetTransform().Position() : GetTransform().Position();
}

void NPCRoot::OnCollisionImpulse(const Collision& collision, float impulse) {
  // The effect below is placed at the first contact, so a collision without contacts is dropped
  // along with the weak ones.
  if (collision.contacts.empty() || impulse < HitEffectManager::minCollisionImpulse) return;
  // An impulse of 2500 N·s costs 2.5 points of life.
  Damage(impulse / kImpulseToDamage);
  HitEffectManager::PlayEffect(collision.contacts.front().point);
}

void NPCRoot::Damage(float damage) {
  // Death is final: later blows and healing both stop here, which also keeps DeathRoutine from
  // starting twice.
  if (life <= 0) return;
  // Healing is a negative damage and is capped: life 95 of 100 with damage -20 gives min(115, 100)
  // = 100.
  life = std::min(life - damage, maxLife);
  if (life <= 0) StartRoutine(DeathRoutine());
}

Routine NPCRoot::DeathRoutine() {
  if (stagor::Puppet* rig = RagdollRig()) {
    rig->state = PuppetState::Dead;
  }
  if (PuppetBalance* balance = Puppet()) balance->SetEnabled(false);
  // Five bubbles with a 10 second wait after each, so the routine ends about 50 seconds after
  // death.
  for (int i = 0; i < kDeathBubbles; ++i) {
    EmotionManager::PlayEmotion(EmotionType::Dead, head.Get(), true);
    co_await Seconds(kDeathBubbleGap);
  }
}

}  // namespace stagor

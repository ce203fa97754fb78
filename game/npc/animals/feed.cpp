#include "game/npc/animals/feed.h"

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/tween/sequence.h"
#include "game/npc/animals/emotion.h"
#include "game/npc/animals/npc_manager.h"
#include "kits/ragdoll/puppet.h"

namespace stagor {

namespace {
constexpr float kReachTime = 1;     // seconds the head takes to the food
constexpr float kHoldTime = 2;      // seconds it stays there
constexpr float kBackTime = 1;      // seconds back
constexpr float kHeadGrowth = 2;    // the head's scale at the food
constexpr float kAboveFood = 0.5f;  // metres above the food the head goes to
constexpr float kJawTime = 1;       // seconds to open, and to close
}  // namespace

void Feed::Describe(Type<Feed>& type) {
  // "type" names the component in content, so data sets the kind as "npcType".
  type.Field("type", &Feed::type)
      .Field("npcType", &Feed::type)
      .Field("initialScale", &Feed::initialScale)
      .Field("EatCount", &Feed::EatCount)
      .Field("recoveryLife", &Feed::recoveryLife)
      .Field("fatSize", &Feed::fatSize)
      .Field("MaxEatCount", &Feed::MaxEatCount)
      .Field("isGrabbing", &Feed::isGrabbing)
      .Method("OnEquip", &Feed::OnEquip)
      .Method("OnUnequip", &Feed::OnUnequip);
}

void Feed::OnStart() {
  if (NPCManager* manager = NPCManager::Instance()) manager->NewFeed(this);
  initialScale = GetTransform().LocalScale();
  MaxEatCount = float(EatCount);
}

void Feed::OnDestroy() {
  // However the food goes (eaten up, or destroyed by anything else), it leaves the registry.
  if (NPCManager* manager = NPCManager::Instance()) manager->EatFeed(this);
}

void Feed::OnEquip() { isGrabbing = true; }
void Feed::OnUnequip() { isGrabbing = false; }

void Feed::Eaten(NPCRoot* npc) {
  EatCount -= 1;
  // A food that never had bites keeps its size: there is no share of it to take away.
  if (MaxEatCount > 0) GetTransform().SetLocalScale(initialScale * (float(EatCount) / MaxEatCount));
  if (npc) {
    npc->Damage(-float(recoveryLife));
    float grow = 1 + fatSize;
    if (Animator* animator = npc->Animator()) {
      Transform& body = animator->GetTransform();
      body.SetLocalScale(body.LocalScale() * grow);
    }
    if (Puppet* rig = npc->RagdollRig()) {
      Transform& body = rig->GetTransform();
      body.SetLocalScale(body.LocalScale() * grow);
    }
  }
  if (EatCount == 0) {
    if (NPCManager* manager = NPCManager::Instance()) manager->EatFeed(this);
    World::Destroy(&Owner());
  }
}

void NPCEat::Describe(Type<NPCEat>& type) {
  type.Field("target", &NPCEat::target)
      .Field("jaw", &NPCEat::jaw)
      .Field("JawOpenMouse", &NPCEat::JawOpenMouse)
      .Field("eating", &NPCEat::eating);
}

void NPCEat::OnStart() {
  nPCRoot = GetComponent<NPCRoot>();
  if (NPCRoot* body = nPCRoot.Get()) body->Init();
  NPCRoot* root = nPCRoot.Get();
  if (Transform* head = root ? root->head.Get() : nullptr) {
    initailScale = head->LocalScale();
    initialPosition = head->LocalPosition();
  }
  if (jaw) initialJawRot = jaw->LocalEulerAngles();
}

void NPCEat::UpdateMe() {
  NPCRoot* root = nPCRoot.Get();
  Feed* feed = target.Get();
  Transform* head = root ? root->head.Get() : nullptr;
  if (!feed || eating || !head) return;
  if (glm::distance(head->Position(), feed->GetTransform().Position()) < BiteReach) Eat(feed);
}

void NPCEat::Eat(Feed* feed) {
  NPCRoot* root = nPCRoot.Get();
  Transform* head = root ? root->head.Get() : nullptr;
  if (!feed || !head) return;
  eating = true;
  if (Animator* animator = root->Animator()) animator->SetEnabled(false);
  Ref<Feed> bitten = feed;
  Ref<Transform> headRef = head;
  Vec3 at = feed->GetTransform().Position() + math::kUp * kAboveFood;
  Sequence bite(this);
  bite.Append(Tween::Move(headRef, at, kReachTime))
      .Join(Tween::Scale(headRef, initailScale * kHeadGrowth, kReachTime))
      .AppendInterval(kHoldTime)
      .Append(Tween::LocalMove(headRef, initialPosition, kBackTime))
      .Join(Tween::Scale(headRef, initailScale, kBackTime))
      .AppendCallback([this, bitten, headRef] {
        NPCRoot* npc = nPCRoot.Get();
        if (Animator* animator = npc ? npc->Animator() : nullptr) animator->SetEnabled(true);
        eating = false;
        // Another eater may have finished the food during this bite: then there is nothing left to take.
        if (Feed* food = bitten.Get()) food->Eaten(npc);
        EmotionManager::PlayEmotion(EmotionType::Food, headRef.Get(), false);
      });
  if (jaw) {
    Sequence mouth(this);
    mouth.Append(Tween::LocalRotate(jaw, JawOpenMouse, kJawTime))
        .Append(Tween::LocalRotate(jaw, initialJawRot, kJawTime));
  }
}

}  // namespace stagor

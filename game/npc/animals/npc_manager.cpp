/*
 * Keeps the registered food in one list per kind of NPC and runs a brain that either chases the
 * nearest food of its kind or waits. DecideNextState does the lookup and starts the Chase or the
 * Wait routine, and each of these ends by calling DecideNextState again, so control circles
 * between them while the body is there. The lookup is static and goes through the single registry
 * that OnCreate puts in `instance`. Position, animator and agent come from the NPCRoot found in
 * OnStart.
 */
#include "game/npc/animals/npc_manager.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "game/npc/animals/emotion.h"
#include "game/npc/animals/feed.h"

namespace stagor {

namespace {
constexpr float kNormalWait = 5;  // seconds between looks for food
// Indexed by the value of NPCState, so the order must follow the enum: value 1 prints ChaseFeed.
constexpr const char* kStateNames[] = {"Normal", "ChaseFeed", "ChaseDeer"};
}  // namespace

// ---- NPCManager ------------------------------------------------------------------------------------------

void NPCManager::OnCreate() {
  // The registry already in place wins; a second one destroys its own object and leaves before it
  // touches `instance` or its lists.
  if (instance && instance.Get() != this) {
    World::Destroy(&Owner());
    return;
  }
  instance = this;
  FeedDict.clear();
  for (int kind = 0; kind < kNPCTypeCount; ++kind) FeedDict.push_back({NPCType(kind), {}});
}

std::vector<Ref<Feed>>& NPCManager::Feeds(NPCType type) {
  for (FeedList& list : FeedDict)
    if (list.type == type) return list.feeds;
  // OnCreate has made a list for each kind from 0 to 6, so after waking only a value outside that
  // range gets here. Appending can move the lists, so a reference returned earlier must not be
  // kept.
  FeedDict.push_back({type, {}});
  return FeedDict.back().feeds;
}

void NPCManager::NewFeed(Feed* feed) {
  if (feed) Feeds(feed->type).push_back(feed);
}

void NPCManager::EatFeed(Feed* feed) {
  if (!feed) return;
  std::vector<Ref<Feed>>& list = Feeds(feed->type);
  // Only the first match is erased: a food registered twice is still listed once afterwards.
  auto it = std::find(list.begin(), list.end(), Ref<Feed>(feed));
  if (it != list.end()) list.erase(it);
}

Feed* NPCManager::NearestFeed(NPCType type, const Vec3& position) {
  NPCManager* manager = instance.Get();
  if (!manager) return nullptr;
  Feed* nearest = nullptr;
  float best = 0;
  for (const Ref<Feed>& ref : manager->Feeds(type)) {
    Feed* feed = ref.Get();
    // An empty reference is passed over but stays in the list.
    if (!feed) continue;
    float distance = glm::distance(feed->GetTransform().Position(), position);
    if (!nearest || distance < best) {
      nearest = feed;
      best = distance;
    }
  }
  // Range is tested once, on the winner: with foods at 25 and 30 m the nearest is at 25, beyond
  // the default 20, so the answer is none. Exactly 20 still counts.
  return nearest && best <= FeedDistance ? nearest : nullptr;
}

// ---- NPCAIBase -------------------------------------------------------------------------------------------

void NPCAIBase::Describe(Type<NPCAIBase>& type) {
  type.Field("chasingFeed", &NPCAIBase::chasingFeed)
      .Field("nPCRoot", &NPCAIBase::nPCRoot)
      .Method("DecideNextState", &NPCAIBase::DecideNextState);
}

void NPCAIBase::state(NPCState value) { Log::Info("{}:{}", Owner().name, kStateNames[int(value)]); }

void NPCAIBase::OnStart() {
  nPCRoot = GetComponent<NPCRoot>();
  DecideNextState();
}

void NPCAIBase::DecideNextState() {
  NPCRoot* root = nPCRoot.Get();
  if (!root) return;
  // `head` has no accessor that runs Init, so it has to be filled here before ChaseFeedState reads
  // it.
  root->Init();
  chasingFeed = NPCManager::NearestFeed(root->npcType, root->BodyPosition());
  if (chasingFeed)
    ChaseFeedState();
  else
    NormalState();
}

// Needs a live `chasingFeed`, because the food's transform is taken without a test;
// DecideNextState checks it just before the call.
void NPCAIBase::ChaseFeedState() {
  state(NPCState::ChaseFeed);
  NPCRoot* root = nPCRoot.Get();
  Feed* feed = chasingFeed.Get();
  EmotionManager::PlayEmotion(EmotionType::Food, root->head.Get(), true);
  if (NPCEat* eat = GetComponent<NPCEat>()) eat->target = feed;
  StartRoutine(Chase(&feed->GetTransform()));
}

Routine NPCAIBase::Chase(Ref<Transform> target) {
  NPCRoot* root = nPCRoot.Get();
  Animator* animator = root->Animator();
  NavMeshAgent* agent = root->Agent();
  if (animator) animator->SetBool("isRunning", true);
  if (agent) {
    agent->speed = root->runSpeed;
    agent->angularSpeed = root->turnSpeed;
  }
  while (true) {
    // Food that is gone empties the references. The running animation is cleared before the new
    // decision, which may lead to a wait.
    if (!chasingFeed || !target) {
      if (animator) animator->SetBool("isRunning", false);
      DecideNextState();
      co_return;
    }
    // The goal is set again every frame, so food that moves is followed. While the body is down no
    // goal is set, but the loop keeps going and steers again once the balance state is back at 0.
    if (root->BalanceState() == 0 && agent && agent->IsOnNavMesh()) agent->SetDestination(target->Position());
    co_await NextFrame();
  }
}

void NPCAIBase::NormalState() {
  state(NPCState::Normal);
  StartRoutine(Wait());
}

Routine NPCAIBase::Wait() {
  co_await Seconds(kNormalWait);
  DecideNextState();
}

void NPCAIBase::ChaseDeerState() { state(NPCState::ChaseDeer); }

// ---- NPCConfig -------------------------------------------------------------------------------------------

void NPCConfig::NPC::Describe(Type<NPC>& type) {
  type.Field("stencil", &NPC::stencil).Field("chair", &NPC::chair).Field("home", &NPC::home);
}

void NPCConfig::Describe(Type<NPCConfig>& type) {
  type.Field("schoolGate", &NPCConfig::schoolGate)
      .Field("destinations", &NPCConfig::destinations)
      .Field("NPCs", &NPCConfig::NPCs);
}

}  // namespace stagor

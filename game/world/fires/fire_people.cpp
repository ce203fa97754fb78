/*
 * Plays out a fire accident. A building lights a fire through FireManager and shows its hidden
 * victims, whose routines drain life until the head is far enough from where it began. The fighter
 * runs separately through Wait, Attack and Return; FireManager starts an attack only in Wait, so
 * the fighter goes home between fires even when more are burning.
 */
#include "game/world/fires/fire_people.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_agent.h"
#include "engine/particles/particle_system.h"
#include "game/npc/animals/emotion.h"
#include "game/npc/animals/npc_root.h"
#include "game/npc/animals/popular_rating.h"
#include "game/world/fires/fire.h"
#include "kits/animal/look_at.h"

namespace stagor {

void FireBuilding::Describe(Type<FireBuilding>& type) {
  type.Field("victims", &FireBuilding::victims)
      .Field("firePosition", &FireBuilding::firePosition)
      .Method("StartFire", &FireBuilding::StartFire);
}

void FireBuilding::OnStart() {
  for (const Ref<FireVictim>& victim : victims)
    if (Alive(victim)) victim->Owner().SetActive(false);
}

void FireBuilding::StartFire() {
  // Without a live firePosition the fire starts at the building's own position.
  Vec3 at = Alive(firePosition) ? firePosition->Position() : GetTransform().Position();
  FireManager::PopFire(at, &GetTransform());
  for (const Ref<FireVictim>& victim : victims) {
    if (!Alive(victim)) continue;
    victim->Owner().SetActive(true);
    victim->StartFire();
  }
}

void FireVictim::Describe(Type<FireVictim>& type) {
  type.Field("isRescued", &FireVictim::isRescued)
      .Field("nPCRoot", &FireVictim::nPCRoot)
      .Field("initialPosition", &FireVictim::initialPosition)
      .Method("StartFire", &FireVictim::StartFire);
}

void FireVictim::TakeStart() {
  // A victim is hidden until its building burns, so it may be called before it first starts.
  if (took_) return;
  // Set before the lookup, so the start is taken only once, even when there is no NPCRoot.
  took_ = true;
  nPCRoot = GetComponent<NPCRoot>();
  if (!Alive(nPCRoot)) return;
  nPCRoot->Init();  // the head may be found by its bone's name, once the body is set up
  if (Alive(nPCRoot->head)) initialPosition = nPCRoot->head->Position();
}

void FireVictim::OnStart() { TakeStart(); }

void FireVictim::StartFire() {
  TakeStart();
  if (Alive(nPCRoot)) StartRoutine(inFire());
}

void FireVictim::UpdateMe() {
  if (isRescued || !Alive(nPCRoot) || !Alive(nPCRoot->head)) return;
  // A move of exactly 10 does not count yet. Raising isRescued before the routine starts keeps
  // later updates from starting it again.
  if (glm::distance(initialPosition, nPCRoot->head->Position()) <= kRescueDistance) return;
  isRescued = true;
  StartRoutine(rescued());
}

// The first burn comes after 3 seconds. A victim with 30 life that loses the full 10 each time
// burns at 3, 6 and 9 seconds; a rescue is noticed at the check after the current wait.
Routine FireVictim::inFire() {
  co_await Seconds(kTick);
  while (!isRescued && Alive(nPCRoot) && nPCRoot->life > 0) {
    if (PopularRatingManager* ratings = PopularRatingManager::Instance())
      ratings->AddRating(nPCRoot.Get(), kRating);
    nPCRoot->Damage(kBurn);
    co_await Seconds(kTick);
  }
}

// Ten bubbles 5 seconds apart put the last one at about 45 seconds; a death in between ends them
// early.
Routine FireVictim::rescued() {
  for (int counter = 0; counter < kLoveBubbles && Alive(nPCRoot) && nPCRoot->life > 0; ++counter) {
    EmotionManager::PlayEmotion(EmotionType::Love, nPCRoot->head.Get(), false);
    co_await Seconds(kLoveGap);
  }
}

void FireFighter::Describe(Type<FireFighter>& type) {
  type.Field("water", &FireFighter::water)
      .Field("aimIK", &FireFighter::aimIK)
      .Field("state", &FireFighter::state)
      .Field("targetFire", &FireFighter::targetFire)
      .Field("initialPosition", &FireFighter::initialPosition);
}

void FireFighter::OnStart() {
  agent = GetComponent<NavMeshAgent>();
  audioSource = GetComponent<AudioSource>();
  state = State::Wait;
  if (Alive(agent)) agent->SetEnabled(false);
  if (Alive(aimIK)) aimIK->SetEnabled(false);
  initialPosition = GetTransform().Position();
}

// Does nothing unless the agent is enabled and on the nav mesh. During an attack UpdateMe repeats
// the call while the fire is out of range, so a skipped one is made up for later.
void FireFighter::SetDestination(const Vec3& position) {
  if (Alive(agent) && agent->IsActiveAndEnabled() && agent->IsOnNavMesh()) agent->SetDestination(position);
}

// The target must not be null, as its transform is read here. FireManager::Check drops dead
// entries before passing one in.
void FireFighter::StartAttacking(Fire* target) {
  targetFire = target;
  if (Alive(aimIK)) aimIK->target = &target->GetTransform();
  SetDestination(target->GetTransform().Position());
  if (Alive(agent)) agent->SetEnabled(true);
  state = State::Attack;
  if (Alive(audioSource)) audioSource->Play();
}

void FireFighter::EndFire() {
  if (Alive(audioSource)) audioSource->Stop();
  state = State::Return;
  SetDestination(initialPosition);
  if (Alive(water)) water->Stop();
  if (Alive(aimIK)) aimIK->SetEnabled(false);
}

void FireFighter::UpdateMe() {
  Vec3 here = GetTransform().Position();
  if (state == State::Attack) {
    if (!Alive(targetFire)) {
      EndFire();
      return;
    }
    Vec3 fire = targetFire->GetTransform().Position();
    if (glm::distance(here, fire) > kSprayDistance) {
      if (Alive(water)) water->Stop();
      if (Alive(aimIK)) aimIK->SetEnabled(false);
      SetDestination(fire);
    } else {
      // Play is called only while the jet is off, so a running spray is not started again on each
      // update.
      if (Alive(water) && !water->IsPlaying()) water->Play();
      if (Alive(aimIK)) aimIK->SetEnabled(true);
    }
  } else if (state == State::Return) {
    // An agent can halt up to stoppingDistance short of its goal, so arrival allows that margin;
    // asking for the exact spot could leave the fighter in Return.
    float stopping = Alive(agent) ? agent->stoppingDistance : 0;
    if (glm::distance(here, initialPosition) <= stopping) {
      if (Alive(agent)) agent->SetEnabled(false);
      state = State::Wait;
    }
  }
}

}  // namespace stagor

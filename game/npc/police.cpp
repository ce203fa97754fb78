/*
 * Drives police officers through a cycle of waiting, attacking and returning, with guns that fire
 * on their own timers. A post's trigger hands the entering hit box to its officers, and
 * StartAttacking opens the chase. From then on UpdateMe picks between running closer and standing
 * to shoot, and passes the result to the guns through their isFire flags. The start position
 * stored in OnStart is the place to return to.
 */
#include "game/npc/police.h"

#include "game/npc/minor_bosses.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/rigidbody.h"

namespace stagor {

void GunFire::Describe(Type<GunFire>& type) {
  type.Field("bulletEffect", &GunFire::bulletEffect)
      .Field("bulletSpeed", &GunFire::bulletSpeed)
      .Field("fireInterval", &GunFire::fireInterval)
      .Field("isFire", &GunFire::isFire);
}

// nextTime outlives a pause in firing, so switching isFire off and on cannot beat the interval.
// After a shot at 10 with 0.5 seconds between shots, the next needs a time above 10.5.
void GunFire::UpdateMe() {
  if (!isFire || !bulletEffect || Time::Now() <= nextTime) return;
  LaunchBullet(*bulletEffect, GetTransform(), bulletSpeed);
  nextTime = Time::Now() + fireInterval;
}

void Police::Describe(Type<Police>& type) {
  type.Field("startThrill", &Police::startThrill)
      .Field("guns", &Police::guns)
      .Field("animator", &Police::animator);
}

void Police::OnStart() {
  state = State::Wait;
  navMeshAgent = GetComponent<NavMeshAgent>();
  // The agent stays off while the officer waits; StartAttacking turns it on and arriving back at
  // the post turns it off.
  if (navMeshAgent) navMeshAgent->SetEnabled(false);
  SetGunFire(false);
  initialPosition = GetTransform().Position();
  audioSource = GetComponent<AudioSource>();
}

void Police::SetGunFire(bool isFire) {
  for (Ref<GunFire>& gun : guns)
    if (gun) gun->isFire = isFire;
  if (animator && animator->HasParameter("Aiming")) animator->SetBool("Aiming", isFire);
}

// A call during a chase or on the way back takes the new target and starts the 60 seconds afresh.
void Police::StartAttacking(Transform* target) {
  if (!target) return;
  suspect = target;
  SetDestination(target->Position());
  if (navMeshAgent) navMeshAgent->SetEnabled(true);
  state = State::Attack;
  attackEndTime = Time::Now() + kChaseSeconds;
  if (audioSource) audioSource->Play();
}

void Police::SetDestination(const Vec3& point) {
  if (navMeshAgent && navMeshAgent->IsOnNavMesh()) navMeshAgent->SetDestination(point);
}

void Police::GoBack() {
  if (audioSource) audioSource->Stop();
  state = State::Return;
  SetDestination(initialPosition);
}

void Police::UpdateMe() {
  switch (state) {
    case State::Wait:
      return;
    case State::Attack: {
      bool fire = false;
      if (!suspect) {
        GoBack();  // the suspect is gone: back to the post
      } else if (Time::Now() < attackEndTime) {
        Vec3 at = GetTransform().Position();
        Vec3 target = suspect->Position();
        // Beyond 10 the officer runs and holds fire; at exactly 10 or nearer it shoots. The height
        // difference counts in this distance.
        if (glm::length(target - at) > kFireRange) {
          SetDestination(target);
        } else {
          fire = true;
          Vec3 facing = target - at;
          facing.y = 0;
          // The height was dropped to keep the body upright, and a suspect straight above or below
          // leaves a vector near zero, which cannot be normalised.
          if (glm::length(facing) > 0.01f) GetTransform().SetForward(glm::normalize(facing));
          for (Ref<GunFire>& gun : guns)  // the arms hold the guns on the suspect's middle
            if (gun) gun->GetTransform().LookAt(target + Vec3(0, 0.5f, 0));
        }
      } else {
        GoBack();
      }
      // This also runs after GoBack, where fire is still false, so the guns and the aiming flag
      // are off before the walk home.
      SetGunFire(fire);
      return;
    }
    case State::Return: {
      // An agent settles just outside its stopping distance; without the margin it would never arrive.
      float reach = (navMeshAgent ? navMeshAgent->stoppingDistance : 0) + kArrivalMargin;
      // Only the flat distance counts, so a height difference at the post cannot keep the officer
      // returning for ever.
      Vec3 offset = initialPosition - GetTransform().Position();
      offset.y = 0;
      if (glm::length(offset) <= reach) {
        if (navMeshAgent) navMeshAgent->SetEnabled(false);
        state = State::Wait;
      }
      return;
    }
  }
}

void PolicePost::Describe(Type<PolicePost>& type) { type.Field("officers", &PolicePost::officers); }

void PolicePost::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag("DHitBox")) return;
  for (Ref<Police>& officer : officers)
    if (officer) officer->StartAttacking(&other.GetTransform());
}

}  // namespace stagor

#include "game/player/d_position.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider_components.h"
#include "game/framework/scene_changer.h"
#include "game/player/d_hitbox.h"
#include "game/player/head_controller.h"
#include "game/player/human_form.h"
#include "game/player/stagor_manager.h"
#include "game/vehicles/riding.h"
#include "kits/ragdoll/puppet.h"

namespace stagor {

namespace {
void Follow(Transform* follower, const Transform* leader) {
  if (follower && leader) follower->SetPositionAndRotation(leader->Position(), leader->Rotation());
}
}  // namespace

void DPosition::Describe(Type<DPosition>& type) { type.Field("RiderPosiTra", &DPosition::RiderPosiTra); }

void DPosition::OnStart() {
  StagorManager* hub = StagorManager::Instance();
  if (!hub) return;
  head = hub->HeadControllerScript;
  if (head) t_Character = &head->GetTransform();
  if (hub->DHumanScript) t_Human = &hub->DHumanScript->GetTransform();
  if (hub->DRiderScript) t_Rider = &hub->DRiderScript->GetTransform();
}

void DPosition::UpdateMe() {
  DSTATE state = StagorManager::CurrentSTATEValue();
  if (state == DSTATE::Human)
    Follow(t_Character.Get(), t_Human.Get());
  else
    Follow(t_Human.Get(), t_Character.Get());
  if (state == DSTATE::Ride)
    Follow(t_Character.Get(), t_Rider.Get());
  else
    Follow(t_Rider.Get(), RiderPosiTra.Get());
  if (!head) return;
  StagorManager* hub = StagorManager::Instance();
  if (state == DSTATE::Ragdoll || state == DSTATE::Dead) {
    // The puppet leads only while physics moves it. A carried puppet (its first seconds, before the head
    // sensor wakes it) sits on the body's own bones: following it would chase the pelvis's offset from
    // the body every frame and slide the deer off through the ground.
    Puppet* puppet = hub ? hub->StagorPuppet.Get() : nullptr;
    if (!puppet || puppet->Simulated()) head->ModifyCharacterPosition();
  } else {
    head->ModifyPuppetPelvisPosition_WithPuppetCheck();
  }
}

void DeadCollider::OnTriggerEnter(Collider& other) {
  if (!other.GetComponent<DHitbox>()) return;
  Log::Info("DeadCollider touched");
  if (StagorManager* hub = StagorManager::Instance()) hub->SetPosition_Air();
}

void LookAtDeer::OnCreate() {
  if (!target)
    if (StagorManager* hub = StagorManager::Instance(); hub && hub->DHitboxScript)
      target = &hub->DHitboxScript->GetTransform();
  if (!target) SetEnabled(false);
}

void DeerWarp::OnTriggerEnter(Collider& other) {
  if (other.CompareTag("DHitBox")) SceneChanger::Reload();
}

}  // namespace stagor

/*
 * Lets the hand pick up a tagged body and hold it on a joint. The trigger callbacks keep
 * CurrentTarget and the button hint up to date, GetButtonDown_Human ties the target to the joint,
 * and DontGrab undoes it. The joint's connectedBody tells whether the hand is full, while
 * isGrabing remembers that something should be held. UpdateMe compares the two to notice a held
 * body that has disappeared.
 */
#include "game/player/grab_checker.h"

#include "engine/core/scene_object.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/joint_components.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/hit_colliders.h"
#include "game/framework/data_assets.h"
#include "game/framework/game_links.h"
#include "game/framework/sound_manager.h"
#include "game/npc/enemy_controller.h"
#include "game/player/stagor_manager.h"
#include "game/screens/ui_animation.h"
#include "game/screens/ui_manager.h"

namespace stagor {

namespace {
constexpr int kGrabSound = 10;
constexpr int kReleaseSound = 4;
}  // namespace

// ---- Grabbable -----------------------------------------------------------------------------------

void Grabbable::Describe(Type<Grabbable>& type) {
  type.Field("_enemyController", &Grabbable::_enemyController)
      .Field("Buffer", &Grabbable::Buffer)
      .Field("GrabType", &Grabbable::grabType)
      .Field("onGrabbed", &Grabbable::onGrabbed)
      .Field("onReleased", &Grabbable::onReleased);
}

bool Grabbable::CanGrab() const {
  EnemyController* enemy = _enemyController.Get();
  // A dead enemy can be taken even if its Grabbed flag is still set.
  return !enemy || enemy->IsDead() || !enemy->Grabbed;
}

void Grabbable::GrabbedStart() {
  // The enemy is told before the scene's handlers run, so they find it already informed.
  if (EnemyController* enemy = _enemyController.Get()) enemy->GrabbedStart();
  onGrabbed.Invoke();
}

void Grabbable::GrabbedFinish() {
  if (EnemyController* enemy = _enemyController.Get()) enemy->GrabbedFinish();
  onReleased.Invoke();
}

// ---- DGrabChecker --------------------------------------------------------------------------------

void GrabObject::Describe(Type<GrabObject>& type) {
  type.Field("type", &GrabObject::type).Field("model", &GrabObject::model);
}

void DGrabChecker::Describe(Type<DGrabChecker>& type) {
  type.Field("joint", &DGrabChecker::joint)
      .Field("handBone", &DGrabChecker::handBone)
      .Field("fullBody", &DGrabChecker::fullBody)
      .Field("humanFighter", &DGrabChecker::humanFighter)
      .Field("GrabObjects", &DGrabChecker::GrabObjects)
      .Field("CurrentTarget", &DGrabChecker::CurrentTarget)
      .Field("CurrentGrabType", &DGrabChecker::CurrentGrabType)
      .Field("isGrabing", &DGrabChecker::isGrabing)
      .Method("GetButtonDown_Human", &DGrabChecker::GetButtonDown_Human)
      .Method("GetButtonUp_Human", &DGrabChecker::GetButtonUp_Human)
      .Method("DontGrab", &DGrabChecker::DontGrab);
}

void DGrabChecker::ShowHint(bool shown) {
  if (UIManager* ui = UIManager::Instance(); ui && ui->HaveButton) ui->HaveButton->SetActive(shown);
}

// The first entry of a kind wins. Null means that the kind has no model, and callers then show or
// hide nothing.
SceneObject* DGrabChecker::ModelFor(GrabType type) const {
  for (const GrabObject& object : GrabObjects)
    if (object.type == type) return object.model.Get();
  return nullptr;
}

void DGrabChecker::OnStart() {
  for (GrabObject& object : GrabObjects)
    if (object.model) object.model->SetActive(false);
  if (fullBody) fullBody->SetEnabled(false);
  if (joint && !handBone.empty()) {
    Transform& hand = joint->GetTransform();
    if (Transform* parent = hand.Parent())
      if (Transform* bone = parent->FindDeep(handBone)) hand.SetParent(bone, false);
  }
  // An empty joint would hold the hand to the world: it is on only while something hangs on it.
  if (joint) joint->SetEnabled(false);
}

void DGrabChecker::OnTriggerStay(Collider& other) {
  SceneObject& target = other.Owner();
  // While a body is held, the target and the joint's anchor must not change, so other things in
  // reach are ignored.
  if (target.tag != ConstantScriptable::Tag_Grabbable || !joint || joint->connectedBody) return;
  if (!StagorManager::StateIsNormalOrHuman()) {
    ShowHint(false);
    return;
  }
  // Reset first, so that a body without a Grabbable does not inherit the Buffer of the one touched
  // before it.
  joint->connectedAnchor = Vec3(0);
  if (Grabbable* grabbable = target.GetComponent<Grabbable>()) {
    if (!grabbable->CanGrab()) return;
    joint->connectedAnchor = grabbable->Buffer;
  }
  ShowHint(true);
  CurrentTarget = &target;
}

void DGrabChecker::OnTriggerExit(Collider& other) {
  if (other.Owner().tag != ConstantScriptable::Tag_Grabbable) return;
  // If another grabbable body is still inside, its next OnTriggerStay names it as the target
  // again.
  CurrentTarget = nullptr;
  ShowHint(false);
}

bool DGrabChecker::GetButtonDown_Human() {
  SceneObject* target = CurrentTarget.Get();
  Rigidbody* body = target ? target->GetComponent<Rigidbody>() : nullptr;
  // A target without a Rigidbody on its own object cannot be tied to the joint, so the call fails
  // before any state changes.
  if (!body || !joint) return false;
  isGrabing = true;
  bool reach = true;
  if (Grabbable* grabbable = target->GetComponent<Grabbable>()) {
    grabbable->GrabbedStart();
    CurrentGrabType = grabbable->grabType;
    if (SceneObject* model = ModelFor(CurrentGrabType)) model->SetActive(true);
    // The arms' reach stays off for a Lightsaber and, in the BossDeer era, for every Grabbable. A
    // body without a Grabbable keeps it on and shows no model.
    reach = !(CurrentGrabType == GrabType::Lightsaber || GameLinks::CurrentEra() == EraType::BossDeer);
  }
  // The held blade's volume shows only now: the swing events must find it.
  if (humanFighter) humanFighter->InitHitColliders();
  joint->GetTransform().SetLocalPosition(Vec3(0));
  // Turned off before the body is connected, so that the anchor chosen in OnTriggerStay is the one
  // used.
  joint->autoConfigureConnectedAnchor = false;
  joint->connectedBody = body;
  joint->SetEnabled(true);
  if (fullBody) fullBody->SetEnabled(reach);
  SoundManager::PlaySound(kGrabSound);
  ShowHint(false);
  return true;
}

void DGrabChecker::DontGrab() {
  // Runs before the check for a held body, so the fighter gets this call even when the hand is
  // empty.
  if (humanFighter) humanFighter->OnHitEventEnd();
  if (!joint || !joint->connectedBody) return;
  // Cleared before the joint is emptied; otherwise UpdateMe would take this release for a lost
  // body and release a second time, sound included.
  isGrabing = false;
  // The Grabbable is reached through the joint, so it has to be told before Release clears
  // connectedBody.
  if (Grabbable* grabbable = joint->connectedBody->Owner().GetComponent<Grabbable>())
    grabbable->GrabbedFinish();
  Release();
}

void DGrabChecker::Release() {
  // The model is looked up by the current kind, so it must be hidden before the kind goes back to
  // Other.
  if (SceneObject* model = ModelFor(CurrentGrabType)) model->SetActive(false);
  CurrentGrabType = GrabType::Other;
  if (joint) {
    // Switched off before the body is cleared, so the joint is at no point enabled and empty.
    joint->SetEnabled(false);
    joint->connectedBody = nullptr;
  }
  if (fullBody) fullBody->SetEnabled(false);
  SoundManager::PlaySound(kReleaseSound);
}

void DGrabChecker::UpdateMe() {
  // The held thing was destroyed by something else: the hand is free again.
  if (isGrabing && joint && !joint->connectedBody) {
    // Clearing the flag makes this run once per loss. GrabbedFinish is not called here, because
    // the body that led to the Grabbable is gone.
    isGrabing = false;
    Release();
  }
}

}  // namespace stagor

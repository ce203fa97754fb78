/*
 * Switches grabbable weapons between lying in the world and being held. The katana hides its own
 * object and shows the sword on the player instead, then reverses that on release; the lightsaber
 * keeps its object active and switches its light and physics. Both pass each grab and release on
 * to the Grabbable base.
 */
#include "game/combat/held_weapons.h"

#include "engine/core/scene_object.h"
#include "engine/physics/rigidbody.h"
#include "game/framework/sound_manager.h"
#include "game/player/d_hitbox.h"
#include "game/player/stagor_manager.h"

namespace stagor {

namespace {
void ShowPlayerSword(bool shown) {
  StagorManager* hub = StagorManager::Instance();
  if (!hub) return;
  if (hub->KATANA) hub->KATANA->SetActive(shown);
  if (hub->daoQiao) hub->daoQiao->SetActive(shown);
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void Katana::Describe(Type<Katana>& type) {
  type.Extends<Grabbable>().Field("katana", &Katana::katana).Field("effect", &Katana::effect);
}

void Katana::GrabbedStart() {
  SoundManager::PlaySound(kGrabSound);
  ShowPlayerSword(true);
  Owner().SetActive(false);
  SetShown(katana, false);
  Grabbable::GrabbedStart();
  SetShown(effect, false);
}

void Katana::GrabbedFinish() {
  ShowPlayerSword(false);
  StagorManager* hub = StagorManager::Instance();
  // Moved while still hidden, so it reappears at the hitbox and not where it vanished; without a
  // hub or hitbox it comes back in its old place.
  if (hub && hub->DHitboxScript) GetTransform().SetPosition(hub->DHitboxScript->GetTransform().Position());
  Owner().SetActive(true);
  SetShown(katana, true);
  Grabbable::GrabbedFinish();
  SetShown(effect, true);
}

void Lightsaber::Describe(Type<Lightsaber>& type) {
  type.Extends<Grabbable>()
      .Field("light", &Lightsaber::light)
      .Field("rigidbody", &Lightsaber::rigidbody)
      .Field("useKinematic", &Lightsaber::useKinematic);
}

void Lightsaber::OnStart() {
  grabType = GrabType::Lightsaber;
  if (!rigidbody) rigidbody = GetComponent<Rigidbody>();
  // Physics can't move it until the first grab clears this; with useKinematic off the body is left
  // as it was set up.
  if (useKinematic && rigidbody) rigidbody->SetKinematic(true);
}

void Lightsaber::GrabbedStart() {
  if (useKinematic && rigidbody) rigidbody->SetKinematic(false);
  SoundManager::PlaySound(kGrabSound);
  SetShown(light, false);
  Grabbable::GrabbedStart();
}

void Lightsaber::GrabbedFinish() {
  // Once grabbed it stays a loose object.
  if (useKinematic && rigidbody) rigidbody->SetKinematic(false);
  SetShown(light, true);
  Grabbable::GrabbedFinish();
}

}  // namespace stagor

/*
 * Runs the chain of nested rhinos: breaking one opens it and places the next inside its spawn
 * point, with the generation one higher, until the last leaves the lightsaber instead. Destroy
 * does the opening and the spawning, then starts a routine for the delayed thud. SetGeneration
 * gives the newcomer its toughness and glow, so Generation is what links one rhino to the next.
 */
#include "game/combat/rhino.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "engine/physics/collider_components.h"
#include "engine/render/material.h"
#include "engine/render/renderers.h"
#include "game/framework/sound_manager.h"
#include "game/player/camera_helpers.h"
#include "game/player/stagor_manager.h"

namespace stagor {

void RhinoHasHealthBar::Describe(Type<RhinoHasHealthBar>& type) {
  type.Extends<ObjectHasHealthBar>()
      .Field("Generation", &RhinoHasHealthBar::Generation)
      .Field("animator", &RhinoHasHealthBar::animator)
      .Field("spawnParent", &RhinoHasHealthBar::spawnParent)
      .Field("hitBoxCollider", &RhinoHasHealthBar::hitBoxCollider)
      .Field("colliders", &RhinoHasHealthBar::colliders)
      .Field("lightsaber", &RhinoHasHealthBar::lightsaber)
      .Field("Colors", &RhinoHasHealthBar::Colors)
      .Field("Skins", &RhinoHasHealthBar::Skins)
      .Field("impulseWait", &RhinoHasHealthBar::impulseWait)
      .Field("heart", &RhinoHasHealthBar::heart);
}

void RhinoHasHealthBar::Destroy() {
  // When BreakOnce() refuses, nothing below runs, so a repeated call brings no second rhino and no
  // second thud.
  if (!BreakOnce()) return;
  if (animator) animator->SetTrigger("Open");
  SoundManager::PlaySound(kOpenSound);
  if (hitBoxCollider) hitBoxCollider->SetEnabled(false);
  for (auto& collider : colliders)
    if (collider) collider->SetEnabled(true);
  if (heart) heart->SetActive(true);
  if (spawnParent) {
    // Generations 0 to 4 each release the next one and generation 5 leaves the gift, which makes
    // six rhinos in all.
    if (Generation < kLastGeneration) {
      if (TemplateLibrary::Exists(kNextRhino)) {
        SceneObject& next = World::Instantiate(TemplateLibrary::Get(kNextRhino), spawnParent.Get());
        // The local values are reset so that the newcomer takes over the spawn point's place,
        // rotation and scale; its smaller size comes from that scale.
        Transform& at = next.GetTransform();
        at.SetLocalPosition(Vec3(0));
        at.SetLocalRotation(Quat(1, 0, 0, 0));
        at.SetLocalScale(Vec3(1));
        // The behaviour is looked for on the template's first child, not on its root. If it isn't
        // there, the rhino stays as its template has it.
        Transform* first = at.ChildCount() > 0 ? at.Child(0) : nullptr;
        RhinoHasHealthBar* rhino = first ? first->Owner().GetComponent<RhinoHasHealthBar>() : nullptr;
        if (rhino) rhino->SetGeneration(Generation + 1);
      } else {
        Log::Error("{}: there is no template \"{}\"", Owner().Path(), kNextRhino);
      }
    } else if (lightsaber) {
      SceneObject& gift = World::Instantiate(*lightsaber, spawnParent.Get());
      Transform& at = gift.GetTransform();
      at.SetLocalEulerAngles(Vec3(0, 180, 0));
      // Each generation stands inside the smaller spawn point of the one before, so the last one's space
      // is tiny: both the size and the height are given back in world terms, or the saber would lie on the
      // ground out of the hand's reach.
      float parentScale = spawnParent->LossyScale().x;
      // A scale of 0 can't be divided by. At a parent scale of 0.1 the local height becomes 11,
      // which is 1.1 metres in the world. Only x is read, so the spawn point's scale should be
      // uniform.
      if (parentScale != 0) {
        at.SetLocalScale(lightsaber->GetTransform().LocalScale() / parentScale);
        at.SetLocalPosition(Vec3(0, kSaberHeight / parentScale, 0));
      }
    }
  }
  StartRoutine(ThudLater());
}

Routine RhinoHasHealthBar::ThudLater() {
  co_await Seconds(impulseWait);
  // Looked up after the wait, so no pointer to the hub is held across it.
  StagorManager* hub = StagorManager::Instance();
  if (hub && hub->CameraShakeScript) hub->CameraShakeScript->Shake();
  SoundManager::PlaySound_PitchRandom(kThudSound, 10);
}

void RhinoHasHealthBar::SetGeneration(int generation) {
  Generation = generation;
  // Generation 0 gets 1 and generation 5 gets 32. It is set before the colour check, so a
  // generation without a colour still has its toughness.
  Durability = std::pow(2.f, float(generation));
  if (generation < 0 || size_t(generation) >= Colors.size()) {
    Log::Error("{}: no colour for generation {}", Owner().Path(), generation);
    return;
  }
  // Without listed skins the glow goes on every renderer of the rhino (its body's are made by its model).
  std::vector<MeshRenderer*> skins;
  for (auto& skin : Skins)
    if (skin) skins.push_back(skin.Get());
  // This tests the listed field, not the collected pointers: a list holding only empty references
  // tints nothing.
  if (Skins.empty()) skins = Owner().GetComponentsInChildren<MeshRenderer>(true);
  for (MeshRenderer* skin : skins)
    for (size_t i = 0; i < 4; ++i)
      if (Material* material = skin->OwnMaterial(i))
        material->SetColor("_EmissionColor", Colors[size_t(generation)]);
}

}  // namespace stagor

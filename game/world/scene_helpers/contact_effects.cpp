/*
 * Answers contacts and held keys by playing, spawning or showing things. FlyEffect makes one
 * particle copy at start and then moves, plays and stops that same copy, while TouchAndEffect and
 * BirthChild create a new object each time they fire. Every handler tests its reference with Alive
 * before using it, so an unset or destroyed target means nothing happens.
 */
#include "game/world/scene_helpers/contact_effects.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_components.h"
#include "game/framework/data_assets.h"

namespace stagor {

void FlyEffect::OnStart() {
  EffectDataScriptable* data = DatassetManager::EffectData();
  size_t index = size_t(EffectType::FlyEffect);
  if (!data || index >= data->EffectList.size() || !data->EffectList[index].ParticleObject) {
    Log::Warn("{}: the effect data has no fly effect", Path());
    // particle stays unset here, which turns the collision handlers into no-ops.
    return;
  }
  SceneObject& copy = World::Instantiate(*data->EffectList[index].ParticleObject);
  particle = copy.GetComponentInChildren<ParticleSystem>(true);
  // Keeps the copy quiet until OnCollisionStay has a contact point to put it at.
  if (Alive(particle)) particle->Stop();
}

void FlyEffect::OnCollisionStay(const Collision& collision) {
  if (!Alive(particle) || collision.contacts.empty()) return;
  if (!particle->IsPlaying()) particle->Play();
  particle->GetTransform().SetPosition(collision.contacts.front().point);
}

void FlyEffect::OnCollisionExit(const Collision&) {
  if (Alive(particle)) particle->Stop();
}

void TouchAndEffect::Describe(Type<TouchAndEffect>& type) {
  type.Field("effectObj", &TouchAndEffect::effectObj).Field("targetTag", &TouchAndEffect::targetTag);
}

void TouchAndEffect::OnTriggerEnter(Collider& other) {
  if (!Alive(effectObj) || !other.CompareTag(targetTag)) return;
  World::Instantiate(*effectObj, other.ClosestPoint(GetTransform().Position()), Quat{1, 0, 0, 0});
}

void TipCS::Describe(Type<TipCS>& type) { type.Field("Tip", &TipCS::Tip); }

void TipCS::OnTriggerEnter(Collider& other) {
  if (Alive(Tip) && other.CompareTag(kPlayerTag)) Tip->SetActive(true);
}

void TipCS::OnTriggerExit(Collider& other) {
  if (Alive(Tip) && other.CompareTag(kPlayerTag)) Tip->SetActive(false);
}

void BirthChild::Describe(Type<BirthChild>& type) {
  type.Field("stencil", &BirthChild::stencil).Field("interval", &BirthChild::interval);
}

void BirthChild::UpdateMe() {
  interval -= Time::Delta();
  // The countdown also runs while no key is held, so a press after a pause spawns at once. With
  // frames of 0.04 s, interval goes 0.1, 0.06, 0.02, -0.02, and the third frame spawns.
  if (interval >= 0 || !Input::AnyKey() || !Alive(stencil)) return;
  World::Instantiate(*stencil, GetTransform().Position(), Quat{1, 0, 0, 0});
  interval = kInterval;
}

}  // namespace stagor

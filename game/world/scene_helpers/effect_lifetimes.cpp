/*
 * Ends, returns or hides objects, each class on its own trigger: a delay, the last particle's
 * death, a frame-counted fade, the object's start, or a call to Destroy. DestroyOnParticlesDone
 * hands its object to PoolManager and needs Initialize before each use, whereas AutoDestroy and
 * Flash destroy theirs through World.
 */
#include "game/world/scene_helpers/effect_lifetimes.h"

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/render/scene_view.h"
#include "game/framework/pool_manager.h"
#include "kits/shatter/shatter.h"

namespace stagor {

namespace {
constexpr float kFlashGrowthPerFrame = 0.25f;
constexpr float kFlashLightPerSize = 0.1f;
}  // namespace

void AutoDestroy::Describe(Type<AutoDestroy>& type) { type.Field("DestroyTime", &AutoDestroy::DestroyTime); }

void AutoDestroy::OnStart() { World::Destroy(&Owner(), DestroyTime); }

void DestroyOnParticlesDone::Describe(Type<DestroyOnParticlesDone>& type) {
  type.Field("stencil", &DestroyOnParticlesDone::stencil)
      .Method("Initialize", &DestroyOnParticlesDone::Initialize);
}

void DestroyOnParticlesDone::Initialize(const std::string& aStencil) {
  stencil = aStencil;
  // A pooled object can be armed again, so the list from its previous use must go first.
  systems.clear();
  for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>(true)) {
    system->looping = false;
    systems.emplace_back(system);
  }
  armed_ = true;
}

void DestroyOnParticlesDone::OnFrame() {
  if (!armed_) return;
  // One system still alive or holding particles keeps the whole effect out of the pool. Destroyed
  // systems are skipped, and an empty list returns the object on the next frame.
  for (const Ref<ParticleSystem>& system : systems)
    if (Alive(system) && (system->IsAlive(false) || system->ParticleCount() > 0)) return;
  // Disarmed before the return, so later frames can't return the same object twice.
  armed_ = false;
  PoolManager::ReturnObjectToPool(stencil, Owner());
}

void Flash::Describe(Type<Flash>& type) {
  type.Field("MaxSize", &Flash::MaxSize)
      .Field("AnimationSpd", &Flash::AnimationSpd)
      .Field("NowAnm", &Flash::NowAnm)
      .Field("t", &Flash::t);
}

void Flash::OnStart() {
  GetTransform().SetLocalScale(Vec3(0));
  pl = GetComponent<Light>();
}

void Flash::OnFrame() {
  // Growth, sinking and fade are chained, and the fade runs from the first frame. With the default
  // fields, the seventh frame has t = 1.5 and NowAnm = 0.6: full size, then halfway to half (0.75
  // of MaxSize), then faded to 0.3 of it.
  float s = math::Lerp(0.0f, MaxSize, std::min(t, 1.0f));
  s = math::Lerp(s, MaxSize * 0.5f, std::min(t - 1, 1.0f));
  s = math::Lerp(s, 0.0f, NowAnm);
  t += kFlashGrowthPerFrame;
  GetTransform().SetLocalScale(Vec3(s));
  if (Alive(pl)) pl->intensity = s * kFlashLightPerSize;
  NowAnm += AnimationSpd;
  if (NowAnm > 1) World::Destroy(&Owner());
}

void DestroyOnStart::OnStart() {
  auto* option = GetComponent<ExplodableOption>();
  // An option already on the object is reused, but its crossSection is overwritten.
  if (!option) option = Owner().AddComponent<ExplodableOption>();
  option->crossSection = Vec4(1, 1, 1, 1);
  Shatter::Explode(Owner());
}

void ObejctHasHealthBarDestroyer::Describe(Type<ObejctHasHealthBarDestroyer>& type) {
  type.Extends<ObjectHasHealthBar>().Field("ExplodeObjects", &ObejctHasHealthBarDestroyer::ExplodeObjects);
}

void ObejctHasHealthBarDestroyer::Destroy() {
  ObjectHasHealthBar::Destroy();
  for (const Ref<SceneObject>& part : ExplodeObjects)
    if (SceneObject* object = part.Get()) object->SetActive(false);
}

void StateGoForward::Describe(Type<StateGoForward>& type) {
  type.Field("forward", &StateGoForward::forward).Field("duration", &StateGoForward::duration);
}

}  // namespace stagor

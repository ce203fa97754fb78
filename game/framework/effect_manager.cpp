/*
 * Turns an effect type and a point into a particle object and a sound. The EffectPlay overloads
 * differ only in the rotation they pass to Spawn, which finds the manager, looks up the effect
 * data, trims old children and then makes the copy.
 */
#include "game/framework/effect_manager.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "game/framework/data_assets.h"
#include "game/framework/sound_manager.h"

namespace stagor {

namespace {
constexpr float kSoundPitchPercent = 10;
}

void EffectManager::Describe(Type<EffectManager>& type) {
  type.Field("maxEfxCount", &EffectManager::maxEfxCount);
}

void EffectManager::EffectPlay(EffectType effectType, const Vec3& point, const Quat& rotation) {
  Spawn(effectType, point, &rotation);
}

void EffectManager::EffectPlay(EffectType effectType, const Vec3& point) {
  Quat identity{1, 0, 0, 0};
  Spawn(effectType, point, &identity);
}

// False gives the same result as the overload without a rotation; true passes nullptr, which Spawn
// reads as "use the template's own".
void EffectManager::EffectPlay(EffectType effectType, const Vec3& point, bool isStencilRotation) {
  Quat identity{1, 0, 0, 0};
  Spawn(effectType, point, isStencilRotation ? nullptr : &identity);
}

void EffectManager::Spawn(EffectType effectType, const Vec3& point, const Quat* rotation) {
  EffectManager* manager = Instance();
  if (!Alive(manager)) {
    Log::Warn("no EffectManager to play effect {}", int(effectType));
    return;
  }
  EffectDataScriptable* data = DatassetManager::EffectData();
  if (!data) return;
  size_t index = size_t(effectType);
  if (int(effectType) < 0 || index >= data->EffectList.size()) {
    Log::Warn("the effect list has no entry {}", int(effectType));
    return;
  }
  // The test runs before the new child is added: with a limit of 20, a spawn at 20 children
  // removes none and leaves 21. It also runs for an effect that has only a sound.
  Transform& holder = manager->GetTransform();
  // Destruction lands at the end of the frame: a child doomed earlier in this frame still counts here.
  if (int(holder.ChildCount()) > manager->maxEfxCount) World::Destroy(&holder.Child(0)->Owner());
  const Effect& effect = data->EffectList[index];
  if (SceneObject* stencil = effect.ParticleObject.Get()) {
    Quat turn = rotation ? *rotation : stencil->GetTransform().LocalRotation();
    SceneObject& copy = World::Instantiate(*stencil, point, turn, &holder);
    if (auto* particles = copy.GetComponent<ParticleSystem>()) particles->Emit(1);
  }
  // Outside the template branch, so an effect without particles is still heard.
  if (!effect.SoundEffect.empty())
    SoundManager::PlaySound_PitchRandom(effect.SoundEffect, kSoundPitchPercent, point);
}

}  // namespace stagor

/*
 * Brings the opponents on in list order. OnStart starts one routine that makes a warp effect and
 * its sound at a place, waits, and hands the effect to Rise, which makes the body below the ground
 * and tweens it up. Rise returns at once, so the routine goes on to the next warp while earlier
 * bodies are still rising. When a tween completes, it stops the effect it was given and plays the
 * emotion.
 */
#include "game/minigames/soccer/soccer_manager.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "game/npc/animals/animal_manager.h"
#include "game/npc/animals/emotion.h"
#include "game/npc/animals/npc_root.h"
#include "kits/ragdoll/puppet.h"

namespace stagor {

void SoccerManager::EnemyPlayer::Describe(Type<EnemyPlayer>& type) {
  type.Field("stencil", &EnemyPlayer::stencil)
      .Field("scale", &EnemyPlayer::scale)
      .Field("effectScale", &EnemyPlayer::effectScale);
}

void SoccerManager::Describe(Type<SoccerManager>& type) {
  type.Extends<Behaviour>();
  type.Field("ball", &SoccerManager::ball)
      .Field("effectStencil", &SoccerManager::effectStencil)
      .Field("enemyPosition", &SoccerManager::enemyPosition)
      .Field("enemyPlayers", &SoccerManager::enemyPlayers)
      .Field("warpSound", &SoccerManager::warpSound)
      .Method("createEnemy", &SoccerManager::createEnemy);
}

void SoccerManager::OnStart() { StartRoutine(spawnEnemies()); }

Routine SoccerManager::spawnEnemies() {
  co_await Seconds(kFirstWait);
  size_t count = enemyPlayers.size();
  for (size_t i = 0; i < count; ++i) {
    // The two lists may differ in length; an opponent beyond the last place, or with an empty one,
    // is skipped without the waits below.
    Transform* place = i < enemyPosition.size() ? enemyPosition[i].Get() : nullptr;
    if (!place) {
      Log::Info("SoccerManager: opponent {} has no place to come on at; skipped", i);
      continue;
    }
    Ref<SceneObject> effect;
    if (SceneObject* stencil = effectStencil.Get()) {
      SceneObject& made = World::Instantiate(*stencil, place->Position(), place->Rotation());
      made.GetTransform().SetLocalScale(Vec3(enemyPlayers[i].effectScale));
      made.SetActive(true);
      effect = &made;
    }
    Fauncraft::AudioManager::PlaySound(warpSound, place->Position());
    co_await Seconds(kWarpToRise);
    Rise(i, effect);
    // True when the next opponent is the last: with 5 opponents the long pause follows i = 3. A
    // lone opponent doesn't meet it, as 0 + 2 is not 1.
    co_await Seconds(i + 2 == count ? kBeforeLast : kNextWarp);
  }
}

void SoccerManager::Rise(size_t i, Ref<SceneObject> effect) {
  const EnemyPlayer& player = enemyPlayers[i];
  // Looked up again because the place may have gone during the wait since the warp.
  Transform* place = enemyPosition[i].Get();
  SceneObject* stencil = player.stencil.Get();
  if (!place || !stencil) {
    Log::Info("SoccerManager: opponent {} has no template; skipped", i);
    return;
  }
  Vec3 target = place->Position();
  // With an effectScale of 2 the body starts 6 m down.
  Vec3 below = target + Vec3(0, -kRiseDepth * player.effectScale, 0);
  SceneObject& body = World::Instantiate(*stencil, below, place->Rotation());
  body.GetTransform().SetLocalScale(Vec3(player.scale));
  body.SetActive(true);
  Ref<NPCRoot> root = body.GetComponent<NPCRoot>();
  // The ragdoll follows the animation without physics from the first step, also while rising.
  if (NPCRoot* r = root.Get())
    if (Puppet* rig = r->RagdollRig()) rig->mode = PuppetMode::Kinematic;
  // The lambda holds Refs and checks them again, as the effect or the body may be gone when the
  // rise ends.
  Tween::Move(&body.GetTransform(), target, kRiseTime).OnComplete(this, [effect, root] {
    if (SceneObject* e = effect.Get()) {
      if (auto* particles = e->GetComponent<ParticleSystem>()) particles->Stop();
      World::Destroy(e, kEffectLinger);
    }
    if (NPCRoot* r = root.Get()) EmotionManager::PlayEmotion(EmotionType::Question, r->head.Get(), false);
  });
}

}  // namespace stagor

/*
 * Turns a collision into a hit effect, dropping soft ones and those without contacts, as front()
 * needs at least one.
 */
#include "game/npc/animal_bump.h"

#include "engine/physics/collider_components.h"
#include "game/npc/enemy_hit_volumes.h"

namespace stagor {

void AnimalBump::OnCollisionEnter(const Collision& collision) {
  if (collision.contacts.empty() || glm::length(collision.impulse) < HitEffectManager::minCollisionImpulse)
    return;
  HitEffectManager::PlayEffect(collision.contacts.front().point);
}

}  // namespace stagor

/*
 * Casts a ray that passes over triggers, and switches a collider on, off or to a trigger. The
 * switches act on the collider that OnEnable looked up, and do nothing without one.
 */
#include "game/framework/physics_helpers.h"

namespace stagor {

bool PhysicsExtentsion::RaycastAndDraw(const Vec3& origin, const Vec3& direction, PhysicsHit& hit,
                                       float maxDistance, int layerMask) {
  // The mask keeps its bits in the conversion, so -1 sets all 32.
  return Physics::Raycast(origin, direction, hit, maxDistance, uint32_t(layerMask), QueryTriggers::Ignore);
}

void Collider_Assistant::Describe(Type<Collider_Assistant>& type) {
  type.Method("Enable_Collider", &Collider_Assistant::Enable_Collider)
      .Method("Trigger_Switch", &Collider_Assistant::Trigger_Switch);
}

void Collider_Assistant::Enable_Collider(bool b) {
  if (Alive(this_collider)) this_collider->SetEnabled(b);
}

void Collider_Assistant::Trigger_Switch(bool b) {
  if (Alive(this_collider)) this_collider->isTrigger = b;
}

}  // namespace stagor

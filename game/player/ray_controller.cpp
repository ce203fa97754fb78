/*
 * Casts a fan of forward rays from the deer body and keeps the first usable hit as the point,
 * normal and object to stick to. OnStart gathers the enabled rays and hands them the shared layer
 * mask; UpdateMe then casts them in list order, stores the result and moves the target mark. A
 * zero point with no object stands for nothing in sight, and IsStickable reads the result that
 * way.
 */
#include "game/player/ray_controller.h"

#include <algorithm>
#include <limits>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/effect_renderers.h"
#include "game/player/stagor_manager.h"

namespace stagor {

namespace {
constexpr int kGroundLayer = 29;   // "Ground": roads and ground are never stuck to
constexpr float kMarkLift = 0.3f;  // metres the target mark floats in front of the surface
}  // namespace

void RaycastDraw::Describe(Type<RaycastDraw>& type) {
  type.Field("startDistance", &RaycastDraw::startDistance)
      .Field("distance", &RaycastDraw::distance)
      .Field("IgnoreLayer", &RaycastDraw::IgnoreLayer);
}

bool RaycastDraw::RayCheck() {
  Transform& self = GetTransform();
  Vec3 forward = self.Forward();
  // Cleared first, so that a miss does not leave the previous hit to be read.
  Hit = {};
  // IgnoreLayer is a bit mask, not a layer index: a value of 4 leaves out layer 2. The length
  // counts from the shifted start, so the defaults of 1 and 50 reach 51 from the object.
  return Physics::Raycast(self.Position() + forward * startDistance, forward, Hit, distance,
                          ~uint32_t(IgnoreLayer));
}

void RayController::Marks::Describe(Type<Marks>& type) {
  type.Field("Mark_Normal", &Marks::Mark_Normal)
      .Field("Mark_CanStuck", &Marks::Mark_CanStuck)
      .Field("Mark_CanGrab", &Marks::Mark_CanGrab);
}

void RayController::Marks::MarkChange(SpriteRenderer* image, const AssetRef<MaterialAsset>& sprite) {
  if (image && image->material != sprite) image->material = sprite;
}

void RayController::Describe(Type<RayController>& type) {
  type.Field("TargetBackSpeed", &RayController::TargetBackSpeed)
      .Field("marks", &RayController::marks)
      .Field("ignoreLayer", &RayController::ignoreLayer)
      .Field("IgnoreTagList", &RayController::IgnoreTagList)
      .Field("toTra", &RayController::toTra)
      .Field("TargetMark", &RayController::TargetMark)
      .Field("raycastDrawsParent", &RayController::raycastDrawsParent);
}

bool RayController::IsStickable() const {
  return glm::length(stickPosi) > std::numeric_limits<float>::denorm_min() && Alive(stickObj);
}

void RayController::OnStart() {
  RaycastDrawsList.clear();
  if (!raycastDrawsParent) return;
  for (RaycastDraw* ray : raycastDrawsParent->Owner().GetComponentsInChildren<RaycastDraw>()) {
    // A ray that is disabled at this moment stays out of the list even if it is enabled later.
    if (!ray->IsActiveAndEnabled()) continue;
    ray->IgnoreLayer = ignoreLayer;
    RaycastDrawsList.push_back(ray);
  }
}

void RayController::UpdateMe() {
  if (TargetMark) TargetMark->SetActive(false);
  const PhysicsHit* taken = nullptr;
  for (Ref<RaycastDraw>& ray : RaycastDrawsList) {
    if (!ray || !ray->RayCheck()) continue;
    const PhysicsHit& hit = ray->Hit;
    SceneObject& hitObject = hit.collider->Owner();
    bool ignored =
        std::find(IgnoreTagList.begin(), IgnoreTagList.end(), hitObject.tag) != IgnoreTagList.end();
    // An unusable hit ends this ray, which does not look behind the obstacle; the next ray in the
    // list is tried instead.
    if (ignored || hitObject.layer == kGroundLayer) continue;
    taken = &hit;
    break;
  }
  // The share of the remaining gap closed in this update: at a rate of 10 and 60 updates a second,
  // about 0.17.
  float follow = TargetBackSpeed * Time::Delta();
  if (taken) {
    stickPosi = taken->point;
    stickNormal = taken->normal;
    // A collider that belongs to a rigid body reports the body's object, so a hit on one part
    // counts for the whole thing.
    stickObj = taken->rigidbody ? &taken->rigidbody->Owner() : &taken->collider->Owner();
    DSTATE state = StagorManager::CurrentSTATEValue();
    if (TargetMark) {
      if (state == DSTATE::Normal || state == DSTATE::Ragdoll) TargetMark->SetActive(true);
      Transform& mark = TargetMark->GetTransform();
      // Lifted off the surface, or the wall would cut the mark in half.
      mark.SetPosition(math::Lerp(mark.Position(), stickPosi + stickNormal * kMarkLift, follow));
      mark.SetRotation(math::LookRotation(-stickNormal));
    }
  } else {
    if (TargetMark) {
      Transform& mark = TargetMark->GetTransform();
      mark.SetLocalPosition(math::Lerp(mark.LocalPosition(), Vec3(0), follow));
      Marks::MarkChange(TargetMark->GetComponent<SpriteRenderer>(), marks.Mark_Normal);
    }
    // The normal keeps its last value, so it means something only while IsStickable is true.
    stickPosi = Vec3(0);
    stickObj = nullptr;
  }
}

}  // namespace stagor

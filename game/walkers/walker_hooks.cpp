/*
 * Keeps one object near a target by a distance check in UpdateMe, and turns a call to Fire into
 * damage on whatever the object's hit scanner reports. The two classes share no state. GantrelWarp
 * works only after an OnStart that found a target; a target lost later and a missing scanner are
 * each logged once.
 */
#include "game/walkers/walker_hooks.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "game/combat/destructible.h"
#include "kits/walker/walker_aids.h"

namespace stagor {

void GantrelWarp::Describe(Type<GantrelWarp>& type) {
  type.Extends<Behaviour>()
      .Field("target", &GantrelWarp::target)
      .Field("buffer", &GantrelWarp::buffer)
      .Field("warpStartDistance", &GantrelWarp::warpStartDistance)
      .Field("warpTime", &GantrelWarp::warpTime);
}

void GantrelWarp::OnStart() {
  if (!target) return;
  // Replaces any value of `buffer` set in content: a target at x 5 and the object at x 7 give +2,
  // which each warp adds again.
  buffer = GetTransform().Position() - target->Position();
  started_ = true;
}

void GantrelWarp::UpdateMe() {
  if (!started_) return;
  if (!target) {
    if (!warned_) Log::Warn("{}: the warp target is gone", Path());
    warned_ = true;
    return;
  }
  Transform& self = GetTransform();
  Vec3 goal = target->Position();
  if (glm::length(goal - self.Position()) <= warpStartDistance) return;
  Tween::Move(Ref<Transform>(&self), goal, warpTime);
  self.SetPosition(goal + buffer);
}

void FireTest::Describe(Type<FireTest>& type) {
  type.Extends<Behaviour>().Field("hitscanner", &FireTest::hitscanner).Method("Fire", &FireTest::Fire);
}

void FireTest::OnCreate() { hitscanner = GetComponent<HitScanner>(); }

void FireTest::Fire() {
  if (!hitscanner) {
    if (!warned_) Log::Warn("{}: no hit scanner to fire by", Path());
    warned_ = true;
    return;
  }
  SceneObject* struck = hitscanner->HitObject();
  if (!struck) return;
  if (ObjectHasHealthBar* health = struck->GetComponent<ObjectHasHealthBar>()) health->GetDamage(kDamage);
}

}  // namespace stagor

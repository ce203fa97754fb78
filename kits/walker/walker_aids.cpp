/*
 * Keeps one focus holder among all markers and stores what a forward ray last met. The holder is a
 * single file-wide reference: start, frame and HasFocus go through Settle, which may change it,
 * while Holder reads it as last settled. The scanner shares nothing with that; it filters ray hits
 * and stores the first that passes.
 */
#include "kits/walker/walker_aids.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics_queries.h"

namespace stagor {

namespace {
Ref<FocusGrabber> holder;

// The root counts as below itself, so ignoring an object also ignores its own collider.
bool Below(const Transform* at, const SceneObject& root) {
  for (; at; at = at->Parent())
    if (&at->Owner() == &root) return true;
  return false;
}
}  // namespace

void FocusGrabber::Describe(Type<FocusGrabber>& type) {
  type.Extends<Behaviour>().Field("focus", &FocusGrabber::focus);
}

void FocusGrabber::Settle() {
  // Only a flag that has risen since the last settling takes the focus. Clearing both fields of
  // the former holder lets a later rise there count as new.
  if (focus && !held_) {
    FocusGrabber* before = holder.Get();
    if (before && before != this) {
      before->focus = false;
      before->held_ = false;
    }
    holder = this;
  }
  // A marker gives up only its own hold, never another's.
  if (!focus && holder.Get() == this) holder = nullptr;
  held_ = focus;
}

void FocusGrabber::OnStart() { Settle(); }
void FocusGrabber::OnFrame() { Settle(); }

bool FocusGrabber::HasFocus() {
  Settle();
  return focus;
}

FocusGrabber* FocusGrabber::Holder() { return holder.Get(); }

void ScanHit::Describe(Type<ScanHit>& type) {
  type.Field("object", &ScanHit::object)
      .Field("point", &ScanHit::point)
      .Field("normal", &ScanHit::normal)
      .Field("distance", &ScanHit::distance);
}

void HitScanner::Describe(Type<HitScanner>& type) {
  type.Extends<Behaviour>()
      .Field("detectionDistance", &HitScanner::detectionDistance)
      .Field("ignore", &HitScanner::ignore)
      .Field("hitBackFaces", &HitScanner::hitBackFaces)
      .Field("found", &HitScanner::found)
      .Field("hit", &HitScanner::hit);
}

void HitScanner::OnFixedStep() { Scan(); }

void HitScanner::Scan() {
  Vec3 origin = GetTransform().Position(), direction = GetTransform().Forward();
  found = false;
  for (const PhysicsHit& candidate :
       Physics::RaycastAll(origin, direction, detectionDistance, ~0u, QueryTriggers::Ignore)) {
    Transform* at = candidate.GetTransform();
    if (!at) continue;
    bool skipped = false;
    for (const Ref<SceneObject>& root : ignore)
      if (root && Below(at, *root)) skipped = true;
    // A normal pointing along the ray (dot above 0) marks a back face. The first candidate left
    // wins, so "nearest" rests on the order of RaycastAll.
    if (skipped || (!hitBackFaces && glm::dot(candidate.normal, direction) > 0)) continue;
    found = true;
    hit.object = &at->Owner();
    hit.point = candidate.point;
    hit.normal = candidate.normal;
    hit.distance = candidate.distance;
    return;
  }
}

SceneObject* HitScanner::HitObject() const {
  SceneObject* object = hit.object.Get();
  return Alive(object) ? object : nullptr;
}

}  // namespace stagor

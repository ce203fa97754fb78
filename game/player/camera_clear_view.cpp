/*
 * Hides small objects near the camera or its line to the subject, and shows them again once they
 * are out of the way. Each update collects colliders from a capsule and a sphere, filters them by
 * root and size, switches their renderers off and hands the new set to Restore. The set from the
 * previous update is what tells this component's own hiding apart from renderers that were off
 * already.
 */
#include "game/player/camera_clear_view.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/physics_queries.h"
#include "engine/render/renderers.h"
#include "game/player/camera_helpers.h"

namespace stagor {

void CameraClearView::Describe(Type<CameraClearView>& type) {
  type.Field("subject", &CameraClearView::subject)
      .Field("layerNames", &CameraClearView::layerNames)
      .Field("lineRadius", &CameraClearView::lineRadius)
      .Field("nearRadius", &CameraClearView::nearRadius)
      .Field("subjectGap", &CameraClearView::subjectGap)
      .Field("maxSize", &CameraClearView::maxSize);
}

void CameraClearView::OnStart() { mask_ = LayerMaskOf(layerNames); }

void CameraClearView::OnDisable() {
  UpdateFromEx::OnDisable();
  // An empty keep list releases what this component hid, so nothing stays invisible on its account
  // while it is off.
  Restore({});
}

void CameraClearView::Restore(const std::vector<Ref<MeshRenderer>>& keep) {
  // What the wall test hides this frame stays hidden: it owns those renderers.
  const std::vector<Ref<MeshRenderer>>* walls = nullptr;
  if (auto* cover = GetComponent<SCCameraCoverTransparent>()) walls = &cover->rendererHitsList_;
  for (Ref<MeshRenderer>& renderer : hidden_) {
    if (!renderer || std::find(keep.begin(), keep.end(), renderer) != keep.end()) continue;
    if (walls && std::find(walls->begin(), walls->end(), renderer) != walls->end()) continue;
    renderer->SetEnabled(true);
  }
  // A renderer left to the wall test also drops out of this list, so switching it back on is then
  // up to that component.
  hidden_ = keep;
}

void CameraClearView::UpdateMe() {
  if (!subject) return;
  Vec3 from = GetTransform().Position();
  Vec3 to = subject->Position();
  Vec3 way = to - from;
  float gap = glm::length(way);
  std::vector<Collider*> found;
  if (gap > subjectGap) {
    // Shortens the line by subjectGap: at a gap of 10 and 0.6 to spare, the factor is 0.94 and the
    // capsule stops 9.4 along. The check above keeps the factor positive and avoids dividing by
    // zero.
    Vec3 end = from + way * ((gap - subjectGap) / gap);
    found = Physics::OverlapCapsule(from, end, lineRadius, mask_, QueryTriggers::Ignore);
  }
  for (Collider* collider : Physics::OverlapSphere(from, nearRadius, mask_, QueryTriggers::Ignore))
    found.push_back(collider);

  Transform* own = &subject->Root();
  std::vector<Ref<MeshRenderer>> now;
  std::vector<SceneObject*> seen;
  for (Collider* collider : found) {
    SceneObject& object = collider->Owner();
    // The capsule and sphere overlap, and an object may have several colliders, so each object is
    // handled once.
    if (std::find(seen.begin(), seen.end(), &object) != seen.end()) continue;
    seen.push_back(&object);
    if (&object.GetTransform().Root() == own) continue;
    // The object's own colliders tell its size: a building's span its block, a lamp's only its post.
    float size = 0;
    for (Collider* shape : object.GetComponents<Collider>()) {
      Vec3 span = shape->WorldBounds().Size();
      size = std::max({size, span.x, span.y, span.z});
    }
    if (size > maxSize) continue;
    for (MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>()) {
      Ref<MeshRenderer> ref(renderer);
      // Only what shows is taken; what was hidden before stays ours even if the wall test let it go.
      bool ours = std::find(hidden_.begin(), hidden_.end(), ref) != hidden_.end();
      // A renderer that something else switched off is not recorded, so Restore will not turn it
      // on later.
      if (!ours && !renderer->Enabled()) continue;
      renderer->SetEnabled(false);
      now.push_back(ref);
    }
  }
  Restore(now);
}

}  // namespace stagor

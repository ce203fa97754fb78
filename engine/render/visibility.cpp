/*
 * Tests bounding boxes against the main camera's frustum and reports changes to the watching
 * components. Each late frame builds a new watch list: a live watcher's entry is moved over from
 * the previous list or created, then judged, so the entries of components that no longer watch
 * fall away. What was last reported is remembered in these entries alone.
 */
#include "engine/render/visibility.h"

#include <vector>

#include "engine/core/app_services.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/bounds.h"
#include "engine/render/model_asset.h"
#include "engine/render/renderers.h"
#include "engine/render/scene_view.h"

namespace stagor {

namespace {

constexpr int kRefreshFrames = 30;  // frames between two searches for a watcher's renderers

constexpr float kBoundsMargin = 1.25f;  // animation and a limp body reach a little past the resting mesh

/// A renderer and the bounds of its mesh in its own space, taken once: the mesh is not walked every frame.
struct Seen {
  Ref<MeshRenderer> renderer;
  Bounds local;
};

struct Watch {
  Ref<Component> component;
  std::vector<Seen> renderers;
  // Starts at the limit so that the first judged frame searches at once.
  int age = kRefreshFrames;
  // Matches neither 0 nor 1, so the first judgement calls a hook even when nothing is seen.
  int seen = -1;  // -1 not judged yet
};

class VisibilitySystem final : public EngineSystem {
 public:
  void OnLateFrame() override {
    std::vector<Component*> live = World::VisibilityWatchers();
    if (live.empty()) {
      watches_.clear();
      return;
    }
    Camera* camera = Camera::Main();
    Frustum frustum;
    if (camera) frustum = Frustum(ViewProjection(*camera));
    std::vector<Watch> next;
    next.reserve(live.size());
    for (Component* component : live) {
      Watch watch = Take(component);
      if (!component->IsActiveAndEnabled()) {
        watch.seen = -1;  // judged afresh once enabled again
        next.push_back(std::move(watch));
        continue;
      }
      // Searches on every 30th judged frame; a renderer added or a mesh swapped in between counts
      // from the next search on.
      if (++watch.age >= kRefreshFrames) {
        watch.age = 0;
        watch.renderers.clear();
        for (MeshRenderer* renderer : component->Owner().GetComponentsInChildren<MeshRenderer>()) {
          // Without a mesh, a point at the renderer's origin is tested instead.
          Bounds local =
              renderer->mesh ? renderer->mesh->data.ComputeBounds() : Bounds::Around(Vec3(0), Vec3(0));
          // A mesh from 0 to 2 has centre 1 and a widened half-size of 1.25, so it is tested as
          // -0.25 to 2.25.
          Vec3 center = (local.min + local.max) * 0.5f, half = (local.max - local.min) * 0.5f * kBoundsMargin;
          watch.renderers.push_back({renderer, Bounds::Around(center, half)});
        }
      }
      bool seen = false;
      if (camera)
        for (const Seen& entry : watch.renderers)
          if (MeshRenderer* renderer = entry.renderer.Get();
              renderer && renderer->IsActiveAndEnabled() &&
              frustum.Intersects(entry.local.Transformed(renderer->GetTransform().LocalToWorld()))) {
            seen = true;
            break;
          }
      // The hook may destroy its own component; the reference then reads empty and the watch is
      // dropped.
      Ref<Component> keep = component;
      if (watch.seen != int(seen)) {
        watch.seen = int(seen);
        Call(*component, seen);
      }
      if (keep) next.push_back(std::move(watch));
    }
    watches_ = std::move(next);
  }

  void OnSceneUnload() override { watches_.clear(); }

 private:
  Watch Take(Component* component) {
    for (Watch& watch : watches_)
      if (watch.component.Get() == component) return std::move(watch);
    Watch fresh;
    fresh.component = component;
    return fresh;
  }

  // A std::exception from a hook is logged and the remaining watchers are still judged. The new
  // state is already stored by then, so the hook is not retried each frame.
  static void Call(Component& component, bool seen) {
    try {
      if (seen)
        component.OnBecameVisible();
      else
        component.OnBecameInvisible();
    } catch (const std::exception& error) {
      Log::Error("{} {}: {}", component.Path(), seen ? "OnBecameVisible" : "OnBecameInvisible", error.what());
    }
  }

  static Mat4 ViewProjection(const Camera& camera) {
    const AppSettings& settings = App::Settings();
    float aspect = settings.height > 0 ? float(settings.width) / float(settings.height) : 16.0f / 9;
    // A 1600 x 900 window with a viewport of half its width and full height gives 1.78 × 0.5 =
    // 0.89.
    aspect *= camera.viewport.w > 0 ? camera.viewport.z / camera.viewport.w : 1;
    const Transform& transform = camera.GetTransform();
    // Built from position and rotation alone, so scale on the camera's object does not distort the
    // view.
    Mat4 view =
        glm::inverse(glm::translate(Mat4(1), transform.Position()) * glm::mat4_cast(transform.Rotation()));
    Mat4 projection = camera.orthographic
                          ? glm::orthoLH_NO(-camera.orthographicSize * aspect,
                                            camera.orthographicSize * aspect, -camera.orthographicSize,
                                            camera.orthographicSize, camera.nearPlane, camera.farPlane)
                          : glm::perspectiveLH_NO(camera.fieldOfView * math::kDeg2Rad, aspect,
                                                  camera.nearPlane, camera.farPlane);
    return projection * view;
  }

  std::vector<Watch> watches_;
};

}  // namespace

void InstallVisibilitySystem() {
  static VisibilitySystem system;
  static bool installed = false;
  if (!installed) World::AddSystem(&system);
  installed = true;
}

}  // namespace stagor

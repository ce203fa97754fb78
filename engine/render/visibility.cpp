#include "engine/render/visibility.h"

#include <vector>

#include "engine/core/app_services.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/bounds.h"
#include "engine/render/renderers.h"
#include "engine/render/scene_view.h"

namespace stagor {

namespace {

constexpr int kRefreshFrames = 30;  // frames between two searches for a watcher's renderers

struct Watch {
  Ref<Component> component;
  std::vector<Ref<MeshRenderer>> renderers;
  int age = kRefreshFrames;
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
      if (++watch.age >= kRefreshFrames) {
        watch.age = 0;
        watch.renderers.clear();
        for (MeshRenderer* renderer : component->Owner().GetComponentsInChildren<MeshRenderer>())
          watch.renderers.push_back(renderer);
      }
      bool seen = false;
      if (camera)
        for (const Ref<MeshRenderer>& ref : watch.renderers)
          if (MeshRenderer* renderer = ref.Get();
              renderer && renderer->IsActiveAndEnabled() && frustum.Intersects(renderer->WorldBounds())) {
            seen = true;
            break;
          }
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
    aspect *= camera.viewport.w > 0 ? camera.viewport.z / camera.viewport.w : 1;
    const Transform& transform = camera.GetTransform();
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

// Joins the input to the UI: the UI's fingers are the input's (the right stick's excepted), and the
// input finds on-screen controls and asks what is over the UI through the UI. Input measures in window
// pixels, the UI in its own screen's pixels; the two differ when the picture is drawn at another size.
#include "engine/input/ui_link.h"

#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/physics/physics_queries.h"
#include "engine/platform/application.h"
#include "engine/render/scene_view.h"
#include "engine/ui/ui_system.h"

namespace stagor {

namespace {
// UI pixels per window pixel.
Vec2 UiScale() {
  ScreenSize window = Application::WindowSize();
  if (window.width <= 0 || window.height <= 0) return Vec2(1);
  return ui::UiSystem::Get().ScreenSize() / Vec2(float(window.width), float(window.height));
}

// The mouse's finger id when a button holds it; a free mouse points with the same id, so that pressing
// and letting go keeps what it is over.
constexpr int kMouseFinger = 0;

bool InsideWindow(Vec2 position) {
  ScreenSize window = Application::WindowSize();
  return position.x >= 0 && position.y >= 0 && position.x < float(window.width) &&
         position.y < float(window.height);
}

}  // namespace

SceneObject* PickWorldObject(const Vec2& screen) {
  Camera* camera = Camera::Main();
  if (!camera) return nullptr;
  auto [origin, direction] = camera->ScreenPointToRay(screen, ui::UiSystem::Get().ScreenSize());
  PhysicsHit hit;
  if (!Physics::Raycast(origin, direction, hit, camera->farPlane)) return nullptr;
  Transform* transform = hit.GetTransform();
  return transform ? &transform->Owner() : nullptr;
}

void LinkInputToUi() {
  ui::UiSystem& uiSystem = ui::UiSystem::Get();
  uiSystem.SetFingerSource([] {
    std::vector<ui::Finger> fingers;
    Vec2 scale = UiScale();
    bool mouseFingerTaken = false;
    for (const Touch& touch : Input::Touches()) {
      if (touch.source == TouchSource::Stick) continue;
      bool down = touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
      fingers.push_back({touch.fingerId, touch.position * scale, down});
      mouseFingerTaken |= touch.fingerId == kMouseFinger || touch.source == TouchSource::Mouse;
    }
    // A mouse with no button held still points: it enters and leaves what it is over.
    Vec2 mouse = Input::MousePosition();
    if (!mouseFingerTaken && InsideWindow(mouse)) fingers.push_back({kMouseFinger, mouse * scale, false});
    return fingers;
  });
  uiSystem.SetWorldPicker(PickWorldObject);
  Input::SetUiLocator([](const std::string& path) -> std::optional<ScreenRect> {
    std::optional<ui::Rect> rect = ui::UiSystem::Get().Locate(path);
    if (!rect) return std::nullopt;
    Vec2 scale = UiScale();
    return ScreenRect{rect->x / scale.x, rect->y / scale.y, rect->width / scale.x, rect->height / scale.y};
  });
  Input::SetUiHitTest([](int fingerId, Vec2 position) {
    ui::UiSystem& system = ui::UiSystem::Get();
    return fingerId >= 0 ? system.IsFingerOverUi(fingerId) : system.IsOverUi(position * UiScale());
  });
}

}  // namespace stagor

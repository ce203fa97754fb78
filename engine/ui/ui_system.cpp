/*
 * Walks the canvases in a single kind of pass that serves layout, hit testing and drawing. Pass
 * clears the hit list, takes the root canvases from back to front and has VisitCanvas lay out each
 * tree and go down it, handing alpha, raycast blocking and clip from parent to child. Without a
 * draw list the pass skips drawing but still records hits. Raycast reads that list from its end,
 * so it answers for the last pass and not for changes made since.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/world_projection.h"

namespace stagor::ui {

UiSystem& UiSystem::Get() {
  // Never freed: canvases may still be disabled while the program's statics are torn down.
  static auto* system = new UiSystem();
  if (!system->joined_) {
    // Set before joining, so a nested call to Get could not add the system twice.
    system->joined_ = true;
    World::AddSystem(system);
  }
  return *system;
}

Vec2 UiSystem::ScreenSize() const {
  if (RenderSystem* render = RenderSystem::Get()) {
    Renderer& renderer = render->GetRenderer();
    return Vec2(float(renderer.RenderWidth()), float(renderer.RenderHeight()));
  }
  return screenSize_;
}

void UiSystem::AddCanvas(Canvas& canvas) {
  // Adding a canvas twice keeps its first place, which decides between equal sort orders. The list
  // holds plain pointers, so a canvas must be removed before it is destroyed.
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }

namespace {
// Metres from the main camera, for ordering world canvases; nothing when not in view.
std::optional<Projected> ProjectCanvas(const Canvas& canvas, const Vec2& screen) {
  return ProjectToScreen(canvas.GetTransform().Position(), screen);
}
}  // namespace

std::vector<Canvas*> UiSystem::CanvasesInOrder() const {
  Vec2 screen = ScreenSize();
  struct Entry {
    Canvas* canvas;
    bool world;
    float depth;
    size_t enabled;
  };
  std::vector<Entry> entries;
  for (size_t i = 0; i < canvases_.size(); ++i) {
    Canvas* canvas = canvases_[i];
    // A canvas inside another is left out here because VisitCanvas reaches it through its parent's
    // tree.
    if (!canvas->IsActiveAndEnabled() || canvas->ParentCanvas()) continue;
    bool world = canvas->renderMode == RenderMode::WorldSpace;
    float depth = 0;
    if (world) {
      auto projected = ProjectCanvas(*canvas, screen);
      // A world canvas that cannot be projected is skipped entirely, so it is neither drawn nor
      // hit.
      if (!projected) continue;
      depth = projected->depth;
    }
    entries.push_back({canvas, world, depth, i});
  }
  // World canvases at 20 m and 5 m and screen canvases with sort orders 0 and 3 come out in just
  // that order, the last one on top. The sort is stable, so ties keep the order in which canvases
  // were added.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.world != b.world) return a.world;
    if (a.world) return a.depth > b.depth;
    return a.canvas->sortOrder < b.canvas->sortOrder;
  });
  std::vector<Canvas*> order;
  for (const Entry& entry : entries) order.push_back(entry.canvas);
  return order;
}

namespace {
struct VisitState {
  float alpha = 1;
  bool blocks = true;
  std::optional<Rect> clip;
};

// The canvas groups of one object applied to what its parent passes down.
VisitState ApplyGroups(const SceneObject& object, VisitState state) {
  // Groups multiply down the tree: 0.5 under 0.5 gives 0.25. One that ignores its parents replaces
  // both values, so it stays at 0.5 and can take raycasts again under a blocking parent group. The
  // clip is left alone either way.
  for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
    if (!group->Enabled()) continue;
    if (group->ignoreParentGroups) {
      state.alpha = group->alpha;
      state.blocks = group->blocksRaycasts;
    } else {
      state.alpha *= group->alpha;
      state.blocks = state.blocks && group->blocksRaycasts;
    }
  }
  return state;
}
}  // namespace

void UiSystem::VisitCanvas(Canvas& canvas, DrawList* out) {
  auto* rootRect = canvas.GetComponent<RectTransform>();
  if (!rootRect) return;
  Vec2 screen = ScreenSize();
  if (canvas.renderMode == RenderMode::WorldSpace) {
    auto projected = ProjectCanvas(canvas, screen);
    if (!projected) return;
    float scale = projected->pixelsPerMetre * canvas.GetTransform().LossyScale().x;
    Vec2 size = rootRect->sizeDelta;
    // The rectangle is placed around the pivot so that the pivot lands on the projected point: a
    // 200 by 100 canvas with pivot (0.5, 0.5) starts at (-100, -50). The negative y scale turns
    // canvas y up into screen y down.
    LayoutPass::LayOutRoot(*rootRect,
                           {-rootRect->pivot.x * size.x, -rootRect->pivot.y * size.y, size.x, size.y},
                           {projected->screen, Vec2(scale, -scale)});
  } else {
    // On a 1280 by 720 screen a scale of 2 gives a root of 640 by 360 units. Its origin maps to
    // the bottom left pixel corner (0, 720), and y = 360 maps to 720 - 2 * 360 = 0, the top.
    float scale = canvas.ScaleFor(screen);
    LayoutPass::LayOutRoot(*rootRect, {0, 0, screen.x / scale, screen.y / scale},
                           {Vec2(0, screen.y), Vec2(scale, -scale)});
  }

  // Nested canvases draw after their parent's tree, in their own sort order.
  std::vector<std::pair<Canvas*, VisitState>> nested;
  auto visit = [&](auto& self, SceneObject& object, VisitState state, bool root) -> void {
    if (!object.ActiveSelf()) return;
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return;
    if (!root) {
      if (auto* inner = object.GetComponent<Canvas>(); inner && inner->Enabled()) {
        // Stored with the state handed down by its parent; its own groups are applied once, when
        // it is visited as a root. The root flag keeps it from being put off again then.
        nested.push_back({inner, state});
        return;
      }
    }
    state = ApplyGroups(object, state);
    Rect area = rect->ScreenRect();
    auto* mask = object.GetComponent<Mask>();
    bool masking = mask && mask->Enabled();
    for (auto& component : object.Components()) {
      auto* graphic = dynamic_cast<Graphic*>(component.get());
      if (!graphic || !graphic->Enabled()) continue;
      // Tints advance only when drawing, so layout passes in the same frame do not speed them up.
      // A hidden mask graphic is not drawn but can still be hit below.
      if (out && !(masking && !mask->showMaskGraphic)) {
        graphic->AdvanceTint(Time::RealDelta());
        World::Guard(*graphic, "Draw", [&] { graphic->Draw({rect, state.alpha, state.clip, out}); });
      }
      if (graphic->raycastTarget && state.blocks) hits_.push_back({graphic, area, state.clip});
    }
    // Narrowed after the object's own graphics are handled, so a mask clips its children and not
    // itself. Nested masks keep only their common area.
    if (masking) state.clip = state.clip ? state.clip->Intersect(area) : area;
    for (Transform* child : object.GetTransform().Children()) self(self, child->Owner(), state, false);
  };
  visit(visit, canvas.Owner(), VisitState{}, true);
  std::stable_sort(nested.begin(), nested.end(),
                   [](auto& a, auto& b) { return a.first->sortOrder < b.first->sortOrder; });
  for (auto& [inner, state] : nested) visit(visit, inner->Owner(), state, true);
}

void UiSystem::Pass(DrawList* out) {
  hits_.clear();
  for (Canvas* canvas : CanvasesInOrder()) VisitCanvas(*canvas, out);
}

void UiSystem::UpdateLayout() { Pass(nullptr); }

const DrawList& UiSystem::BuildDrawList() {
  drawList_.Clear();
  GlyphAtlas::Shared().TrimBetweenFrames();
  Pass(&drawList_);
  return drawList_;
}

std::optional<UiHit> UiSystem::Raycast(const Vec2& screen) {
  for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
    if (!it->screen.Contains(screen)) continue;
    // The recorded rectangle is not cut by the masks, so the clip needs its own test.
    if (it->clip && !it->clip->Contains(screen)) continue;
    return UiHit{it->graphic, &it->graphic->Owner()};
  }
  return std::nullopt;
}

std::optional<Rect> UiSystem::Locate(const std::string& suffix) {
  if (suffix.empty()) return std::nullopt;
  UpdateLayout();
  std::optional<Rect> found;
  auto search = [&](auto& self, SceneObject& object) -> void {
    if (found || !object.ActiveSelf()) return;
    if (auto* rect = object.GetComponent<RectTransform>(); rect && rect->GetComponentInParent<Canvas>()) {
      std::string path = object.Path();
      // The size test comes first because the subtraction would wrap around for a path shorter
      // than the suffix. The last test demands that the match starts at a whole name.
      if (path.size() >= suffix.size() &&
          path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0 &&
          (path.size() == suffix.size() || path[path.size() - suffix.size() - 1] == '/')) {
        found = rect->ScreenRect();
        return;
      }
    }
    for (Transform* child : object.GetTransform().Children()) self(self, child->Owner());
  };
  for (SceneObject* root : World::Roots()) search(search, *root);
  return found;
}

void UiSystem::OnSceneUnload() { ResetPointers(); }

}  // namespace stagor::ui

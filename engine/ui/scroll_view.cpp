/*
 * Scrolls a content rectangle inside a viewport by changing its anchored position. Drags, gliding
 * and scroll bars all end in ScrollBy, which clamps the move to the edges and refreshes the bars.
 * OnDrag measures velocity_ while the finger is held, and OnFrame spends it after release. The
 * current scroll is not stored but worked out from the rectangles each time, so a resized content
 * or viewport is taken into account.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace stagor::ui {

namespace {
constexpr float kStopSpeed = 1;         // canvas units a second below which gliding ends
constexpr float kVelocityBlend = 0.5f;  // how much each drag movement updates the measured speed

// The content's rectangle in the viewport's units, from its anchors as they stand now.
Rect ContentInView(const RectTransform& content, const RectTransform& view) {
  Rect area = view.LocalRect();
  Vec2 low = area.Min() + area.Size() * content.anchorMin;
  Vec2 high = area.Min() + area.Size() * content.anchorMax;
  Vec2 size = content.Size();
  // Worked out from the fields rather than the last layout's map, so several moves between two
  // layouts add up correctly.
  Vec2 pivotAt = low + (high - low) * content.pivot + content.anchoredPosition;
  return {pivotAt.x - content.pivot.x * size.x, pivotAt.y - content.pivot.y * size.y, size.x, size.y};
}
}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Field("content", &ScrollView::content)
      .Field("viewport", &ScrollView::viewport)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical)
      .Field("inertia", &ScrollView::inertia)
      .Field("decelerationRate", &ScrollView::decelerationRate)
      .Field("horizontalScrollbar", &ScrollView::horizontalScrollbar)
      .Field("verticalScrollbar", &ScrollView::verticalScrollbar);
}

RectTransform* ScrollView::View() const {
  if (RectTransform* view = viewport.Get()) return view;
  return GetComponent<RectTransform>();
}

Vec2 ScrollView::Range() const {
  RectTransform *view = View(), *moved = content.Get();
  if (!view || !moved) return Vec2(0);
  // Content smaller than the view has no range: 150 in a view of 200 gives -50, raised to 0.
  return glm::max(moved->Size() - view->Size(), Vec2(0));
}

Vec2 ScrollView::Scrolled() const {
  RectTransform *view = View(), *moved = content.Get();
  if (!view || !moved) return Vec2(0);
  Rect inView = ContentInView(*moved, *view);
  Rect area = view->LocalRect();
  // Y is up, so scrolling down lifts the content's top above the view's: tops at 130 and 100 mean
  // 30 units scrolled.
  return {area.x - inView.x, inView.Max().y - area.Max().y};
}

void ScrollView::ScrollBy(const Vec2& units) {
  RectTransform* moved = content.Get();
  if (!moved) return;
  Vec2 range = Range(), now = Scrolled();
  // With a range of 300 and 280 already scrolled, asking for 50 gives a goal of 300 and a change
  // of 20.
  Vec2 goal = glm::clamp(now + Vec2(horizontal ? units.x : 0, vertical ? units.y : 0), Vec2(0), range);
  // Axes that cannot scroll are held at the start.
  if (!horizontal) goal.x = 0;
  if (!vertical) goal.y = 0;
  Vec2 change = goal - now;
  // Showing what is further right moves the content left, while showing what is further down moves
  // it up.
  moved->anchoredPosition += Vec2(-change.x, change.y);
  for (int axis = 0; axis < 2; ++axis)
    if (goal[axis] <= 0 || goal[axis] >= range[axis]) {
      // The speed is dropped only when the edge cut the move short, as with 50 asked and 20 done.
      // Moving away from an edge keeps it; the small margin absorbs rounding.
      if (std::abs(units[axis]) > std::abs(change[axis]) + 1e-4f) velocity_[axis] = 0;
    }
  ShowBars();
}

Vec2 ScrollView::NormalizedPosition() const {
  Vec2 range = Range(), now = Scrolled();
  // An axis with no range reports 0, which avoids dividing by zero.
  return {range.x > 0 ? now.x / range.x : 0.0f, range.y > 0 ? now.y / range.y : 0.0f};
}

void ScrollView::SetNormalizedPosition(const Vec2& position) {
  // ScrollBy takes a relative move, so the current scroll is subtracted from the wanted one.
  ScrollBy(glm::clamp(position, Vec2(0), Vec2(1)) * Range() - Scrolled());
}

void ScrollView::ShowBars() {
  // The flag makes the handlers connected in OnEnable ignore changes made here, which would
  // otherwise scroll the content and come back to this method.
  if (updatingBars_) return;
  updatingBars_ = true;
  RectTransform *view = View(), *moved = content.Get();
  Vec2 position = NormalizedPosition();
  Ref<Scrollbar> bars[2] = {horizontalScrollbar, verticalScrollbar};
  for (int axis = 0; axis < 2; ++axis) {
    Scrollbar* bar = bars[axis].Get();
    if (!bar || !view || !moved) continue;
    float contentLength = std::max(1.0f, moved->Size()[axis]);
    // The handle takes the visible share: a view of 200 over content of 800 gives 0.25.
    bar->SetSize(std::min(1.0f, view->Size()[axis] / contentLength));
    bar->Set(position[axis], false);
  }
  updatingBars_ = false;
}

void ScrollView::OnEnable() {
  velocity_ = Vec2(0);
  Ref<Scrollbar> bars[2] = {horizontalScrollbar, verticalScrollbar};
  for (int axis = 0; axis < 2; ++axis) {
    Scrollbar* bar = bars[axis].Get();
    if (!bar) continue;
    // Replaces one axis and keeps the other where it is. Connecting under `this` lets OnDisable
    // remove exactly these handlers.
    bar->valueChanged.Connect(this, [this, axis](float value) {
      if (updatingBars_) return;
      Vec2 position = NormalizedPosition();
      position[axis] = value;
      SetNormalizedPosition(position);
    });
  }
  ShowBars();
}

void ScrollView::OnDisable() {
  for (Ref<Scrollbar>* bar : {&horizontalScrollbar, &verticalScrollbar})
    if (Scrollbar* live = bar->Get()) live->valueChanged.DisconnectAll(this);
}

void ScrollView::OnFrame() {
  float dt = Time::RealDelta();
  // During a drag OnDrag moves the content, and velocity_ must survive for the release.
  if (dragging_ || dt <= 0) {
    ShowBars();
    return;
  }
  if (!inertia || glm::length(velocity_) < kStopSpeed) {
    velocity_ = Vec2(0);
    ShowBars();
    return;
  }
  ScrollBy(velocity_ * dt);
  // The power makes the slowdown independent of frame rate: at 0.135, two half-second steps each
  // keep about 0.367, together 0.135.
  velocity_ *= std::pow(math::Clamp01(decelerationRate), dt);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  RectTransform* view = View();
  if (!view) return;
  // The floor keeps the division below finite when the view is scaled to nothing.
  float scale = std::max(1e-4f, view->PixelScale());
  switch (event.dragPhase) {
    case DragPhase::Begin:
      dragging_ = true;
      velocity_ = Vec2(0);
      return;
    case DragPhase::Move: {
      // Dragging up (screen y falls) shows what is further down.
      Vec2 units = Vec2(-event.delta.x, -event.delta.y) / scale;
      ScrollBy(units);
      float dt = std::max(Time::RealDelta(), 1e-3f);
      // Averaging evens out jerky movements: from rest, two moves at 1000 units a second give 500,
      // then 750.
      velocity_ = glm::mix(velocity_, units / dt, kVelocityBlend);
      return;
    }
    case DragPhase::End:
      // velocity_ is left as measured, and OnFrame glides on from it.
      dragging_ = false;
      return;
  }
}

}  // namespace stagor::ui

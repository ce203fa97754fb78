// Turning fingers into pointer events.
#include <algorithm>
#include <set>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

namespace stagor::ui {

namespace {
bool Handles(const Component& component, uint32_t hook) {
  return component.Enabled() && (component.GetType()->hooks & hook) != 0;
}

// The object itself or its nearest ancestor with a component that takes these hooks.
SceneObject* NearestHandler(SceneObject* object, uint32_t hook) {
  // The walk starts at the object itself, so a button with a handler wins over its panel. A
  // component counts only while enabled; a disabled handler lets the search go on to the parent.
  for (SceneObject* at = object; at;
       at = at->GetTransform().Parent() ? &at->GetTransform().Parent()->Owner() : nullptr) {
    for (auto& component : at->Components())
      if (Handles(*component, hook)) return at;
  }
  return nullptr;
}

using Hook = void (Component::*)(const PointerEvent&);

// Calls one hook on every enabled component of the object that takes it; the object may be inactive.
void Send(const Ref<SceneObject>& target, uint32_t bit, Hook hook, const char* name,
          const PointerEvent& event) {
  SceneObject* object = target.Get();
  if (!object) return;
  // Receivers are gathered as Refs before any hook runs, because a hook may add, remove or disable
  // components. Each one is looked up and checked again just before its call.
  std::vector<Ref<Component>> receivers;
  for (auto& component : object->Components())
    if (Handles(*component, bit)) receivers.emplace_back(component.get());
  for (auto& receiver : receivers) {
    Component* component = receiver.Get();
    if (!component || !component->Enabled()) continue;
    World::Guard(*component, name, [&] { (component->*hook)(event); });
  }
}
}  // namespace

// Sends no exit or up events. A finger still held is seen as a new press in the next frame, with a
// delta of zero.
void UiSystem::ResetPointers() { fingers_.clear(); }

bool UiSystem::IsFingerOverUi(int finger) {
  auto it = fingers_.find(finger);
  if (it != fingers_.end() && it->second.down) return it->second.overUi;
  return false;
}

void UiSystem::OnFrameBegin() { ProcessFingers(source_ ? source_() : std::vector<stagor::ui::Finger>()); }

void UiSystem::ProcessFingers(const std::vector<stagor::ui::Finger>& fingers) {
  // Refreshes the hit list first, so the raycasts below test against the current layout.
  UpdateLayout();
  std::set<int> seen;
  for (const auto& finger : fingers) {
    seen.insert(finger.id);
    // The index operator creates a blank state for a finger seen for the first time.
    TrackFinger(finger, fingers_[finger.id]);
  }
  for (auto it = fingers_.begin(); it != fingers_.end();) {
    if (seen.count(it->first)) {
      ++it;
      continue;
    }
    // A finger missing from the source is treated as gone: it is released at its last known
    // position and its state is erased.
    LiftFinger(it->first, it->second, true);
    it = fingers_.erase(it);
  }
}

SceneObject* UiSystem::PointedAt(const Vec2& screen, bool* overUi) {
  auto hit = Raycast(screen);
  *overUi = hit.has_value();
  if (hit) return hit->object;
  // The UI under a pointer hides the world behind it.
  return picker_ ? picker_(screen) : nullptr;
}

void UiSystem::TrackFinger(const stagor::ui::Finger& finger, FingerState& state) {
  bool overUi = false;
  SceneObject* hitObject = PointedAt(finger.position, &overUi);
  Ref<SceneObject> hovered = NearestHandler(hitObject, kHookPointer);
  PointerEvent event;
  event.finger = finger.id;
  event.position = finger.position;
  // A finger seen before has moved by the difference; a free pointer counts as well as a held one.
  event.delta = state.tracked ? finger.position - state.position : Vec2(0);
  state.tracked = true;
  event.hit = hitObject;
  event.hovered = hovered;
  event.down = finger.down;
  bool moved = event.delta != Vec2(0);
  state.position = finger.position;

  // Exit goes out before enter, and both before any down event of the same frame. On exit, the
  // event's hovered field already names the new object.
  if (!(state.hovered == hovered)) {
    event.pressed = state.pressed;
    Send(state.hovered, kHookPointer, &Component::OnPointerExit, "OnPointerExit", event);
    state.hovered = hovered;
    Send(hovered, kHookPointer, &Component::OnPointerEnter, "OnPointerEnter", event);
  }
  if (finger.down && !state.down) {
    state.down = true;
    state.dragging = false;
    ++pressCount_;
    lastPressHit_ = overUi ? hitObject : nullptr;
    // Kept from the moment of the press; dragging the finger on or off the UI does not change it.
    state.overUi = overUi;
    state.pressPosition = finger.position;
    state.pressTime = Time::RealNow();
    state.pressed = hovered;
    // Looked up apart from the pressed object, so the two can differ: on a button inside a
    // scrolling list, the button takes the press and the list takes the drag.
    state.dragTarget = NearestHandler(hitObject, kHookDrag);
    event.pressed = state.pressed;
    event.pressPosition = state.pressPosition;
    event.pressTime = state.pressTime;
    Send(state.pressed, kHookPointer, &Component::OnPointerDown, "OnPointerDown", event);
    // Begin is sent with the press itself, before the finger has moved or passed the threshold.
    event.dragPhase = DragPhase::Begin;
    Send(state.dragTarget, kHookDrag, &Component::OnDrag, "OnDrag", event);
    return;
  }
  if (!finger.down && state.down) {
    LiftFinger(finger.id, state, false);
    return;
  }
  if (state.down && moved) {
    // Measured from the press point, not from the last frame, and never reset while held. With a
    // threshold of 10, an offset of (6, 8) has length 10 and starts the drag. Shorter moves are
    // still sent, with dragging false.
    if (glm::length(finger.position - state.pressPosition) >= dragThreshold) state.dragging = true;
    event.pressed = state.pressed;
    event.pressPosition = state.pressPosition;
    event.pressTime = state.pressTime;
    event.dragging = state.dragging;
    event.dragPhase = DragPhase::Move;
    Send(state.dragTarget, kHookDrag, &Component::OnDrag, "OnDrag", event);
  }
}

void UiSystem::LiftFinger(int id, FingerState& state, bool gone) {
  // A free finger has no press to finish; it only leaves what it hovered, and only when it is
  // gone.
  if (!state.down) {
    if (!gone) return;
    PointerEvent event;
    event.finger = id;
    event.position = state.position;
    Send(state.hovered, kHookPointer, &Component::OnPointerExit, "OnPointerExit", event);
    return;
  }
  PointerEvent event;
  event.finger = id;
  event.position = state.position;
  event.pressPosition = state.pressPosition;
  event.pressTime = state.pressTime;
  event.dragging = state.dragging;
  event.pressed = state.pressed;
  event.hovered = state.hovered;
  bool overUi = false;
  SceneObject* hitObject = PointedAt(state.position, &overUi);
  event.hit = hitObject;
  Ref<SceneObject> pressed = state.pressed;
  // Cleared before the hooks run, so IsFingerOverUi already answers false for this finger inside
  // OnPointerUp.
  state.down = false;
  // A release reaches the pressed object even when it has been hidden meanwhile.
  Send(pressed, kHookPointer, &Component::OnPointerUp, "OnPointerUp", event);
  SceneObject* under = NearestHandler(hitObject, kHookPointer);
  // A drag cancels the click unless the pressed object is itself the drag target. A button in a
  // scrolling list loses its click after a 12 pixel move, while an object that takes both hooks
  // keeps it. With no drag target at all, a long move cancels the click too.
  bool dragEatsClick = state.dragging && !(state.dragTarget == pressed);
  if (pressed && under == pressed.Get() && pressed->ActiveInHierarchy() && !dragEatsClick)
    Send(pressed, kHookPointer, &Component::OnPointerClick, "OnPointerClick", event);
  // Closes the Begin sent at the press, after up and click, even if the finger never moved.
  event.dragPhase = DragPhase::End;
  Send(state.dragTarget, kHookDrag, &Component::OnDrag, "OnDrag", event);
  state.pressed = nullptr;
  state.dragTarget = nullptr;
  // A finger that is merely raised keeps its hover, so it gets no second enter while it stays over
  // the same object.
  if (!gone) return;
  // A finger that is gone leaves what it was over.
  Send(state.hovered, kHookPointer, &Component::OnPointerExit, "OnPointerExit", event);
  state.hovered = nullptr;
}

}  // namespace stagor::ui

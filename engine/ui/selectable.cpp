/*
 * Drives the look of controls from pointer events and adds the button, toggle and toggle group on
 * top. The pointer hooks record pressed_ and hovered_ and call ShowState, which picks the tint;
 * OnFrame eases the press scale and notices when the control becomes usable or unusable. A toggle
 * asks its group before switching off and tells it after switching on, and the group then turns
 * the others off.
 */
#include "engine/ui/selectable.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"

namespace stagor::ui {

namespace {
constexpr float kScaleEaseRate = 30;  // per real second: the press shrink settles in about 0.1 s
}

void Selectable::Describe(Type<Selectable>& type) {
  type.Field("interactable", &Selectable::interactable)
      .Field("transition", &Selectable::transition)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("normalColor", &Selectable::normalColor)
      .Field("highlightedColor", &Selectable::highlightedColor)
      .Field("pressedColor", &Selectable::pressedColor)
      .Field("disabledColor", &Selectable::disabledColor)
      .Field("fadeDuration", &Selectable::fadeDuration)
      .Field("pressedScale", &Selectable::pressedScale);
}

bool Selectable::IsInteractable() const { return interactable && GroupsAllowInteraction(Owner()); }

Graphic* Selectable::Target() const {
  if (Graphic* target = targetGraphic.Get()) return target;
  return GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  // The resting scale is taken here and put back in OnDisable, so disabling in mid-press does not
  // make the shrunken size the new base.
  baseScale_ = GetTransform().LocalScale();
  scale_ = 1;
  shownUsable_ = IsInteractable();
  ShowState(true);
}

void Selectable::OnDisable() {
  pressed_ = hovered_ = false;
  pressFinger_ = -1;
  GetTransform().SetLocalScale(baseScale_);
  // White at zero duration removes the tint at once.
  if (Graphic* target = Target()) target->FadeTint(Color(1), 0);
}

void Selectable::OnFrame() {
  // Usability also depends on canvas groups above, so it is compared each frame with what was last
  // shown.
  bool usable = IsInteractable();
  if (usable != shownUsable_) {
    shownUsable_ = usable;
    // Otherwise a control that becomes usable again would still look pressed.
    if (!usable) pressed_ = false;
    ShowState(false);
  }
  bool scales = transition == Transition::Scale || transition == Transition::ColorTintAndScale;
  float goal = scales && pressed_ ? pressedScale : 1.0f;
  if (scale_ != goal) {
    // The step depends on elapsed time, not frame count. At 1/60 s it is 1 - exp(-0.5), about
    // 0.39, so a press takes the scale from 1 to about 0.976 in the first frame.
    float step = 1 - std::exp(-kScaleEaseRate * Time::RealDelta());
    // Snapping within 0.001 lets the scale reach the goal exactly, which ends the updates.
    scale_ = std::abs(goal - scale_) < 1e-3f ? goal : scale_ + (goal - scale_) * step;
    GetTransform().SetLocalScale(baseScale_ * Vec3(scale_, scale_, 1));
  }
}

void Selectable::ShowState(bool instant) {
  if (transition != Transition::ColorTint && transition != Transition::ColorTintAndScale) return;
  Graphic* target = Target();
  if (!target) return;
  // The order sets the priority: disabled wins over pressed, and pressed over highlighted.
  Color color = !IsInteractable() ? disabledColor
                : pressed_        ? pressedColor
                : hovered_        ? highlightedColor
                                  : normalColor;
  target->FadeTint(color, instant ? 0 : fadeDuration);
}

void Selectable::OnPointerEnter(const PointerEvent&) {
  hovered_ = true;
  ShowState(false);
}

void Selectable::OnPointerExit(const PointerEvent& event) {
  hovered_ = false;
  // Another finger leaving does not end the press. Once the pressing finger has slid off, coming
  // back only highlights.
  if (event.finger == pressFinger_) pressed_ = false;
  ShowState(false);
}

void Selectable::OnPointerDown(const PointerEvent& event) {
  if (!IsInteractable()) return;
  pressed_ = true;
  // The latest finger to go down owns the press, so lifting an earlier one is ignored in
  // OnPointerUp.
  pressFinger_ = event.finger;
  ShowState(false);
}

void Selectable::OnPointerUp(const PointerEvent& event) {
  if (event.finger != pressFinger_) return;
  pressed_ = false;
  pressFinger_ = -1;
  ShowState(false);
}

void Button::Describe(Type<Button>& type) {
  type.Extends<Selectable>().Field("onClick", &Button::onClick).Method("Press", &Button::Press);
}

void Button::OnPointerClick(const PointerEvent&) { Press(); }

void Button::Press() {
  // Code can call this directly, so the checks are made here and not in the click hook.
  if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Toggle::Describe(Type<Toggle>& type) {
  type.Extends<Selectable>()
      .Field("isOn", &Toggle::isOn)
      .Field("graphic", &Toggle::graphic)
      .Field("group", &Toggle::group)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  // A toggle that starts out on claims its group, switching off the others that are on.
  if (ToggleGroup* owner = group.Get(); owner && isOn) owner->NotifyOn(*this);
  ShowMark();
}

void Toggle::ShowMark() {
  if (Graphic* mark = graphic.Get()) mark->SetEnabled(isOn);
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn) return;
  ToggleGroup* owner = group.Get();
  // The group can refuse, for instance when this is its last toggle on; the value then stays and
  // no event is raised.
  if (!on && owner && !owner->MaySwitchOff(*this)) return;
  isOn = on;
  // isOn is set first. The others switch off and raise their events before this toggle raises its
  // own, and they do so even when `notify` is false.
  if (on && owner) owner->NotifyOn(*this);
  ShowMark();
  if (!notify) return;
  valueChanged.Raise(isOn);
  onValueChanged.Invoke();
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) Set(!isOn);
}

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
  type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> members;
  // Disabled or inactive toggles are left out, so they neither get switched off nor count as the
  // one that is on.
  for (Toggle* toggle : World::FindObjectsOfType<Toggle>())
    if (toggle->group == this && toggle->IsActiveAndEnabled()) members.push_back(toggle);
  return members;
}

void ToggleGroup::NotifyOn(Toggle& toggle) {
  for (Toggle* other : Toggles()) {
    // Toggles already off are skipped, so they raise no events.
    if (other == &toggle || !other->isOn) continue;
    // Switched off directly: the group itself is what asks.
    other->isOn = false;
    other->ShowMark();
    other->valueChanged.Raise(false);
    other->onValueChanged.Invoke();
  }
}

bool ToggleGroup::MaySwitchOff(const Toggle& toggle) const {
  if (allowSwitchOff) return true;
  // With only A on, A may not switch off; with B on as well, it may.
  for (Toggle* other : Toggles())
    if (other != &toggle && other->isOn) return true;
  return false;
}

Toggle* ToggleGroup::ActiveToggle() const {
  // Returns the first one on, or null when the group has none.
  for (Toggle* toggle : Toggles())
    if (toggle->isOn) return toggle;
  return nullptr;
}

}  // namespace stagor::ui

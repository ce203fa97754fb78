#pragma once
// Controls that a finger can use: the shared base with its pressed and highlighted look, the button,
// the toggle and the toggle group. A control is usable when `interactable` is set and no canvas group
// above it says otherwise; an unusable one shows its disabled colour and ignores fingers.
#include "engine/core/component.h"
#include "engine/core/enum_table.h"
#include "engine/core/event_list.h"
#include "engine/core/signal.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event.h"

namespace stagor::ui {

enum class Transition { None, ColorTint, Scale, ColorTintAndScale };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<Transition> kTransitionNames[] = {
    {Transition::None, "None"},
    {Transition::ColorTint, "ColorTint"},
    {Transition::Scale, "Scale"},
    {Transition::ColorTintAndScale, "ColorTintAndScale"}};
static_assert(EnumRowsDense(kTransitionNames));

class Selectable : public Behaviour {
 public:
  static void Describe(Type<Selectable>& type);

  bool interactable = true;
  Transition transition = Transition::ColorTintAndScale;
  /// What the tint applies to; this object's graphic when unset.
  Ref<Graphic> targetGraphic;
  Color normalColor{1}, highlightedColor{0.96f, 0.96f, 0.96f, 1}, pressedColor{0.8f, 0.8f, 0.8f, 1},
      disabledColor{0.7f, 0.7f, 0.7f, 0.5f};
  float fadeDuration = 0.1f;   // real seconds
  float pressedScale = 0.94f;  // of the object, while held

  bool IsInteractable() const;
  bool IsPressed() const { return pressed_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  /// Shows the current state, fading when `instant` is not set.
  void ShowState(bool instant);

 private:
  Graphic* Target() const;
  bool pressed_ = false, hovered_ = false, shownUsable_ = true;
  int pressFinger_ = -1;
  float scale_ = 1;  // the press shrink as it eases
  Vec3 baseScale_{1};
};

/// Raises `onClick` when a finger is pressed and released on it.
class Button final : public Selectable {
 public:
  static void Describe(Type<Button>& type);
  EventList onClick;
  void OnPointerClick(const PointerEvent& event) override;
  /// Acts as a click would (for keys and code).
  void Press();
};

class ToggleGroup;

/// An on-off switch; `graphic` (the check mark) shows while it is on.
class Toggle final : public Selectable {
 public:
  static void Describe(Type<Toggle>& type);

  bool isOn = true;
  Ref<Graphic> graphic;
  Ref<ToggleGroup> group;
  EventList onValueChanged;
  Signal<bool> valueChanged;

  /// Sets the value; raises the change events when it changes and `notify` is set.
  void Set(bool on, bool notify = true);
  void SetIsOn(bool on) { Set(on); }
  void OnEnable() override;
  void OnPointerClick(const PointerEvent& event) override;
  /// Shows or hides the check mark as the value says.
  void ShowMark();
};

/// Keeps at most one of its toggles on; unless switching off is allowed, one stays on.
class ToggleGroup final : public Component {
 public:
  static void Describe(Type<ToggleGroup>& type);
  bool allowSwitchOff = false;

  /// Turns the others off now that `toggle` is on.
  void NotifyOn(Toggle& toggle);
  bool MaySwitchOff(const Toggle& toggle) const;
  Toggle* ActiveToggle() const;
  /// The enabled toggles on active objects that name this group, in creation order.
  std::vector<Toggle*> Toggles() const;
};

}  // namespace stagor::ui

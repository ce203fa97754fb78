#pragma once
// A drop-down: shows the chosen option in `captionText`; a click opens a list of every option below it
// (above it when there is no room), drawn over the whole canvas. Choosing an option, or touching
// anywhere outside the list, closes it.
#include <string>
#include <vector>

#include "engine/core/event_list.h"
#include "engine/core/signal.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace stagor::ui {

class Dropdown final : public Selectable {
 public:
  static void Describe(Type<Dropdown>& type);

  std::vector<std::string> options;
  int value = 0;
  Ref<Text> captionText;
  float itemHeight = 56;  // canvas units; also the list's corner radius reference
  float fontSize = 26;
  Color listColor{0.12f, 0.14f, 0.2f, 0.94f}, itemTextColor{1}, selectedColor{0.3f, 0.55f, 1, 0.9f};
  EventList onValueChanged;
  Signal<int> valueChanged;

  /// Chooses an option (clamped into the list); raises the change events when it changes and `notify`.
  void Set(int index, bool notify = true);
  void SetValue(int index) { Set(index); }
  void Show();
  void Hide();
  bool IsShown() const { return bool(list_); }
  /// The open list's item objects, in option order (empty when closed).
  std::vector<SceneObject*> Items() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void ShowCaption();
  Ref<SceneObject> list_, blocker_;
};

/// A part of an open drop-down's list: an option (its index) or the blocker behind the list (-1).
class DropdownItem final : public Component {
 public:
  Ref<Dropdown> owner;
  int index = -1;
  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace stagor::ui

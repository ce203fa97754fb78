#pragma once
// Menus that work alike by pointer, arrow keys and pad. A menu group opens and closes with its canvas
// group and hands its buttons to the scene's navigator, which keeps one of them current, moves it with up
// and down presses (wrapping at both ends) and fires it on the confirm press. A pointer over a button
// makes it current.
#include <vector>

#include "engine/core/event_list.h"
#include "game/framework/singleton.h"

namespace stagor {

namespace ui {
class Button;
class CanvasGroup;
}  // namespace ui

class SelectableButton : public Behaviour {
 public:
  static void Describe(Type<SelectableButton>& type);

  /// Shown while this button is the current one; optional.
  Ref<SceneObject> selectedMark;
  /// Raised when the button is confirmed (a click on it, or the confirm press while it is current).
  EventList ChoosedEvent;
  bool IsPointerIn = false;

  /// The UI button on this object, or none; its own key navigation is switched off on first use.
  ui::Button* button();
  void Select();
  void Deselect();

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  /// Runs each frame while this button is current.
  virtual void UpdateInput();

 private:
  Ref<ui::Button> _button;
  bool fetched_ = false;
};

class SelectableButtonManager : public SingletonBehaver<SelectableButtonManager> {
 public:
  static void Describe(Type<SelectableButtonManager>& type);

  int currentButtonIndex = 0;
  std::vector<Ref<SelectableButton>> SelectableButtonList;

  static int CurrentButtonIndex();
  static void CurrentButtonIndex(int index);
  /// The current button; none (logged) when the index is outside the list.
  SelectableButton* CurrentSelectedButton();
  static bool ExistButtons();
  /// Registers a group's buttons (each once) and makes the first of them current.
  static void SetupButton(const std::vector<Ref<SelectableButton>>& buttons);
  static void RemoveButtons(const std::vector<Ref<SelectableButton>>& buttons);
  /// Makes the button at `index` current; an index outside the list changes nothing.
  static void Change(int index);
  /// One step down (next) or up, wrapping, with the click sound.
  static void Change(bool next);
  void Change(SelectableButton* button);

  void UpdateInput();
  void OnFrame() override { UpdateInput(); }
};

class SelectableButtonParent : public Behaviour {
 public:
  static void Describe(Type<SelectableButtonParent>& type);

  std::vector<Ref<SelectableButton>> SelectableButtonList;
  bool acitvateWhenStart = false;

  ui::CanvasGroup* CanvasGroup();
  bool IsOpen();
  void SetActive(bool active);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Open();
  void Close();
  /// Unregisters the group's buttons without closing it.
  void ClearButtons();
  Ref<ui::CanvasGroup> _CanvasGroup;
  bool registered_ = false;
};

/// The pause menu of scenes without the city HUD: open means paused.
class MenuManagerWithoutUIManager : public SingletonBehaver<MenuManagerWithoutUIManager> {
 public:
  static void Describe(Type<MenuManagerWithoutUIManager>& type);
  Ref<SelectableButtonParent> MenuParent;
  static bool IsOpen();
  void DoMenu(bool open);
};

}  // namespace stagor

#pragma once
// The touch HUD's control panel and its buttons. On-screen controls never call gameplay code: each
// control button sets and clears flags on the panel while a finger holds it, and the gameplay pollers
// read those flags beside keys and pads. Release latches (the `IsNotPonit...` flags) tell a button
// that was let go from one never pressed.
#include <string>

#include "engine/core/signal.h"
#include "game/framework/singleton.h"

namespace stagor {

namespace ui {
class Button;
class Image;
}  // namespace ui

/// A callback list that hands over one scene object: the one the pointer event happened on.
using UIEventProxy = Signal<SceneObject*>;

/// Turns the UI's pointer events on its object into five events of its own.
class ButtonPanelListener : public Behaviour {
 public:
  static void Describe(Type<ButtonPanelListener>& type);
  UIEventProxy OnClick, OnMouseEnter, OnMouseExit, OnMouseUp, OnMouseDown;

  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
};

/// Goes on every control button: attaches a listener and the panel's shared flag handlers, which
/// tell the controls apart by their object's name.
class ButtonPanelManger : public Behaviour {
 public:
  static void Describe(Type<ButtonPanelManger>& type);
  bool IsComing = false;  // kept for scene data

  void OnStart() override;

  /// The shared handlers; `gb` is the control's object. Names other than the controls' change nothing.
  static void EnterHandler(SceneObject* gb);
  static void LeaveHandler(SceneObject* gb);
  static void PressHandler(SceneObject* gb);
  static void ReleaseHandler(SceneObject* gb);
};

/// The control panel on the HUD's root. It finds the controls by their paths below itself, names their
/// objects after what they do (the names the flag handlers test) and holds the flags.
class ButtonPanelManngers : public SingletonBehaver<ButtonPanelManngers> {
 public:
  static void Describe(Type<ButtonPanelManngers>& type);

  // Controls, found by path in the set-up.
  Ref<ui::Button> W, S, A, D, Jump, Neck, Dash, F, Attack, Perspective, AttackS, Perspec;
  Ref<ui::Image> changeImage;
  Ref<SceneObject> Keyboard, Move;

  // The flag block that Restart clears, in order.
  bool IsW = false, IsS = false, IsA = false, IsD = false, IsJump = false, IsNeck = false, IsDash = false,
       IsAttack = false, IsAttackS = false, IsF = false, IsPerspective = false, IsDashChange = false,
       Equip = false, IsHuman = false, IsAAttack = false, IsPonitOne = false, IsNotPonitJump = false,
       IsNotPonitNeck = false, IsNotPonitDash = false, IsNotPonitAttack = false, IsNotPonitF = false,
       IsCover = false, IsComingButton = false, IsKeyboardbtn = false, IsNoCover = false;
  bool CoverWuDi = false;
  bool ZiDongOpen = false;
  bool Perspect = false;
  // One-shot requests for the civilian in front; their readers consume them.
  bool IsUpArrow = false, IsLeftArrow = false, IsRightArrow = false;
  bool NewIsUpArrow = false, NewIsLeftArrow = false, NewIsRightArrow = false;
  bool IsLoadSence = false;
  bool Isfrist = false;

  void OnCreate() override;
  void OnStart() override;
  /// Clears the flag block, the revive and auto-attack flags and the camera's anchor flag.
  void Restart();

  /// Whether a panel exists and, if so, a flag of it; with no panel every flag reads clear.
  static bool Flag(bool ButtonPanelManngers::*flag);

 private:
  void FindControls();
};

}  // namespace stagor

#pragma once
// The touch HUD's control panel and its buttons. On-screen controls never call gameplay code: each
// control button sets and clears flags on the panel while a finger holds it, and the gameplay pollers
// read those flags beside keys and pads. Release latches (the `IsNotPonit...` flags) tell a button
// that was let go from one never pressed.
#include <string>
#include <vector>

#include "engine/core/routine.h"

#include "engine/core/signal.h"
#include "game/framework/singleton.h"

namespace stagor {

class StagorManager;
class WarEquip;
enum class EADSDKType : int32_t;

namespace ui {
class Button;
class Image;
class Slider;
class Text;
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

  // The task line, written by the task tracker.
  Ref<ui::Text> TaskTip, TaskNum1, TaskNum2;
  // Popups and the widgets inside them, found by path in the set-up.
  Ref<SceneObject> Shop, Tip, CoverPanel, CoverMask, SureOK, HelpPanel, Change, MapShow, ShowGold, TaskOver,
      WeaponShop, BuySucess;
  Ref<ui::Text> TipWord, GoldNum, WeaponGoldNum;
  Ref<ui::Button> CloseTip, HelpBtn, HelpPanelClose, Recover, dance, become, welcome, MapshowClose, Map;
  Ref<ui::Image> changeEyes, City, CityFu;
  Ref<ui::Slider> slider;
  // The shops and the revive panel.
  Ref<ui::Button> Store, Weapon, WeaponClose, CloseShop, Cover, NoCover, AttackZiDongOpen;
  Ref<ui::Button> RundomGunGold, RundomGunVideo, RundomBloodGold, RundomBloodVideo, RundomTipGold,
      RundomTipVideo;
  Ref<ui::Button> Gun1, Gun2, Gun3, Gun4, Gun5, Gun6;
  /// The player hub, taken when the buttons are wired.
  Ref<StagorManager> d;
  Ref<ui::Button> MapPoint1, MapPoint2, MapPoint3, MapPoint4, MapPoint5, MapPoint6, MapPoint7, MapPoint8,
      MapPoint9, MapPoint10, MapPoint11, MapPoint12;

  // The flag block that Restart clears, in order.
  bool IsW = false, IsS = false, IsA = false, IsD = false, IsJump = false, IsNeck = false, IsDash = false,
       IsAttack = false, IsAttackS = false, IsF = false, IsPerspective = false, IsDashChange = false,
       Equip = false, IsHuman = false, IsAAttack = false, IsPonitOne = false, IsNotPonitJump = false,
       IsNotPonitNeck = false, IsNotPonitDash = false, IsNotPonitAttack = false, IsNotPonitF = false,
       IsCover = false, IsComingButton = false, IsKeyboardbtn = false, IsNoCover = false;
  /// Game seconds from the scene's first frame to the shop's opening (then again after each opening).
  float shopEvery = 210;
  /// Moves the coming opening of the shop `seconds` later: set-up lines of long play scripts use it, so
  /// that they need not model the shop.
  void PostponeShop(float seconds) { shopEvery += seconds; }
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

  /// Removes the handlers that StartAD adds; StartAD wires the map, help, view, slider and civilian
  /// buttons.
  void ReMove();
  void StartAD();
  void CloseShopPanel();
  void CloseTipPanel();
  /// A click handler kept for the interstitial's button; it does nothing.
  void ShowFullOnclcik(const std::string&) {}
  /// Teleports the player to map point `point` (1 to 12), closes the map and resumes.
  void ToPonit(int point);
  void ToPonit1(const std::string&) { ToPonit(1); }
  void ToPonit2(const std::string&) { ToPonit(2); }
  void ToPonit3(const std::string&) { ToPonit(3); }
  void ToPonit4(const std::string&) { ToPonit(4); }
  void ToPonit5(const std::string&) { ToPonit(5); }
  void ToPonit6(const std::string&) { ToPonit(6); }
  void ToPonit7(const std::string&) { ToPonit(7); }
  void ToPonit8(const std::string&) { ToPonit(8); }
  void ToPonit9(const std::string&) { ToPonit(9); }
  void ToPonit10(const std::string&) { ToPonit(10); }
  void ToPonit11(const std::string&) { ToPonit(11); }
  void ToPonit12(const std::string&) { ToPonit(12); }

  void OnFrame() override;

  // ---- Shops and revive ------------------------------------------------------------------------------
  /// Completion handlers of the shop's and the revive panel's rewarded videos; both arguments are
  /// ignored. Each removes one subscription of itself and counts the video.
  void RundomGunOnclcik(EADSDKType type, const std::string& msg);
  void RundomBloodOnclcik(EADSDKType type, const std::string& msg);
  void RundomTipOnclcik(EADSDKType type, const std::string& msg);
  void CoverOnclcik(EADSDKType type, const std::string& msg);
  /// Ends the revive's immunity after 3 s of game time.
  Routine CoverTime();
  /// Buys weapon `offer` (1 to 6) of the weapon shop.
  void BuyWeapon(int offer);

  static constexpr float kCoverSeconds = 3;  // game time
  static constexpr int kShopPrice = 100;

 private:
  void FindShopWidgets();
  void ShopButtons(std::vector<Ref<ui::Button>>& buttons) const;
  void WireShops();
  /// Takes `price` coins; false, and nothing taken, when there are fewer.
  static bool Pay(int price);
  void ShowRandomTip();
  /// Pauses and asks for a rewarded video that will run `handler` once it completes.
  void WatchVideo(void (ButtonPanelManngers::*handler)(EADSDKType, const std::string&));
  /// Removes one subscription of `handler` and counts the watched video.
  void VideoWatched(void (ButtonPanelManngers::*handler)(EADSDKType, const std::string&));

  void FindControls();
  void FindWidgets();
  /// Every `shopEvery` (210) s of game time: pauses and opens the shop.
  Routine showfull();
  std::vector<Ref<ui::Button>> MapPoints() const;
};

/// Holds the twelve teleport targets of the map; the first one to start is the instance.
class ChuanSong : public Behaviour {
 public:
  static void Describe(Type<ChuanSong>& type);
  static inline Ref<ChuanSong> instance;
  Ref<SceneObject> Point1, Point2, Point3, Point4, Point5, Point6, Point7, Point8, Point9, Point10, Point11,
      Point12;
  /// Target `point` (1 to 12), or none.
  SceneObject* Point(int point) const;
  void OnStart() override;
};

}  // namespace stagor

#pragma once
// The city scenes' heads-up display: the context buttons, zone prompts and cautions, notices and the
// menu groups, as fields that other parts show and hide. It hides the transient panels when it is made,
// shows the prompt of the zone the player stands in and lets the whole canvas be switched off.
#include <vector>

#include "engine/core/routine.h"

#include "engine/core/enum_table.h"
#include "game/framework/singleton.h"
#include "game/screens/ui_animation.h"

namespace stagor {

namespace ui {
class Canvas;
class Image;
class InputField;
class RectTransform;
}  // namespace ui
class SelectableButtonParent;
class ValueBar;

/// The zone the player stands in; Other is none.
enum class ZoneType {
  Other = 0,
  Othello = 1,
  EnemyEditor = 2,
  BossDog = 3,
  Bread = 4,
  TimeTravel = 5,
  AnimalPuzzle = 6,
  BossDeer = 7
};
/// The names of its values, for content and dumps.
inline constexpr EnumRow<ZoneType> kZoneTypeNames[] = {{ZoneType::Other, "Other"},
                                                       {ZoneType::Othello, "Othello"},
                                                       {ZoneType::EnemyEditor, "EnemyEditor"},
                                                       {ZoneType::BossDog, "BossDog"},
                                                       {ZoneType::Bread, "Bread"},
                                                       {ZoneType::TimeTravel, "TimeTravel"},
                                                       {ZoneType::AnimalPuzzle, "AnimalPuzzle"},
                                                       {ZoneType::BossDeer, "BossDeer"}};
static_assert(EnumRowsDense(kZoneTypeNames));

/// One prompt image of a zone kind.
struct ZoneImage {
  static void Describe(Type<ZoneImage>& type);
  ZoneType zone = ZoneType::Other;
  Ref<SceneObject> image;
};

class UIManager : public SingletonBehaver<UIManager> {
 public:
  static void Describe(Type<UIManager>& type);

  bool AnimPlayer = false;
  bool IsFirstComing = false;
  Ref<SceneObject> HitSkill1, HitSkill2, HitSkill3;
  Ref<Transform> Free_BOSSPostion, Boss_BigSaurPostion;
  Ref<SelectableButtonParent> MenuParent, EnemyEditorParent;
  Ref<ui::Canvas> Canvas;
  Ref<ui::Image> ShotTargetImage;
  Ref<ValueBar> HPBar;
  Ref<UIAnimation> MenuGuid, RideButton, GetOffButton, HaveButton, GetUpButton, DiedPanel, ZoneButton,
      EquipButton, UnequipButton, DevelopperComment, EnemyEditorVoice, UnderDevMark, DebugPanel,
      CivilButtonsPanel, TutorialPanel, ThirilLevel, TargetRobo, RoboButton, CamDistanceButton,
      CautionZone_Reset, CautionZone_Dog, BeDeerButton, CautionZone_TimeTravel, JumpButton, UpDownButton,
      FlightUnitButton, TaskOver;
  Ref<ui::RectTransform> CivilPanel;
  Ref<ui::Image> UnequipTimer;
  Ref<ui::InputField> Text;
  std::vector<ZoneImage> ZoneImages;
  Ref<Transform> MissileTargetParent;
  bool TimeChange = false;

  /// Switches the HUD's canvas on or off; nothing without a HUD.
  static void CanvasEnabled(bool enabled);
  /// Shows the prompt of the zone the player entered, or hides it on leaving.
  void ZoneButtonActive(bool active, ZoneType zone);

  void OnCreate() override;
  void OnFrame() override;

 private:
  static constexpr float kAdSeconds = 180;
  /// Waits the ad interval of game time, then sets TimeChange for the next frame to act on.
  Routine AdTimer();
};

/// The city scenes' menu: the HUD's menu group, paused while it is open.
class MenuManager : public SingletonBehaver<MenuManager> {
 public:
  static void Describe(Type<MenuManager>& type);
  static bool IsOpen();
  void DoMenu(bool open);
};

}  // namespace stagor

/*
 * Keeps the HUD's panels in step with the game, working largely from one table that both registers
 * the animated panels and says which start hidden. OnCreate sets the opening state and starts the
 * ad timer. From then on the timer and OnFrame hand TimeChange back and forth: the timer sets it,
 * and the frame acts on it and starts the next wait. Zone prompts change only when
 * ZoneButtonActive is called. The menu at the end has no panel of its own and works on the HUD's
 * menu group.
 */
#include "game/screens/ui_manager.h"

#include <charconv>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/platform/save_file.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "game/ads/ad_mgr_helper.h"
#include "game/framework/save_keys.h"
#include "game/framework/stagor_setting.h"
#include "game/framework/time_scale_manager.h"
#include "game/framework/vendor_login.h"
#include "game/player/free_look_camera.h"
#include "game/player/stagor_manager.h"
#include "game/screens/menus.h"
#include "kits/bars/value_bar.h"

namespace stagor {

namespace {

using Panel = Ref<UIAnimation> UIManager::*;

// One row ties a field's registered name to a pointer to that member, so Describe and OnCreate can
// loop over the panels. A new animated panel needs a row here, or it is neither registered nor
// hidden at the start.
struct NamedPanel {
  const char* name;
  Panel panel;
  bool hiddenAtStart;
};

// Every animated panel in declared order, with whether the HUD hides it when it is made.
const NamedPanel kPanels[] = {
    {"MenuGuid", &UIManager::MenuGuid, false},
    {"RideButton", &UIManager::RideButton, true},
    {"GetOffButton", &UIManager::GetOffButton, true},
    {"HaveButton", &UIManager::HaveButton, true},
    {"GetUpButton", &UIManager::GetUpButton, true},
    {"DiedPanel", &UIManager::DiedPanel, true},
    {"ZoneButton", &UIManager::ZoneButton, true},
    {"EquipButton", &UIManager::EquipButton, true},
    {"UnequipButton", &UIManager::UnequipButton, true},
    {"DevelopperComment", &UIManager::DevelopperComment, true},
    {"EnemyEditorVoice", &UIManager::EnemyEditorVoice, true},
    {"UnderDevMark", &UIManager::UnderDevMark, true},
    {"DebugPanel", &UIManager::DebugPanel, false},
    {"CivilButtonsPanel", &UIManager::CivilButtonsPanel, true},
    {"TutorialPanel", &UIManager::TutorialPanel, false},
    {"ThirilLevel", &UIManager::ThirilLevel, false},
    {"TargetRobo", &UIManager::TargetRobo, true},
    {"RoboButton", &UIManager::RoboButton, true},
    {"CamDistanceButton", &UIManager::CamDistanceButton, true},
    {"CautionZone_Reset", &UIManager::CautionZone_Reset, true},
    {"CautionZone_Dog", &UIManager::CautionZone_Dog, true},
    {"BeDeerButton", &UIManager::BeDeerButton, true},
    {"CautionZone_TimeTravel", &UIManager::CautionZone_TimeTravel, true},
    {"JumpButton", &UIManager::JumpButton, true},
    {"UpDownButton", &UIManager::UpDownButton, true},
    {"FlightUnitButton", &UIManager::FlightUnitButton, true},
    {"TaskOver", &UIManager::TaskOver, true},
};

// Goes through the panel's animation and skips panels the scene does not have.
void Show(const Ref<UIAnimation>& panel, bool shown) {
  if (Alive(panel)) panel->SetActive(shown);
}

}  // namespace

void ZoneImage::Describe(Type<ZoneImage>& type) {
  type.Field("zone", &ZoneImage::zone);
  type.Field("image", &ZoneImage::image);
}

void UIManager::Describe(Type<UIManager>& type) {
  type.Extends<Behaviour>();
  type.Field("AnimPlayer", &UIManager::AnimPlayer);
  type.Field("IsFirstComing", &UIManager::IsFirstComing);
  type.Field("HitSkill1", &UIManager::HitSkill1);
  type.Field("HitSkill2", &UIManager::HitSkill2);
  type.Field("HitSkill3", &UIManager::HitSkill3);
  type.Field("Free_BOSSPostion", &UIManager::Free_BOSSPostion);
  type.Field("Boss_BigSaurPostion", &UIManager::Boss_BigSaurPostion);
  type.Field("MenuParent", &UIManager::MenuParent);
  type.Field("EnemyEditorParent", &UIManager::EnemyEditorParent);
  type.Field("ShotTargetImage", &UIManager::ShotTargetImage);
  type.Field("HPBar", &UIManager::HPBar);
  for (const NamedPanel& named : kPanels) type.Field(named.name, named.panel);
  type.Field("CivilPanel", &UIManager::CivilPanel);
  type.Field("UnequipTimer", &UIManager::UnequipTimer);
  type.Field("Text", &UIManager::Text);
  type.Field("ZoneImages", &UIManager::ZoneImages);
  type.Field("MissileTargetParent", &UIManager::MissileTargetParent);
  type.Field("TimeChange", &UIManager::TimeChange);
}

void UIManager::CanvasEnabled(bool enabled) {
  UIManager* hud = Instance();
  if (hud && Alive(hud->Canvas)) hud->Canvas->SetEnabled(enabled);
}

void UIManager::OnCreate() {
  SingletonBehaver<UIManager>::OnCreate();
  // A second HUD that did not become the instance stops here, so it neither hides panels nor
  // starts another ad timer.
  if (Instance() != this) return;
  for (const Ref<SceneObject>* mark : {&HitSkill1, &HitSkill2, &HitSkill3})
    if (Alive(*mark)) (*mark)->SetActive(false);
  Show(MenuGuid, true);
  Canvas = GetComponent<ui::Canvas>();
  // Needs Canvas from the line above, since CanvasEnabled reaches it through the instance.
  CanvasEnabled(StagorManager::Setting().UIActive);
  // Switches the objects off directly, with no closing slide. Their positions stay untouched, so
  // the first SetActive on each still records the proper resting place.
  for (const NamedPanel& named : kPanels)
    if (named.hiddenAtStart && Alive(this->*named.panel)) (this->*named.panel)->Owner().SetActive(false);
  if (Alive(CivilPanel)) CivilPanel->Owner().SetActive(false);
  // Hides only the children; the parent stays active, so a single marker can be shown by switching
  // on that child.
  if (Alive(MissileTargetParent))
    for (Transform* child : MissileTargetParent->Children()) child->Owner().SetActive(false);
  // If scene data already set TimeChange, the first OnFrame shows the ads and starts the timer
  // itself; starting one here too would leave two running.
  if (!TimeChange) StartRoutine(AdTimer());
}

Routine UIManager::AdTimer() {
  TimeChange = false;
  co_await Seconds(kAdSeconds);
  TimeChange = true;
}

void UIManager::OnFrame() {
  if (Input::GetKeyDown("Escape") && Alive(XiaoMiLoginMgr::ins)) XiaoMiLoginMgr::ins->XiaoMiQuit();
  if (Alive(Text) && !Text->text.empty()) {
    float speed = 0;
    const std::string& entry = Text->text;
    auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), speed);
    // Accepts the entry only if all of it is a number: "2.5" sets the speed, while "2.5x" or "+2"
    // leaves it alone. As long as a valid number stands in the field, it is written again each
    // frame and overrides a speed set elsewhere.
    if (error == std::errc() && end == entry.data() + entry.size()) DFreeLookCamera::xSpeed = speed;
  }
  if (TimeChange) {
    AdMgrHelper::ShowAD(8);
    AdMgrHelper::ShowAD(9);
    // AdTimer clears TimeChange before it waits, which keeps this branch shut until the next
    // interval has passed.
    StartRoutine(AdTimer());
  }
}

void UIManager::ZoneButtonActive(bool active, ZoneType zone) {
  Show(CautionZone_Reset, false);
  Show(CautionZone_TimeTravel, false);
  Show(EnemyEditorVoice, false);
  switch (zone) {
    case ZoneType::Othello:
    case ZoneType::AnimalPuzzle:
    case ZoneType::BossDeer:
      Show(CautionZone_Reset, true);
      break;
    case ZoneType::EnemyEditor:
      // Until ReachedLV_B is saved, this zone gives a notice instead of its prompt. The early
      // return leaves ZoneButton and the zone images as they were.
      if (!SaveFile::Main().Get<bool>(SaveKeyUtility::ReachedLV_B)) {
        Show(EnemyEditorVoice, true);
        return;
      }
      break;
    case ZoneType::TimeTravel:
      Show(CautionZone_TimeTravel, true);
      break;
    default:
      break;
  }
  if (!active) {
    Show(ZoneButton, false);
    return;
  }
  // The images share one button, so all go off before one is chosen; otherwise the last zone's
  // image would show beside the new one.
  for (const ZoneImage& entry : ZoneImages)
    if (Alive(entry.image)) entry.image->SetActive(false);
  for (const ZoneImage& entry : ZoneImages) {
    // Takes the first entry with a live image and stops, so a second entry for the same zone
    // serves only as a fallback. If none matches, the button is not opened.
    if (entry.zone != zone || !Alive(entry.image)) continue;
    entry.image->SetActive(true);
    Show(ZoneButton, true);
    return;
  }
}

// ---- MenuManager -------------------------------------------------------------------------------------

void MenuManager::Describe(Type<MenuManager>& type) {
  type.Extends<Behaviour>();
  type.Method("DoMenu", &MenuManager::DoMenu);
}

bool MenuManager::IsOpen() {
  // Reports closed without a MenuManager, even if the HUD's menu group is open.
  if (!Instance()) return false;
  UIManager* hud = UIManager::Instance();
  return hud && Alive(hud->MenuParent) && hud->MenuParent->IsOpen();
}

void MenuManager::DoMenu(bool open) {
  UIManager* hud = UIManager::Instance();
  if (hud && Alive(hud->MenuParent)) hud->MenuParent->SetActive(open);
  // Runs even when there is no menu group, so DoMenu changes the time scale in every case.
  open ? TimeScaleManager::ToZero() : TimeScaleManager::ToOne();
}

}  // namespace stagor

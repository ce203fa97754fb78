/*
 * Switches the title panels, moves two decorations and wipes saved data. The engine drives OnStart
 * and OnFrame, while the methods registered by name in the Describe functions can be called from
 * scene data. Panels are checked with Alive before use, so a scene may leave some of them out. The
 * head works as a chain each frame: pointer pixel, world point from ScreenToWorldPoint, then one
 * Step toward that point.
 */
#include "game/screens/title.h"

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/gamepad.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/platform/save_file.h"
#include "engine/render/scene_view.h"
#include "engine/ui/ui_system.h"
#include "game/framework/vendor_login.h"
#include "game/settings/screen_manager.h"

namespace stagor {

// ---- TitleManager --------------------------------------------------------------------------------------

void TitleManager::Describe(Type<TitleManager>& type) {
  type.Extends<Behaviour>();
  type.Field("panel_Start", &TitleManager::panel_Start)
      .Field("panel_Title", &TitleManager::panel_Title)
      .Field("panel_DeleteData", &TitleManager::panel_DeleteData);
  type.Method("StartTitle", &TitleManager::StartTitle)
      .Method("ShowDeleteDataPanel", &TitleManager::ShowDeleteDataPanel);
}

void TitleManager::StartTitle() {
  Log::Info("StartTitle");
  if (Alive(panel_Start)) panel_Start->SetActive(false);
  if (Alive(panel_Title)) panel_Title->SetActive(true);
}

void TitleManager::ShowDeleteDataPanel(bool active) {
  // Opening leaves the title group as it stands; only the closing path below touches it.
  if (active) {
    if (Alive(panel_DeleteData)) panel_DeleteData->SetActive(true);
    return;
  }
  if (Alive(panel_DeleteData)) panel_DeleteData->SetActive(false);
  if (Alive(panel_Title)) panel_Title->SetActive(true);
}

void TitleManager::ReopenTitle() {
  TitleManager* manager = Instance();
  if (manager && Alive(manager->panel_Title)) manager->panel_Title->SetActive(true);
}

void TitleManager::OnStart() {
  Application::SetCursorVisible(true);
  StartTitle();
  // Zeroes both motors, so a rumble still running from earlier play does not carry on over the
  // title.
  Gamepad::Current().SetMotorSpeeds(0, 0);
}

void TitleManager::OnFrame() {
  if (!Input::GetKeyDown("Escape")) return;
  if (Alive(XiaoMiLoginMgr::ins)) XiaoMiLoginMgr::ins->XiaoMiQuit();
}

// ---- TitleHeadMove -------------------------------------------------------------------------------------

void TitleHeadMove::Describe(Type<TitleHeadMove>& type) {
  type.Extends<Behaviour>();
  type.Field("z", &TitleHeadMove::z).Field("x", &TitleHeadMove::x).Field("m_speed", &TitleHeadMove::m_speed);
}

std::optional<Vec3> TitleHeadMove::ScreenToWorldPoint(const Vec2& pixel, float depth) {
  Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  auto [origin, direction] = camera->ScreenPointToRay(pixel, ui::UiSystem::Get().ScreenSize());
  // The depth is measured along the view axis, so points off the centre lie further along their ray.
  float along = glm::dot(direction, camera->GetTransform().Forward());
  // A ray square to the view axis or pointing backward never meets the depth plane, and a tiny
  // `along` would blow up the division. With depth 2 and a ray 60 degrees off the axis, `along` is
  // 0.5 and the point lies 4 along the ray.
  if (along <= 1e-4f) return std::nullopt;
  return origin + direction * (depth / along);
}

void TitleHeadMove::Step(const Vec3& goal, float dt) {
  Transform& transform = GetTransform();
  // The old displacement is scaled by dt together with the new pull, so little of it survives.
  // From rest, 1 unit from the goal with speed 5 and dt 0.02, the head moves 0.1, then (0.1 + 4.5)
  // * 0.02 = 0.092.
  m_velocity += (goal - transform.Position()) * m_speed;
  m_velocity *= dt;
  transform.SetPosition(transform.Position() + m_velocity);
}

void TitleHeadMove::OnFrame() {
  Vec2 pointer = Input::MousePosition();
  position = Vec3(pointer.x + x, pointer.y, z);
  std::optional<Vec3> point = ScreenToWorldPoint(Vec2(position.x, position.y), z);
  if (!point) return;
  screenToWorldPointPosition = *point;
  Step(screenToWorldPointPosition, Time::Delta());
}

// ---- DogTitleAnimatorContorller ------------------------------------------------------------------------

void DogTitleAnimatorContorller::Describe(Type<DogTitleAnimatorContorller>& type) {
  type.Extends<Behaviour>();
  type.Method("ChangeDogPose", &DogTitleAnimatorContorller::ChangeDogPose);
}

void DogTitleAnimatorContorller::OnStart() { animator = GetComponent<Animator>(); }

void DogTitleAnimatorContorller::ChangeDogPose() {
  Animator* live = animator.Get();
  // Looks the animator up again when the reference is empty or dead, for instance when a call
  // comes before OnStart.
  if (!live) live = (animator = GetComponent<Animator>()).Get();
  ++actionIndex;
  if (live) {
    live->SetTrigger("ActionTrigger");
    live->SetInteger("DogAction", actionIndex);
  }
  // Wraps only after sending: from 3 the call sends 4 and stores 1, so the next one sends 2. The
  // index advances even without an animator.
  if (actionIndex > 3) actionIndex = 1;
  if (live) live->SetBool("CanAction", false);
}

// ---- EraseData -----------------------------------------------------------------------------------------

void EraseData::Describe(Type<EraseData>& type) {
  type.Extends<Behaviour>();
  type.Method("EraseDataAll", &EraseData::EraseDataAll);
}

void EraseData::StaticEraseDataAll() {
  Log::Info("セーブデータ全部消す。");
  SaveFile::Main().DeleteAll();
  Preferences::DeleteAll();
  // Has to stay last: anything it stored in the preferences before DeleteAll would be lost.
  ScreenManager::ScreenInit();
}

}  // namespace stagor

/*
 * Walks the player through a list of check marks, with currentIndex as the state everything
 * shares: -1 before opening, then the current step, and the number of marks once finished. OnStart
 * leads through a delay to Open, which sets the index to 0 and so lets the checks in OnFrame
 * count. Each check reports its own step number to Clear, which passes only the current one to
 * Next. Next ticks the mark, scrolls the list and moves on, and after the last mark TutorialDone
 * saves the result and starts the delayed close.
 */
#include "game/screens/tutorial.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/platform/save_file.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "game/controls/button_panel.h"
#include "game/controls/input_utility.h"
#include "game/framework/save_keys.h"
#include "game/framework/sound_manager.h"
#include "game/player/head_controller.h"
#include "game/screens/ui_manager.h"

namespace stagor {

namespace {
constexpr int kStepSound = 5;
constexpr int kDoneSound = 7;

constexpr float kOpenDelay = 3, kCloseDelay = 5;

void ShowPanel(Ref<UIAnimation> UIManager::*panel, bool shown) {
  UIManager* hud = UIManager::Instance();
  if (hud && Alive(hud->*panel)) (hud->*panel)->SetActive(shown);
}

// Uses nothing of the tutorial manager, so it can run on the HUD while the manager is switched
// off.
Routine CloseLater(float seconds) {
  co_await Seconds(seconds);
  ShowPanel(&UIManager::TutorialPanel, false);
}
}  // namespace

void TutorialManager::Describe(Type<TutorialManager>& type) {
  type.Extends<Behaviour>();
  type.Field("IsPlayingTutorial", &TutorialManager::IsPlayingTutorial);
  type.Field("content", &TutorialManager::content);
  type.Field("h", &TutorialManager::h);
  type.Field("duration", &TutorialManager::duration);
  type.Field("CheckMarks", &TutorialManager::CheckMarks);
  type.Field("head", &TutorialManager::head);
  type.Field("hitBox", &TutorialManager::hitBox);
  type.Field("firstPosition", &TutorialManager::firstPosition);
  type.Method("Next", &TutorialManager::Next);
  type.Method("Clear", &TutorialManager::Clear);
  type.Method("Open", &TutorialManager::Open);
}

void TutorialManager::OnStart() {
  UIManager* hud = UIManager::Instance();
  // Switches the object itself off instead of calling the panel's SetActive, so it vanishes at
  // once with no closing slide.
  if (hud && Alive(hud->TutorialPanel)) hud->TutorialPanel->Owner().SetActive(false);
  if (IsPlayingTutorial)
    StartRoutine(WaitAndOpen());
  else
    SetEnabled(false);
}

Routine TutorialManager::WaitAndOpen() {
  co_await Seconds(kOpenDelay);
  Open();
}

void TutorialManager::OnFrame() {
  if (currentIndex < 0 || currentIndex >= int(CheckMarks.size())) return;
  // All checks run whatever the current step is, in step order, so one frame can tick several
  // steps: a move that clears step 0 lets a jump pressed in the same frame clear step 1.
  Check_Move();
  Check_Jump();
  Check_Human();
  Check_Attack();
  Check_Neck();
  Check_Break();
}

void TutorialManager::Check_Move() {
  // Measures the straight line from firstPosition, not the path walked: 5 units out and 3 back
  // counts as 2.
  if (Alive(hitBox) && glm::distance(firstPosition, hitBox->Position()) > kMoveDistance) Clear(0);
}

void TutorialManager::Check_Jump() {
  if (InputUtility::GetButtonDown("Jump") || ButtonPanelManngers::Flag(&ButtonPanelManngers::IsJump))
    Clear(1);
}

void TutorialManager::Check_Human() {
  Vec2 stick = InputUtility::LeftStick();
  bool held = InputUtility::GetButton("Human") ||
              (ButtonPanelManngers::Flag(&ButtonPanelManngers::IsDash) && (stick.x != 0 || stick.y != 0));
  // A single frame without the input starts the count again. Time also builds up during other
  // steps, so a form already held for over 2 seconds ticks this step as soon as it becomes
  // current.
  humanTime = held ? humanTime + Time::Delta() : 0;
  if (humanTime > kHumanSeconds) Clear(2);
}

void TutorialManager::Check_Attack() {
  if (InputUtility::GetButtonDown("Attack")) Clear(3);
}

void TutorialManager::Check_Neck() {
  stuckTime = Alive(head) && head->IsStuck() ? stuckTime + Time::Delta() : 0;
  if (stuckTime > kStuckSeconds) Clear(4);
}

void TutorialManager::Open() {
  ShowPanel(&UIManager::TutorialPanel, true);
  currentIndex = 0;
}

void TutorialManager::Next() {
  if (currentIndex < 0 || currentIndex >= int(CheckMarks.size())) return;
  const Ref<SceneObject>& mark = CheckMarks[size_t(currentIndex)];
  if (Alive(mark)) {
    mark->SetActive(true);
    // The callbacks hold references and test them, because the mark or the list may be destroyed
    // before its tween ends.
    Ref<Transform> markTransform = &mark->GetTransform();
    Tween::PunchScale(markTransform, Vec3(0.7f), 0.1f, 1, 0).OnComplete(this, [markTransform] {
      if (Alive(markTransform)) markTransform->SetLocalScale(Vec3(1));
    });
  }
  if (Alive(content)) {
    Ref<ui::RectTransform> list = content;
    // Uses the index before it is raised: with h at 95, ticking step 0 scrolls to 0, step 1 to 95
    // and step 2 to 190.
    float from = list->anchoredPosition.y, to = h * float(currentIndex);
    Tween::Float(this, from, to, duration, [list](float y) {
      if (Alive(list)) list->anchoredPosition.y = y;
    });
  }
  ++currentIndex;
  if (currentIndex < int(CheckMarks.size()))
    SoundManager::PlaySound_PitchRandom(kStepSound, 10);
  else
    TutorialDone();
}

void TutorialManager::Clear(int index) {
  // An early report is dropped, not remembered: Clear(2) during step 0 does nothing, and step 2
  // must be reported again later.
  if (index == currentIndex) Next();
}

void TutorialManager::TutorialDone() {
  IsPlayingTutorial = false;
  ShowPanel(&UIManager::ThirilLevel, true);
  SoundManager::PlaySound(kDoneSound, 1);
  SaveFile::Main().Set(SaveKeyUtility::TutorialDone, true);
  // Played through, the tutorial closes on its own; ticked from scene data while switched off, it closes
  // on the HUD's object, which runs.
  if (Enabled())
    StartRoutine(WaitAndClose());
  else if (UIManager* hud = UIManager::Instance())
    hud->StartRoutine(CloseLater(kCloseDelay));
}

Routine TutorialManager::WaitAndClose() {
  co_await Seconds(kCloseDelay);
  ShowPanel(&UIManager::TutorialPanel, false);
}

}  // namespace stagor

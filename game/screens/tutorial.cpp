#include "game/screens/tutorial.h"

#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/platform/save_file.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/save_keys.h"
#include "game/framework/sound_manager.h"
#include "game/screens/ui_manager.h"

namespace stagor {

namespace {
constexpr int kStepSound = 5;
constexpr int kDoneSound = 7;

void ShowPanel(Ref<UIAnimation> UIManager::*panel, bool shown) {
  UIManager* hud = UIManager::Instance();
  if (hud && Alive(hud->*panel)) (hud->*panel)->SetActive(shown);
}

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
  type.Method("Next", &TutorialManager::Next);
  type.Method("Clear", &TutorialManager::Clear);
  type.Method("Open", &TutorialManager::Open);
}

void TutorialManager::OnStart() {
  UIManager* hud = UIManager::Instance();
  if (hud && Alive(hud->TutorialPanel)) hud->TutorialPanel->Owner().SetActive(false);
  SetEnabled(false);
}

void TutorialManager::Open() {
  ShowPanel(&UIManager::TutorialPanel, true);
  currentIndex = 0;
}

void TutorialManager::Next() {
  if (currentIndex < 0 || currentIndex >= int(CheckMarks.size())) return;
  const Ref<SceneObject>& mark = CheckMarks[size_t(currentIndex)];
  if (Alive(mark)) mark->SetActive(true);
  if (Alive(content)) content->anchoredPosition.y = h * float(currentIndex);
  ++currentIndex;
  if (currentIndex < int(CheckMarks.size()))
    SoundManager::PlaySound_PitchRandom(kStepSound, 10);
  else
    TutorialDone();
}

void TutorialManager::Clear(int index) {
  if (index == currentIndex) Next();
}

void TutorialManager::TutorialDone() {
  IsPlayingTutorial = false;
  ShowPanel(&UIManager::ThirilLevel, true);
  SoundManager::PlaySound(kDoneSound, 1);
  SaveFile::Main().Set(SaveKeyUtility::TutorialDone, true);
  // The panel closes on the HUD's object, which runs while this component is switched off.
  if (UIManager* hud = UIManager::Instance()) hud->StartRoutine(CloseLater(5));
}

}  // namespace stagor

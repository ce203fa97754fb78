/*
 * Directs the boss battle from the opening sequences to victory or defeat. The sequences run with
 * game time stopped; when the second ends, the fighters appear and the frame checks let input and
 * the enemy's timer through. A player command goes to the player's fighter and starts a delayed
 * enemy reaction, while blows come back through AttackCheck and a fall through Lose. Two pieces of
 * state gate the rest: a set current timeline holds back the battle's frame work, and the decided
 * flag stops commands, reactions and blows after the first fall.
 */
#include "game/minigames/battle/big_boss_fighter_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/application.h"
#include "engine/render/post_process.h"
#include "engine/timeline/director.h"
#include "game/controls/button_panel.h"
#include "game/controls/input_utility.h"
#include "game/framework/bgm_manager.h"
#include "game/framework/scene_changer.h"
#include "game/framework/sound_manager.h"
#include "game/framework/time_scale_manager.h"
#include "game/screens/menus.h"
#include "game/screens/ui_animation.h"
#include "game/settings/settings.h"
#include "kits/impulse/camera_impulse.h"

namespace stagor {

namespace {

// These are positions in Bosses, so the scene must list the player first and the enemy second.
constexpr size_t kPlayer = 0, kEnemy = 1;
constexpr const char* kTitleScene = "Title";
constexpr const char* kMasterGroup = "Master";

// The enemy's right counter to each of the player's commands.
constexpr BossCommandType kCorrect[] = {BossCommandType::Defend, BossCommandType::AttackWeek,
                                        BossCommandType::AttackStrong};

// A command per key: the arrow, the letter and the on-screen flag, first match only.
struct CommandKey {
  const char* arrow;
  const char* letter;
  bool ButtonPanelManngers::*flag;
};
// A row's position is the command's number: 0 weak attack, 1 strong attack, 2 defence. Reordering
// the rows changes which command a key gives, and with it the counter looked up for the enemy.
constexpr CommandKey kCommandKeys[] = {{"Left", "A", &ButtonPanelManngers::IsA},
                                       {"Right", "D", &ButtonPanelManngers::IsD},
                                       {"Up", "W", &ButtonPanelManngers::IsW}};

bool MenuPressed() { return InputUtility::GetButtonDown("Menu"); }

}  // namespace

void BigBossFighterManager::Describe(Type<BigBossFighterManager>& type) {
  type.Extends<Behaviour>();
  using M = BigBossFighterManager;
  type.Field("Bosses", &M::Bosses)
      .Field("reactionSpeed", &M::reactionSpeed)
      .Field("AttackInterval", &M::AttackInterval)
      .Field("remainTime", &M::remainTime)
      .Field("isPlayerAttacked", &M::isPlayerAttacked)
      .Field("impulseSource_Big", &M::impulseSource_Big)
      .Field("impulseSource_Small", &M::impulseSource_Small)
      .Field("buttonsDescription", &M::buttonsDescription)
      .Field("buttonsDescriptionOpener", &M::buttonsDescriptionOpener)
      .Field("HowToPlay", &M::HowToPlay)
      .Field("intro1", &M::intro1)
      .Field("intro2", &M::intro2)
      .Field("end", &M::end)
      .Field("currentTimeline", &M::currentTimeline)
      .Field("UI", &M::UI)
      .Field("LoadBlack", &M::LoadBlack)
      .Field("DiedPanel", &M::DiedPanel)
      .Field("toTitleText", &M::toTitleText)
      .Field("isPlayerLost", &M::isPlayerLost)
      .Field("PostProcessVolume_Dead", &M::PostProcessVolume_Dead)
      .Field("endBGM", &M::endBGM)
      .Field("dogVoice", &M::dogVoice)
      .Field("DogVoices", &M::DogVoices)
      .Field("lastEnemyCommand1", &M::lastEnemyCommand1)
      .Field("lastEnemyCommand2", &M::lastEnemyCommand2);
  type.Method("CommandInput", &M::CommandInput)
      .Method("Lose", &M::Lose)
      .Method("PlaySoundDog", &M::PlaySoundDog)
      .Method("SkipTimeline", &M::SkipTimeline)
      .Method("ButtonDiscriptionChange", &M::ButtonDiscriptionChange)
      .Method("EnemyActionRandom", &M::EnemyActionRandom)
      .Method("EnemyReaction", &M::EnemyReaction)
      .Method("WrongReaction", &M::WrongReaction)
      .Method("SetHP", &M::SetHP);
}

// Null stands for both a short list and an unset entry, so callers test once.
BigBossFighter* BigBossFighterManager::Fighter(size_t index) const {
  return index < Bosses.size() ? Bosses[index].Get() : nullptr;
}

// Rises as the enemy weakens: each 10 HP lost adds 10 points to its chance of a right reaction.
int BigBossFighterManager::EnemyPower() const {
  BigBossFighter* enemy = Fighter(kEnemy);
  return kEnemyPowerBase - (enemy ? enemy->HP : 0);
}

void BigBossFighterManager::OnStart() {
  // This setting is static and outlasts the component, so OnDestroy has to set it back.
  CameraImpulse::ignoreTimeScale = true;
  remainTime = AttackInterval;
  if (UIAnimation* opener = buttonsDescriptionOpener.Get()) opener->SetActive(false);
  StartRoutine(playTimeline(intro1));
}

void BigBossFighterManager::OnDestroy() {
  // The pointer and the volume belong to this scene alone.
  CameraImpulse::ignoreTimeScale = false;
  Application::SetCursorLock(CursorLockMode::None);
  Application::SetCursorVisible(true);
  SoundManager::VolumeChange(kMasterGroup, 1);
}

// ---- Sequences ---------------------------------------------------------------------------------------

void BigBossFighterManager::PlayTimeline(PlayableDirector* director) { StartRoutine(playTimeline(director)); }

// An unset director ends the routine before anything is changed. The reference is held by value
// because the director may disappear during the wait for the end of the frame.
Routine BigBossFighterManager::playTimeline(Ref<PlayableDirector> director) {
  if (!director) co_return;
  // Set before the wait, so that the frame checks already treat the sequence as running.
  currentTimeline = director;
  if (SceneObject* ui = UI.Get()) ui->SetActive(false);
  if (director == intro1) {
    if (SceneObject* black = LoadBlack.Get()) black->SetActive(true);
    co_await EndOfFrame();
    if (SceneObject* black = LoadBlack.Get()) black->SetActive(false);
    BGMManager::PlayBGM_BossDog();
  } else if (director == end) {
    if (AudioSource* music = endBGM.Get()) music->Play();
  }
  TimeScaleManager::ToZero();
  // A sequence reads no pointer state of its own; free the pointer so its buttons (skip, to the title)
  // can be reached, and let the battle set it again when it resumes.
  Application::SetCursorLock(CursorLockMode::None);
  Application::SetCursorVisible(true);
  // Matches neither 0 nor 1, which makes the next Check_Cursor apply visibility and volume again
  // even if the wanted state is the same as before.
  pointerShown_ = -1;
  if (director == end) ShowFighters(false);
  PlayableDirector* d = director.Get();
  // Looked up again, as the wait above may have outlived the director.
  if (!d) co_return;
  currentTimeline = director;
  // Stopping comes before the connection below, so a stop signal raised here cannot be taken for
  // the end of the sequence.
  d->Stop();
  d->Play();
  d->SetTime(0);
  d->stopped.Connect(this, &BigBossFighterManager::TimelinePlayed);
}

// The first opening leads to the second, and the second to the battle. The ending has no branch:
// its timeline stays current, so the battle remains held back and Check_Timeline goes on waiting
// for the way to the title.
void BigBossFighterManager::TimelinePlayed(PlayableDirector& director) {
  // Each play connects again, so a connection left in place would handle a later stop twice.
  director.stopped.Disconnect(this, &BigBossFighterManager::TimelinePlayed);
  // A sequence stopped by the scene going away starts nothing more.
  if (SceneChanger::Changing() || !Owner().ActiveInHierarchy()) return;
  if (&director == intro1.Get()) {
    StartRoutine(playTimeline(intro2));
  } else if (&director == intro2.Get()) {
    if (SceneObject* ui = UI.Get()) ui->SetActive(true);
    currentTimeline = nullptr;
    TimeScaleManager::ToOne();
    ShowFighters(true);
  }
}

// Jumps to just before the end instead of stopping, so the sequence finishes by itself and
// TimelinePlayed takes its usual path. A playing timeline implies a director, which is why the
// pointer is not tested again.
void BigBossFighterManager::SkipTimeline() {
  Log::Info("スキップする");
  if (!IsTimelinePlaying()) return;
  PlayableDirector* d = currentTimeline.Get();
  d->SetTime(d->Duration() - kSkipLeft);
}

// Stricter than Check_Timeline, which counts a stopped but still current director as well.
bool BigBossFighterManager::IsTimelinePlaying() const {
  PlayableDirector* d = currentTimeline.Get();
  return d && d->State() == PlayState::Playing;
}

void BigBossFighterManager::ShowFighters(bool shown) {
  for (size_t i = 0; i < Bosses.size(); ++i)
    if (BigBossFighter* f = Fighter(i)) f->Owner().SetActive(shown);
}

// ---- Each frame --------------------------------------------------------------------------------------

void BigBossFighterManager::OnFrame() {
  if (Check_Lost()) return;
  if (Check_Timeline()) return;
  Check_Cursor();
  if (Check_Settings()) return;
  if (Check_Menu()) return;
  EnemyAttackCheck();
  if (InputUtility::GetButtonDown("Mount") || ButtonPanelManngers::Flag(&ButtonPanelManngers::IsF))
    ButtonDiscriptionChange();
  CommandKeys();
}

// After a defeat each frame ends here, and the Menu press reloads the scene.
bool BigBossFighterManager::Check_Lost() {
  if (!isPlayerLost) return false;
  if (MenuPressed()) SceneChanger::Reload();
  return true;
}

bool BigBossFighterManager::Check_Timeline() {
  PlayableDirector* d = currentTimeline.Get();
  if (!d) return false;
  if (MenuPressed()) {
    if (d == end.Get()) {
      SceneObject* hint = toTitleText.Get();
      // The title is offered only once its hint is visible, and a change already under way is not
      // started again.
      if (hint && hint->ActiveInHierarchy() && !SceneChanger::Changing()) SceneChanger::Load(kTitleScene);
    } else {
      SkipTimeline();
    }
  }
  return true;
}

void BigBossFighterManager::Check_Cursor() {
  // Leaving resets the time scale under the loading cover; the pointer stays free from then on.
  bool visible = Time::Scale() == 0 || SceneChanger::Changing();
  // Visibility and volume are written only when the state changes, while the lock below is set
  // every frame.
  if (pointerShown_ != int(visible)) {
    pointerShown_ = int(visible);
    Application::SetCursorVisible(visible);
    SoundManager::VolumeChange(kMasterGroup, visible ? kPausedMaster : 1);
  }
  Application::SetCursorLock(visible ? CursorLockMode::None : CursorLockMode::Locked);
}

// Open settings take the whole frame, with or without a press.
bool BigBossFighterManager::Check_Settings() {
  if (!SettingsGUIManager::IsOpen()) return false;
  if (MenuPressed())
    if (SettingsGUIManager* settings = SettingsGUIManager::Instance()) settings->DoSettings(false);
  return true;
}

bool BigBossFighterManager::Check_Menu() {
  if (!MenuPressed()) return false;
  MenuManagerWithoutUIManager* menu = MenuManagerWithoutUIManager::Instance();
  // The press is used up even if there is no menu to open.
  if (!menu) return true;
  if (MenuManagerWithoutUIManager::IsOpen()) {
    menu->DoMenu(false);
  } else {
    // The help panel is closed first, so it does not stay up together with the menu.
    if (UIAnimation* help = HowToPlay.Get()) help->SetActive(false);
    menu->DoMenu(true);
  }
  return true;
}

// At most one command is given per frame. If Left and Up go down together, the weak attack wins
// because its row comes first.
void BigBossFighterManager::CommandKeys() {
  for (int i = 0; i < 3; ++i) {
    const CommandKey& key = kCommandKeys[i];
    if (InputUtility::GetKeyDown(key.arrow) || Input::GetKeyDown(key.letter) ||
        ButtonPanelManngers::Flag(key.flag)) {
      CommandInput(i);
      return;
    }
  }
}

void BigBossFighterManager::ButtonDiscriptionChange() {
  if (UIAnimation* opener = buttonsDescriptionOpener.Get()) opener->Change();
  if (UIAnimation* description = buttonsDescription.Get()) description->Change();
}

// ---- Commands and the enemy --------------------------------------------------------------------------

void BigBossFighterManager::CommandInput(int index) {
  // The range test protects both the enum conversion and the counter table.
  if (index < 0 || index > 2 || decided_) return;
  BigBossFighter* player = Fighter(kPlayer);
  // A command refused during the cool time causes no enemy reaction either.
  if (!player || !player->CommandInput(BossCommandType(index))) return;
  // Starts the enemy's own attack timer, which EnemyAttackCheck leaves idle until this is set.
  isPlayerAttacked = true;
  StartRoutine(_EnemyReaction(kCorrect[index]));
}

void BigBossFighterManager::EnemyReaction(BossCommandType correct) { StartRoutine(_EnemyReaction(correct)); }

Routine BigBossFighterManager::_EnemyReaction(BossCommandType correct) {
  co_await Seconds(reactionSpeed);
  // The battle may have been decided during the wait.
  if (decided_) co_return;
  // With a power of 70, rolls from 0 to 69 give the right counter and the others a wrong one. At
  // zero or below the reaction is never right, and at 100 or more never wrong.
  BossCommandType answer = Random::Range(0, 100) < EnemyPower() ? correct : WrongReaction(correct);
  // The result is not used: an enemy still in its cool time simply misses this reaction.
  if (BigBossFighter* enemy = Fighter(kEnemy)) enemy->CommandInput(answer);
}

// Draws until the number differs, so for defence (2) the answer is one of the two attacks, each
// equally likely.
BossCommandType BigBossFighterManager::WrongReaction(BossCommandType correct) {
  int a = int(correct);
  while (a == int(correct)) a = Random::Range(0, 3);
  return BossCommandType(a);
}

void BigBossFighterManager::EnemyAttackCheck() {
  if (!isPlayerAttacked) return;
  remainTime -= Time::Delta();
  if (remainTime > 0) return;
  // The overrun is not carried over; every interval starts at full length.
  remainTime = AttackInterval;
  EnemyActionRandom();
}

void BigBossFighterManager::EnemyActionRandom() {
  if (decided_) return;
  if (BigBossFighter* enemy = Fighter(kEnemy)) enemy->CommandInput(EnemyActionRandomCommand());
}

BossCommandType BigBossFighterManager::EnemyActionRandomCommand() {
  BigBossFighter* enemy = Fighter(kEnemy);
  // Defence is the highest number, so drawing from two choices leaves just the attacks for a
  // weakened or missing enemy.
  int choices = enemy && enemy->HP > kNoDefendAtOrBelow ? 3 : 2;
  int a = Random::Range(0, choices);
  // Prevents a third equal command in a row: after 1 and 1, another 1 is drawn again. There are at
  // least two choices, so a different one can come up. Reactions to the player are not recorded
  // here and do not count.
  while (a == lastEnemyCommand1 && a == lastEnemyCommand2) {
    Log::Info("もう１ッ回");
    a = Random::Range(0, choices);
  }
  Log::Info("3つ同じじゃない");
  // The older entry must take the newer one's value before that is overwritten.
  lastEnemyCommand2 = lastEnemyCommand1;
  lastEnemyCommand1 = a;
  return BossCommandType(a);
}

// ---- Blows and the end -------------------------------------------------------------------------------

void BigBossFighterManager::AttackCheck(bool isPlayer, bool isStrong) {
  if (decided_) return;
  size_t s = isPlayer ? kPlayer : kEnemy, t = isPlayer ? kEnemy : kPlayer;
  Log::Info("s : {}  t : {}", s, t);
  BigBossFighter* attacker = Fighter(s);
  BigBossFighter* target = Fighter(t);
  if (!attacker || !target) return;
  if (!isStrong && target->IsDefending()) {
    attacker->Hit(true);
    target->ShieldHit();
    if (CameraImpulseSource* small = impulseSource_Small.Get()) small->GenerateImpulse();
  } else {
    target->Hit(false);
    if (CameraImpulseSource* big = impulseSource_Big.Get()) big->GenerateImpulse();
  }
}

// The argument names the side that fell: false plays the ending, true shows the defeat.
void BigBossFighterManager::Lose(bool isPlayer) {
  // The first fall decides: a blow still in flight neither ends the battle twice nor plays the other end.
  if (decided_) return;
  // Set before the steps below, so anything they trigger already finds the battle decided.
  decided_ = true;
  for (size_t i = 0; i < Bosses.size(); ++i)
    if (BigBossFighter* f = Fighter(i)) f->EffectsOff();
  if (!isPlayer) {
    StartRoutine(playTimeline(end));
    BGMManager::StopBGM();
    return;
  }
  if (SceneObject* panel = DiedPanel.Get()) panel->SetActive(true);
  if (PostProcessVolume* look = PostProcessVolume_Dead.Get()) look->SetEnabled(true);
  BGMManager::PlayInDead();
  isPlayerLost = true;
  // Check_Lost ends every later frame before Check_Cursor is reached, so the pointer has to be
  // freed here.
  Application::SetCursorLock(CursorLockMode::None);
  Application::SetCursorVisible(true);
}

void BigBossFighterManager::PlaySoundDog(int index) {
  if (index < 0 || index >= int(DogVoices.size())) {
    Log::Info("PlaySoundDog({}): there are {} dog voices", index, DogVoices.size());
    return;
  }
  AudioSource* voice = dogVoice.Get();
  if (!voice) return;
  // All voices share one source, so a new one replaces the clip of the last.
  voice->SetClip(DogVoices[size_t(index)]);
  // The pitch varies around 1, so a repeated voice does not sound identical each time.
  voice->pitch = 1 + Random::Range(-kDogPitchSpread, kDogPitchSpread);
  voice->Play();
}

// Applies to both fighters, and does not end the battle by itself even at zero.
void BigBossFighterManager::SetHP(int hp) {
  for (size_t i = 0; i < Bosses.size(); ++i)
    if (BigBossFighter* f = Fighter(i)) f->SetHP(hp);
}

}  // namespace stagor

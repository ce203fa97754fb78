#pragma once
// The boss battle's referee: plays the two intros and the ending on real time while the game's time
// stands still, turns keys and on-screen presses into the player's commands, lets the enemy react half a
// second after each accepted command (more often rightly the weaker it gets) and attack on its own at an
// interval once the player has acted, resolves each blow the fighters' hit frames report, and ends the
// battle: a win plays the ending and then leads to the title, a loss shows the death panel from which
// "Menu" restarts.
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "game/framework/singleton.h"
#include "game/minigames/battle/big_boss_fighter.h"

namespace stagor {

class AudioSource;
class CameraImpulseSource;
class PlayableDirector;
class PostProcessVolume;
class UIAnimation;

class BigBossFighterManager : public SingletonBehaver<BigBossFighterManager> {
 public:
  static constexpr float kSkipLeft = 0.1f;       // seconds left of an intro after a skip
  static constexpr float kPausedMaster = 0.5f;   // master volume while time stands still
  static constexpr int kEnemyPowerBase = 120;    // the right counter's chance is this minus the enemy's HP
  static constexpr int kNoDefendAtOrBelow = 50;  // HP from which the enemy's own attacks never defend
  static constexpr float kDogPitchSpread = 0.1f;

  static void Describe(Type<BigBossFighterManager>& type);

  std::vector<Ref<BigBossFighter>> Bosses;
  float reactionSpeed = 0.5f;
  float AttackInterval = 7;
  float remainTime = 0;
  bool isPlayerAttacked = false;
  Ref<CameraImpulseSource> impulseSource_Big, impulseSource_Small;
  Ref<UIAnimation> buttonsDescription, buttonsDescriptionOpener, HowToPlay;
  Ref<PlayableDirector> intro1, intro2, end;
  Ref<PlayableDirector> currentTimeline;
  Ref<SceneObject> UI, LoadBlack, DiedPanel, toTitleText;
  bool isPlayerLost = false;
  Ref<PostProcessVolume> PostProcessVolume_Dead;
  Ref<AudioSource> endBGM;
  Ref<AudioSource> dogVoice;
  std::vector<std::string> DogVoices;
  int lastEnemyCommand1 = 0, lastEnemyCommand2 = 1;

  int EnemyPower() const;
  /// Whether a fighter has already lost: the battle is decided and no later blow counts.
  bool Decided() const { return decided_; }

  void CommandInput(int index);
  void AttackCheck(bool isPlayer, bool isStrong);
  void Lose(bool isPlayer);
  void PlaySoundDog(int index);
  void PlayTimeline(PlayableDirector* director);
  void TimelinePlayed(PlayableDirector& director);
  void SkipTimeline();
  bool IsTimelinePlaying() const;
  bool Check_Lost();
  bool Check_Timeline();
  void Check_Cursor();
  bool Check_Settings();
  bool Check_Menu();
  void EnemyAttackCheck();
  void ButtonDiscriptionChange();
  void EnemyActionRandom();
  BossCommandType EnemyActionRandomCommand();
  void EnemyReaction(BossCommandType correct);
  BossCommandType WrongReaction(BossCommandType correct);
  void SetHP(int hp);

  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  Routine playTimeline(Ref<PlayableDirector> director);
  Routine _EnemyReaction(BossCommandType correct);
  BigBossFighter* Fighter(size_t index) const;
  void ShowFighters(bool shown);
  void CommandKeys();
  bool decided_ = false;
  int pointerShown_ = -1;  // -1 until the first frame of the battle
};

}  // namespace stagor

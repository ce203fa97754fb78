// The boss battle's rules on a bare pair of fighters: the cool time between commands, how each blow is
// resolved against a raised shield, the first fall deciding the battle, the enemy's own attacks, the
// shield's fade, and the engine pieces it stands on: camera shakes on real time and a laid-over grade.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/platform/application.h"
#include "engine/render/post_process.h"
#include "engine/timeline/director.h"
#include "game/framework/update_manager.h"
#include "game/minigames/battle/big_boss_fighter.h"
#include "game/minigames/battle/big_boss_fighter_manager.h"
#include "kits/impulse/camera_impulse.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

// Checks the battle's rules by building a manager and two fighters in code and stepping frames by
// hand. SetUp hands both fighters to the manager before the first frame, so its start-up finds
// them. The tests then send commands, land blows through AttackCheck without waiting for an
// animation, or let Seconds run the clocks, and read life, shields and flags afterwards. Time
// scale and camera shakes are static state that outlives the scene, so TearDown puts them back.
// The last test stands outside the fixture and resets the world itself.
class Battle : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    World::CreateObject("UpdateManager").AddComponent<UpdateManager>();
    manager = World::CreateObject("Battle").AddComponent<BigBossFighterManager>();
    player = &MakeFighter("Dog Fighter", true);
    enemy = &MakeFighter("Big Boss", false);
    manager->Bosses = {player, enemy};
    Frame();
  }
  void TearDown() override {
    // A test may end with the scale at 0, which would freeze the cool times and fades of the next
    // one.
    Time::SetScale(1);
    CameraImpulse::Clear();
    CameraImpulse::ignoreTimeScale = false;
    FrameworkTest::TearDown();
  }
  static BigBossFighter& MakeFighter(const char* name, bool isPlayer) {
    SceneObject& root = World::CreateObject(name);
    auto& fighter = *root.AddComponent<BigBossFighter>();
    fighter.isPlayer = isPlayer;
    SceneObject& shield = World::CreateObject("Shield", &root.GetTransform());
    shield.SetActive(false);
    fighter.shield = &shield;
    // A quarter of a second, so the one-second waits in the shield test run well past the end of a
    // fade.
    fighter.shieldFadeDuration = 0.25f;
    return fighter;
  }
  static void Seconds(float seconds) {
    // Counts 60 frames to the second and rounds to the nearest: 0.15 s gives 9 frames. Plain
    // truncation could lose a frame whenever the float product falls just below a whole number.
    for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) Frame();
  }
  BigBossFighterManager* manager = nullptr;
  BigBossFighter* player = nullptr;
  BigBossFighter* enemy = nullptr;
};

TEST_F(Battle, ACommandWaitsFiveSecondsAfterTheLast) {
  EXPECT_FALSE(player->CommandInput(BossCommandType::AttackWeek)) << "the first waits too";
  Seconds(5.05f);
  EXPECT_TRUE(player->CommandInput(BossCommandType::AttackWeek));
  // The refused Defend after this wait must not restart the cool time: 294 frames and then 9 more
  // make 5.05 s since the accepted attack, and the next try goes through.
  Seconds(4.9f);
  EXPECT_FALSE(player->CommandInput(BossCommandType::Defend));
  Seconds(0.15f);
  EXPECT_TRUE(player->CommandInput(BossCommandType::Defend));
  Time::SetScale(0);
  Seconds(6);
  EXPECT_FALSE(player->CommandInput(BossCommandType::AttackStrong)) << "time stands still while paused";
}

TEST_F(Battle, EachBlowAgainstAShield) {
  struct Case {
    bool strong, shieldUp;
    int attackerHP, targetHP;
    bool shieldAfter;
  };
  const Case cases[] = {{false, true, 90, 100, true},    // a weak blow is turned back on the attacker
                        {true, true, 100, 90, false},    // a strong one breaks the shield and still costs 10
                        {false, false, 100, 90, false},  // no shield: the target pays
                        {true, false, 100, 90, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "strong " << c.strong << " shield " << c.shieldUp);
    // Both fighters start each row at 100, so the expected values are the result of a single blow
    // of 10.
    manager->SetHP(100);
    // The first row leaves its shield standing. Switching the object off directly clears it at
    // once, with no fade to run before the next row.
    enemy->shield->SetActive(false);
    if (c.shieldUp) enemy->ShiedOn();
    manager->AttackCheck(true, c.strong);
    EXPECT_EQ(player->HP, c.attackerHP);
    EXPECT_EQ(enemy->HP, c.targetHP);
    EXPECT_EQ(enemy->IsDefending(), c.shieldAfter);
  }
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(Battle, TheFirstFallDecidesTheBattle) {
  // One blow costs 10, so the first hit brings the player to exactly 0, and that already counts as
  // the fall.
  manager->SetHP(10);
  manager->AttackCheck(false, true);  // the boss's blow fells the player
  EXPECT_EQ(player->HP, 0);
  EXPECT_TRUE(manager->isPlayerLost);
  manager->AttackCheck(true, true);  // the player's blow, still in flight, lands after
  EXPECT_EQ(enemy->HP, 10);
  EXPECT_FALSE(manager->currentTimeline) << "no ending after a loss";
  manager->CommandInput(1);
  EXPECT_FALSE(manager->isPlayerAttacked) << "no more commands once decided";
}

TEST_F(Battle, TheEnemysOwnAttacksNeverRepeatThriceNorDefendWhenWeak) {
  Random::Seed(7);
  for (int hp : {100, 50}) {
    // Exactly 50 already belongs to the weak range, in which Defend is ruled out.
    enemy->HP = hp;
    // The history is read from the manager because it carries over from the first round; starting
    // blank would miss a third repeat across the change of life. Two equal commands in a row are
    // allowed: after 1, 1 the next may not be 1.
    int previous1 = manager->lastEnemyCommand1, previous2 = manager->lastEnemyCommand2;
    for (int i = 0; i < 300; ++i) {
      int a = int(manager->EnemyActionRandomCommand());
      EXPECT_FALSE(a == previous1 && a == previous2);
      if (hp <= 50) {
        EXPECT_NE(a, int(BossCommandType::Defend));
      }
      previous2 = previous1;
      previous1 = a;
    }
  }
  for (int i = 0; i < 50; ++i)
    EXPECT_NE(manager->WrongReaction(BossCommandType::Defend), BossCommandType::Defend);
}

TEST_F(Battle, TheEnemyAttacksOnItsOwnOnlyAfterTheFirstCommand) {
  manager->AttackInterval = 7;
  manager->remainTime = 7;
  Seconds(8);
  EXPECT_EQ(manager->remainTime, 7) << "the clock waits for the player";
  manager->isPlayerAttacked = true;
  // The 7 s left run out and the clock starts again from 7, leaving about 6.9 after 7.1 s. A clock
  // that did not restart would stand near or below 0.
  Seconds(7.1f);
  EXPECT_GT(manager->remainTime, 6.8f) << "it fired once and started again";
}

TEST_F(Battle, ARaisedShieldOutlivesTheFadeOfTheLastOne) {
  player->ShiedOn();
  // Starts a 0.25 s fade that is still running when the shield goes up again. The old fade must
  // not switch the new shield off when its time is over.
  player->ShiedOff();
  player->ShiedOn();
  Seconds(1);
  EXPECT_TRUE(player->IsDefending());
  player->ShiedOff();
  Seconds(1);
  EXPECT_FALSE(player->IsDefending());
  player->TrailOn(5);  // no such trail: skipped with a log line
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(Battle, ShakesRunOnRealTimeWhenAskedTo) {
  Time::SetScale(0);
  CameraImpulse::Add(0.2f, 10, 0.3f);
  Seconds(0.5f);
  EXPECT_EQ(CameraImpulse::Live(), 1) << "scaled, a shake stands still with the game";
  CameraImpulse::Clear();
  CameraImpulse::ignoreTimeScale = true;
  CameraImpulse::Add(0.2f, 10, 0.3f);
  Frame();
  EXPECT_GT(glm::length(CameraImpulse::Offset()), 0);
  Seconds(0.5f);
  // The offset is worked out before the count is read, so that Live speaks of the shakes as they
  // stand after the half second; the value itself is not needed.
  CameraImpulse::Offset();
  EXPECT_EQ(CameraImpulse::Live(), 0) << "on real time it has died away";
}

TEST_F(Battle, ThePointerShowsOnlyWhileTimeStandsStillAndIsFreedWithTheScene) {
  Time::SetScale(0);
  Frame();
  EXPECT_TRUE(Application::CursorVisible());
  EXPECT_EQ(Application::CursorLock(), CursorLockMode::None);
  Time::SetScale(1);
  Frame();
  EXPECT_FALSE(Application::CursorVisible());
  EXPECT_EQ(Application::CursorLock(), CursorLockMode::Locked);
  // The scale is still 1 here, so the pointer can come back only because the manager goes away,
  // not because of a pause.
  World::Destroy(&manager->Owner());
  Frame();
  EXPECT_TRUE(Application::CursorVisible());
  EXPECT_EQ(Application::CursorLock(), CursorLockMode::None);
}

// The ending relies on these: its stopped event also when the scene takes it away, and a hint an
// activation track leaves shown.
TEST_F(Battle, ASequenceReportsItsStopOnDisableAndDestroyAndLeavesWhatItShowed) {
  for (bool destroy : {false, true}) {
    SceneObject& holder = World::CreateObject("Sequence");
    SceneObject& hint = World::CreateObject("Hint");
    hint.SetActive(false);
    auto* director = holder.AddComponent<PlayableDirector>();
    director->playOnAwake = false;
    director->timeUpdateMode = DirectorUpdateMode::UnscaledGameTime;
    ActivationTrack track;
    track.target = &hint;
    // The clip lasts 5 s and the holder is taken away after 0.5 s, so the stop comes from the
    // removal and not from reaching the end.
    track.clips = {{0, 5}};
    track.postPlayback = ActivationPostPlayback::Active;
    director->activationTracks = {track};
    int stops = 0;
    director->stopped.Connect(manager, [&stops](PlayableDirector&) { ++stops; });
    director->Play();
    Time::SetScale(0);
    Seconds(0.5f);
    EXPECT_TRUE(hint.ActiveSelf()) << "shown on real time while the game stands still";
    if (destroy) {
      World::Destroy(&holder);
      // Destruction takes effect with the next frame, while switching the holder off must report
      // the stop inside the SetActive call.
      Frame();
    } else {
      holder.SetActive(false);
    }
    EXPECT_EQ(stops, 1) << (destroy ? "destroyed" : "disabled");
    EXPECT_TRUE(hint.ActiveSelf());
    Time::SetScale(1);
  }
}

TEST(PostProcess, AVolumeLaysItsLookOverTheScenesGrade) {
  World::Reset();
  ColorGrade scene{true, Color(1, 1, 0.5f, 1), 1.2f, 1, 0.2f};
  EXPECT_EQ(PostProcessVolume::LayOver(scene).saturation, 1.2f) << "no volume: the scene's own";
  auto& dead = *World::CreateObject("Dead Look").AddComponent<PostProcessVolume>();
  dead.tint = Color(1, 0.5f, 0.5f, 1);
  dead.saturation = 0.25f;
  dead.vignette = 0.6f;
  ColorGrade laid = PostProcessVolume::LayOver(scene);
  EXPECT_TRUE(laid.enabled);
  // Saturation and tint multiply: 1.2 * 0.25 = 0.3, and 0.5 * 0.5 = 0.25 for blue. The vignette
  // does not add up: 0.2 under 0.6 gives 0.6.
  EXPECT_FLOAT_EQ(laid.saturation, 0.3f);
  EXPECT_FLOAT_EQ(laid.tint.z, 0.25f);
  EXPECT_FLOAT_EQ(laid.vignette, 0.6f);
  dead.weight = 0.5f;
  // At half weight the result lies midway between the plain saturation of 1 and the volume's 0.25:
  // (1 + 0.25) / 2 = 0.625.
  EXPECT_FLOAT_EQ(PostProcessVolume::LayOver(ColorGrade{}).saturation, 0.625f)
      << "half blended, over no grade";
  dead.SetEnabled(false);
  EXPECT_FALSE(PostProcessVolume::LayOver(ColorGrade{}).enabled);
  World::Reset();
}

}  // namespace
}  // namespace stagor::testing

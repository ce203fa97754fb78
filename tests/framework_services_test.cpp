// The framework's shared services: the configuration record, experience levels, the mixer levels, the music's
// fades, the object pools and the effect cap.
#include <gtest/gtest.h>

#include "engine/core/app_services.h"

#include "engine/audio/audio_source.h"
#include "engine/core/asset.h"
#include "engine/core/template_library.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "game/framework/bgm_manager.h"
#include "game/framework/config_client.h"
#include "game/framework/data_assets.h"
#include "game/framework/effect_manager.h"
#include "game/framework/pool_manager.h"
#include "game/framework/run_forever.h"
#include "game/framework/scene_changer.h"
#include "game/framework/scene_game_login.h"
#include "game/framework/sound_manager.h"
#include "game/world/scene_helpers/effect_lifetimes.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

// An entry is "name:count" with a count that is not negative. The list holds three shapes that
// fail this (no colon, two colons, a bad number), and a failed entry must not stop the ones behind
// it from loading. "twice" is listed with 2 and then 5 and reads as 5.
TEST(ConfigRecord, TheWeaponListSkipsBadEntriesAndTheLaterEntryWins) {
  auto record = ConfigDyncmicClient::FromJson(
      R"({"version": "3", "weapon1_ad_list1": ["gun:4", "nocolon", "a:b:1", "neg:-2", "nan:x", "twice:2", "twice:5"],
          "XMVideoADMgr": {"SetPOSID": "1"}, "AdPos3": "p3"})");
  ConfigDyncmicClient::ins(record);
  const auto& ins = ConfigDyncmicClient::ins();
  // 999 is the limit of a name without a usable entry, so "nocolon" and "neg" read exactly like
  // "unlisted". Limit and watch are checked apart because one does not give the other: "ak" and
  // the empty name both have limit 0, yet only the empty name still has to watch.
  struct {
    const char* name;
    int limit;
    bool watch;
  } cases[] = {{"ak", 0, false},    {"", 0, true},          {"gun", 4, true},   {"twice", 5, true},
               {"RK-44", 0, false}, {"nocolon", 999, true}, {"neg", 999, true}, {"unlisted", 999, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(ins->GetLimitTimes(c.name), c.limit) << c.name;
    EXPECT_EQ(ins->WillWatchAD(c.name), c.watch) << c.name;
  }
  // The JSON list ends with "twice:5", so this last entry was appended while the record was built
  // or installed.
  EXPECT_EQ(ins->weapon1_ad_list1.back(), "RK-44:0");
  EXPECT_EQ(ins->AdPos[3], "p3");
  // Empty text and valid JSON that is not an object both throw, so a caller of FromJson has to be
  // ready to catch.
  EXPECT_THROW(ConfigDyncmicClient::FromJson(""), std::runtime_error);
  EXPECT_THROW(ConfigDyncmicClient::FromJson("[1]"), std::runtime_error);
  // The installed record is shared by the whole process; a default one replaces it so that this
  // list does not reach the tests that follow.
  ConfigDyncmicClient::ins(std::make_shared<ConfigDyncmicClient>());
}

TEST(RunnerLevels, TheAddressPrefixIsTheConfigurationServersHost) {
  // The settings are shared by the process, so the address is put back at the end. The checks in
  // between are EXPECTs, which do not leave the test early and skip that.
  std::string saved = App::Settings().configUrl;
  // The prefix keeps scheme, host and port, drops the path and ends in one slash; an empty address
  // stays empty instead of becoming "/".
  struct {
    const char* configured;
    const char* prefix;
  } cases[] = {{"", ""},
               {"http://127.0.0.1:8080", "http://127.0.0.1:8080/"},
               {"https://cfg.example/app/", "https://cfg.example/"}};
  for (const auto& c : cases) {
    App::Settings().configUrl = c.configured;
    EXPECT_EQ(RunForever::GetURLPre(), c.prefix) << c.configured;
  }
  App::Settings().configUrl = saved;
}

TEST(RunnerLevels, ExperienceGivesLevelsAndTitles) {
  // The rows sit on the edges of the levels: 99 is still level 1 and 100 is level 2. 10000 gives
  // the same 30 as 5899, and a negative experience gives 0, below the first level.
  struct {
    int experience, level;
  } cases[] = {{-1, 0}, {0, 1}, {99, 1}, {100, 2}, {300, 3}, {5899, 30}, {10000, 30}};
  for (const auto& c : cases) {
    Preferences::SetInt("Exp", c.experience);
    EXPECT_EQ(RunForever::GetLevel(), c.level) << c.experience;
  }
  Preferences::SetInt("Exp", 100);
  EXPECT_EQ(RunForever::GetLevelTitle(), "等级2     列兵2");
  // Without the key the experience reads as 50, not 0, which the table above places in level 1.
  Preferences::DeleteKey("Exp");
  EXPECT_EQ(RunForever::GetExperience(), 50);
}

// Gives each test a world with the scene managers from the template, running audio and one frame
// already played, so the managers are past their first update when the test body starts.
class Services : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    Assets::Clear();  // the effect data refers to templates, which a world reset forgets
    Audio::Start(true);
    World::Instantiate(TemplateLibrary::Get("framework/scene_managers"));
    Frame();
  }
  void TearDown() override {
    FrameworkTest::TearDown();
    Audio::Stop();
    // The volume test ends with a scale of 0.5, so normal speed is put back here.
    Time::SetScale(1);
  }
  static float Db(const char* group) {
    // No test expects 99, so a group whose level is not written fails its comparison instead of
    // passing by chance.
    float db = 99;
    Audio::GetMixerFloat(group, db);
    return db;
  }
  // Counts each frame as 1/60 s, so Run(0.4f) plays about 24 frames.
  static void Run(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) Frame();
  }
};

TEST_F(Services, VolumesBecomeDecibelsAndAPauseSilencesTheEffects) {
  // The rows from 0.1 up fit 20 * volume - 20: 0.1 gives -18, 0.5 gives -10 and 1 gives 0. Below
  // 0.1 the level drops straight to -80; the formula would have given -18.2 for 0.09.
  struct {
    const char* group;
    float volume, db;
  } cases[] = {{"SE", 0.1f, -18}, {"SE", 0.09f, -80}, {"SE", 0.5f, -10}, {"BGM", 1, 0}};
  for (const auto& c : cases) {
    SoundManager::VolumeChange(c.group, c.volume);
    EXPECT_FLOAT_EQ(Db(c.group), c.db) << c.group << " " << c.volume;
  }
  EXPECT_FLOAT_EQ(SoundManager::Instance()->Volume, -10) << "only \"SE\" is remembered";
  // The mute follows the time scale and is applied by the next frame. Any running scale lifts it,
  // here 0.5, and the remembered -10 comes back.
  Time::SetScale(0);
  Frame();
  EXPECT_FLOAT_EQ(Db("SE"), -80);
  Time::SetScale(0.5f);
  Frame();
  EXPECT_FLOAT_EQ(Db("SE"), -10);
}

TEST_F(Services, ATrackChangeEndsAFadeAndTheSameTrackDoesNotRestart) {
  BGMManager::InitBGM_Normal();
  int changes = 0;
  BGMManager::Instance()->BGMChanged.Connect(nullptr, [&] { ++changes; });
  AudioSource* source = BGMManager::BGMAudioSource();
  ASSERT_TRUE(source);
  float full = BGMManager::audioVolumeOriginal;
  BGMManager::PlayBGM(DisasterLevel::C);
  // The second call names the level that already plays, so it must not signal a change again.
  BGMManager::PlayBGM(DisasterLevel::C);
  EXPECT_EQ(changes, 1);
  BGMManager::Instance()->ChangeBGMVolume_Silent();
  // 0.4 s ends inside the fade, so the track change below meets a fade that is still running.
  Run(0.4f);
  EXPECT_LT(source->Volume(), full);
  BGMManager::PlayBGM(DisasterLevel::E);
  // Long enough for the old fade to have finished, had it gone on working on the new track.
  Run(1.2f);
  EXPECT_FLOAT_EQ(source->Volume(), full) << "the quieting fade must not outlive its track";
  BGMManager::Instance()->ChangeBGMVolume_Silent();
  Run(1.2f);
  EXPECT_FLOAT_EQ(source->Volume(), full) << "a full-level track keeps its level";
  BGMManager::PlayBGM(DisasterLevel::S);
  EXPECT_EQ(source->Clip(), BGMManager::Instance()->BGM_Normal) << "S keeps the track that plays";
}

TEST_F(Services, APoolHandsOutItsOldestCopyAndIgnoresASecondReturn) {
  PoolManager::Initialize();
  PoolData* pool = PoolManager::CreatePool("Test/", "Ball", 2);
  ASSERT_TRUE(pool);
  SceneObject* first = PoolManager::GetObjectFromPool("Ball");
  SceneObject* second = PoolManager::GetObjectFromPool("Ball");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->name, "Ball_Stencil");
  // Both copies are out, so the third request takes back the one handed out first and does not
  // grow the pool or give null.
  EXPECT_EQ(PoolManager::GetObjectFromPool("Ball"), first) << "a full pool takes back the oldest copy";
  PoolManager::ReturnObjectToPool("Ball", *first);
  PoolManager::ReturnObjectToPool("Ball", *first);
  EXPECT_EQ(pool->freeObjects.size(), 1u) << "a copy returned twice is free once";
  Frame();
  EXPECT_EQ(first->GetComponent<AutoDestroy>(), nullptr) << "a return strips the behaviours";
  // A name without a pool gives null; no pool is made for it.
  EXPECT_EQ(PoolManager::GetObjectFromPool("Nothing"), nullptr);
}

TEST_F(Services, EffectsAboveTheCapLoseTheOldestOnePerSpawn) {
  SceneObject& holder = World::CreateObject("EffectManager");
  holder.AddComponent<EffectManager>();
  Transform& effects = holder.GetTransform();
  // Nothing is trimmed at the call itself: the count is read after a frame, and the effects are
  // children of the manager's own object.
  for (int i = 0; i < 21; ++i) EffectManager::EffectPlay(EffectType::Foot, Vec3(0));
  Frame();
  EXPECT_EQ(effects.ChildCount(), 21u) << "20 live effects and one more remove none";
  EffectManager::EffectPlay(EffectType::Foot, Vec3(0));
  Frame();
  EXPECT_EQ(effects.ChildCount(), 21u);
  // 21 live effects and 3 spawns make 24, and the frame removes one, which leaves 23. The pile
  // shrinks by one per frame with a spawn, however many spawns that frame had.
  for (int i = 0; i < 3; ++i) EffectManager::EffectPlay(EffectType::Explosion_L, Vec3(0));
  Frame();
  EXPECT_EQ(effects.ChildCount(), 23u) << "several spawns in one frame remove only one";
  // The call still asks for a trim although it shows nothing, so 23 falls to 22.
  EffectManager::EffectPlay(EffectType::None, Vec3(0));
  Frame();
  EXPECT_EQ(effects.ChildCount(), 22u) << "None adds nothing";
  EffectManager::EffectPlay(EffectType(40), Vec3(0));  // logged and skipped
}

TEST_F(Services, ASecondChangeWhileOneRunsIsIgnored) {
  // A key left in the preferences by an earlier change would otherwise stand in for the one that
  // Load writes.
  Preferences::DeleteKey(SceneChanger::kLoadSceneKey);
  SceneChanger::Load("City");
  // The first Load writes the key and marks the change as running at once, so this call is turned
  // away before any frame has passed and "City" stays.
  SceneChanger::Load("Main");
  EXPECT_TRUE(SceneChanger::Changing());
  EXPECT_EQ(Preferences::GetString(SceneChanger::kLoadSceneKey), "City");
  Frame();
  EXPECT_EQ(World::FindObjectsOfType<LoadSceneAcync>().size(), 1u);
  EXPECT_EQ(World::FindObjectOfType<LoadSceneAcync>()->sceneName, "City");
  EXPECT_FALSE(Preferences::HasKey(SceneChanger::kLoadSceneKey)) << "the loader takes the key";
}

TEST_F(Services, AnExampleLoadOfAMissingSceneAndAManagersLoadWithoutItsTemplateChangeNothing) {
  auto* examples = World::CreateObject("Examples").AddComponent<LoadExamples>();
  examples->LoadExample("No Such Scene");
  Frame();
  EXPECT_TRUE(Alive(Ref<LoadExamples>(examples))) << "the scene stays";
  // The flag is static and may be set already; it is cleared so that the check at the end speaks
  // of this load alone.
  SceneGameLogin::has_init = false;
  auto* login = World::CreateObject("Login").AddComponent<SceneGameLogin>();
  login->StartRoutine(login->Load());
  // Load is a routine, so frames have to pass before it can get to its template.
  Frame();
  Frame();
  EXPECT_FALSE(SceneGameLogin::has_init);
  Log::ResetErrors();
}

}  // namespace
}  // namespace stagor::testing

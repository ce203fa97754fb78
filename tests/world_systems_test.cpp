// The city's systems: the future trips' countdown, floor switches and the portal, zones, time travel and
// the city sequences.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider_components.h"
#include "engine/platform/preferences.h"
#include "engine/platform/save_file.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/framework/save_keys.h"
#include "game/framework/time_scale_manager.h"
#include "game/framework/update_manager.h"
#include "game/npc/enemy_editor.h"
#include "game/world/bread/d_bread.h"
#include "game/world/countdown/city_coming.h"
#include "game/world/era/era_manager.h"
#include "game/world/era/wormhole_tunnel.h"
#include "game/world/promo/promo.h"
#include "game/world/switches/switches.h"
#include "game/world/tasks/game_date.h"
#include "game/world/thrill/city_timeline_manager.h"
#include "game/world/zones/zones.h"

namespace stagor {

namespace {

// Runs the city's components in a small world built by hand, without loading a scene. A test
// creates the objects a component looks for, fills its public fields, steps fixed frames and then
// reads the scene, the stored values or the time scale. Preferences, the main save file, the wall
// clock offset and the error count live outside the world's objects, so the fixture clears them
// before and after a test.
class WorldSystemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes first, since World::Reset after the next line would take the UpdateManager
    // away again.
    Reset();
    World::CreateObject("Updates").AddComponent<UpdateManager>();
  }
  void TearDown() override { Reset(); }
  static void Reset() {
    World::Reset();
    Preferences::DeleteAll();
    SaveFile::Main().DeleteAll();
    // The countdown test shifts the wall clock by hours; an offset left behind would reach the
    // tests after it.
    Time::SetWallClockOffset(0);
    Log::ResetErrors();
  }
  static void Frames(int count) {
    // Sixty frames make one second, so the frame counts in the tests are durations: 30 frames are
    // 0.5 s.
    for (int i = 0; i < count; ++i) World::Frame(1.0f / 60);
  }
};

TEST_F(WorldSystemsTest, TheCountdownOpensTwelveHoursAfterTheFirstStart) {
  SceneObject& panel = World::CreateObject("Panel");
  for (const char* name : {"FutureCity", "FutureBoss"}) {
    SceneObject& button = World::CreateObject(name, &panel.GetTransform());
    World::CreateObject("time", &button.GetTransform()).AddComponent<ui::Text>();
  }
  panel.AddComponent<CityComing>();
  auto shown = [&] {
    return panel.GetTransform().Find("FutureBoss/time")->Owner().GetComponent<ui::Text>()->text;
  };
  Frames(1);
  // Both texts are right, because the wall clock may pass into the next second between storing the
  // start and showing the rest.
  EXPECT_TRUE(shown() == "12小时0分钟0秒" || shown() == "11小时59分钟59秒") << shown();
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Preferences::GetInt("EndTime", -1), 0);
  // One hour back counts as one hour gone: 12 h less 1 h leaves 11 h. The check takes just the
  // prefix, as the seconds may have moved on.
  Time::SetWallClockOffset(-3600);  // a clock set back still counts down
  Frames(1);
  EXPECT_EQ(shown().rfind("11小时0分钟", 0), 0u) << "the difference counts either way: " << shown();
  // This offset is the whole wait, so the very next frame must open the trip and store the unlock.
  Time::SetWallClockOffset(12 * 3600);
  Frames(1);
  EXPECT_EQ(shown(), "已开启");
  EXPECT_EQ(Preferences::GetInt("EndTime"), 1);
}

TEST_F(WorldSystemsTest, AnUnreadableStartRestartsTheCountdownAndKeepsTheUnlock) {
  Preferences::SetString("startTime", "12/29/2026 3:49:09 PM");
  Preferences::SetInt("EndTime", 1);
  World::CreateObject("Panel").AddComponent<CityComing>();
  Frames(1);
  // The stored text has been replaced by one that ParseTime can read, so the next start does not
  // restart the wait again.
  EXPECT_TRUE(CityComing::ParseTime(Preferences::GetString("startTime")));
  EXPECT_EQ(Preferences::GetInt("EndTime"), 1);
  struct Case {
    double seconds;
    const char* text;
  };
  // Formatting and parsing must be exact inverses. The cases are the epoch itself, a time with
  // hours, minutes and seconds, and the leap day of 2000, a century year that has one because it
  // divides by 400.
  for (const Case& c : {Case{0, "1970-01-01T00:00:00Z"}, Case{1798516149, "2026-12-29T03:49:09Z"},
                        Case{951782400, "2000-02-29T00:00:00Z"}}) {
    EXPECT_EQ(CityComing::FormatTime(c.seconds), c.text);
    EXPECT_EQ(CityComing::ParseTime(c.text), c.seconds);
  }
  // Month 13 has the right shape but no meaning, so the range is checked as well as the format.
  EXPECT_FALSE(CityComing::ParseTime("2026-13-01T00:00:00Z"));
}

class SwitchTest : public WorldSystemsTest {
 protected:
  Switch* MakeSwitch(const char* name, SwitchKeyType key) {
    auto* plate = World::CreateObject(name).AddComponent<Switch>();
    // The plate travels from 0 down to -0.2 in 0.5 s, which is 30 frames; the 40 frames used below
    // let a full press finish.
    plate->Z_Normal = 0, plate->Z_Pressd = -0.2f, plate->duration = 0.5f, plate->keyType = key;
    return plate;
  }
};

TEST_F(SwitchTest, KeyedSwitchesTakeOnlyTheirKeyAndAReleaseReversesThePress) {
  Switch* deer = MakeSwitch("Deer", SwitchKeyType::Deer);
  SceneObject& hurtBox = World::CreateObject("Hurt Box");
  auto* box = hurtBox.AddComponent<BoxCollider>();
  SceneObject& other = World::CreateObject("Other");
  auto* plain = other.AddComponent<BoxCollider>();
  // The collider is refused until its own object carries a SwitchKey of the matching type.
  EXPECT_FALSE(deer->IsAvailable(*box));
  hurtBox.AddComponent<SwitchKey>()->KeyType = SwitchKeyType::Deer;
  EXPECT_TRUE(deer->IsAvailable(*box));
  EXPECT_FALSE(deer->IsAvailable(*plain));
  // A switch of type Other asks for no key, so a bare collider will do.
  EXPECT_TRUE(MakeSwitch("Any", SwitchKeyType::Other)->IsAvailable(*plain));

  deer->Press(true);
  Frames(10);
  // Ten frames are a third of the 30-frame press, so the release has to turn a moving plate round
  // rather than one at its end.
  deer->Press(false);  // in mid-press
  Frames(40);
  EXPECT_TRUE(deer->IsNotPressed());
  // Calls the completion by hand after the release, as if the abandoned press still reported its
  // end; the switch must stay unpressed.
  deer->OnPressed();
  EXPECT_FALSE(deer->IsPressed()) << "a reversed press fires nothing";
  deer->Press(true);
  Frames(40);
  EXPECT_TRUE(deer->IsPressed());
}

TEST_F(SwitchTest, BothSwitchesHeldOpenThePortalForGood) {
  Switch* deer = MakeSwitch("Deer", SwitchKeyType::Deer);
  Switch* dog = MakeSwitch("Dog", SwitchKeyType::Dog);
  SceneObject& portal = World::CreateObject("Portal");
  portal.SetActive(false);
  auto* gate = World::CreateObject("Yard").AddComponent<SwitchTimeTravel>();
  gate->switch_Deer = deer, gate->switch_Dog = dog, gate->portal = &portal, gate->timeleft = 1;
  deer->AlreadyPressed();
  // 70 frames outlast the one second of `timeleft`, so a countdown started by a single switch
  // would show here.
  Frames(70);
  EXPECT_FALSE(portal.ActiveSelf()) << "one switch is not enough";
  dog->AlreadyPressed();
  // 62 frames cover the countdown of 60 with two to spare. The saved flag is due by now, while the
  // portal itself gets another 32 frames to appear.
  Frames(62);
  EXPECT_TRUE(SaveFile::Main().Get<bool>(SaveKeyUtility::TimeTravelOpened, false));
  Frames(32);
  EXPECT_TRUE(portal.ActiveSelf());
  // Once open, the portal no longer depends on the switches: letting one go for two seconds does
  // not close it.
  dog->Press(false);
  Frames(120);
  EXPECT_TRUE(portal.ActiveSelf());
}

TEST_F(WorldSystemsTest, ZoneActionsThatCannotRunAnswerFalse) {
  World::CreateObject("Zones").AddComponent<ZoneManager>()->zones = nullptr;
  Frames(1);
  struct Case {
    ZoneType zone;
    int errors;
  };
  // The number is the count of errors the refusal may log. The first three refuse silently; the
  // editor does so because level B is not reached after the reset. The last two log one error each
  // while `zones` is null.
  for (const Case& c : {Case{ZoneType::Other, 0}, Case{ZoneType::BossDog, 0}, Case{ZoneType::EnemyEditor, 0},
                        Case{ZoneType::Othello, 1}, Case{ZoneType::AnimalPuzzle, 1}}) {
    // Cleared for each case, since the counts would otherwise add up across the loop.
    Log::ResetErrors();
    ZoneManager::Instance()->currentZoneType = c.zone;
    EXPECT_FALSE(ZoneManager::LoadZoneScnene()) << int(c.zone);
    EXPECT_EQ(Log::ErrorCount(), c.errors) << int(c.zone);
  }
  Log::ResetErrors();
}

TEST_F(WorldSystemsTest, TheEnemyEditorZoneOpensTheEditorAndPausesOnceLevelBIsReached) {
  World::CreateObject("Zones").AddComponent<ZoneManager>()->zones = nullptr;
  auto* editor = World::CreateObject("Editor").AddComponent<EnemyEditorManager>();
  Frames(1);
  ZoneManager::Instance()->currentZoneType = ZoneType::EnemyEditor;
  // With an argument this stores the flag; the editor zone, refused in the test above, now runs.
  SaveKeyUtility::IsReachedLV_B(true);
  EXPECT_TRUE(ZoneManager::LoadZoneScnene());
  EXPECT_EQ(TimeScaleManager::TimeScale(), 0) << "the editor pauses while it is open";
  editor->PanelClose();
  EXPECT_EQ(TimeScaleManager::TimeScale(), 1);
  SaveKeyUtility::IsReachedLV_B(false);
}

TEST_F(WorldSystemsTest, TravelFreezesTheGameAndSavesAtOnce) {
  auto* era = World::CreateObject("Era").AddComponent<EraManager>();
  era->_CurrentEra = EraType::BossDeer;
  era->GoTo();
  EXPECT_FALSE(EraManager::IsTravering()) << "the arena has no other era to go to";
  era->_CurrentEra = EraType::Normal;
  era->GoTo();
  EXPECT_TRUE(EraManager::IsTravering());
  EXPECT_EQ(TimeScaleManager::TimeScale(), 0);
  // No frame has run since GoTo, so the flag must have been written inside the call.
  EXPECT_TRUE(SaveFile::Main().Get<bool>(SaveKeyUtility::TimeTraveled, false));
}

// The warp runs on real time while the trip holds game time at 0: its backdrop covers the screen, its
// rings grow outward with the widest drawn first, and the flash rises only at the end.
TEST_F(WorldSystemsTest, TheWarpCoversTheScreenRushesOutwardAndEndsInAFlash) {
  SceneObject& root = World::CreateObject("Wormhole");
  // The root stays inactive while its parts are wired up, because the tunnel builds its rings on
  // activation, using the fields as they are then.
  root.SetActive(false);
  root.AddComponent<ui::RectTransform>()->sizeDelta = Vec2(1280, 720);
  auto image = [&root](const char* name, Transform* parent = nullptr) {
    SceneObject& object = World::CreateObject(name, parent ? parent : &root.GetTransform());
    object.AddComponent<ui::RectTransform>();
    return object.AddComponent<ui::Image>();
  };
  auto* tunnel = root.AddComponent<WormholeTunnel>();
  tunnel->backdrop = image("Backdrop");
  SceneObject& rings = World::CreateObject("Rings", &root.GetTransform());
  tunnel->ring = &image("Ring", &rings.GetTransform())->Owner();
  tunnel->star = &image("Star")->Owner();
  tunnel->flash = image("Flash");
  tunnel->ringCount = 6;
  TimeScaleManager::ToZero();
  root.SetActive(true);
  // No frame has passed since activation. Six is the total, so the template under Rings does not
  // add a seventh child.
  ASSERT_EQ(rings.GetTransform().ChildCount(), 6u);
  auto across = [&rings](size_t i) {
    return rings.GetTransform().Child(i)->Owner().GetComponent<ui::RectTransform>()->sizeDelta.x;
  };
  Frames(30);
  EXPECT_FLOAT_EQ(tunnel->backdrop->color.a, 1) << "nothing of the city or the HUD shows through";
  EXPECT_FLOAT_EQ(tunnel->flash->color.a, 0);
  // Child 5 is the last in drawing order and the narrowest; a wider ring drawn after it would lie
  // over it.
  float narrowest = across(5);
  Frames(1);
  EXPECT_GT(across(5), narrowest) << "the rings rush outward";
  for (size_t i = 1; i < 6; ++i) EXPECT_GT(across(i - 1), across(i)) << "widest first, ring " << i;
  // Counts the full length from the start although 31 frames have already gone, so cutting the
  // product down to an int cannot stop short of the flash's end.
  Frames(int((tunnel->flashAt + tunnel->flashLength) * 60));
  EXPECT_FLOAT_EQ(tunnel->flash->color.a, 1);
  TimeScaleManager::ToOne();
}

TEST_F(WorldSystemsTest, StoryRequestsGiveTheGameBackAndTheDogEntersItsTaskOnce) {
  World::CreateObject("GameDate").AddComponent<GameDate>();
  auto* sequences = World::CreateObject("Sequences").AddComponent<CityTimelineManager>();
  SceneObject& dog = World::CreateObject("Boss Dog");
  dog.SetActive(false);
  sequences->BossDog = &dog;
  // Just the dog has a director here. Robo and Bread have no sequence to play, and such a request
  // must still leave the time scale at 1 and nothing playing.
  sequences->NormalPlayables.push_back(
      {PlayableType::BossDog, World::CreateObject("Dog Sequence").AddComponent<PlayableDirector>()});
  Frames(1);
  for (PlayableType kind : {PlayableType::Robo, PlayableType::Bread, PlayableType::BossDog}) {
    CityTimelineManager::PlayTimeline(kind);
    EXPECT_EQ(TimeScaleManager::TimeScale(), 1) << int(kind);
    EXPECT_FALSE(sequences->IsTimelinePlaying());
  }
  EXPECT_FALSE(dog.ActiveSelf()) << "without \"LV\" 1 the dog's sequence changes nothing";
  Preferences::SetInt("LV", 1);
  CityTimelineManager::PlayTimeline(PlayableType::BossDog);
  // The repeat must change nothing: a second entry would raise "TaskRank" to 2 and append the same
  // text after the semicolon in "TaskShow".
  CityTimelineManager::PlayTimeline(PlayableType::BossDog);
  EXPECT_TRUE(dog.ActiveSelf());
  EXPECT_EQ(Preferences::GetInt("TaskRank"), 1);
  EXPECT_EQ(Preferences::GetString("TaskShow"), "任务：击败Boss柯基一个;");
}

TEST_F(WorldSystemsTest, TheIdleWatcherCountsRealTimeAndAsksOnce) {
  Input::LoadTable("data/input.json");
  auto* watcher = World::CreateObject("Promo Watch").AddComponent<PVTimeChecker>();
  watcher->loadPVTime = 1;
  TimeScaleManager::ToZero();
  Frames(30);
  EXPECT_FALSE(watcher->isSceneChanging);
  // 30 and 32 frames make 62, just past the 60 of `loadPVTime`, while the first check at half a
  // second was still too early.
  Frames(32);
  EXPECT_TRUE(watcher->isSceneChanging) << "a paused game still leads to the reel";
  // With the scene change under way a further check answers false, so the change is not requested
  // twice.
  EXPECT_FALSE(watcher->Check_PVTime());
  Log::ResetErrors();
}

TEST_F(WorldSystemsTest, BreadIsPutOnOnceAndComesOffOnFoot) {
  auto* bread = World::CreateObject("Player").AddComponent<DBread>();
  SceneObject& loaf = World::CreateObject("Loaf");
  bread->bread = &loaf;
  SceneObject& anchor = World::CreateObject("Anchor");
  // The anchor belongs to a player state; putting the bread on hangs the loaf under the anchor
  // listed for the current one.
  bread->BreadPositions.push_back({DSTATE::Normal, &anchor.GetTransform()});
  Frames(1);
  EXPECT_FALSE(loaf.ActiveSelf());
  EXPECT_TRUE(bread->BreadChangeStart());
  // The second call is refused and leaves the loaf where the first one put it.
  EXPECT_FALSE(bread->BreadChangeStart()) << "already bread";
  EXPECT_TRUE(loaf.ActiveSelf());
  EXPECT_EQ(loaf.GetTransform().Parent(), &anchor.GetTransform());
  // Ends the change directly instead of waiting for it; both the flag and the visible loaf must
  // go.
  bread->BreadChangeFinish();
  EXPECT_FALSE(bread->DeerIsBread);
  EXPECT_FALSE(loaf.ActiveSelf());
  Log::ResetErrors();
}

}  // namespace
}  // namespace stagor

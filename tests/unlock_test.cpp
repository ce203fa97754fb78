// The unlock progress keys, the control panel's shops and revive panel, the weapon, armour and skin
// windows, and the player hub applying the saved choices.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/asset.h"
#include "engine/core/template_library.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "engine/render/model_asset.h"
#include "engine/render/render_assets.h"
#include "engine/render/renderers.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/ads/ad_hub.h"
#include "game/controls/button_panel.h"
#include "game/player/d_status.h"
#include "game/player/stagor_manager.h"
#include "game/screens/unlock_keys.h"
#include "game/screens/unlock_windows.h"
#include "game/world/tasks/game_date.h"
#include "tests/framework_fixture.h"

namespace stagor {
namespace {

using testing::FrameworkTest;

namespace keys = unlock_keys;

// Checks how unlock progress moves from a press or a finished video into Preferences, and from
// there to labels, marks and the player's look. Most tests press real buttons of instantiated
// templates, then have the ad hub report a completed video, which pays whatever is waiting for it.
// The world and Preferences are shared by all tests, so the fixtures clear the stored keys before
// and after. Stored values that a window shows at its start must be written before it is built,
// which is why some tests set keys and then restart.
class UnlockKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Preferences::DeleteAll();
  }
  void TearDown() override {
    World::Reset();
    Preferences::DeleteAll();
  }
};

TEST_F(UnlockKeys, ACreditNeverPassesItsTarget) {
  struct Case {
    int counter, target, expected;
  };
  // The credit is the smaller of counter plus one and target: 0 of 2 gives 1, 2 of 2 stays 2, and
  // an overfull 12 of 9 comes down to 9.
  for (const Case& c :
       {Case{0, 2, 1}, Case{1, 2, 2}, Case{2, 2, 2}, Case{2, 3, 3}, Case{7, 7, 7}, Case{12, 9, 9}})
    EXPECT_EQ(keys::Credited(c.counter, c.target), c.expected) << c.counter << " of " << c.target;
  // Credit both stores the new count and returns it, which the next line confirms by reading the
  // key itself.
  EXPECT_EQ(keys::Credit(keys::WeaponCounter(4), keys::kWeaponTargets[4]), 1) << "a missing counter reads 0";
  EXPECT_EQ(Preferences::GetInt("Item4Time"), 1);
  EXPECT_EQ(keys::ArmourCounter(3), "ArmorItem3Time");
  EXPECT_EQ(keys::SkinCounter(0), "SkinItem0Time");
  EXPECT_EQ(keys::AwardClaimed(7), "Item7GetPrice");
}

TEST_F(UnlockKeys, TheStarResetWipesTheFortyLevelsAndTheCountersOnly) {
  StagorManager* hub = World::CreateObject("Player").AddComponent<StagorManager>();
  // A counter without claimed star levels must survive SetTask, or ordinary progress would be lost
  // on a call made too early.
  Preferences::SetInt("MostCarNum", 7);
  hub->SetTask();
  EXPECT_EQ(Preferences::GetInt("MostCarNum"), 7) << "nothing happens before the first star level exists";

  // Fills every series completely, counter and claimed levels alike, so that the second SetTask
  // finds the state that triggers the wipe.
  for (const keys::StarSeries& series : keys::kStarSeries) {
    Preferences::SetInt(series.counter, 5);
    for (int level = 1; level <= keys::kStarLevels; ++level)
      Preferences::SetInt(keys::StarLevelClaimed(series, level), 1);
  }
  Preferences::SetInt(keys::kStarTotal, 40);
  Preferences::SetInt("Item2GetPrice", 1);
  Preferences::SetInt("Item0Time", 2);
  hub->SetTask();
  // A deleted key and a key set to 0 both read 0, so these checks accept either way of clearing.
  EXPECT_EQ(Preferences::GetInt("StarFutureLu4"), 0);
  EXPECT_EQ(Preferences::GetInt("StarTime1"), 0);
  EXPECT_EQ(Preferences::GetInt("Times"), 0);
  EXPECT_EQ(Preferences::GetInt("MostWhatchNum"), 0);
  EXPECT_EQ(Preferences::GetInt("MostStarNum"), 0);
  // The weapon award and the weapon counter share the store with the star keys and must come
  // through untouched.
  EXPECT_EQ(Preferences::GetInt("Item2GetPrice"), 1);
  EXPECT_EQ(Preferences::GetInt("Item0Time"), 2);
}

// ---- The shops and the revive panel -----------------------------------------------------------------

/// The HUD with a player hub, an ad hub and the rack of weapons, as a city builds them.
class Shops : public FrameworkTest {
 protected:
  // Preferences are emptied before anything is built, so no object can pick up values left by an
  // earlier test.
  void SetUp() override {
    FrameworkTest::SetUp();
    Assets::Clear();
    Preferences::DeleteAll();
    Time::SetScale(1);
    World::Instantiate(TemplateLibrary::Get("framework/scene_managers"));
    ads = World::CreateObject("ADMgr").AddComponent<ADMgr>();
    SceneObject& player = World::CreateObject("Player");
    status = player.AddComponent<DStatus>();
    hub = player.AddComponent<StagorManager>();
    SceneObject& rack = World::CreateObject("Weapon Rack");
    // The rack stays inactive while its slots are filled, so it becomes active with all six
    // weapons in place.
    rack.SetActive(false);
    WarEquip* equip = rack.AddComponent<WarEquip>();
    // Pointers to members let one loop fill six differently named slots.
    Ref<SceneObject> WarEquip::*const weapons[] = {&WarEquip::AK,          &WarEquip::Grenade,
                                                   &WarEquip::Katana,      &WarEquip::SubMachineGun,
                                                   &WarEquip::DesertEagle, &WarEquip::EG01};
    for (auto weapon : weapons) {
      SceneObject& item = World::CreateObject("Weapon", &rack.GetTransform());
      // Weapons start hidden because the shop hands one over by activating it, which is what the
      // tests look for.
      item.SetActive(false);
      equip->*weapon = &item;
    }
    rack.SetActive(true);
    hud = &World::Instantiate(TemplateLibrary::Get("hud/hud"));
    panel = hud->GetComponent<ButtonPanelManngers>();
    Frame();
  }
  void TearDown() override {
    FrameworkTest::TearDown();
    // A test may end with a shop or the revive panel still holding the game paused, and the time
    // scale would carry over to the next test.
    Time::SetScale(1);
    Preferences::DeleteAll();
  }
  // The path is relative to the HUD root. A failed ASSERT leaves this helper but not the calling
  // test, which goes on to its next line.
  void Press(const std::string& path) {
    Transform* found = hud->GetTransform().Find(path);
    ASSERT_TRUE(found) << path;
    found->Owner().GetComponent<ui::Button>()->Press();
  }
  // The path must exist, because the result of Find is used without a check.
  bool Shown(const std::string& path) const { return hud->GetTransform().Find(path)->Owner().ActiveSelf(); }
  // Plays the part of the advertising kit reporting a finished video, so whatever subscribed to
  // the hub beforehand runs now.
  void VideoCompletes() { ads->TriggerADComplete(EADSDKType::XMADVideo, "ADVideoComplete"); }
  static int Coins() { return Preferences::GetInt("CoinNum"); }
  static int Watched() { return Preferences::GetInt(unlock_keys::kWatchedVideos); }

  ADMgr* ads = nullptr;
  DStatus* status = nullptr;
  StagorManager* hub = nullptr;
  SceneObject* hud = nullptr;
  ButtonPanelManngers* panel = nullptr;
};

TEST_F(Shops, EachWeaponIsRefusedBelowItsPriceAndHandedOverAtIt) {
  struct Offer {
    int number, price;
    Ref<SceneObject> WarEquip::*weapon;
  };
  // The number picks the shop's Gun entry and the member pointer picks the rack slot, so each row
  // ties a price to the object it must hand over.
  const Offer offers[] = {{1, 60, &WarEquip::AK},          {2, 70, &WarEquip::Grenade},
                          {3, 90, &WarEquip::Katana},      {4, 80, &WarEquip::SubMachineGun},
                          {5, 50, &WarEquip::DesertEagle}, {6, 100, &WarEquip::EG01}};
  Press("Keyboard/Weapon");
  for (const Offer& offer : offers) {
    const std::string gold = "Keyboard/WeaponShop/bg/Gun" + std::to_string(offer.number) + "/Gold";
    SceneObject* weapon = (WarEquip::instance.Get()->*offer.weapon).Get();
    // For weapon 1 the balance is first 59, which buys nothing, then 80, which leaves 20 after the
    // price of 60.
    Preferences::SetInt("CoinNum", offer.price - 1);
    Press(gold);
    EXPECT_EQ(Coins(), offer.price - 1) << "refused silently";
    EXPECT_FALSE(weapon->ActiveSelf());
    Preferences::SetInt("CoinNum", offer.price + 20);
    Press(gold);
    EXPECT_EQ(Coins(), 20) << offer.number;
    EXPECT_TRUE(weapon->ActiveSelf());
    EXPECT_TRUE(Shown("Keyboard/WeaponShop/bg/BuySucess"));
  }
}

TEST_F(Shops, ThePurchasePopupClosesTwoRealSecondsLaterAlsoWhilePaused) {
  World::CreateObject("GameDate").AddComponent<GameDate>();
  Frame();
  Press("Keyboard/Weapon");
  EXPECT_EQ(Time::Scale(), 0) << "the shop pauses the game";
  Preferences::SetInt("CoinNum", 60);
  Press("Keyboard/WeaponShop/bg/Gun1/Gold");
  ASSERT_TRUE(Shown("Keyboard/WeaponShop/bg/BuySucess"));
  // Two seconds at 60 frames a second plus five to spare. The time scale is 0 here, so a timer
  // running on scaled time would not end.
  for (int frame = 0; frame < 60 * 2 + 5; ++frame) Frame();
  EXPECT_FALSE(Shown("Keyboard/WeaponShop/bg/BuySucess"));
  Press("Keyboard/WeaponShop/bg/CloseBtn");
  Press("Keyboard/Weapon");
  EXPECT_FALSE(Shown("Keyboard/WeaponShop/bg/BuySucess")) << "the shop opens again without it";
}

TEST_F(Shops, AWeaponAlreadyHandedOverOrPickedUpIsNotChargedAgain) {
  Press("Keyboard/Weapon");
  // The balance would cover three purchases at 60, so a second charge would show as 80 instead of
  // 140.
  Preferences::SetInt("CoinNum", 200);
  Press("Keyboard/WeaponShop/bg/Gun1/Gold");
  ASSERT_EQ(Coins(), 140);
  Press("Keyboard/WeaponShop/bg/Gun1/Gold");
  EXPECT_EQ(Coins(), 140) << "it still lies out";
  // The slot now refers to a destroyed object, a different case from the press before, where the
  // weapon was still active.
  World::DestroyImmediate(WarEquip::instance->AK.Get());  // picking a pickup up uses it
  Press("Keyboard/WeaponShop/bg/Gun1/Gold");
  EXPECT_EQ(Coins(), 140);
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(Shops, AHintBoughtWithCoinsCountsLikeAWatchedVideo) {
  Press("Keyboard/Store/Keyboard");
  Preferences::SetInt("CoinNum", 100);
  Press("Keyboard/Shop/bg/RundomTip/Gold");
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Watched(), 1);
  EXPECT_TRUE(Shown("Keyboard/Tip"));
  const std::string tip = panel->TipWord->text;
  // The tip must start with a digit from 1 to 6 and have text after it; which tip comes up is left
  // to chance.
  EXPECT_TRUE(tip.size() > 4 && tip[0] >= '1' && tip[0] <= '6') << tip;
  Press("Keyboard/Shop/bg/RundomTip/Gold");
  EXPECT_EQ(Watched(), 1) << "no coins left";
}

TEST_F(Shops, EveryPressOfAVideoOfferWaitsForTheNextVideoAndPaysOnce) {
  Press("Keyboard/Store/Keyboard");
  // Two presses make two separate subscriptions, and the weapon pressed further down adds a third
  // to the same completion.
  Press("Keyboard/Shop/bg/RundomBlood/Video");
  Press("Keyboard/Shop/bg/RundomBlood/Video");
  EXPECT_EQ(Time::Scale(), 0) << "the shop waits paused";
  // A locked weapon of the weapon window waits for the same completion.
  World::Instantiate(TemplateLibrary::Get("hud/arms_window"));
  Frame();
  // The window starts closed, so its panel is opened before an item is pressed.
  WarMakesWindows::instance->bg->SetActive(true);
  WarMakesWindows::instance->Item[1]->Press();
  VideoCompletes();
  // Two heals of 34 to 136 each take the health from 100 to somewhere between 168 and 372. A
  // single subscription could not be told apart by this range alone, so the count of three watched
  // videos settles it.
  EXPECT_GE(status->DeerHP, 100 + 2 * 34);
  EXPECT_LE(status->DeerHP, 100 + 2 * 136);
  EXPECT_EQ(Watched(), 3);
  EXPECT_EQ(Preferences::GetInt("Item1Time"), 1);
  const float healed = status->DeerHP;
  // With no new press in between, a second completion must find nothing waiting.
  VideoCompletes();
  EXPECT_EQ(status->DeerHP, healed) << "each subscription pays once";
  EXPECT_EQ(Watched(), 3);
}

TEST_F(Shops, AWatchedReviveGivesBackHealthAndThreeSecondsOfImmunity) {
  // Taking the full 100 brings the health to 0, which opens the revive panel and pauses the game.
  status->ChangeHP(-100);
  EXPECT_TRUE(Shown("Keyboard/Cover"));
  EXPECT_EQ(Time::Scale(), 0);
  Press("Keyboard/Cover/Watch");
  VideoCompletes();
  EXPECT_EQ(status->DeerHP, 100);
  EXPECT_FALSE(Shown("Keyboard/Cover"));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(panel->IsCover);
  EXPECT_EQ(Watched(), 1);
  status->ChangeHP(-60);
  EXPECT_EQ(status->DeerHP, 100) << "immune";
  // Three seconds of frames plus two to spare. They count because the revive has set the time
  // scale back to 1.
  for (int i = 0; i < 60 * 3 + 2; ++i) Frame();
  EXPECT_FALSE(panel->CoverWuDi);
  // The same hit that was ignored during the immunity now lands, 100 - 60 = 40.
  status->ChangeHP(-60);
  EXPECT_EQ(status->DeerHP, 40);
}

TEST_F(Shops, GivingUpKeepsTheDeerImmuneUntilTheRestartAndClearsTheExperience) {
  Preferences::SetInt("Exp", 80);
  status->ChangeHP(-100);
  Press("Keyboard/Cover/NoWatch");
  EXPECT_FALSE(Shown("Keyboard/Cover"));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(panel->IsNoCover);
  EXPECT_EQ(Preferences::GetInt("Exp"), 0);
  // Health is already 0, so without the immunity this hit could put the hub into its death state.
  status->ChangeHP(-10);
  EXPECT_EQ(status->DeerHP, 0);
  EXPECT_EQ(hub->CurrentSTATE.Value(), DSTATE::Normal) << "no death while immune";
}

TEST_F(Shops, AReviveVideoSkippedThenAnotherSceneFinishingAVideoRunsNothingOfTheOldPanel) {
  status->ChangeHP(-100);
  Press("Keyboard/Cover/Watch");  // skipped: no completion
  Press("Keyboard/Cover/NoWatch");
  // The HUD and the player go but the ad hub stays, so the subscription made by the Watch press
  // could still be called with its owner gone.
  World::Destroy(hud);
  World::Destroy(&status->Owner());
  Frame();
  VideoCompletes();
  // Even the count of watched videos stays at 0, since the completion belongs to a panel that no
  // longer exists.
  EXPECT_EQ(Watched(), 0);
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(Shops, TheAutoAttackSwitchFlipsItsMarkAndFlag) {
  Press("Keyboard/Store/Keyboard");
  Press("Keyboard/Shop/bg/Sure");
  EXPECT_TRUE(panel->ZiDongOpen);
  EXPECT_TRUE(Shown("Keyboard/Shop/bg/Sure/OK"));
  Press("Keyboard/Shop/bg/Sure");
  EXPECT_FALSE(panel->ZiDongOpen);
  EXPECT_FALSE(Shown("Keyboard/Shop/bg/Sure/OK"));
}

// ---- The unlock windows -------------------------------------------------------------------------------

class Windows : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    Assets::Clear();
    Preferences::DeleteAll();
    Build();
  }
  void TearDown() override {
    FrameworkTest::TearDown();
    Preferences::DeleteAll();
  }
  // The ad hub is created ahead of the windows, and leaving it out gives the case of a game
  // without advertising.
  void Build(bool withAds = true) {
    if (withAds) ads = World::CreateObject("ADMgr").AddComponent<ADMgr>();
    for (const char* window : {"hud/arms_window", "hud/armour_window", "hud/skins_window"})
      World::Instantiate(TemplateLibrary::Get(window));
    Frame();
  }
  // Resets the world but keeps Preferences, as a restarted game would find them. Without ads the
  // pointer is not renewed, so VideoCompletes must not be called after Restart(false).
  void Restart(bool withAds = true) {
    World::Reset();
    Build(withAds);
  }
  void VideoCompletes() { ads->TriggerADComplete(EADSDKType::XMADVideo, "ADVideoComplete"); }
  static std::string Label(UnlockWindow& window, int item) { return window.Word[size_t(item)]->text; }
  static bool Marked(UnlockWindow& window, int item) { return window.Choose[size_t(item)]->ActiveSelf(); }
  ADMgr* ads = nullptr;
};

TEST_F(Windows, AFreshInstallShowsEveryCounterAtZeroAndNoChoice) {
  WarMakesWindows& arms = *WarMakesWindows::instance;
  // Each label is the counter, a slash, the target and the word for unlocking; the targets rise
  // along the row from 2 to 9.
  const char* progress[] = {"0/2解锁", "0/2解锁", "0/2解锁", "0/2解锁",
                            "0/3解锁", "0/5解锁", "0/8解锁", "0/9解锁"};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(Label(arms, i), progress[i]);
    EXPECT_FALSE(Marked(arms, i));
  }
  EXPECT_FALSE(arms.bg->ActiveSelf()) << "the window starts closed";
  // Items run from 0 to 7, so 9 can stand for no choice. It is stored at the first start because a
  // missing key would read 0, which is weapon 0.
  EXPECT_EQ(Preferences::GetInt("chose"), 9);
  EXPECT_EQ(Preferences::GetInt("Armorchose"), 9);
  EXPECT_EQ(Label(*ArmorWindows::instance, 4), "0/5解锁");
  // The first skin needs no videos and is unlocked from the start.
  EXPECT_EQ(Label(*SkinWindows::instance, 0), UnlockWindow::kUnlocked);
  EXPECT_EQ(Label(*SkinWindows::instance, 1), "0/4解锁");
  Preferences::SetInt("Item4Time", 2);
  Restart();
  EXPECT_EQ(Label(*WarMakesWindows::instance, 4), "2/3解锁") << "a later start keeps the counters";
}

TEST_F(Windows, WeaponZeroGoesThroughTwoVideosToUnlockedAndChosen) {
  WarMakesWindows& arms = *WarMakesWindows::instance;
  arms.bg->SetActive(true);
  arms.Item[0]->Press();
  VideoCompletes();
  EXPECT_EQ(Label(arms, 0), "1/2解锁");
  // Two presses wait for one video, which would take the counter from 1 to 3 without the cap at 2.
  arms.Item[0]->Press();
  arms.Item[0]->Press();
  VideoCompletes();
  EXPECT_EQ(Preferences::GetInt("Item0Time"), 2) << "two subscriptions stop at the target";
  EXPECT_EQ(Label(arms, 0), UnlockWindow::kUnlocked);
  // The watched total has no such cap: one credit from the first video and two from the second
  // make 3.
  EXPECT_EQ(Preferences::GetInt("MostWhatchNum"), 3);
  // Once unlocked, a press chooses the item instead of waiting for a video. Weapons are stored by
  // index from 0, unlike armour and skins.
  arms.Item[0]->Press();
  EXPECT_EQ(Preferences::GetInt("chose"), 0);
  EXPECT_EQ(Label(arms, 0), UnlockWindow::kChosen);
  EXPECT_TRUE(Marked(arms, 0));
  Restart();
  EXPECT_EQ(Label(*WarMakesWindows::instance, 0), UnlockWindow::kChosen) << "the choice survives a restart";
  EXPECT_TRUE(Marked(*WarMakesWindows::instance, 0));
}

TEST_F(Windows, ArmourStopsAtItsTargetAndIsStoredCountingFromOne) {
  // One short of its target of 5, so two credits from one video would overshoot without the cap.
  Preferences::SetInt("ArmorItem4Time", 4);
  Preferences::SetInt("ArmorItem2Time", 3);
  // The windows were built in SetUp with empty counters, so they are rebuilt to take in the values
  // just written.
  Restart();
  ArmorWindows& armour = *ArmorWindows::instance;
  armour.bg->SetActive(true);
  armour.Item[4]->Press();
  armour.Item[4]->Press();
  VideoCompletes();
  EXPECT_EQ(Preferences::GetInt("ArmorItem4Time"), 5);
  armour.Item[2]->Press();
  // Armour is stored as index plus one, so item 2 becomes 3 and item 4 becomes 5.
  EXPECT_EQ(Preferences::GetInt("Armorchose"), 3);
  EXPECT_TRUE(Marked(armour, 2));
  armour.Item[4]->Press();
  EXPECT_FALSE(Marked(armour, 2)) << "choosing another hides the old mark";
  EXPECT_EQ(Preferences::GetInt("Armorchose"), 5);
}

TEST_F(Windows, TheFreeSkinAndTheSkinUnlockedByTaps) {
  SkinWindows& skins = *SkinWindows::instance;
  skins.bg->SetActive(true);
  skins.Item[0]->Press();
  EXPECT_EQ(Preferences::GetInt("Skinchose"), 1);
  // This skin is credited by the press itself, with no video in between: six taps give 6/7, the
  // seventh unlocks it and the eighth chooses it.
  for (int i = 0; i < 6; ++i) skins.Item[4]->Press();
  EXPECT_EQ(Label(skins, 4), "6/7解锁");
  skins.Item[4]->Press();
  EXPECT_EQ(Label(skins, 4), UnlockWindow::kUnlocked);
  EXPECT_EQ(Preferences::GetInt("MostWhatchNum"), 0) << "taps are no videos";
  skins.Item[4]->Press();
  EXPECT_EQ(Preferences::GetInt("Skinchose"), 5);
}

TEST_F(Windows, WithoutAnAdHubALockedItemDoesNothing) {
  Restart(false);
  WarMakesWindows::instance->bg->SetActive(true);
  // With no hub there is nothing to subscribe to, so the press must leave the label alone and log
  // no error.
  WarMakesWindows::instance->Item[3]->Press();
  EXPECT_EQ(Label(*WarMakesWindows::instance, 3), "0/2解锁");
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(Windows, AWindowGoneWithItsSceneTakesNoMoreCredits) {
  WarMakesWindows::instance->bg->SetActive(true);
  WarMakesWindows::instance->Item[5]->Press();
  // The press has already subscribed by now. The ad hub outlives the window, and its completion
  // must credit neither the item nor the watched total.
  World::Destroy(&WarMakesWindows::instance->Owner());
  Frame();
  VideoCompletes();
  EXPECT_EQ(Preferences::GetInt("Item5Time"), 0);
  EXPECT_EQ(Preferences::GetInt("MostWhatchNum"), 0);
  EXPECT_EQ(Log::ErrorCount(), 0);
}

// ---- The saved choices on the player ---------------------------------------------------------------------

class SavedLook : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    Assets::Clear();
    Preferences::DeleteAll();
    SceneObject& player = World::CreateObject("Player");
    // The player stays inactive until its children exist, so that the hub wakes to a complete
    // hierarchy.
    player.SetActive(false);
    status = player.AddComponent<DStatus>();
    SceneObject& war = World::CreateObject("WarEquip", &player.GetTransform());
    // Three weapons are enough for the choices 0 and 2, with one between them that is not chosen.
    for (int i = 0; i < 3; ++i) World::CreateObject("Weapon", &war.GetTransform());
    // The nested calls build from the inside out and give the path Stagor
    // Root/CharacterController/Meshes, under which the coat is placed.
    SceneObject& meshes = World::CreateObject(
        "Meshes",
        &World::CreateObject("CharacterController",
                             &World::CreateObject("Stagor Root", &player.GetTransform()).GetTransform())
             .GetTransform());
    coat = World::CreateObject("Deer", &meshes.GetTransform()).AddComponent<SkinnedMeshRenderer>();
    // One triangle is enough geometry, as the tests compare materials and not the rendered
    // picture.
    auto triangle = std::make_shared<MeshAsset>();
    triangle->data.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    triangle->data.indices = {0, 1, 2};
    coat->mesh = triangle;
    hub = player.AddComponent<StagorManager>();
    player.SetActive(true);
  }
  void TearDown() override {
    FrameworkTest::TearDown();
    Preferences::DeleteAll();
  }
  // The index is the weapon's place among the children of WarEquip, the same number that is stored
  // as the choice.
  bool Carried(int weapon) const {
    return hub->WarEquip->GetTransform().Child(size_t(weapon))->Owner().ActiveSelf();
  }
  DStatus* status = nullptr;
  StagorManager* hub = nullptr;
  SkinnedMeshRenderer* coat = nullptr;
};

TEST_F(SavedLook, TheChosenWeaponAloneShowsAndNoneReadsAsTheFirst) {
  hub->ShowEquip();
  EXPECT_TRUE(Carried(0)) << "a missing choice reads 0";
  Preferences::SetInt("chose", 2);
  hub->ShowEquip();
  EXPECT_FALSE(Carried(0));
  EXPECT_TRUE(Carried(2));
  // 9 matches no child, so the weapon shown before is hidden and nothing takes its place.
  Preferences::SetInt("chose", 9);
  hub->ShowEquip();
  EXPECT_FALSE(Carried(2));
}

TEST_F(SavedLook, ArmourHealthIsGivenOncePerLevel) {
  Preferences::SetInt("Armorchose", 3);
  hub->ShowEquip();
  // Each armour level is worth 34 health, so level 3 adds 102.
  EXPECT_EQ(status->DeerHP, 100 + 102);
  hub->ShowEquip();
  EXPECT_EQ(status->DeerHP, 100 + 102) << "applying the choices again adds nothing";
  // A lower level takes nothing back, and going up to 5 afterwards adds just the two levels not
  // yet given: 170 - 102 = 68.
  Preferences::SetInt("Armorchose", 1);
  hub->ShowEquip();
  EXPECT_EQ(status->DeerHP, 100 + 102);
  Preferences::SetInt("Armorchose", 5);
  hub->ShowEquip();
  EXPECT_EQ(status->DeerHP, 100 + 170);
  // 9 means no armour here too; counted as a level it would raise the bonus to 306.
  Preferences::SetInt("Armorchose", 9);
  hub->ShowEquip();
  EXPECT_EQ(status->DeerHP, 100 + 170);
}

TEST_F(SavedLook, ARandomHealIsOneToFourLevelsOfHealth) {
  std::set<float> heals;
  for (int i = 0; i < 200; ++i) {
    // Health is put back before each heal so that the difference is one heal alone. Halves and
    // these whole numbers are exact in a float, so the set can be compared without a tolerance.
    status->DeerHP = 0.5f;
    hub->ChangeHP();
    heals.insert(status->DeerHP - 0.5f);
  }
  EXPECT_EQ(heals, (std::set<float>{34, 68, 102, 136}));
}

TEST_F(SavedLook, ThePlainSkinPutsTheAuthoredCoatBack) {
  ASSERT_TRUE(hub->Deer1 && hub->Deer3);
  Preferences::SetInt("Skinchose", 2);
  hub->ShowEquip();
  // The pointers are compared, so the coat must carry the very material of the template and not an
  // equal copy.
  EXPECT_EQ(coat->SharedMaterial(0), hub->Deer3->material.get());
  // Switching back from another skin matters: the authored coat has been replaced by now and must
  // be restored, not merely left alone.
  Preferences::SetInt("Skinchose", 1);
  hub->ShowEquip();
  EXPECT_EQ(coat->SharedMaterial(0), hub->Deer1->material.get());
  // The timed prize lays the magic skin over the chosen one.
  Preferences::SetInt("EndPriceTime", 1);
  hub->ShowEquip();
  EXPECT_EQ(coat->SharedMaterial(0), hub->Deer2->material.get());
}

}  // namespace
}  // namespace stagor

// The task chain against the HUD's task texts, the coins and their refill, and the thrill meter's levels.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "engine/platform/save_file.h"
#include "engine/ui/text.h"
#include "game/controls/button_panel.h"
#include "game/framework/save_keys.h"
#include "game/framework/update_manager.h"
#include "game/world/tasks/coins.h"
#include "game/world/tasks/game_date.h"
#include "game/world/tasks/money.h"
#include "game/world/thrill/thrill_manager.h"
#include "game/world/time/time_manager.h"
#include "kits/localisation/localisation.h"

namespace stagor {

namespace {

// Builds the part of the HUD that the tasks write to, with a GameDate beside it, and then drives
// the task chain, the coins, the payments and the thrill meter. Task events and counts leave their
// progress in the preferences, and Task() evaluates the current task and writes its texts, so
// tests send events first and call Task() or step frames before reading. The names and nesting of
// the HUD objects matter, since they are found by path.
class WorldTasksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Preferences::DeleteAll();
    SaveFile::Main().DeleteAll();
    World::CreateObject("Updates").AddComponent<UpdateManager>();
    SceneObject& panel = World::CreateObject("HUD");
    panel.AddComponent<ButtonPanelManngers>();
    // Parents come before their children, because Child looks the parent up by its path.
    for (const char* path : {"Keyboard", "Keyboard/Task"}) Child(panel, path);
    for (const char* name : {"Taskword", "TaskNum1", "TaskNum2"})
      Child(panel, std::string("Keyboard/Task/") + name).AddComponent<ui::Text>();
    Child(panel, "Keyboard/ShowGold").SetActive(false);
    tracker = World::CreateObject("GameDate").AddComponent<GameDate>();
    hud = &panel.GetTransform();
  }
  void TearDown() override {
    World::Reset();
    Preferences::DeleteAll();
    SaveFile::Main().DeleteAll();
  }
  static SceneObject& Child(SceneObject& root, const std::string& path) {
    // "Keyboard/Task/Taskword" gives the parent "Keyboard/Task" and the name "Taskword". Without a
    // slash the parent is the root, and npos + 1 wraps to 0, so the whole path becomes the name.
    size_t slash = path.rfind('/');
    Transform* parent =
        slash == std::string::npos ? &root.GetTransform() : root.GetTransform().Find(path.substr(0, slash));
    return World::CreateObject(path.substr(slash + 1), parent);
  }
  std::string Shown(const char* name) const {
    return hud->Find(std::string("Keyboard/Task/") + name)->Owner().GetComponent<ui::Text>()->text;
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) World::Frame(1.0f / 60);
  }
  GameDate* tracker = nullptr;
  Transform* hud = nullptr;
};

TEST_F(WorldTasksTest, TheFirstCoinStartsTheChainAndTenPayTheReward) {
  // The first of the nine events both enters the coin task and counts, so the text below reads 9,
  // not 8.
  for (int coin = 1; coin <= 9; ++coin) GameDate::TaskEvent(TaskKind::Coin);
  tracker->Task();
  EXPECT_EQ(Shown("Taskword"), "任务：拾取十个金币");
  EXPECT_EQ(Shown("TaskNum1"), "9") << "the event that enters the chain counts too";
  EXPECT_EQ(Shown("TaskNum2"), "/10");
  GameDate::TaskEvent(TaskKind::Tree);  // waits in slot 2
  // The tree event took its place in the chain but did not count, since the coin task was still
  // the current one.
  EXPECT_EQ(Preferences::GetInt("TaskTree"), 0);
  // The tenth coin completes the task; the Task() call after it pays the reward and moves on to
  // slot 2.
  GameDate::TaskEvent(TaskKind::Coin);
  tracker->Task();
  EXPECT_EQ(Preferences::GetInt("CoinNum"), GameDate::kTaskReward);
  EXPECT_EQ(Preferences::GetInt("NowTask"), 2);
  EXPECT_EQ(Shown("Taskword"), "任务：摧毁五棵树木") << "a later task in the order shows in the same frame";
  GameDate::TaskEvent(TaskKind::Coin);
  EXPECT_EQ(Preferences::GetInt("TaskCoin"), 10) << "a finished task counts no more";
  // The finished task closes after 3 s; the two extra frames carry the test past the blank one.
  Frames(3 * 60 + 2);
  EXPECT_EQ(Shown("Taskword"), "任务：摧毁五棵树木") << "the close blanks the texts for one frame only";
}

TEST_F(WorldTasksTest, ABossCountedBeforeItsTurnFinishesOnItsFirstEvaluation) {
  GameDate::TaskCount(TaskKind::GaoDa);  // "NowTask" 0 equals the unentered slot 0
  // The task enters slot 1 with its count already full, so one Task() call pays it and "NowTask"
  // ends at 2.
  GameDate::TaskEnter(TaskKind::GaoDa);
  tracker->Task();
  EXPECT_EQ(Preferences::GetInt("NowTask"), 2);
  EXPECT_EQ(Preferences::GetInt("CoinNum"), GameDate::kTaskReward);
}

TEST_F(WorldTasksTest, WithTheChainDoneTheTaskLineGetsTheIdleLineBack) {
  SceneObject& tip = hud->Find("Keyboard/Task/Taskword")->Owner();
  auto* line = tip.AddComponent<LocalizedText>();
  line->key = "hud.task.default";
  // Fills the line from the localisation, so the test compares with whatever the key yields
  // instead of a fixed text.
  line->Refresh();
  const std::string idle = Shown("Taskword");
  // An empty idle line would let the later comparison pass on a line that was merely blanked.
  ASSERT_FALSE(idle.empty());
  GameDate::TaskCount(TaskKind::KeJi);  // the dog beaten before its task was shown
  GameDate::TaskEnter(TaskKind::KeJi);
  tracker->Task();
  EXPECT_EQ(Shown("Taskword"), "任务：击败Boss柯基一个");
  Frames(3 * 60 + 2);
  EXPECT_EQ(Shown("Taskword"), idle) << "no task is current once the close has blanked the line";
  GameDate::TaskEvent(TaskKind::Coin);
  tracker->Task();
  EXPECT_EQ(Shown("Taskword"), "任务：拾取十个金币") << "a task entering later takes the line again";
}

TEST_F(WorldTasksTest, AShortTaskListShowsEmptyText) {
  // Writes a state by hand in which task 1 is current but the list of texts has no entry for it;
  // the lookup must give an empty text instead of reading past the list.
  Preferences::SetInt("TaskRank", 1);
  Preferences::SetInt("NowTask", 1);
  Preferences::SetInt("TaskCoinNum", 1);
  Preferences::SetString("TaskShow", "");
  tracker->Task();
  EXPECT_EQ(Shown("Taskword"), "");
}

TEST_F(WorldTasksTest, CoinsPayAndTheHolderCountsWhatLiesInTheWorld) {
  SceneObject& holder = World::CreateObject("Coins");
  for (int i = 0; i < 4; ++i) {
    SceneObject& coin = World::CreateObject("Coin", &holder.GetTransform());
    coin.tag = "Coin";
    // Three coins lie in the world and the fourth starts hidden, which leaves the refill something
    // to bring back besides the collected one.
    coin.SetActive(i < 3);
  }
  holder.AddComponent<CoinMangger>();
  Coin* sensor = World::CreateObject("Sensor").AddComponent<Coin>();
  auto lying = [&] {
    int count = 0;
    for (Transform* coin : holder.GetTransform().Children()) count += coin->Owner().ActiveSelf();
    return count;
  };
  tracker->CoinNumer = 201;  // as left by an earlier scene: no coin would ever come back
  Frames(1);
  EXPECT_EQ(tracker->CoinNumer, lying()) << "the holder starts from the coins it holds";
  // Collects without any physics contact. One call pays the coin, adds experience, counts for the
  // task and shows the gold display.
  sensor->Collect(holder.GetTransform().Child(0)->Owner());
  EXPECT_EQ(Preferences::GetInt("CoinNum"), 1);
  EXPECT_EQ(Preferences::GetInt("Exp"), Coin::kExpPerCoin);
  EXPECT_EQ(Preferences::GetInt("TaskCoin"), 1);
  EXPECT_TRUE(hud->Find("Keyboard/ShowGold")->Owner().ActiveSelf());
  // 200 frames are a little over 3.3 s, enough for both hidden coins to return and for the gold
  // display to close.
  Frames(200);
  EXPECT_EQ(lying(), 4) << "below the refill line hidden coins come back";
  EXPECT_EQ(tracker->CoinNumer, 4);
  EXPECT_FALSE(hud->Find("Keyboard/ShowGold")->Owner().ActiveSelf());
}

TEST_F(WorldTasksTest, PaymentsSplitIntoPickupsAndTheDisplayClimbs) {
  SceneObject& pickup = World::CreateObject("Cash");
  pickup.AddComponent<Money>();
  auto* manager = World::CreateObject("Money").AddComponent<MoneyManager>();
  manager->moneyPregab = &pickup;
  Frames(1);
  MoneyManager::SpawnMoney(250, Vec3(0));
  std::vector<int> prices;
  // The template carries a Money too and is found with the others, so it is left out by comparing
  // owners.
  for (Money* money : World::FindObjectsOfType<Money>())
    if (&money->Owner() != &pickup) prices.push_back(money->price);
  // Sorted because the order in which the pickups are found is not part of what is tested; 250
  // must split into two of 100 and one of 50.
  std::sort(prices.begin(), prices.end());
  EXPECT_EQ(prices, (std::vector<int>{50, 100, 100}));
  // The display starts at 0: 23 behind gives 10, 13 behind gives 20, and the last 3 go one at a
  // time.
  manager->SetMoney(23);
  std::vector<int> shown;
  for (int i = 0; i < 5; ++i) {
    Frames(1);
    shown.push_back(manager->moneyDisp);
  }
  EXPECT_EQ(shown, (std::vector<int>{10, 20, 21, 22, 23})) << "by 10 while more than 10 behind, then by 1";
}

// Adds a clock and a thrill meter to the task world, with a table simple enough to work out levels
// by hand. The base SetUp must run first because it resets the world, and the frame at the end
// lets the new components start before a test adds thrill.
class ThrillTest : public WorldTasksTest {
 protected:
  void SetUp() override {
    WorldTasksTest::SetUp();
    clock = World::CreateObject("Clock").AddComponent<TimeManager>();
    thrill = World::CreateObject("Thrill").AddComponent<ThrillManager>();
    // Thresholds run 10, 20, 30 and so on, paired with the hours 9, 10, 11 and so on, so the hour
    // on the clock tells which entry was applied.
    for (int i = 0; i < 6; ++i) thrill->EnemySpawnList.push_back({10.f * float(i + 1), 9 + i});
    // Both lists are equal, so the results do not depend on which one is read.
    thrill->EnemySpawnList_Future = thrill->EnemySpawnList;
    Frames(1);
  }
  TimeManager* clock = nullptr;
  ThrillManager* thrill = nullptr;
};

TEST_F(ThrillTest, OneLargeAmountJumpsLevelsAndAppliesOnlyTheLast) {
  thrill->AddThrill(10);  // exactly the threshold of E
  EXPECT_EQ(thrill->CurrentDisasterLV, DisasterLevel::D);
  // The total is now 25, past D's 20 but short of C's 30.
  thrill->AddThrill(15);
  EXPECT_EQ(thrill->CurrentDisasterLV, DisasterLevel::C);
  // The total of 125 passes C's 30 and B's 40 in one call. Just the level it ends on takes effect:
  // A is the fifth entry, hence hour 9 + 4 = 13 below.
  thrill->AddThrill(100);
  EXPECT_EQ(thrill->CurrentDisasterLV, DisasterLevel::A) << "held at the highest level";
  EXPECT_FALSE(SaveKeyUtility::IsReachedLV_B()) << "B was passed over, never applied";
  EXPECT_TRUE(SaveFile::Main().Get<bool>(SaveKeyUtility::ReachedLV_A, false));
  EXPECT_EQ(TimeManager::Hour(), 13);
  const float before = thrill->CurrentThrill;
  thrill->AddThrill(5);
  EXPECT_EQ(thrill->CurrentThrill, before) << "at the highest level thrill is ignored";
}

}  // namespace
}  // namespace stagor

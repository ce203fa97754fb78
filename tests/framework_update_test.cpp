// The update loop: growth, order after removals, changes during a pass, and missing managers.
#include <gmock/gmock.h>

#include "engine/core/registration.h"
#include "game/framework/update_manager.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

using ::testing::ElementsAre;

// Records its label on each pass and can change the manager's lists from inside the per-frame
// pass, through the two switches below.
class Ticker : public UpdateFromEx {
 public:
  void UpdateMe() override {
    // The label is recorded before the switches act, so a ticker that disables itself still shows
    // up in the pass it leaves.
    Calls().push_back(label);
    if (disableSelf) SetEnabled(false);
    if (enableOther) enableOther->SetEnabled(true);
  }
  void FixedUpdateMe() override { Calls().push_back(label + ":fixed"); }
  void LateUpdateMe() override { Calls().push_back(label + ":late"); }

  std::string label;
  bool disableSelf = false;
  Ticker* enableOther = nullptr;
};

class UpdateLoop : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    if (!Types::Find("Test.Ticker")) Types::Register<Ticker>("Test.Ticker");
  }
  static UpdateManager& AddManager() {
    return *World::CreateObject("Managers").AddComponent<UpdateManager>();
  }
  static Ticker& AddTicker(const std::string& label, bool enabled = true) {
    SceneObject& object = World::CreateObject(label);
    if (!enabled) object.SetActive(false);
    Ticker* ticker = object.AddComponent<Ticker>();
    // The ticker registers itself while it is being added, before it has a label. That does no
    // harm, as the label is read only when a pass calls it.
    ticker->label = label;
    return *ticker;
  }
  // The per-frame pass alone.
  static std::vector<std::string> FramePass() {
    // Empties the record first, so the result holds this pass alone. OnFrame is called directly,
    // which leaves out the fixed and late passes.
    Take();
    UpdateManager::Instance()->OnFrame();
    return Take();
  }
};

TEST_F(UpdateLoop, ArraysDoubleWhenFullAndHalveOnlyWhenAsked) {
  UpdateManager& manager = AddManager();
  std::vector<Ticker*> tickers;
  for (int i = 0; i < 33; ++i) {
    tickers.push_back(&AddTicker("t" + std::to_string(i)));
    // The arrays start at 16 and double when an entry finds no room: the 17th registration (i =
    // 16) makes 32 and the 33rd makes 64.
    int expected = i < 16 ? 16 : i < 32 ? 32 : 64;
    ASSERT_EQ(manager.Capacity(0), expected) << "after registration " << i + 1;
  }
  EXPECT_EQ(manager.Capacity(1), 64);
  EXPECT_EQ(manager.Count(2), 33);
  // Seventeen of the 33 leave and 16 stay, a quarter of the capacity.
  for (int i = 32; i >= 16; --i) tickers[size_t(i)]->SetEnabled(false);
  EXPECT_EQ(manager.Capacity(0), 64) << "without the flag the arrays only grow";

  UpdateManager::ReduceArraySizeWhenNeed(true);
  // An array halves when fewer than half its places are used. Going from 16 entries to 7, the
  // counts 15 and 14 halve it to 32 and 16; at 8 nothing happens, as that is exactly half, and 7
  // brings it to 8.
  for (int i = 15; i >= 7; --i) tickers[size_t(i)]->SetEnabled(false);
  EXPECT_EQ(manager.Count(0), 7);
  EXPECT_EQ(manager.Capacity(0), 8) << "each removal halves at most once: 32, 16, then 8 once 7 are left";
  // Three entries are left, fewer than half of 8, so the capacity becomes 4.
  for (int i = 6; i >= 3; --i) tickers[size_t(i)]->SetEnabled(false);
  EXPECT_EQ(manager.Capacity(0), 4);
}

TEST_F(UpdateLoop, RemovalMovesTheLastEntryIntoTheHole) {
  AddManager();
  std::vector<Ticker*> t;
  for (int i = 0; i < 5; ++i) t.push_back(&AddTicker(std::to_string(i)));
  // The last entry fills the gap instead of all later ones moving up, so a removal changes the
  // running order: 0 1 2 3 4 becomes 0 1 4 3. Code that runs in the passes cannot rely on the
  // order of registration.
  t[2]->SetEnabled(false);
  EXPECT_THAT(FramePass(), ElementsAre("0", "1", "4", "3"));
  t[3]->SetEnabled(false);  // now the last entry
  EXPECT_THAT(FramePass(), ElementsAre("0", "1", "4"));
  Ticker& stranger = AddTicker("x");
  stranger.SetEnabled(false);
  // The ticker has already left by being disabled; removing it again must find nothing and leave
  // the others in place.
  UpdateManager::RemoveUpdatable(&stranger, &stranger, &stranger);
  EXPECT_THAT(FramePass(), ElementsAre("0", "1", "4"));
}

TEST_F(UpdateLoop, ChangesDuringAPass) {
  AddManager();
  Ticker& a = AddTicker("a");
  Ticker& b = AddTicker("b");
  AddTicker("c");
  AddTicker("d");
  Ticker& late = AddTicker("late");
  late.SetEnabled(false);
  a.enableOther = &late;
  // The pass looks at the current count as it goes, so an entry appended behind the running one is
  // still reached.
  EXPECT_THAT(FramePass(), ElementsAre("a", "b", "c", "d", "late")) << "enabled during the pass, run in it";
  a.enableOther = nullptr;
  b.disableSelf = true;
  // b leaves; "late", the last entry, moves into b's passed slot and misses this pass only.
  EXPECT_THAT(FramePass(), ElementsAre("a", "b", "c", "d"));
  // "late" now holds the second slot, where b was, and runs before c and d.
  EXPECT_THAT(FramePass(), ElementsAre("a", "late", "c", "d"));
}

TEST_F(UpdateLoop, TwiceAddedRunsTwiceAndLeavesOneAtATime) {
  AddManager();
  Ticker& a = AddTicker("a");
  // The manager does not look for duplicates. Null leaves a pass out, so only the per-frame list
  // gets the second entry.
  UpdateManager::AddUpdatable(&a, nullptr, nullptr);
  EXPECT_THAT(FramePass(), ElementsAre("a", "a"));
  UpdateManager::RemoveUpdatable(&a, nullptr, nullptr);
  EXPECT_THAT(FramePass(), ElementsAre("a"));
}

TEST_F(UpdateLoop, AllThreePassesRunFromTheFrameAndStopTogether) {
  AddManager();
  Ticker& a = AddTicker("a");
  Take();
  World::Frame(0.02f);
  EXPECT_THAT(Take(), ElementsAre("a:fixed", "a", "a:late"));
  // Switching off the owner takes the ticker out of all three lists, not just the per-frame one.
  a.Owner().SetActive(false);
  World::Frame(0.02f);
  EXPECT_TRUE(Take().empty());
}

TEST_F(UpdateLoop, WithoutAManagerARegistrationIsLost) {
  Ticker& early = AddTicker("early");
  AddManager();
  AddTicker("after");
  EXPECT_THAT(FramePass(), ElementsAre("after"));
  // A registration made without a manager is not kept for later; switching the ticker off and on
  // registers it anew, now behind "after".
  early.SetEnabled(false);
  early.SetEnabled(true);
  EXPECT_THAT(FramePass(), ElementsAre("after", "early"));
  // The flag that the array test switches on must read as off in a test that never touched it.
  EXPECT_FALSE(UpdateManager::ReduceArraySizeWhenNeed());
}

TEST_F(UpdateLoop, ADoomedEntryIsNotCalledBeforeItGoes) {
  AddManager();
  Ticker& a = AddTicker("a");
  AddTicker("b");
  // The object is only marked here, as no frame follows, so its entry is still in the list and the
  // pass has to skip it.
  World::Destroy(&a.Owner());
  EXPECT_THAT(FramePass(), ElementsAre("b"));
}

}  // namespace
}  // namespace stagor::testing

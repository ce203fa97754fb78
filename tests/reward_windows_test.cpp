// The star window and the prize window as the city places them: star tasks claimed in order with their
// stars, awards that unlock an item once, a claimed level's row that stays hidden (and the next one
// shown) after a reload, and the prize countdown that counts whole days and keeps its start time in one
// fixed form.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/template_library.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/platform/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/screens/prize_window.h"
#include "game/screens/star_window.h"
#include "game/world/countdown/city_coming.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

/// One window placed from its template and started.
class Window : public FrameworkTest {
 protected:
  // Preferences and the clock offset outlive a single test, so both are reset here and again in
  // TearDown. A flag left by another test would otherwise hide rows or end the countdown early.
  void SetUp() override {
    FrameworkTest::SetUp();
    Preferences::DeleteAll();
    Time::SetWallClockOffset(0);
  }
  void TearDown() override {
    // The base fixture goes down first, so that whatever is saved during that step is wiped as
    // well.
    FrameworkTest::TearDown();
    Preferences::DeleteAll();
    Time::SetWallClockOffset(0);
  }
  // Runs one frame so that the window has started before the test looks at it. Later paths are
  // resolved from the latest window placed, so after World::Reset a new Place must come before the
  // next lookup.
  SceneObject& Place(const char* name) {
    root = &World::Instantiate(TemplateLibrary::Get(name));
    Frame();
    return *root;
  }
  // The path is relative to the window's root. Inactive objects are found too, which the checks on
  // closed panels rely on.
  SceneObject& Object(const std::string& path) const {
    Transform* found = root->GetTransform().Find(path);
    EXPECT_TRUE(found) << path;
    return found->Owner();
  }
  template <class T>
  T& Part(const std::string& path) const {
    return *Object(path).GetComponent<T>();
  }
  // Invokes the handler directly, without pointer input, so a button that is hidden can be clicked
  // as well. Tests use this to show that the handler checks its own condition.
  void Click(const std::string& path) const { Part<ui::Button>(path).onClick.Invoke(); }
  /// Sets the wall clock to `seconds` after the whole second the test began at, plus half a second, so
  /// that the few milliseconds a test takes never cross a second.
  void ClockAt(double seconds) {
    // Takes off the offset this fixture set before, which leaves the real time. With a real time
    // of 1000.3, ClockAt(0) fixes the base at 1000 and sets an offset of 0.2, so the clock reads
    // 1000.5.
    const double real = Time::WallClock() - offset_;
    // The base is fixed by the first call, so later calls count from the same second and may also
    // move the clock back.
    if (!began_) began_ = std::floor(real);
    offset_ = *began_ + seconds + 0.5 - real;
    Time::SetWallClockOffset(offset_);
  }
  SceneObject* root = nullptr;

 private:
  double offset_ = 0;
  std::optional<double> began_;
};

// ---- star window -----------------------------------------------------------------------------------------

class StarWindow : public Window {
 protected:
  // Task rows are numbered from 1 through all series: play time starts at 1, cars at 5 and
  // MostWhatchNum at 13. Car level 3 is therefore row 4 + 3 = 7.
  static std::string TaskPath(int n) {
    return "bg/Task/Scroll View/Viewport/Content/Item" + std::to_string(n);
  }
  // Awards count from 0, unlike the task rows.
  static std::string AwardPath(int k) { return "bg/Award/Viewport/Content/Item" + std::to_string(k); }
  // Reads the button's own flag and not its parents', so it answers even while the window or its
  // tab is closed.
  bool Claimable(int n) const { return Object(TaskPath(n) + "/GetPriceBtn").ActiveSelf(); }
  bool RowShown(int n) const { return Object(TaskPath(n)).ActiveSelf(); }
  std::string Progress(int n) const { return Part<ui::Text>(TaskPath(n) + "/TaskNum").text; }
  void ClaimTask(int n) { Click(TaskPath(n) + "/GetPriceBtn"); }
  void ClaimAward(int k) { Click(AwardPath(k) + "/BG"); }
};

TEST_F(StarWindow, AFreshInstallShowsAnEmptyBarAndNothingToClaim) {
  Place("screens/star_window");
  EXPECT_FALSE(Object("bg").ActiveSelf()) << "the window starts closed";
  EXPECT_EQ(WeaponWindows::intances.Get(), root->GetComponent<WeaponWindows>());
  // The default of -1 tells a flag that was written as 0 from one that was not written at all.
  EXPECT_EQ(Preferences::GetInt("Item7GetPrice", -1), 0) << "the award flags are written on the first start";
  EXPECT_EQ(Part<ui::Text>("bg/MostStarNum").text, "总星星数量：0");
  EXPECT_FLOAT_EQ(Part<ui::Slider>("bg/Award/Viewport/Content/Slider").value, 0);
  EXPECT_TRUE(Object("bg/Award/Viewport/Content/by").ActiveSelf());
  EXPECT_TRUE(Object("bg/Award/Viewport/Content/byy").ActiveSelf());
  for (int k = 0; k < 8; ++k) {
    EXPECT_TRUE(Object(AwardPath(k) + "/bg").ActiveSelf()) << k;
    EXPECT_FALSE(Part<ui::Image>(AwardPath(k) + "/Unlock").Enabled()) << k;
  }
  for (int n = 1; n <= 40; ++n) EXPECT_FALSE(Claimable(n)) << n;
  EXPECT_EQ(Progress(5), "0/5");
  EXPECT_EQ(Progress(1), "1:00") << "the play-time rows keep their authored texts";
  EXPECT_EQ(Progress(40), "0/4");

  // The tabs swap their panels and their looks.
  Click("bg/task");
  EXPECT_TRUE(Object("bg/Task").ActiveSelf());
  EXPECT_FALSE(Object("bg/Award").ActiveSelf());
  EXPECT_TRUE(Part<ui::Image>("bg/task/change").Enabled());
  EXPECT_FALSE(Part<ui::Image>("bg/price/change").Enabled());
  Click("bg/price");
  EXPECT_TRUE(Object("bg/Award").ActiveSelf());
  EXPECT_FALSE(Object("bg/Task").ActiveSelf());
  // The window starts closed, so it is opened first; otherwise the check after the click on Close
  // would pass without it.
  Object("bg").SetActive(true);
  Click("bg/Close");
  EXPECT_FALSE(Object("bg").ActiveSelf());
}

TEST_F(StarWindow, FiveCarsClaimTheFirstCarLevelAndOpenTheNextFromZero) {
  Place("screens/star_window");
  Preferences::SetInt("MostCarNum", 12);
  // The window takes saved counts over in its frame update, so a frame must pass between setting a
  // preference and looking at the rows.
  Frame();
  EXPECT_TRUE(Claimable(5));
  EXPECT_FALSE(Claimable(6)) << "level 2 waits for level 1's flag";
  EXPECT_EQ(Progress(5), "12/5") << "the progress is not capped";
  ClaimTask(5);
  EXPECT_EQ(Preferences::GetInt("StarCar1"), 1);
  EXPECT_EQ(Preferences::GetInt("MostCarNum"), 0) << "the surplus is lost";
  EXPECT_EQ(Preferences::GetInt("MostStarNum"), 2);
  // The rows swap within the click itself, before another frame runs. The progress text is checked
  // one frame later.
  EXPECT_FALSE(RowShown(5));
  EXPECT_TRUE(RowShown(6));
  Frame();
  EXPECT_EQ(Progress(6), "0/10");
  EXPECT_FALSE(Claimable(6));
  // The count is 0 of 10 and the claim button is hidden, yet the click reaches the handler, which
  // has to refuse.
  ClaimTask(6);
  EXPECT_EQ(Preferences::GetInt("StarCar2"), 0) << "a claim whose test fails does nothing";

  // The remaining levels one after another; the last opens no row.
  for (int level = 2; level <= 4; ++level) {
    // Indexed by level, with entry 0 unused: levels 2 to 4 need 10, 25 and 50 cars and sit in rows
    // 6 to 8.
    const int targets[] = {0, 5, 10, 25, 50};
    Preferences::SetInt("MostCarNum", targets[level]);
    Frame();
    ASSERT_TRUE(Claimable(4 + level)) << level;
    ClaimTask(4 + level);
  }
  // The stars add up over the claims: 2 from the first level and 12 from the other three, 14 in
  // all.
  EXPECT_EQ(Preferences::GetInt("MostStarNum"), 2 + 3 + 4 + 5);
  EXPECT_FALSE(RowShown(8));
  EXPECT_TRUE(RowShown(9)) << "the next series' rows are its own";
}

// Unlike the car count, Times must equal a level's milestone, so at 120 the first level's 60 has
// been passed and cannot be claimed. A claim also leaves Times as it was, where the car count
// falls to 0.
TEST_F(StarWindow, ThePlayTimeLevelsNeedTheirExactMilestoneAndKeepIt) {
  Place("screens/star_window");
  Preferences::SetInt("Times", 120);
  Frame();
  EXPECT_FALSE(Claimable(1)) << "level 1 needs exactly 60";
  EXPECT_FALSE(Claimable(2)) << "level 2 needs level 1 first";
  // The first level's flag is written by hand, which leaves the flag as the one thing that changes
  // between the two checks on row 2.
  Preferences::SetInt("StarTime1", 1);
  Frame();
  ASSERT_TRUE(Claimable(2));
  ClaimTask(2);
  EXPECT_EQ(Preferences::GetInt("StarTime2"), 1);
  EXPECT_EQ(Preferences::GetInt("MostStarNum"), 2);
  EXPECT_EQ(Preferences::GetInt("Times"), 120) << "the milestone is not a count";
}

TEST_F(StarWindow, AwardsUnlockTheirItemOnceAndTheirMessageFadesAfterASecond) {
  Place("screens/star_window");
  Preferences::SetInt("MostStarNum", 4);
  ClaimAward(0);
  EXPECT_EQ(Preferences::GetInt("Item0GetPrice"), 0);
  EXPECT_EQ(Part<ui::Text>("bg/tip").text, "") << "below the threshold nothing shows";

  // Twelve stars reach award 2 but not award 3, so the cover called bg is gone from the one and
  // still lies on the other.
  Preferences::SetInt("MostStarNum", 12);
  Frame();
  EXPECT_FALSE(Object(AwardPath(2) + "/bg").ActiveSelf());
  EXPECT_TRUE(Object(AwardPath(3) + "/bg").ActiveSelf());
  EXPECT_FALSE(Object("bg/Award/Viewport/Content/by").ActiveSelf());
  ClaimAward(2);
  EXPECT_EQ(Preferences::GetInt("SkinItem1Time"), 4);
  EXPECT_EQ(Preferences::GetInt("Item2GetPrice"), 1);
  EXPECT_TRUE(Part<ui::Image>(AwardPath(2) + "/Unlock").Enabled());
  EXPECT_EQ(Part<ui::Text>("bg/tip").text, "恭喜获得绿野仙踪");
  // The item is set back to 0 so that a second grant would show; left at 4, a repeated write of 4
  // would go unseen.
  Preferences::SetInt("SkinItem1Time", 0);
  ClaimAward(2);
  EXPECT_EQ(Preferences::GetInt("SkinItem1Time"), 0) << "a claimed award gives nothing again";
  // Enough frames pass to take the message beyond its one second.
  for (int i = 0; i < 62; ++i) Frame();
  EXPECT_EQ(Part<ui::Text>("bg/tip").text, "");

  // Every award at its threshold writes its item's full target.
  struct Case {
    int award;
    const char* key;
    int value;
  };
  // Sixty is more than the full total of 55, so the text and the slider below show the cap while
  // all awards are within reach.
  Preferences::SetInt("MostStarNum", 60);
  Frame();
  // Award 2 is left out because it was claimed above.
  for (const Case& c :
       {Case{0, "Item1Time", 2}, Case{1, "Item2Time", 2}, Case{3, "Item4Time", 3}, Case{4, "Item0Time", 2},
        Case{5, "Item7Time", 9}, Case{6, "SkinItem2Time", 5}, Case{7, "SkinItem4Time", 7}}) {
    ClaimAward(c.award);
    EXPECT_EQ(Preferences::GetInt(c.key), c.value) << c.award;
  }
  EXPECT_EQ(Part<ui::Text>("bg/MostStarNum").text, "总星星数量：55") << "the text shows the capped total";
  EXPECT_FLOAT_EQ(Part<ui::Slider>("bg/Award/Viewport/Content/Slider").value, 1);
  EXPECT_FALSE(Object("bg/Award/Viewport/Content/byy").ActiveSelf());
}

TEST_F(StarWindow, AfterAReloadTheClaimedRowStaysHiddenAndTheNewWindowIsTheOneOpened) {
  Place("screens/star_window");
  Preferences::SetInt("MostWhatchNum", 1);
  Frame();
  ClaimTask(13);
  // Meets the second level's target before the reload, so its row can be claimed as soon as the
  // new window has started.
  Preferences::SetInt("MostWhatchNum", 2);

  // The scene goes and comes back: the old window is destroyed with it.
  World::Reset();
  EXPECT_FALSE(Alive(WeaponWindows::intances)) << "a destroyed window counts as none";
  Place("screens/star_window");
  EXPECT_EQ(WeaponWindows::intances.Get(), root->GetComponent<WeaponWindows>());
  // The new window comes fresh from its template, so the row can be hidden only because the saved
  // claim was read back.
  EXPECT_FALSE(RowShown(13));
  EXPECT_TRUE(RowShown(14)) << "the next level's row is authored active";
  EXPECT_TRUE(Claimable(14));
  ClaimTask(14);
  // The stars earned before the reload are kept: 2 from the first claim and 3 from the second.
  EXPECT_EQ(Preferences::GetInt("MostStarNum"), 2 + 3);
}

// ---- prize window ----------------------------------------------------------------------------------------

TEST(PrizeCountdown, WholeDaysCountAndASetBackClockCountsLikeTimeGoneBy) {
  // A whole number of seconds, so that turning it into text and back loses no fraction.
  const double start = 1'800'000'000;
  const std::string text = CityComing::FormatTime(start);
  struct Case {
    double elapsed;
    long long remaining;
  };
  // What remains is 43200, or 12 hours, less the distance between the two times in either
  // direction: an hour ahead and an hour back both leave 39600. The result may go below zero and
  // does not wrap at a day, so 25 hours give 43200 - 90000 = -46800.
  for (const Case& c : {Case{0, 43200}, Case{3600, 39600}, Case{-3600, 39600}, Case{43199, 1}, Case{43200, 0},
                        Case{25 * 3600, 43200 - 25 * 3600}})
    EXPECT_EQ(PriceWindows::Remaining(text, start + c.elapsed), c.remaining) << c.elapsed;
  EXPECT_FALSE(PriceWindows::Remaining("29/12/2026 10:00:00", start)) << "only the fixed form is read";
  EXPECT_EQ(PriceWindows::CountdownText(43200), "倒计时：12小时0分钟0秒");
  EXPECT_EQ(PriceWindows::CountdownText(1), "倒计时：0小时0分钟1秒");
}

// Adds nothing to Window; TEST_F takes the suite's name from the fixture class, so the prize tests
// get a suite of their own.
class PrizeWindow : public Window {};

TEST_F(PrizeWindow, TheCountdownEndsForGoodAndOnlyThenOpensThePrizeToClaim) {
  // The clock is set before the window is placed, because the window saves its start time when it
  // starts.
  ClockAt(0);
  Place("screens/prize_window");
  const std::string stored = Preferences::GetString("StartPriceTime");
  EXPECT_TRUE(CityComing::ParseTime(stored)) << stored;
  EXPECT_EQ(Preferences::GetInt("EndPriceTime", -1), 0);
  EXPECT_EQ(Preferences::GetInt("PriceShow", -1), 0);
  EXPECT_FALSE(Object("bg").ActiveSelf());
  EXPECT_FALSE(Object("GetPrice").ActiveSelf());
  EXPECT_EQ(Part<ui::Text>("bg/Word").text, "倒计时：12小时0分钟0秒");

  Click("bg/GetPrice");
  EXPECT_FALSE(Object("GetPrice").ActiveSelf()) << "nothing opens before the end";

  // One second before the end the text still changes with the clock. At 43200 the end flag is
  // written and the text is left alone, so it stays at one second.
  ClockAt(43199);
  Frame();
  EXPECT_EQ(Part<ui::Text>("bg/Word").text, "倒计时：0小时0分钟1秒");
  ClockAt(43200);
  Frame();
  EXPECT_EQ(Preferences::GetInt("EndPriceTime"), 1);
  EXPECT_EQ(Part<ui::Text>("bg/Word").text, "倒计时：0小时0分钟1秒") << "the text keeps its last value";

  // A second window (a later scene) keeps the first start and the end.
  World::Reset();
  // Ten seconds after the start the countdown alone would still have 43190 to go. The prize can
  // open here only because the saved end flag counts for more than the clock.
  ClockAt(10);
  Place("screens/prize_window");
  EXPECT_EQ(Preferences::GetString("StartPriceTime"), stored);
  EXPECT_EQ(Preferences::GetInt("EndPriceTime"), 1) << "once reached, the end stays";
  Click("bg/GetPrice");
  EXPECT_TRUE(Object("GetPrice").ActiveSelf());
  Click("GetPrice/GetPrice");
  // The second click must leave PriceShow at 1; a handler that toggled or counted would be caught
  // here.
  Click("GetPrice/GetPrice");
  EXPECT_EQ(Preferences::GetInt("PriceShow"), 1);
  Click("GetPrice/close");
  EXPECT_FALSE(Object("GetPrice").ActiveSelf());
}

// The text is stored before the window starts, so the window finds a value it cannot parse. It
// neither ends the countdown nor writes a text, even with the clock 50000 seconds on, past the
// 43200 of a full countdown.
TEST_F(PrizeWindow, AnUnreadableStartTimeLeavesTheCountdownAlone) {
  Preferences::SetString("StartPriceTime", "garbled");
  Place("screens/prize_window");
  ClockAt(50000);
  Frame();
  EXPECT_EQ(Preferences::GetInt("EndPriceTime"), 0);
  EXPECT_EQ(Part<ui::Text>("bg/Word").text, "");
}

}  // namespace
}  // namespace stagor::testing

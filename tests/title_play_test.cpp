// The title, the star window and the credits played through the real program on a profile of the test's
// own: erasing everything brings the consent question back with every unlock gone, five wrecked cars are
// claimed for stars and the next level's row is still there in the next scene, and the credits roll and
// lead back to the title.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/run_program.h"

namespace stagor::testing {
namespace {

namespace fs = std::filesystem;

class TitlePlay : public ::testing::Test {
 protected:
  // The process id and the test's name keep runs that overlap out of each other's folder. The
  // profile folder must exist before Prefs() writes, since an ofstream creates no directories.
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("stagor_title_" + std::to_string(::getpid()) + "_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "profile");
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Replaces the whole preferences file, so it belongs before the first Play(); a later call would
  // wipe what the game stored. Every Play() of a test uses the same profile and carries on from
  // the one before.
  void Prefs(const nlohmann::json& values) {
    std::ofstream(folder_ / "profile" / "prefs.json") << values.dump(1);
  }
  /// Runs the game (from the consent scene, or unattended up to `scene`) with a script, then a dump.
  nlohmann::json Play(const std::string& lines, const std::string& scene = "") {
    fs::path script = folder_ / "script.txt", dump = folder_ / "dump.json", log = folder_ / "log.txt";
    // Without this, a run that ends before its dump would be judged by the previous run's file. A
    // missing dump comes back as an empty object.
    fs::remove(dump);
    // The stream is a temporary, closed at the end of the statement, so the script is complete on
    // disk before the program starts.
    std::ofstream(script) << lines << "dump " << dump.string() << "\n";
    std::vector<std::string> arguments = {
        "--headless", "--size",       "640x360", "--profile", (folder_ / "profile").string(),
        "--script",   script.string()};
    if (!scene.empty()) arguments.insert(arguments.end(), {"--scene", scene});
    arguments.insert(arguments.end(), {"--seed", "0"});  // the same run every time
    int status = RunProgram("stagor", arguments, log.string());
    std::stringstream text;
    text << std::ifstream(log).rdbuf();
    // The game's log becomes the failure message, as the folder is gone once the test ends.
    EXPECT_EQ(status, 0) << text.str();
    std::ifstream in(dump);
    return in ? nlohmann::json::parse(in) : nlohmann::json::object();
  }
  // Returns a reference into the dump, so the caller must keep the dump in a variable for as long
  // as it uses the result. An unknown path fails the test and yields a shared empty object.
  static const nlohmann::json& Object(const nlohmann::json& dump, const std::string& path) {
    static const nlohmann::json none = nlohmann::json::object();
    for (const nlohmann::json& object : dump["objects"])
      if (object["path"] == path) return object;
    ADD_FAILURE() << "no object " << path;
    return none;
  }
  fs::path folder_;
};

TEST_F(TitlePlay, ErasingEverythingAsksForConsentAgainWithEveryUnlockGone) {
  // Privacy is left out, so the run opens on the consent card and the script has to accept it
  // before it can reach the title.
  Prefs({{"Item0Time", 2}, {"chose", 0}, {"SkinItem1Time", 4}, {"MostStarNum", 12}, {"PriceShow", 1}});
  nlohmann::json title = Play(
      "wait 0.5\nclick \"Card/Accept\"\nwait 1\nclick \"Title Panel/Erase\"\nwait 0.2\n"
      "click \"Delete Panel/bg/Confirm\"\nwait 0.5\n");
  EXPECT_EQ(title["scene"], "Title");
  for (const char* key : {"Privacy", "Item0Time", "chose", "SkinItem1Time", "MostStarNum", "PriceShow"})
    EXPECT_FALSE(title["prefs"].contains(key)) << key;
  EXPECT_EQ(Object(title, "Title UI/Title Panel")["components"]["CanvasGroup"]["alpha"], 1)
      << "the title menu is back";
  EXPECT_EQ(Object(title, "Title UI/Delete Panel")["components"]["CanvasGroup"]["alpha"], 0);

  // A new process on the same profile: only what the first run left on disk can decide which scene
  // it opens.
  nlohmann::json again = Play("wait 0.5\n");
  EXPECT_EQ(again["scene"], "Privacy");
  EXPECT_TRUE(Object(again, "Privacy/Canvas/Panel")["active"]) << "the consent is asked for again";
}

TEST_F(TitlePlay, FiveWreckedCarsAreClaimedForStarsAndTheNextRowOutlivesTheScene) {
  // Five wrecked cars are just enough for the first claim, which sets the count back to 0 and pays
  // 2 stars.
  Prefs({{"Privacy", "Agreement"}, {"MostCarNum", 5}});
  const std::string open = "wait 0.5\nclick \"Rewards/Stars\"\nclick \"Star Window/bg/task\"\nwait 0.2\n";
  const std::string rows = "Star Window/bg/Task/Scroll View/Viewport/Content/";
  nlohmann::json claimed = Play(open + "click \"Item5/GetPriceBtn\"\nwait 0.2\n", "Main");
  EXPECT_EQ(claimed["prefs"]["StarCar1"], 1);
  EXPECT_EQ(claimed["prefs"]["MostCarNum"], 0);
  EXPECT_EQ(claimed["prefs"]["MostStarNum"], 2);

  // A second process in another scene shares nothing with the first but the profile, so the rows
  // must be rebuilt from the stored level.
  nlohmann::json later = Play(open, "City");
  EXPECT_FALSE(Object(later, rows + "Item5")["active"]);
  EXPECT_TRUE(Object(later, rows + "Item6")["active"]);
  EXPECT_FALSE(Object(later, rows + "Item6/GetPriceBtn")["active"]) << "level 2 counts from zero";
}

TEST_F(TitlePlay, AMinuteIdleAtTheTitlePlaysThePromotionalVideo) {
  EXPECT_EQ(Play("wait 58\n", "Title")["scene"], "Title");
  // 88 s in all, well past a minute, but only 58 of them after the key. Had the key not counted,
  // the video would be playing.
  EXPECT_EQ(Play("wait 30\nkey A tap\nwait 58\n", "Title")["scene"], "Title")
      << "a key starts the minute anew";
  EXPECT_EQ(Play("wait 61\n", "Title")["scene"], "PV Scene");
}

TEST_F(TitlePlay, TheCreditsRollAndLeadBackToTheTitle) {
  // The consent is already given here, so that the way back from the credits can end at the title.
  Prefs({{"Privacy", "Agreement"}});
  nlohmann::json rolling = Play("wait 6\n", "Credits");
  EXPECT_EQ(rolling["scene"], "Credits");
  const nlohmann::json& content = Object(rolling, "Credits UI/Roll/Content");
  EXPECT_GT(content["components"]["RectTransform"]["anchoredPosition"][1].get<float>(), 50)
      << "the list has moved up";

  // A fresh run that starts the credits over; the 3 s after the click leave time for the change of
  // scene.
  nlohmann::json back = Play("wait 1\nclick \"Credits UI/Back\"\nwait 3\n", "Credits");
  EXPECT_EQ(back["scene"], "Title");
}

}  // namespace
}  // namespace stagor::testing

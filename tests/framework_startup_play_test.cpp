// The start-up chain played through the real program: consent, the title, the login gate, the loading
// scene and "Main", with the configuration from the shipped copy, a server on the loopback, a dead server
// or a garbled document.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/loopback_server.h"
#include "tests/run_program.h"

namespace stagor {
namespace {

namespace fs = std::filesystem;

// What one run leaves behind. The status stays -1 until the program has returned, and the dump
// stays null when the run wrote none.
struct Played {
  int status = -1;
  nlohmann::json dump;
  std::string log;
};

// Runs the real program as a child process. The profile folder stays in place between the Play
// calls of one test, and that is how a second start sees the consent the first one stored.
class StartUpPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("stagor_startup_" + std::to_string(::getpid()) + "_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Process ids are used again in time, so a folder of the same name may be left from an older
    // run.
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "profile");
  }
  // Runs the game on this test's profile with a script of `lines`, then a dump; on seed 0 unless the
  // options name one or `fixedSeed` is cleared.
  Played Play(const std::string& lines, std::vector<std::string> options = {}, bool fixedSeed = true) {
    fs::path script = folder_ / "script.txt", dump = folder_ / "dump.json", log = folder_ / "log.txt";
    // Without this, a run that ends before its dump would be judged by the dump of the run before
    // it.
    fs::remove(dump);
    // The stream is a temporary and closes at the end of the statement, so the script is complete
    // on disk before the program starts.
    std::ofstream(script) << lines << "dump " << dump.string() << "\n";
    std::vector<std::string> arguments = {"--headless", "--profile", (folder_ / "profile").string(),
                                          "--script", script.string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    if (fixedSeed && std::find(options.begin(), options.end(), "--seed") == options.end())
      arguments.insert(arguments.end(), {"--seed", "0"});
    Played run;
    run.status = testing::RunProgram("stagor", arguments, log.string());
    std::ifstream in(dump);
    if (in) run.dump = nlohmann::json::parse(in);
    std::stringstream text;
    text << std::ifstream(log).rdbuf();
    run.log = text.str();
    return run;
  }
  // Gives a pointer into the run's own dump, so the run has to outlive it, and null when no object
  // has the path. The dump must hold "objects": reading a missing key of a const json is
  // undefined, which is why the tests assert the exit status first.
  static const nlohmann::json* Object(const Played& run, const std::string& path) {
    for (const auto& object : run.dump["objects"])
      if (object["path"] == path) return &object;
    return nullptr;
  }
  // Counts objects that carry the component, not components, so two of a kind on one object count
  // as one.
  static int CountWith(const Played& run, const std::string& component) {
    int count = 0;
    for (const auto& object : run.dump["objects"])
      if (object["components"].contains(component)) ++count;
    return count;
  }
  static int Occurrences(const std::string& text, const std::string& what) {
    int count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
  }
  fs::path folder_;
};

TEST_F(StartUpPlay, AFreshProfileAsksForConsentAndRefusingStoresNothing) {
  Played shown = Play("wait 0.5\n");
  ASSERT_EQ(shown.status, 0) << shown.log;
  EXPECT_EQ(shown.dump["scene"], "Privacy");
  ASSERT_TRUE(Object(shown, "Privacy/Canvas/Panel"));
  EXPECT_TRUE((*Object(shown, "Privacy/Canvas/Panel"))["active"]);

  // The same profile as the run above: the card is there to be refused because merely showing it
  // stored nothing.
  Played refused = Play("wait 0.5\nclick \"Card/Refuse\"\nwait 0.2\n");
  EXPECT_EQ(refused.status, 0) << refused.log;
  std::stringstream prefs;
  // Reads the file on disk, since this is about what is stored. A missing file gives an empty text
  // and passes as well.
  prefs << std::ifstream(folder_ / "profile" / "prefs.json").rdbuf();
  EXPECT_EQ(prefs.str().find("Privacy"), std::string::npos);
}

TEST_F(StartUpPlay, AcceptingStoresConsentAndTheNextStartSkipsThePanel) {
  Played accepted = Play("wait 0.5\nclick \"Card/Accept\"\nwait 0.5\n");
  ASSERT_EQ(accepted.status, 0) << accepted.log;
  EXPECT_EQ(accepted.dump["scene"], "Title");
  EXPECT_EQ(accepted.dump["prefs"]["Privacy"], "Agreement");
  EXPECT_NE(accepted.log.find("XiaoMiBridge.AgreenPrivacy"), std::string::npos);

  // A new process on the same profile, so reaching the title without a click proves that the
  // consent was read back from disk.
  Played again = Play("wait 0.5\n");
  ASSERT_EQ(again.status, 0) << again.log;
  EXPECT_EQ(again.dump["scene"], "Title");
  EXPECT_NE(again.log.find("XiaoMiBridge.Login"), std::string::npos);
}

TEST_F(StartUpPlay, StartPressedTwiceLoadsMainOnceWithOneContainerAlsoAfterAReload) {
  // Gives the consent by calling the button's method directly. The result is not checked here; if
  // it failed, the next run would not reach the title and its scene check would show it.
  Play("wait 0.5\ncall PrivacyurlPanel.YesButon\nwait 0.5\n");
  Played main = Play("wait 0.5\nclick \"Title Panel/Start\"\nclick \"Title Panel/Start\"\nwait 1\n");
  ASSERT_EQ(main.status, 0) << main.log;
  EXPECT_EQ(main.dump["scene"], "Main");
  // The second press lands on the loading overlay or is ignored by the change under way.
  EXPECT_GE(Occurrences(main.log, "认证成功"), 1);
  // One line per scene load, so two presses that both got through would show as 2.
  EXPECT_EQ(Occurrences(main.log, "SceneLoadStart"), 1);
  EXPECT_EQ(Occurrences(main.log, "ManagerContainer Start"), 1);
  EXPECT_EQ(CountWith(main, "ManagerContainer"), 1);
  EXPECT_EQ(CountWith(main, "SoundManager"), 1);

  // Goes through Main twice in one process. The managers have to be there after the reload, and a
  // second container made by the reloaded scene must not stay beside the first.
  Played reloaded =
      Play("wait 0.5\ncall SceneChanger.RealNames\nwait 2\ncall SceneChanger.Reload_ForEvent\nwait 2\n");
  ASSERT_EQ(reloaded.status, 0) << reloaded.log;
  EXPECT_EQ(reloaded.dump["scene"], "Main");
  EXPECT_EQ(CountWith(reloaded, "ManagerContainer"), 1);
  EXPECT_EQ(CountWith(reloaded, "SoundManager"), 1);
  // Every single-mode load lifts the mute of the change.
  EXPECT_EQ(Occurrences(reloaded.log, "SceneLoadStart"), 2);
}

TEST_F(StartUpPlay, EachFreshInstallDrawsItsOwnPlayerNameUnlessASeedIsGiven) {
  // Deletes the profile before each run, so every call is a first install. A name that was not
  // stored comes back as empty text and fails the prefix check below.
  auto name = [this](std::vector<std::string> options, bool fixedSeed) {
    fs::remove_all(folder_ / "profile");
    Played run = Play("wait 0.5\n", options, fixedSeed);
    EXPECT_EQ(run.status, 0) << run.log;
    return run.dump["prefs"].value("Name", std::string());
  };
  // The flag is false here because Play would otherwise add "--seed 0" and both installs would
  // draw the same name.
  std::string first = name({"--scene", "Title"}, false), second = name({"--scene", "Title"}, false);
  EXPECT_TRUE(first.starts_with("玩家")) << first;
  EXPECT_NE(first, second) << "a start without a seed draws a fresh one";
  // Play finds "--seed" among the options and adds none of its own; two fresh installs on seed 7
  // must then agree.
  EXPECT_EQ(name({"--scene", "Title", "--seed", "7"}, true), name({"--scene", "Title", "--seed", "7"}, true));
}

TEST_F(StartUpPlay, AServedConfigurationIsUsed) {
  testing::LoopbackServer server(R"({"version": "2", "OpenDL": false, "weapon1_ad_list1": ["ak:3"],
                                     "AdPoint3": "100#100,0;0#0,0,0,0,0,0,0,0;0#0,0,0,0,0,0,0,0"})");
  Played run = Play("wait 0.5\n", {"--scene", "Main", "--config-url", server.Url()});
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(run.dump["scene"], "Main");
  EXPECT_GE(server.Requests(), 2);  // the consent scene's and the runner's
  // OpenDL false: no vendor login, and the runner holds the served rule.
  EXPECT_EQ(run.log.find("XiaoMiBridge.Login"), std::string::npos);
  // The runner's fields are read from the dump, which shows that the served rule arrived in the
  // running object and not just in the configuration record.
  const nlohmann::json* runner = Object(run, "RunForever");
  ASSERT_TRUE(runner);
  EXPECT_EQ(runner->at("components")["RunForever"]["AdPoint3"],
            "100#100,0;0#0,0,0,0,0,0,0,0;0#0,0,0,0,0,0,0,0");
}

TEST_F(StartUpPlay, ADeadServerOrAGarbledDocumentStillReachesMain) {
  testing::LoopbackServer garbled("{ this is not json");
  // The first address is meant to refuse the connection; the second answers, but with text that
  // does not parse. The two failures take different paths and both have to end in Main.
  for (const std::string& url : {std::string("http://127.0.0.1:1"), garbled.Url()}) {
    Played run = Play("wait 0.2\n", {"--scene", "Main", "--config-url", url});
    ASSERT_EQ(run.status, 0) << url << "\n" << run.log;
    EXPECT_EQ(run.dump["scene"], "Main") << url;
  }
}

}  // namespace
}  // namespace stagor

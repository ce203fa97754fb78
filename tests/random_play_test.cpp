// The seeded random player, run through the real program: it plays from the consent panel into the city
// without a fault, its recorded input replays the same game, a failed check stops it and leaves the
// input that leads there, the same script and seed give the same dump, and its errands take it out of
// the city through the portal.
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
using nlohmann::json;

class RandomPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("random_play_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(folder);
  }

  // Runs the game with `script` (where `%` stands for this test's folder) on a fresh profile named
  // `run`; `options` go before the script.
  int Play(const std::string& run, std::string script, std::vector<std::string> options) {
    for (size_t at = script.find('%'); at != std::string::npos; at = script.find('%', at))
      script.replace(at, 1, folder.string());
    fs::path file = folder / (run + ".txt");
    std::ofstream(file) << script;
    options.insert(options.end(), {"--headless", "--size", "640x360", "--profile", (folder / run).string(),
                                   "--script", file.string()});
    return RunProgram("stagor", options, (folder / (run + ".log")).string());
  }
  std::string Read(const std::string& name) {
    std::stringstream text;
    text << std::ifstream(folder / name).rdbuf();
    return text.str();
  }
  json Dump(const std::string& name) { return json::parse(Read(name), nullptr, false); }

  fs::path folder;
};

TEST_F(RandomPlay, ASeedPlaysFromTheConsentPanelIntoTheCityWithoutAFault) {
  // This seed accepts the consent and starts the game within the first half minute.
  ASSERT_EQ(Play("run", "random 1 %/input.txt\ndump %/end.json\n", {"--seed", "6"}), 0) << Read("run.log");
  json end = Dump("end.json");
  EXPECT_EQ(end["scene"], "Main");
  EXPECT_EQ(end["prefs"]["Privacy"], "Agreement");
  std::string input = Read("input.txt");
  for (const char* control : {"key W down", "key E tap", "drag ", "mouse right down"})
    EXPECT_NE(input.find(control), std::string::npos) << control;
}

TEST_F(RandomPlay, TheSameScriptAndSeedAndTheRecordedInputGiveTheSameDump) {
  const std::vector<std::string> start = {"--scene", "City", "--seed", "12"};
  const std::string script = "random 0.4 %/input.txt\ndump %/first.json\n";
  ASSERT_EQ(Play("first", script, start), 0) << Read("first.log");
  std::string input = Read("input.txt");
  ASSERT_EQ(Play("replay", input + "dump %/replay.json\n", start), 0) << Read("replay.log");
  std::string again = script;
  again.replace(again.find("first"), 5, "again");
  ASSERT_EQ(Play("again", again, start), 0) << Read("again.log");
  EXPECT_EQ(Read("input.txt"), input) << "the same seed plays the same input";
  json first = Dump("first.json");
  ASSERT_TRUE(first.is_object());
  EXPECT_GT(first["frame"].get<int>(), 1400);
  for (const char* name : {"replay.json", "again.json"}) {
    json other = Dump(name);
    ASSERT_EQ(first["objects"].size(), other["objects"].size()) << name;
    for (size_t i = 0; i < first["objects"].size(); ++i)
      if (first["objects"][i] != other["objects"][i]) {
        ADD_FAILURE() << name << " differs first at " << first["objects"][i]["path"];
        break;
      }
    json rest = first;
    rest.erase("objects");
    other.erase("objects");
    EXPECT_EQ(rest, other) << name;
  }
}

TEST_F(RandomPlay, ItsErrandsOpenThePortalAndTakeItsTripToTheFuture) {
  // This seed opens the portal and takes the trip within its three and a half minutes in the city. The
  // random choices follow the controls on the screen, so a change to the HUD can call for another seed.
  ASSERT_EQ(Play("run", "random 3.5 %/input.txt\ndump %/end.json\n", {"--scene", "City", "--seed", "6"}), 0)
      << Read("run.log");
  EXPECT_EQ(Dump("end.json")["scene"], "City Future");
  EXPECT_NE(Read("run.log").find("the scenes played: \"City\", \"City Future\""), std::string::npos);
  std::string input = Read("input.txt");
  for (const char* step :
       {"# the toy dog onto its plate", "# the trip from Portal Yard/Portal/Zone", "key F tap"})
    EXPECT_NE(input.find(step), std::string::npos) << step;
}

TEST_F(RandomPlay, AFailedCheckStopsTheRunAndItsInputEndsThere) {
  // Set-up puts the player far out to sea, outside the world.
  std::string lost = "move \"Player/Stagor Root/CharacterController\" 4000 20 0\n";
  EXPECT_EQ(
      Play("lost", lost + "random 1 %/input.txt\ndump %/end.json\n", {"--scene", "City", "--seed", "3"}), 1);
  EXPECT_NE(Read("lost.log").find("the player is outside the world"), std::string::npos) << Read("lost.log");
  EXPECT_FALSE(fs::exists(folder / "end.json"));  // the run stopped at once
  std::string input = Read("input.txt");
  EXPECT_NE(input.find("# stopped here"), std::string::npos);
  EXPECT_EQ(input.substr(input.size() - 6), "check\n");
}

}  // namespace
}  // namespace stagor::testing

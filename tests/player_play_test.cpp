// The deer played through the game's own script driver in the yard scene: the neck shot, the hang on the
// spring, the get-up, and the fall off the world.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "tests/run_program.h"

namespace stagor::testing {
namespace {

using nlohmann::json;

class PlayerPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("player_play_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Runs the yard with a script; `%` in it stands for this test's folder.
  int Play(std::string script) {
    for (size_t at = script.find('%'); at != std::string::npos; at = script.find('%', at))
      script.replace(at, 1, folder.string());
    std::ofstream(folder / "script.txt") << script;
    return RunProgram("stagor",
                      {"--scene", "PlayerTest", "--headless", "--size", "320x180", "--script",
                       (folder / "script.txt").string(), "--profile", (folder / "profile").string()});
  }
  json Dump(const std::string& name) {
    std::ifstream in(folder / name);
    return json::parse(in);
  }
  static const json* Object(const json& dump, const std::string& path) {
    for (const json& object : dump["objects"])
      if (object["path"] == path) return &object;
    return nullptr;
  }
  static int Count(const json& dump, const std::string& name) {
    int count = 0;
    for (const json& object : dump["objects"]) {
      std::string path = object["path"];
      if (path == name || path.ends_with("/" + name)) ++count;
    }
    return count;
  }
  std::filesystem::path folder;
};

constexpr const char* kBody = "Player/Stagor Root/CharacterController";
constexpr const char* kPelvis = "Player/Stagor Root/Puppet/Pelvis";
constexpr const char* kNeck = "Player/Stagor Root/Puppet/Neck";

TEST_F(PlayerPlay, NeckShotHangsTheBodyOnARisingSpringAndJumpGetsUpWhereThePelvisLay) {
  ASSERT_EQ(Play("wait 5.5\n"
                 "call HeadController.GetButtonDown_Neck\n"
                 "wait 0.05\ndump %/swing.json\n"
                 "wait 0.55\ndump %/stuck.json\n"
                 "wait 1\ndump %/hang.json\n"
                 "call HeadController.GetButtonUp_Neck\n"
                 "wait 2\ndump %/fallen.json\n"
                 "call HeadController.GetButtonDown_Jump\n"
                 "wait 0.1\ndump %/up.json\n"),
            0);
  json swing = Dump("swing.json"), stuck = Dump("stuck.json"), hang = Dump("hang.json");
  json fallen = Dump("fallen.json"), up = Dump("up.json");
  EXPECT_EQ((*Object(swing, "Player/Stagor Root/Puppet"))["components"]["Puppet"]["state"], "Dead");
  EXPECT_EQ(Count(stuck, "Stuck Point"), 1);

  float strength = (*Object(hang, kNeck))["components"]["SpringJoint"]["spring"];
  EXPECT_NEAR(strength, 600 + 800 * 1.05f, 60) << "600 on arrival, 800 more each second";
  float hanging = (*Object(hang, kPelvis))["position"][1];
  EXPECT_GT(hanging, 1.5f) << "the spring hauls the limp body up toward the wall";

  EXPECT_EQ((*Object(fallen, kNeck))["components"]["SpringJoint"]["spring"], 0);
  EXPECT_EQ(Count(fallen, "Stuck Point"), 0) << "a released stuck point does not linger";
  float lying = (*Object(fallen, kPelvis))["position"][1];
  EXPECT_LT(lying, 1.2f) << "let go, the body drops";

  EXPECT_EQ((*Object(up, "Player/Stagor Root/Puppet"))["components"]["Puppet"]["state"], "Alive");
  const json& pelvis = (*Object(fallen, kPelvis))["position"];
  const json& body = (*Object(up, kBody))["position"];
  EXPECT_NEAR(float(body[0]), float(pelvis[0]), 0.5f);
  EXPECT_NEAR(float(body[2]), float(pelvis[2]), 0.5f);
}

TEST_F(PlayerPlay, APauseWhileHangingLetsGoAndAPauseOnFootStandsTheBodyStill) {
  ASSERT_EQ(Play("wait 5.5\n"
                 "call HeadController.GetButtonDown_Neck\n"
                 "wait 0.8\ndump %/stuck.json\n"
                 "call HeadController.TimeScaleChange true\n"
                 "wait 0.05\ndump %/let_go.json\n"
                 "wait 2\ncall HeadController.GetButtonDown_Jump\nwait 1\n"
                 "call HeadController.TimeScaleChange true\n"
                 "dump %/paused.json\n"),
            0);
  json stuck = Dump("stuck.json"), letGo = Dump("let_go.json"), paused = Dump("paused.json");
  EXPECT_EQ(Count(stuck, "Stuck Point"), 1);
  EXPECT_EQ(Count(letGo, "Stuck Point"), 0);
  EXPECT_EQ((*Object(letGo, kNeck))["components"]["SpringJoint"]["spring"], 0);
  EXPECT_EQ((*Object(paused, kBody))["components"]["Rigidbody"]["isKinematic"], true);
}

TEST_F(PlayerPlay, FallingOffTheWorldReturnsFromHighAboveWithHealthKept) {
  ASSERT_EQ(Play("wait 1\n"
                 "move \"Player/Stagor Root/CharacterController\" 30 -40 30\n"
                 "wait 0.1\ndump %/reset.json\n"),
            0);
  json reset = Dump("reset.json");
  const json& body = (*Object(reset, kBody))["position"];
  EXPECT_NEAR(float(body[0]), 0, 0.01f);
  EXPECT_GT(float(body[1]), 990);
  EXPECT_NEAR(float(body[2]), 0, 0.01f);
  EXPECT_EQ((*Object(reset, "Player"))["components"]["DStatus"]["DeerHP"], 100);
}

}  // namespace
}  // namespace stagor::testing

// A car of the shipped city played through the game's script driver: F beside a parked car boards it,
// W drives it down the street with turning wheels, and F again puts the car back, as a free body, where
// the drive ended, with the deer standing beside it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "tests/run_program.h"

namespace stagor::testing {
namespace {

using nlohmann::json;

const json* Find(const json& dump, const std::string& path) {
  for (const json& object : dump["objects"])
    if (object["path"] == path) return &object;
  return nullptr;
}

TEST(VehiclesPlay, FBoardsAParkedCarWDrivesItAndFPutsItBackWhereTheDriveEnded) {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vehicles_play_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // The hatchback parked at (25.2, 0, -14), facing -z, by the plaza.
  std::ofstream(folder / "script.txt") << "wait 1.5\n"
                                          "move \"Player/Stagor Root/CharacterController\" 23.1 0.3 -14\n"
                                          "wait 0.7\n"
                                          "key F tap\n"
                                          "wait 0.5\n"
                                          "key W down\n"
                                          "wait 2\n"
                                          "dump "
                                       << (folder / "driving.json").string()
                                       << "\n"
                                          "key W up\n"
                                          "wait 2\n"
                                          "key F tap\n"
                                          "wait 1\n"
                                          "dump "
                                       << (folder / "off.json").string() << "\n";
  ASSERT_EQ(
      RunProgram("stagor", {"--scene", "Main", "--headless", "--size", "320x180", "--script",
                            (folder / "script.txt").string(), "--profile", (folder / "profile").string()}),
      0);
  std::ifstream drivingFile(folder / "driving.json"), offFile(folder / "off.json");
  json driving = json::parse(drivingFile), off = json::parse(offFile);
  const std::string copyPath = "Spawn Folders/Vehicles/CarHatchback Drive";
  const json* copy = Find(driving, copyPath);
  const json* parked = Find(driving, "CarHatchback (11)");
  ASSERT_TRUE(copy && parked);
  EXPECT_TRUE((*copy)["active"]);
  EXPECT_FALSE((*parked)["active"]);
  float z = (*copy)["position"][2];
  EXPECT_LT(z, -14 - 15);  // down the street it faces
  const json* body = Find(driving, "Player/Stagor Root/CharacterController");
  ASSERT_TRUE(body);
  EXPECT_NEAR(float((*body)["position"][2]), z, 3);  // the deer rides along

  const json* hidden = Find(off, copyPath);
  const json* back = Find(off, "CarHatchback (11)");
  ASSERT_TRUE(hidden && back);
  EXPECT_FALSE((*hidden)["active"]);
  EXPECT_TRUE((*back)["active"]);
  EXPECT_TRUE((*back)["components"].contains("Rigidbody"));
  EXPECT_LT(float((*back)["position"][2]), -14 - 15);
  const json* deer = Find(off, "Player/Stagor Root/CharacterController");
  EXPECT_NEAR(float((*deer)["position"][2]), float((*back)["position"][2]), 4);
  std::filesystem::remove_all(folder);
}

TEST(VehiclesPlay, RammingAParkedCarAtSpeedHurtsItAndThrowsItLoose) {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vehicles_ram_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // Down the street from the hatchback stands a police car at (25.2, 0, -72).
  std::ofstream(folder / "script.txt") << "wait 1.5\n"
                                          "move \"Player/Stagor Root/CharacterController\" 23.1 0.3 -14\n"
                                          "wait 0.7\n"
                                          "key F tap\n"
                                          "wait 0.5\n"
                                          "key W down\n"
                                          "wait 3.5\n"
                                          "dump "
                                       << (folder / "ram.json").string() << "\n";
  ASSERT_EQ(
      RunProgram("stagor", {"--scene", "Main", "--headless", "--size", "320x180", "--script",
                            (folder / "script.txt").string(), "--profile", (folder / "profile").string()}),
      0);
  std::ifstream file(folder / "ram.json");
  json dump = json::parse(file);
  const json* police = Find(dump, "CarPolice");
  ASSERT_TRUE(police);
  EXPECT_LT(float((*police)["components"]["ObjectHasHealthBar"]["HP"]), 100);
  EXPECT_TRUE((*police)["components"].contains("Rigidbody"));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace stagor::testing

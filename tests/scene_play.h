#pragma once
// Plays a shipped scene through the game's own script driver, in a process of its own, with a folder of
// the test's own for the script, the dumps and the profile.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/run_program.h"

namespace stagor::testing {

class ScenePlay : public ::testing::Test {
 protected:
  explicit ScenePlay(std::string scene) : scene_(std::move(scene)) {}

  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("scene_play_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Runs the scene with a script; `%` in it stands for this test's folder. `size` is the window's, in
  // whose pixels the script's drags are. `extra` adds options to the run's command line.
  int Play(std::string script, const std::string& size = "320x180",
           const std::vector<std::string>& extra = {}) {
    for (size_t at = script.find('%'); at != std::string::npos; at = script.find('%', at))
      script.replace(at, 1, folder.string());
    std::ofstream(folder / "script.txt") << script;
    // The run's output goes to a file, so that a breakdown of the leak checker at exit can be told apart
    // from the run's own failure, and is then shown with the test's.
    const std::string log = (folder / "run.log").string();
    std::vector<std::string> arguments = {"--scene",
                                          scene_,
                                          "--headless",
                                          "--size",
                                          size,
                                          "--script",
                                          (folder / "script.txt").string(),
                                          "--profile",
                                          (folder / "profile").string(),
                                          "--seed",
                                          "0"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    int status = RunProgram("stagor", arguments, log);
    std::ifstream output(log);
    if (output.peek() != std::ifstream::traits_type::eof()) std::cerr << output.rdbuf();
    std::cerr.clear();  // an empty copy would leave the stream failed
    return status;
  }
  nlohmann::json Dump(const std::string& name) {
    std::ifstream in(folder / name);
    return nlohmann::json::parse(in);
  }
  static const nlohmann::json* Object(const nlohmann::json& dump, const std::string& path) {
    for (const nlohmann::json& object : dump["objects"])
      if (object["path"] == path) return &object;
    return nullptr;
  }

  std::filesystem::path folder;

 private:
  std::string scene_;
};

}  // namespace stagor::testing

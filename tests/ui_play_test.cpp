// The demo screen played by the game program: script clicks go through the finger path and work the
// controls, at a phone's wide screen, and the screen draws.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/process.h"
#include "engine/render/image.h"

namespace stagor {
namespace {

TEST(UiPlay, ScriptClicksWorkTheDemoScreen) {
  namespace fs = std::filesystem;
  fs::path folder = fs::temp_directory_path() / ("stagor_ui_play_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  fs::path script = folder / "play.txt", dump = folder / "state.json", picture = folder / "ui.png";
  fs::remove(dump);
  fs::remove(picture);
  std::ofstream(script) << "wait 0.1\n"
                           "click \"Language/Dropdown\"\n"
                           "click \"Dropdown List/日本語\"\n"
                           "click \"Vibration/Toggle\"\n"
                           "screenshot "
                        << picture.string() << "\ndump " << dump.string() << "\n";
  std::string command = "STAGOR_TEST_CONTENT=1 " + Process::ProgramFolder() +
                        "/stagor --scene ui_demo --size 2340x1080 --headless --script " + script.string() +
                        " > " + (folder / "log.txt").string() + " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);

  auto state = nlohmann::json::parse(std::ifstream(dump));
  std::map<std::string, nlohmann::json> byPath;
  for (auto& object : state["objects"]) byPath[object["path"]] = object;
  const std::string panel = "Canvas/Panel/";
  EXPECT_EQ(byPath.at(panel + "Language/Dropdown")["components"]["Dropdown"]["value"], 1);
  EXPECT_EQ(byPath.at(panel + "Vibration/Toggle")["components"]["Toggle"]["isOn"], false);
  EXPECT_EQ(byPath.count("Canvas/Dropdown List"), 0u);  // closed again

  Image image = Image::LoadPng(picture.string());
  EXPECT_EQ(image.width, 2340);
  // The OK button's blue sits in the lower right part of the panel.
  bool blue = false;
  for (int x = 1500; x < 2000 && !blue; x += 4) {
    Color c = image.Pixel(x, 910);
    blue = c.b > 0.9f && c.r < 0.4f;
  }
  EXPECT_TRUE(blue);
}

}  // namespace
}  // namespace stagor

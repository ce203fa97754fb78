// The game itself, headless, driven by a script: made key and mouse events travel the window's event
// queue, the input and the UI, and move real widgets.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/run_program.h"

namespace stagor {

TEST(InputThroughTheWindow, ScriptedClicksAndDragsMoveWidgets) {
  namespace fs = std::filesystem;
  fs::path folder = fs::temp_directory_path() / ("stagor-window-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::path dump = folder / "dump.json";
  // The toggle and the slider's handle of the demo panel at 1280x720.
  std::ofstream(folder / "script.txt") << "wait 0.2\n"
                                          "drag 780 170 780 170 0.05\n"
                                          "drag 953 236 800 236 0.3\n"
                                          "key Tab tap\n"
                                          "wait 0.1\n"
                                          "dump "
                                       << dump.string() << "\n";
  setenv("STAGOR_TEST_CONTENT", "1", 1);
  int status = testing::RunProgram("stagor", {"--headless", "--scene", "ui_demo", "--size", "1280x720",
                                              "--script", (folder / "script.txt").string(), "--profile",
                                              (folder / "profile").string(), "--seed", "0"});
  ASSERT_EQ(status, 0);

  auto state = nlohmann::json::parse(std::ifstream(dump), nullptr, false);
  ASSERT_TRUE(state.is_object());
  std::optional<bool> toggled;
  std::optional<float> volume;
  for (auto& object : state["objects"]) {
    auto& components = object["components"];
    if (components.contains("Toggle")) toggled = components["Toggle"].value("isOn", true);
    if (components.contains("Slider")) volume = components["Slider"].value("value", -1.0f);
  }
  EXPECT_EQ(toggled, false);
  ASSERT_TRUE(volume);
  EXPECT_LT(*volume, 0.3f);
  fs::remove_all(folder);
}

}  // namespace stagor

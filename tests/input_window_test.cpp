// The whole start-up, headless: made input travels the window's own event queue, and losing focus
// writes the preferences.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/app_services.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"

namespace stagor {

TEST(InputThroughTheWindow, MadeEventsArriveAndLosingFocusWritesThePreferences) {
  namespace fs = std::filesystem;
  fs::path profile = fs::temp_directory_path() / ("stagor-window-" + std::to_string(getpid()));
  fs::remove_all(profile);
  App::Settings().headless = true;
  App::Settings().profile = profile.string();
  App::RunStartup();
  World::Frame(1.0f / 60);

  Input::PushFocus(true);
  Input::PushKey("Tab", true);
  Input::PushMouseMove({200, 100});
  Input::PushMouseButton(0, true);
  App::PumpEvents();
  World::Frame(1.0f / 60);
  EXPECT_TRUE(Input::GetButtonDown("Menu"));
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(200, 100));

  Preferences::SetString("Privacy", "Agreement");
  Input::PushFocus(false);
  App::PumpEvents();
  World::Frame(1.0f / 60);
  EXPECT_FALSE(Input::GetKey("Tab"));
  auto start = std::chrono::steady_clock::now();
  while (!fs::exists(profile / "prefs.json") &&
         std::chrono::steady_clock::now() - start < std::chrono::seconds(2))
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(fs::exists(profile / "prefs.json"));

  World::Reset();
  App::RunShutdown();
  fs::remove_all(profile);
}

}  // namespace stagor

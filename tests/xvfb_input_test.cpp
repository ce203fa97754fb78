// Real X events, made by xdotool on a virtual X server, reach the game's widgets through the window,
// the input and the UI: a click turns a toggle off and typing fills a text field; in the city, keys walk
// and open the menu, and a real drag turns the view as far as a scripted drag of the same length.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/platform/process.h"

extern char** environ;

namespace stagor {

namespace {
namespace fs = std::filesystem;

bool OnPath(const std::string& program) {
  for (const char* folder : {"/usr/bin", "/usr/local/bin", "/bin"})
    if (fs::exists(fs::path(folder) / program)) return true;
  return false;
}

// Starts a program with extra environment entries; returns its pid or -1.
pid_t Start(const std::vector<std::string>& words, const std::vector<std::string>& environment = {}) {
  std::vector<std::string> owned = words;
  std::vector<char*> argv;
  for (std::string& word : owned) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::vector<std::string> variables = environment;
  for (char** entry = environ; *entry; ++entry) variables.emplace_back(*entry);
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, owned[0].c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
  return pid;
}

int Wait(pid_t pid) {
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

int RunOn(const std::vector<std::string>& words, const std::string& display) {
  return Wait(Start(words, {"DISPLAY=" + display}));
}

// Starts a virtual X server on a free display; returns its pid (or -1) and sets `display`.
pid_t StartServer(std::string& display) {
  int number = 100 + int(getpid() % 500);
  while (fs::exists("/tmp/.X11-unix/X" + std::to_string(number)) ||
         fs::exists("/tmp/.X" + std::to_string(number) + "-lock"))
    ++number;
  display = ":" + std::to_string(number);
  pid_t server = Start({"Xvfb", display, "-screen", "0", "1280x720x24", "-nolisten", "tcp"});
  auto start = std::chrono::steady_clock::now();
  while (server > 0 && !fs::exists("/tmp/.X11-unix/X" + std::to_string(number)) &&
         std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return server;
}

bool WaitForFile(const fs::path& file, int seconds) {
  auto start = std::chrono::steady_clock::now();
  while (!fs::exists(file) && std::chrono::steady_clock::now() - start < std::chrono::seconds(seconds))
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  return fs::exists(file);
}

const nlohmann::json* Object(const nlohmann::json& dump, const std::string& path) {
  for (const nlohmann::json& object : dump["objects"])
    if (object["path"] == path) return &object;
  return nullptr;
}

// Starts the game in the city on `display`, with `script` and a fresh profile in `folder`, and waits for
// its window; returns its pid or -1.
pid_t StartInTheCity(const std::string& display, const fs::path& folder, const std::string& script) {
  std::ofstream(folder / "script.txt") << script;
  pid_t game =
      Start({Process::ProgramFolder() + "/stagor", "--scene", "City", "--size", "1280x720", "--script",
             (folder / "script.txt").string(), "--profile", (folder / "profile").string(), "--seed", "0"},
            {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11"});
  if (game > 0 && RunOn({"timeout", "30", "xdotool", "search", "--sync", "--name", "Stagor"}, display) != 0) {
    kill(game, SIGTERM);
    Wait(game);
    return -1;
  }
  return game;
}

// Runs xdotool on the game's window, focused first; "AT" stands for "--window", so that "AT %1" gives
// positions in the window's own coordinates.
int OnWindow(const std::string& display, const std::vector<std::string>& actions) {
  std::vector<std::string> words = {"xdotool", "search", "--name", "Stagor", "windowfocus", "--sync", "%1"};
  for (const std::string& action : actions) words.push_back(action == "AT" ? "--window" : action);
  return RunOn(words, display);
}
}  // namespace

TEST(XvfbInput, RealClicksAndTypingReachTheWidgets) {
  if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb and xdotool are not installed";
  std::string display;
  pid_t server = StartServer(display);
  ASSERT_GT(server, 0);

  fs::path folder = fs::temp_directory_path() / ("stagor-xvfb-" + std::to_string(getpid()));
  fs::create_directories(folder);
  // Long enough for the clicks below on a fast machine; a slow one only takes longer.
  std::ofstream(folder / "script.txt") << "wait 12\ndump " << (folder / "dump.json").string() << "\n";
  pid_t game =
      Start({Process::ProgramFolder() + "/stagor", "--scene", "ui_demo", "--size", "1280x720", "--script",
             (folder / "script.txt").string(), "--profile", (folder / "profile").string(), "--seed", "0"},
            {"DISPLAY=" + display, "STAGOR_TEST_CONTENT=1", "SDL_VIDEODRIVER=x11"});
  ASSERT_GT(game, 0);
  EXPECT_EQ(RunOn({"timeout", "30", "xdotool", "search", "--sync", "--name", "Stagor"}, display), 0);
  std::this_thread::sleep_for(std::chrono::seconds(2));  // the window is mapped and has drawn
  EXPECT_EQ(RunOn({"xdotool", "mousemove", "780", "170", "click", "1"}, display), 0);  // the toggle
  EXPECT_EQ(RunOn({"xdotool", "mousemove", "895", "369", "click", "1"}, display), 0);  // the text field
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(RunOn({"xdotool", "type", "--delay", "30", "abc"}, display), 0);
  EXPECT_EQ(Wait(game), 0);
  kill(server, SIGTERM);
  Wait(server);

  auto dump = nlohmann::json::parse(std::ifstream(folder / "dump.json"), nullptr, false);
  ASSERT_TRUE(dump.is_object());
  std::optional<bool> toggled;
  std::string typed;
  for (auto& object : dump["objects"]) {
    auto& components = object["components"];
    if (components.contains("Toggle")) toggled = components["Toggle"].value("isOn", true);
    if (components.contains("InputField")) typed = components["InputField"].value("text", "");
  }
  EXPECT_EQ(toggled, false);
  EXPECT_EQ(typed, "abc");
  fs::remove_all(folder);
}

// The game itself in a real window: held W walks the deer, Tab opens the menu, which pauses the game,
// and a click on the menu opens the settings.
TEST(XvfbInput, RealKeysAndMouseDriveTheGameInTheCity) {
  if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb and xdotool are not installed";
  std::string display;
  pid_t server = StartServer(display);
  ASSERT_GT(server, 0);
  fs::path folder = fs::temp_directory_path() / ("stagor-xvfb-city-" + std::to_string(getpid()));
  fs::create_directories(folder);
  fs::path ready = folder / "ready.json", end = folder / "end.json";
  // The first dump says the city is there and its menu can open (after the first seconds). Software
  // drawing in a window is slow, so every input is held for several frames.
  pid_t game = StartInTheCity(display, folder,
                              "wait 3.5\ndump " + ready.string() + "\nwait 5\ndump " + end.string() + "\n");
  ASSERT_GT(game, 0);
  ASSERT_TRUE(WaitForFile(ready, 120));
  // Positions are the window's own (the window fills the virtual screen, as the full-screen setting
  // asks); it gets the keyboard first.
  auto onWindow = [&](std::vector<std::string> actions) { return OnWindow(display, actions); };
  EXPECT_EQ(onWindow({"mousemove", "AT", "%1", "900", "250", "keydown", "w", "sleep", "4", "keyup", "w"}), 0);
  // Tab opens the menu; once it has slid in, a click on its second entry opens the settings.
  EXPECT_EQ(
      onWindow({"keydown", "Tab", "sleep", "0.5", "keyup",     "Tab", "sleep", "1.5", "mousemove", "AT", "%1",
                "640",     "390", "sleep", "0.3", "mousedown", "1",   "sleep", "0.4", "mouseup",   "1"}),
      0);
  EXPECT_EQ(Wait(game), 0);
  kill(server, SIGTERM);
  Wait(server);

  auto before = nlohmann::json::parse(std::ifstream(ready), nullptr, false);
  auto after = nlohmann::json::parse(std::ifstream(end), nullptr, false);
  ASSERT_TRUE(before.is_object() && after.is_object());
  const char* body = "Player/Stagor Root/CharacterController";
  ASSERT_TRUE(Object(before, body) && Object(after, body));
  auto at = [](const nlohmann::json* object) {
    const auto& p = (*object)["position"];
    return std::array<float, 3>{p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
  };
  auto from = at(Object(before, body)), to = at(Object(after, body));
  EXPECT_GT(std::hypot(to[0] - from[0], to[2] - from[2]), 0.25f) << "W walks";
  EXPECT_EQ(after["timeScale"], 0.0) << "the menu pauses";
  ASSERT_TRUE(Object(after, "HUD/Settings"));
  EXPECT_TRUE((*Object(after, "HUD/Settings"))["active"]) << "the click opened the settings";
  fs::remove_all(folder);
}

// The scripted run's clock takes 1/60 s a frame however slowly the window draws, and the view turns
// only once the button has been held 0.2 s of it. A real drag of 240 px over about a second therefore
// turns the view as far as the scripted drag of 240 px in one second, frames as slow as they may be.
TEST(XvfbInput, ARealDragTurnsTheViewLikeAScriptedDragOfTheSameLength) {
  if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb and xdotool are not installed";
#ifdef STAGOR_SANITIZED
  // The drag is timed in real time against frames that the sanitizers slow down several times over.
  GTEST_SKIP() << "timed real input is not measured in the sanitizer build";
#endif
  std::string display;
  pid_t server = StartServer(display);
  ASSERT_GT(server, 0);
  fs::path folder = fs::temp_directory_path() / ("stagor-xvfb-drag-" + std::to_string(getpid()));
  fs::create_directories(folder);
  fs::path ready = folder / "ready.json", real = folder / "real.json", scripted = folder / "scripted.json";
  pid_t game = StartInTheCity(display, folder,
                              "wait 3.5\ndump " + ready.string() + "\nwait 6\ndump " + real.string() +
                                  "\ndrag 640 300 880 300 1\nwait 1\ndump " + scripted.string() + "\n");
  ASSERT_GT(game, 0);
  ASSERT_TRUE(WaitForFile(ready, 120));
  // The button goes down and the pointer moves 10 px every 40 ms, 24 times, then lets go.
  std::vector<std::string> drag = {"mousemove", "AT", "%1", "640", "300", "mousedown", "1"};
  for (int step = 0; step < 24; ++step)
    drag.insert(drag.end(), {"mousemove_relative", "--", "10", "0", "sleep", "0.04"});
  drag.insert(drag.end(), {"mouseup", "1"});
  EXPECT_EQ(OnWindow(display, drag), 0);
  EXPECT_EQ(Wait(game), 0);
  kill(server, SIGTERM);
  Wait(server);

  auto look = [](const fs::path& file) -> std::optional<float> {
    auto dump = nlohmann::json::parse(std::ifstream(file), nullptr, false);
    const nlohmann::json* rig = dump.is_object() ? Object(dump, "Player/Camera Rig") : nullptr;
    if (!rig) return std::nullopt;
    return (*rig)["components"]["DFreeLookCamera"]["m_LookAngle"].get<float>();
  };
  std::optional<float> start = look(ready), afterReal = look(real), afterScripted = look(scripted);
  ASSERT_TRUE(start && afterReal && afterScripted);
  float byReal = *afterReal - *start, byScript = *afterScripted - *afterReal;
  // 240 px at 7 degrees a pixel-second and 1/60 s a frame, less the first 0.2 s: about 22 degrees.
  EXPECT_GT(byScript, 15.0f);
  // Within 30 %: the fuller city draws its frames slower under Xvfb, and the first of them after the press
  // decides how much of the hold counts; a drag that lost its pacing turned 2-15 degrees of the 22.
  EXPECT_NEAR(byReal, byScript, 0.3f * byScript) << "real " << byReal << ", scripted " << byScript;
  fs::remove_all(folder);
}

}  // namespace stagor

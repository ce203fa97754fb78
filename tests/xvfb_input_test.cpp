// Real X events, made by xdotool on a virtual X server, reach the game's widgets through the window,
// the input and the UI: a click turns a toggle off and typing fills a text field.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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
}  // namespace

TEST(XvfbInput, RealClicksAndTypingReachTheWidgets) {
  if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb and xdotool are not installed";
  int number = 100 + int(getpid() % 500);
  while (fs::exists("/tmp/.X11-unix/X" + std::to_string(number)) ||
         fs::exists("/tmp/.X" + std::to_string(number) + "-lock"))
    ++number;
  std::string display = ":" + std::to_string(number);
  pid_t server = Start({"Xvfb", display, "-screen", "0", "1280x720x24", "-nolisten", "tcp"});
  ASSERT_GT(server, 0);
  auto start = std::chrono::steady_clock::now();
  while (!fs::exists("/tmp/.X11-unix/X" + std::to_string(number)) &&
         std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
    std::this_thread::sleep_for(std::chrono::milliseconds(50));

  fs::path folder = fs::temp_directory_path() / ("stagor-xvfb-" + std::to_string(getpid()));
  fs::create_directories(folder);
  // Long enough for the clicks below on a fast machine; a slow one only takes longer.
  std::ofstream(folder / "script.txt") << "wait 12\ndump " << (folder / "dump.json").string() << "\n";
  pid_t game =
      Start({Process::ProgramFolder() + "/stagor", "--scene", "ui_demo", "--size", "1280x720", "--script",
             (folder / "script.txt").string(), "--profile", (folder / "profile").string()},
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

}  // namespace stagor

#pragma once
// What the program's start-up tells the engine modules, and what they offer back to it. The app fills
// the settings; the window, renderer and input modules register their parts in their lists.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace stagor {

struct AppSettings {
  int width = 1280, height = 720;  // the window that stands for the display
  bool sizeGiven = false;          // --size: the window stands for the display, also when full screen
  bool headless = false;           // draw nothing but screenshots; needs no display
  bool scripted = false;           // every frame advances the clocks by exactly 1/60 s
  std::string profile;             // the data folder (preferences, saves, caches)
  std::string configUrl;           // base address of the configuration server; empty: none
  std::string programFolder;
  std::string startScene;   // --scene: where the start-up chain leads
  std::string recordAudio;  // --record-audio: a WAV file that receives the mix (loopback, no speakers)
  uint64_t seed = 0;
};

struct FrameStats {
  int drawCalls = 0;
  int64_t triangles = 0;
};

/// A command of the play-script language, e.g. "key W down". Throws std::invalid_argument on a bad line.
/// It returns the seconds of game it lasts (0 for most), during which the script waits.
using ScriptCommand = std::function<float(const std::vector<std::string>& words)>;

/// Something the platform puts over the game's picture (a stand-in ad). A full cover holds the game: the
/// frame loop draws it instead of running frames. Controls are plain rectangles in window pixels.
struct ScreenCover {
  bool active = false;
  bool full = false;                    // over the whole window; else a strip along the bottom edge
  std::string title;                    // the big line
  std::string detail;                   // a countdown or a hint
  std::string control;                  // the label of its one control ("SKIP", "CLOSE"); empty: none
  float controlRect[4] = {0, 0, 0, 0};  // where the control was last drawn: x, y, width, height
};

class App {
 public:
  static AppSettings& Settings();
  /// Called in order once the settings are known; a throw stops the start with its message.
  static void AddStartup(std::function<void()> step);
  static void AddShutdown(std::function<void()> step);
  static void RunStartup();
  static void RunShutdown();

  /// Reads the operating system's events once a frame (window and input modules).
  static void AddEventPump(std::function<void()> pump);
  static void PumpEvents();
  /// Writes a PNG of the current picture; false when nothing can draw.
  static std::function<bool(const std::string& path)>& Screenshot();
  static FrameStats& Stats();
  static ScreenCover& Cover();
  /// True while a full cover holds the game's frames.
  static bool FramesHeld() { return Cover().active && Cover().full; }
  /// Draws and shows one picture without running a frame (the renderer sets it).
  static std::function<void()>& DrawHeldFrame();

  static void AddScriptCommand(const std::string& name, ScriptCommand command);
  static const ScriptCommand* FindScriptCommand(const std::string& name);

  static void Quit() { quit_ = true; }
  static bool QuitRequested() { return quit_; }
  /// Frames a second the loop aims at when a person plays (scripts run as fast as they can).
  static int TargetFrameRate() { return targetFrameRate_; }
  static void SetTargetFrameRate(int rate) { targetFrameRate_ = rate > 0 ? rate : 60; }

 private:
  static inline bool quit_ = false;
  static inline int targetFrameRate_ = 60;
};

}  // namespace stagor

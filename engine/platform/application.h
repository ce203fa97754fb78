#pragma once
// What the game asks of the device it runs on: frame rate, quitting, links, reachability, folders,
// language, version, the screen, the cursor, memory and focus. The window module, when there is one,
// plugs its side in through SetDisplayHooks; without it the settings' size stands for the screen.
#include <functional>
#include <string>

#include "engine/core/signal.h"

namespace stagor {

struct ScreenSize {
  int width = 0, height = 0;  // pixels
  bool operator==(const ScreenSize&) const = default;
};

/// The window module's side of the screen and the cursor. Any member may be left empty.
struct DisplayHooks {
  std::function<ScreenSize()> windowSize;   // the drawable size of the game's window
  std::function<ScreenSize()> displaySize;  // the whole monitor
  std::function<void(int width, int height, bool fullScreen)> setResolution;
  std::function<void(bool visible)> setCursorVisible;
  std::function<void(bool locked)> setCursorLocked;
};

class Application {
 public:
  /// Frames a second when a person plays; 0 or less means the default (60).
  static void SetTargetFrameRate(int rate);
  static int TargetFrameRate();
  /// Ends the frame loop after this frame; the stores are written on the way out.
  static void Quit();

  /// Hands an http or https address to the desktop's opener, started without a shell. Anything else is
  /// refused (false, with a warning). Scripted and headless runs only log the address.
  static bool OpenUrl(const std::string& url);
  /// Replaces the opener (tests); nullptr restores the desktop's.
  static void SetUrlOpener(std::function<void(const std::string& url)> opener);
  /// True only when a configuration server is set: without one the game stays offline.
  static bool InternetReachable();

  /// The user's data folder: --profile, else $XDG_DATA_HOME/stagor, else ~/.local/share/stagor.
  static std::string PersistentDataPath();
  /// The folder of the shipped, read-only content.
  static std::string ShippedDataPath();
  /// The system's language as an English name: "English", "ChineseSimplified", "ChineseTraditional",
  /// "Japanese", "Korean", "French", "German", "Spanish", "Italian", "Portuguese", "Russian", or
  /// "Unknown". Read from LANGUAGE, LC_ALL, LC_MESSAGES and LANG, the first that is set.
  static std::string SystemLanguage();
  /// The program's version, as the build gave it ("1.0.0").
  static std::string Version();

  /// The game's window in pixels (what touches and the UI measure in).
  static ScreenSize WindowSize();
  /// The monitor's resolution; the window's when the window module cannot tell.
  static ScreenSize DisplayResolution();
  static void SetResolution(int width, int height, bool fullScreen);
  static bool FullScreen();
  static void SetCursorVisible(bool visible);
  static bool CursorVisible();
  /// A locked pointer stays inside the game's window.
  static void SetCursorLocked(bool locked);
  static bool CursorLocked();
  static void SetDisplayHooks(DisplayHooks hooks);

  /// Physical memory of the machine, in MiB.
  static int SystemMemoryMb();
  /// Switches the log's info and warning lines off or on; errors always show and count.
  static void SetLogEnabled(bool enabled);

  /// Focus of the game's window. The input module reports changes; the stores write on a loss.
  static bool HasFocus();
  static void NotifyFocus(bool focused);
  static Signal<bool>& FocusChanged();
};

/// True for an address that OpenUrl accepts: http or https, a host, no blanks or control characters.
bool IsOpenableUrl(const std::string& url);

}  // namespace stagor

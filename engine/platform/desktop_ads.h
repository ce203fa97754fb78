#pragma once
// The desktop's stand-ins for the ad networks' bridge classes on the platform side (desktop_ad_table.cpp
// lists what each serves). They use no network: a load is ready after a short delay and answers through the
// bridge's message queue. A rewarded video or an
// interstitial covers the window with a plainly labelled placeholder that holds the game's frames and
// swallows input; a video counts down 3 s and can be skipped, an interstitial can be closed. Banners and
// native ads show as a small strip for a moment that takes no input (the vendor's show themselves once
// loaded).
#include <functional>
#include <string>

#include "engine/platform/desktop_ad_table.h"

namespace stagor {

class DesktopAds {
 public:
  static constexpr const char* kBridgeClass = "com.qel.xiaomiad.XiaoMiADBridge";
  static constexpr float kLoadSeconds = 1.0f;
  static constexpr float kVideoSeconds = 3.0f;
  static constexpr float kStripSeconds = 2.5f;

  /// The bridge class and the pump that ticks it.
  static void Provide();
  /// The script command "adcontrol", which presses the cover's control.
  static void RegisterCommands();
  /// The ad package's stand-in.
  static void ProvidePackage();
  /// The bridge classes alone (tests tick them by hand).
  static void ProvideBridge();
  /// Advances the stand-in by real seconds: loads finish, countdowns run, the control is read.
  static void Tick(float seconds);
  /// Presses the cover's control (skip or close), as a click on it does.
  static void PressControl();
  /// What lets go of held keys, buttons and fingers (the input module's release); called when a full cover
  /// comes and again when it goes, so that nothing pressed over the cover reaches the game.
  static void SetInputRelease(std::function<void()> release);
  /// What tells whether the full cover's control is pressed now: a held click inside the rectangle
  /// (x, y, width, height in window pixels), or a key that presses it. Without one the window system's
  /// own mouse and keys are read.
  static void SetControlInput(std::function<bool(const float* controlRect)> pressed);
  /// For the other stand-ins (the ad package): runs `done` after that many seconds of Tick.
  static void After(float seconds, std::function<void()> done);
  static bool Covering();
  /// Covers the window as an ad of that kind does; `finish` ends a video (watched or skipped), `close`
  /// any other cover.
  static void CoverWith(StandInKind kind, std::function<void(bool watched)> finish,
                        std::function<void()> close);
  /// Forgets every load, cache and cover (tests).
  static void Reset();
};

}  // namespace stagor

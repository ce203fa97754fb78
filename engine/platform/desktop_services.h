#pragma once
// The desktop's stand-in for the phone's own side of the bridge: the activity's login gate and tracking
// points, the vendor account service and the analytics service. It uses no network and answers only through
// the bridge's message queue. Logins pass at once; the exit dialog is a real one.
#include <functional>
#include <string>

namespace stagor {

class DesktopServices {
 public:
  /// The object and callback the login gate answers to.
  static constexpr const char* kLoginReceiver = "RealName";
  /// Makes the desktop's classes available on the bridge.
  static void Provide();
  /// Asks whether to quit; true for yes. Scripted and headless runs answer no without asking (tests swap it).
  static void SetQuitQuestion(std::function<bool()> question);
  static bool AskToQuit();
};

}  // namespace stagor

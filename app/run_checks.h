#pragma once
// What a long unattended run watches for besides the engine's own errors: positions that are not
// finite numbers, a player outside the world, a pause that nothing on screen can end, and object or
// routine counts that keep rising while one scene stays loaded. A failed check is a logged error,
// which fails the run.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace stagor {

/// The centre of a usable on-screen control, and its object's path.
struct ScreenControl {
  std::string path;
  Vec2 centre{0};
};

class RunChecks {
 public:
  /// Usable controls whose centre is inside the window and not covered by other UI, in creation order; a
  /// stand-in ad's control comes first (its path is empty: it is clicked by position).
  static std::vector<ScreenControl> ControlsOnScreen();
  /// The checks that need no history: every position is finite, the player is inside the world. Logs
  /// an error for each failure and returns whether all passed.
  static bool CheckNow();

  /// Called once a frame by the run that keeps the history below.
  void Frame();
  bool Failed() const { return failed_; }

 private:
  void Fail(const std::string& what);
  void SampleCounts();

  bool failed_ = false;
  long frame_ = 0;
  long pausedFrames_ = 0, pausedWithoutControls_ = 0;
  std::string scene_;
  std::vector<size_t> objects_, routines_;  // a sample a minute since the scene came
};

/// Adds the "check" play-script command, which runs RunChecks::CheckNow.
void RegisterCheckCommand();

}  // namespace stagor

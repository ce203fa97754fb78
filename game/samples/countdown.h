#pragma once
// A small countdown timer that its owner ticks each frame, with optional callbacks at the end, on every
// tick and once when the elapsed share passes a mark.
#include <functional>

namespace stagor {

class Countdown {
 public:
  using NoParameterDel = std::function<void()>;

  explicit Countdown(float maxTime, NoParameterDel method = {}, NoParameterDel updateMethod = {},
                     float targetPer = 0, NoParameterDel perMethod = {});

  NoParameterDel method, updateMethod, perMethod;
  float maxTime = 0;                // seconds
  float nowTime = -1;               // seconds left; -1 = stopped
  bool isOnce = true;               // stop at the end; else loop
  bool isExecutePerMethod = false;  // the percentage callback has run in this run
  float targetPer = 0;

  /// The elapsed share, 0..1; 1 for a countdown without length.
  float NowPer() const;
  bool IsOver() const { return over_; }

  void Update();
  void Start(bool once);
  void Start(float newMaxTime, bool once);
  /// Calls `method` first, then starts.
  void StartImmediate(bool once);
  void Stop() { nowTime = -1; }
  void StartNextLoop();

 private:
  bool over_ = true;
};

}  // namespace stagor

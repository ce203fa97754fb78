#pragma once
// Control tracks of the timeline player: while one of a track's clips runs, every component on the bound
// object that takes time control hears the clip's start, gets the clip's local time each evaluation and
// hears its stop (at the clip's end, or when the sequence stops).
#include <vector>

#include "engine/core/component.h"

namespace stagor {

struct TimelineClip;

/// A component driven by a control clip.
class ITimeControl {
 public:
  virtual ~ITimeControl() = default;
  virtual void OnControlTimeStart() = 0;
  virtual void OnControlTimeStop() = 0;
  /// Seconds since the clip's start.
  virtual void SetTime(double time) = 0;
};

struct ControlClip {
  static void Describe(Type<ControlClip>& type);
  float start = 0, end = 1;
};

struct ControlTrack {
  static void Describe(Type<ControlTrack>& type);
  Ref<SceneObject> target;
  std::vector<ControlClip> clips;
  int running = -1;  // the clip under way, or -1

  /// Starts, drives or stops the controls for the sequence at `now`.
  void Evaluate(float now);
  /// Stops the controls of a running clip.
  void Stop();
  float End() const;

 private:
  std::vector<ITimeControl*> Controls() const;
};

}  // namespace stagor

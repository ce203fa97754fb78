#pragma once
// The fingers that are down, real or made, and the frame's list of touches built from them. A finger
// shows Began in the first frame after it went down (even if it lifted again within that frame), then
// Moved or Stationary, and Ended or Canceled once in the frame after it lifted. The list puts the mouse
// and real touches first, then the right stick's finger, then those made from keys, each group in the
// order they went down.
#include <optional>
#include <vector>

#include "engine/input/input.h"

namespace stagor {

class FingerSet {
 public:
  /// Puts a finger down and returns its id: `preferredId` when that is free, else the lowest free id
  /// above 0 (0 is kept for the left mouse button).
  int Press(TouchSource source, Vec2 position, int preferredId = -1);
  void Move(int id, Vec2 position);
  void Lift(int id);
  /// Lifts every finger as canceled (lost focus).
  void CancelAll();
  /// Fingers held down now, between frames too.
  int LiveCount() const;
  bool IsLive(int id) const;
  std::optional<Vec2> LivePosition(int id) const;

  /// Builds the frame's touches from what happened since the last frame.
  void BeginFrame(float realDelta);
  const std::vector<Touch>& Touches() const { return touches_; }
  const Touch* FindTouch(int id) const;
  void Clear();

 private:
  struct Track {
    int id = 0;
    TouchSource source = TouchSource::Screen;
    uint64_t order = 0;
    Vec2 position{0}, reported{0};
    bool unreported = true;  // went down since the last frame
    bool lifted = false, canceled = false, ended = false;
  };
  Track* Find(int id);
  const Track* Find(int id) const;
  bool InUse(int id) const { return Find(id) != nullptr; }

  std::vector<Track> tracks_;
  std::vector<Touch> touches_;
  uint64_t nextOrder_ = 0;
};

}  // namespace stagor

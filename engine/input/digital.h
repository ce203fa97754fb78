#pragma once
// One on-off input (a key, a mouse button, a named button, a pad button) with its edges. Events change
// the live state at any time; each frame sees the edges since the frame before. A fixed step sees an
// edge in the first fixed step after it, also when the frame it came in had no fixed step, and in no
// later one.
#include "engine/core/time.h"

namespace stagor {

class Digital {
 public:
  void Press() {
    if (live_) return;
    live_ = true;
    pendingDown_ = true;
  }
  void Release() {
    if (!live_) return;
    live_ = false;
    pendingUp_ = true;
  }
  /// Drops the edges no frame has taken yet: what happened meanwhile belonged to something else.
  void Forget() { pendingDown_ = pendingUp_ = false; }
  /// Takes the edges since the last frame (before the frame's fixed steps).
  void BeginFrame() {
    down_ = pendingDown_;
    up_ = pendingUp_;
    pendingDown_ = pendingUp_ = false;
    held_ = live_;
    fixedDown_.Begin(down_);
    fixedUp_.Begin(up_);
  }
  /// After each fixed step's hooks: the edges now belong to that step.
  void EndFixedStep(float step) {
    fixedDown_.Claim(step);
    fixedUp_.Claim(step);
  }

  /// Held at the start of this frame. A press and release within one frame reads as down and up, not held.
  bool Held() const { return held_; }
  bool Down() const { return Time::InFixedStep() ? fixedDown_.Seen(Time::FixedNow()) : down_; }
  bool Up() const { return Time::InFixedStep() ? fixedUp_.Seen(Time::FixedNow()) : up_; }
  /// The state as of the last event, between frames.
  bool Live() const { return live_; }

 private:
  struct FixedEdge {
    bool pending = false, claimed = false;
    float step = 0;  // the fixed step's time that saw it
    void Begin(bool edge) {
      if (pending && claimed) pending = false;
      if (edge) pending = true, claimed = false;
    }
    void Claim(float at) {
      if (pending && !claimed) claimed = true, step = at;
    }
    bool Seen(float at) const { return pending && (!claimed || step == at); }
  };
  bool live_ = false, pendingDown_ = false, pendingUp_ = false;
  bool held_ = false, down_ = false, up_ = false;
  FixedEdge fixedDown_, fixedUp_;
};

}  // namespace stagor

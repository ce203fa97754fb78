#pragma once
// The state every tween shares and the runner that advances them; internal to engine/tween.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/enum_table.h"
#include "engine/core/object.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"

namespace stagor {

enum class LoopType { Restart, Yoyo };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<LoopType> kLoopTypeNames[] = {{LoopType::Restart, "Restart"},
                                                       {LoopType::Yoyo, "Yoyo"}};
static_assert(EnumRowsDense(kLoopTypeNames));

namespace detail {

/// A callback that is skipped once its owner is gone (no owner: always called).
struct TweenCallback {
  RefBase owner;
  bool owned = false;
  std::function<void()> call;
  explicit operator bool() const { return bool(call); }
  void operator()() const;
};

class TweenCore {
 public:
  virtual ~TweenCore() = default;
  /// Reads the start values; runs once, at the first update that is past the delay.
  virtual void Capture() {}
  /// Shows progress through one loop: t is shaped by the ease and exactly 0 or 1 at the ends.
  virtual void Apply(float t) = 0;
  /// A new loop begins (sequences rewind their children here).
  virtual void BeginLoop(bool /*restart*/) {}

  /// Puts the tween at `time` seconds since its first update (delay included): applies the pose and
  /// fires the callbacks that the move passes.
  void Goto(float time);
  /// Back to before its start, as a sequence rewinds it: callbacks may fire again; nothing is applied.
  void Rewind();
  /// delay + duration * loops; a very large number for endless loops.
  float TotalDuration() const;
  float Shape(float t) const;

  std::string id;
  RefBase owner;  // the tween dies with it
  float duration = 0, delay = 0;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  std::shared_ptr<const Curve> curve;  // replaces the ease when set
  bool unscaled = false;
  bool paused = false;
  bool nested = false;   // driven by a sequence, not by the runner
  bool autoKill = true;  // false: a completed tween stays, to be sought or rewound, until killed

  float elapsed = 0;
  uint64_t createdFrame = 0;
  bool captured = false, complete = false, killed = false;
  int loop = 0;  // the loop the tween is in
  TweenCallback onComplete, onUpdate, onStepComplete;
};

/// Owns the tweens that are not inside a sequence and advances them once a frame.
class TweenRunner {
 public:
  static void Add(std::shared_ptr<TweenCore> tween);
  static void Advance();
  /// Stops a tween; `complete` first puts it on its end and fires its completion.
  static void Finish(TweenCore& tween, bool complete);
  static std::vector<std::shared_ptr<TweenCore>>& All();
  static void Install();
};

}  // namespace detail
}  // namespace stagor

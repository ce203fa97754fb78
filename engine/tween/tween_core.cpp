#include "engine/tween/tween_core.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace stagor::detail {

namespace {
constexpr float kEndless = 1e30f;
// Frame times summed in floats fall a hair short of round numbers: 60 frames of 1/60 s make 0.99999994.
constexpr float kSlack = 1e-5f;

class TweenSystem final : public EngineSystem {
 public:
  void OnFrame() override { TweenRunner::Advance(); }
};
}  // namespace

void TweenCallback::operator()() const {
  if (!call) return;
  if (owned && !Alive(owner.GetObject())) return;
  call();
}

float TweenCore::TotalDuration() const { return loops < 0 ? kEndless : delay + duration * float(loops); }

float TweenCore::Shape(float t) const {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return curve ? curve->Evaluate(t) : Evaluate(ease, t);
}

void TweenCore::Goto(float time) {
  elapsed = std::max(0.0f, time);
  if (elapsed < delay) return;
  if (!captured) {
    captured = true;
    Capture();
  }
  float local = elapsed - delay;
  // Endless loops of no length would never end; they play once.
  bool done = (loops >= 0 || duration <= 0) && local >= duration * float(std::max(loops, 1)) - kSlack;
  int at = 0;
  float fraction = 1;
  if (done) {
    at = std::max(loops, 1) - 1;
  } else {
    at = int((local + kSlack) / duration);
    fraction = std::max(0.0f, (local - float(at) * duration) / duration);
  }
  auto yoyoed = [&](int loopIndex, float f) {
    return loopType == LoopType::Yoyo && loopIndex % 2 == 1 ? 1 - f : f;
  };
  // Each loop passed on the way ends on its end pose, so nothing (a sequence's callbacks) is skipped.
  while (loop < at) {
    Apply(Shape(yoyoed(loop, 1)));
    onStepComplete();
    ++loop;
    BeginLoop(loopType == LoopType::Restart);
  }
  if (at < loop) loop = at;  // a sequence moved it backwards
  Apply(Shape(yoyoed(at, fraction)));
  onUpdate();
  if (!done) {
    complete = false;
  } else if (!complete) {
    complete = true;
    onStepComplete();
    onComplete();
  }
}

void TweenCore::Rewind() {
  complete = false;
  loop = 0;
  elapsed = 0;
  BeginLoop(false);
}

void TweenRunner::Add(std::shared_ptr<TweenCore> tween) {
  tween->createdFrame = Time::FrameCount();
  All().push_back(std::move(tween));
}

std::vector<std::shared_ptr<TweenCore>>& TweenRunner::All() {
  static std::vector<std::shared_ptr<TweenCore>> tweens;
  return tweens;
}

void TweenRunner::Advance() {
  auto& tweens = All();
  uint64_t frame = Time::FrameCount();
  // By index: callbacks may add tweens, which wait for the next frame.
  size_t count = tweens.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<TweenCore> tween = tweens[i];
    if (tween->killed || tween->complete || tween->nested) continue;
    if (!Alive(tween->owner.GetObject())) {
      tween->killed = true;
      continue;
    }
    if (tween->paused) continue;
    // The frame that made it has already passed when the tween first runs: its clock starts now.
    float dt = tween->createdFrame == frame ? 0.0f : (tween->unscaled ? Time::RealDelta() : Time::Delta());
    try {
      tween->Goto(tween->elapsed + dt);
    } catch (const std::exception& error) {
      Log::Error("a tween failed and was killed: {}", error.what());
      tween->killed = true;
    }
  }
  std::erase_if(tweens, [](const auto& t) { return t->killed || (t->complete && t->autoKill) || t->nested; });
}

void TweenRunner::Finish(TweenCore& tween, bool complete) {
  if (tween.killed) return;
  if (complete && !tween.complete && Alive(tween.owner.GetObject())) {
    // An endless tween completes on the end of its current loop.
    float end =
        tween.loops < 0 ? tween.delay + tween.duration * float(tween.loop + 1) : tween.TotalDuration();
    if (tween.loops < 0) tween.loops = tween.loop + 1;
    try {
      tween.Goto(end);
    } catch (const std::exception& error) {
      Log::Error("a tween failed while completing: {}", error.what());
    }
  }
  tween.killed = true;
}

void TweenRunner::Install() {
  static TweenSystem system;
  static bool installed = false;
  if (!installed) World::AddSystem(&system);
  installed = true;
}

}  // namespace stagor::detail

/*
 * Plays several tweens as one. The Sequence methods only lay out the timeline: they hand a tween
 * and its start time to SequenceCore, which records it and grows the duration. During play, Apply
 * turns the overall progress into seconds and moves the entries there with Goto.
 */
#include "engine/tween/sequence.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/tween/value_tween.h"

namespace stagor {

namespace {
class SequenceCore final : public detail::TweenCore {
 public:
  struct Entry {
    float start;
    std::shared_ptr<detail::TweenCore> tween;
  };
  std::vector<Entry> entries;  // in insertion order
  float lastStart = 0;
  float position = 0;  // seconds into the current pass

  void Apply(float t) override {
    float at = t * duration;
    bool forward = at >= position;
    position = at;
    // Forward, earlier entries first; backward, later ones first, so that the earliest pose wins.
    auto visit = [&](Entry& entry) {
      if (entry.tween->owner.generation && !Alive(entry.tween->owner.GetObject())) return;
      // An entry of length 1 starting at 2 is sent to 0.5 at second 2.5 and held at 1 from second
      // 3 on. Before its start it is touched only if it has already played, to take it back to 0.
      if (at >= entry.start)
        entry.tween->Goto(std::min(at - entry.start, entry.tween->TotalDuration()));
      else if (entry.tween->captured && entry.tween->elapsed > 0)
        entry.tween->Goto(0);
    };
    if (forward)
      std::for_each(entries.begin(), entries.end(), visit);
    else
      std::for_each(entries.rbegin(), entries.rend(), visit);
  }

  void BeginLoop(bool restart) override {
    // A restart shows the start again; a yoyo turns back from where it is.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
      if (restart && it->tween->captured) it->tween->Goto(0);
      it->tween->Rewind();
    }
    // Apply compares against this to find its direction: from 0 the next pass counts as forward,
    // from duration as backward.
    position = restart ? 0 : duration;
  }

  void Add(float start, Tween tween) {
    auto core = tween.Core();
    if (!core || core->nested || core->killed || core->complete || core.get() == this) {
      Log::Error("a sequence was given a tween that is gone or already in a sequence");
      return;
    }
    if (core->loops < 0) {
      Log::Error("a sequence cannot hold an endless tween; it plays once");
      core->loops = 1;
    }
    core->nested = true;
    lastStart = std::max(start, 0.0f);
    entries.push_back({lastStart, core});
    // An insert inside the present length leaves it alone: at length 3, a one-second tween at 1
    // keeps 3, while one at 2.5 makes it 3.5.
    duration = std::max(duration, lastStart + core->TotalDuration());
  }
};

SequenceCore* Of(const Tween& tween) { return static_cast<SequenceCore*>(tween.Core().get()); }
}  // namespace

Sequence::Sequence(const Object* owner) {
  auto core = std::make_shared<SequenceCore>();
  core->owner.Set(owner);
  core->ease = Ease::Linear;
  detail::TweenRunner::Add(core);
  core_ = core;
}

Sequence& Sequence::Append(Tween tween) {
  if (auto* core = Of(*this)) core->Add(core->duration, tween);
  return *this;
}
Sequence& Sequence::Join(Tween tween) {
  if (auto* core = Of(*this)) core->Add(core->lastStart, tween);
  return *this;
}
Sequence& Sequence::Insert(float seconds, Tween tween) {
  if (auto* core = Of(*this)) {
    // Add moves lastStart; putting it back keeps a following Join aligned with the tween before
    // the insert.
    float last = core->lastStart;
    core->Add(seconds, tween);
    core->lastStart = last;
  }
  return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
  if (auto* core = Of(*this)) core->duration += std::max(seconds, 0.0f);
  return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> call) {
  auto* core = Of(*this);
  if (!core) return *this;
  Tween step = Tween::DelayedCall(nullptr, 0, std::move(call));
  step.SetOwner(core->owner.GetObject());
  core->Add(core->duration, step);
  return *this;
}
float Sequence::Length() const {
  auto* core = Of(*this);
  return core ? core->duration : 0.0f;
}

}  // namespace stagor

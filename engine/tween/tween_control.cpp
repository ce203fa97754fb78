// The settings and controls of a tween handle; a handle whose tween has gone ignores them.
#include <cmath>

#include "engine/tween/tween.h"

namespace stagor {

using detail::TweenRunner;

namespace {
// `owned` tells a callback that never had an owner, which is always called, from one whose owner
// has gone, which is skipped.
detail::TweenCallback Callback(const Object* owner, std::function<void()> call) {
  detail::TweenCallback callback;
  callback.owned = owner != nullptr;
  callback.owner.Set(owner);
  callback.call = std::move(call);
  return callback;
}
}  // namespace

Tween& Tween::SetEase(Ease ease) {
  if (auto core = Core()) {
    core->ease = ease;
    // A curve takes precedence over the ease in Shape, so an old one must go for the new ease to
    // show.
    core->curve.reset();
  }
  return *this;
}
Tween& Tween::SetEase(const Curve& curve) {
  // Copied, so the caller's curve may change or go afterwards.
  if (auto core = Core()) core->curve = std::make_shared<Curve>(curve);
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  if (auto core = Core()) core->delay = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto core = Core()) {
    // Any negative count means endless, and 0 plays once.
    core->loops = loops < 0 ? -1 : std::max(loops, 1);
    core->loopType = type;
  }
  return *this;
}
Tween& Tween::SetUpdate(bool unscaled) {
  if (auto core = Core()) core->unscaled = unscaled;
  return *this;
}
Tween& Tween::SetId(std::string id) {
  if (auto core = Core()) core->id = std::move(id);
  return *this;
}
Tween& Tween::SetOwner(const Object* owner) {
  if (auto core = Core()) core->owner.Set(owner);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> call) { return OnComplete(nullptr, std::move(call)); }
Tween& Tween::OnComplete(const Object* owner, std::function<void()> call) {
  // There is one slot: a second call replaces the first callback.
  if (auto core = Core()) core->onComplete = Callback(owner, std::move(call));
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> call) {
  if (auto core = Core()) core->onUpdate = Callback(nullptr, std::move(call));
  return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> call) {
  if (auto core = Core()) core->onStepComplete = Callback(nullptr, std::move(call));
  return *this;
}

void Tween::Kill(bool complete) {
  // A nested tween is left alone, as its sequence drives it. The local shared pointer keeps the
  // core alive while its callbacks run.
  if (auto core = Core(); core && !core->nested) TweenRunner::Finish(*core, complete);
}
Tween& Tween::SetAutoKill(bool autoKill) {
  if (auto core = Core()) core->autoKill = autoKill;
  return *this;
}

void Tween::Goto(float seconds, bool andPlay) {
  auto core = Core();
  if (!core || core->killed || core->nested || !Alive(core->owner.GetObject())) return;
  core->Goto(std::isfinite(seconds) ? seconds : 0.0f);
  // Set after the jump, so it overrides a Pause or Play made by a callback during it.
  core->paused = !andPlay;
}

void Tween::Rewind() {
  auto core = Core();
  if (!core || core->killed || core->nested || !Alive(core->owner.GetObject())) return;
  // Before capture the tween has changed nothing, and a jump could itself capture and fire
  // onUpdate.
  if (core->captured) core->Goto(0);
  // Clears the loop and completion state, so the completion can fire again when played.
  core->Rewind();
  core->paused = true;
}

void Tween::Pause() {
  // The runner skips a paused tween before adding time, but after checking its owner, so it still
  // dies with the owner.
  if (auto core = Core()) core->paused = true;
}
void Tween::Play() {
  if (auto core = Core()) core->paused = false;
}
bool Tween::IsActive() const {
  auto core = Core();
  // A paused tween is still active; a completed one kept by SetAutoKill(false) is not, until it is
  // rewound or sought back.
  return core && !core->killed && !core->complete && Alive(core->owner.GetObject());
}
float Tween::Elapsed() const {
  auto core = Core();
  return core ? core->elapsed : 0.0f;
}

namespace {
template <class Match>
int FinishWhere(Match match, bool complete) {
  int count = 0;
  // A completion may start or kill other tweens; work on a snapshot.
  auto tweens = TweenRunner::All();
  // Flags are tested at each tween's turn, so one killed by an earlier completion is not counted.
  // Tweens started by a completion are not in the copy and survive. Finish only marks; the list is
  // swept in Advance.
  for (auto& core : tweens)
    if (!core->killed && !core->complete && !core->nested && match(*core)) {
      TweenRunner::Finish(*core, complete);
      ++count;
    }
  return count;
}
}  // namespace

int Tween::Kill(const std::string& id, bool complete) {
  return FinishWhere([&](const detail::TweenCore& core) { return core.id == id; }, complete);
}
int Tween::KillOwnedBy(const Object* owner, bool complete) {
  RefBase ref;
  ref.Set(owner);
  // A null owner matches nothing.
  return FinishWhere([&](const detail::TweenCore& core) { return owner && core.owner == ref; }, complete);
}
int Tween::ActiveCount() {
  int count = 0;
  // Finished tweens stay listed until the next sweep, hence the flag tests. Paused ones count.
  for (auto& core : TweenRunner::All())
    count += !core->killed && !core->complete && !core->nested && Alive(core->owner.GetObject());
  return count;
}

}  // namespace stagor

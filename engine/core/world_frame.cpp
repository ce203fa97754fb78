/*
 * Advances the world one frame at a time and drives its routines. Frame moves the clocks, then
 * runs starts, hooks, systems and routine passes in a fixed order, with queued destruction near
 * the end. Routines are coroutines: StartRoutine runs one up to its first wait, and each
 * RunRoutines pass uses Step and Ready to decide whether it may go on. Stopping one sets a flag,
 * and the sweep at the end of a pass destroys it.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/core/world_state.h"

namespace stagor {

namespace {
// More steps than this in one frame would only make a slow frame slower.
constexpr int kMaxFixedStepsPerFrame = 8;
enum Hook { kFrame = 0, kFixed = 1, kLate = 2 };
}  // namespace

// The size is read again each turn because a hook may enable components, which append here; those
// not yet started are skipped. Destroyed components leave a null entry, since DestroyNow disables
// before it frees.
void World::RunHooks(int hook) {
  auto& list = S().hooks[hook];
  for (size_t i = 0; i < list.size(); ++i) {
    Component* component = list[i];
    if (!component || component->doomed_ || !component->started_) continue;
    switch (hook) {
      case kFrame:
        Guard(*component, "OnFrame", [&] { component->OnFrame(); });
        break;
      case kFixed:
        Guard(*component, "OnFixedStep", [&] { component->OnFixedStep(); });
        break;
      default:
        Guard(*component, "OnLateFrame", [&] { component->OnLateFrame(); });
        break;
    }
  }
  // Close the gaps that disabled components left, keeping the order.
  size_t kept = 0;
  for (size_t i = 0; i < list.size(); ++i)
    if (Component* component = list[i]) {
      // The stored index must follow the move, or a later DisableComponent would blank another
      // component's entry. For [A, null, C], C moves from 2 to 1.
      component->hookIndex_[hook] = int(kept);
      list[kept++] = component;
    }
  list.resize(kept);
}

namespace {
// Systems are few and rarely change; walking them by index lets one remove itself safely and costs no copy.
template <class F>
void ForEachSystem(std::vector<EngineSystem*>& systems, F&& call) {
  for (size_t i = 0; i < systems.size(); ++i) call(*systems[i]);
}
}  // namespace

void World::Frame(float realSeconds) {
  State& s = S();
  // Written as a negated test so that NaN becomes 0 as well as negative values.
  if (!(realSeconds >= 0)) realSeconds = 0;
  ++Time::frame_;
  Time::realDelta_ = realSeconds;
  Time::realTime_ += realSeconds;
  float scaled = realSeconds * Time::scale_;
  Time::delta_ = scaled;
  Time::time_ += scaled;

  ForEachSystem(s.systems, [](EngineSystem& system) { system.OnFrameBegin(); });
  ProcessLoads();
  RunPendingStarts();

  // Caps the backlog at 8 steps. At 0.02 seconds a step, a frame of 0.5 seconds at scale 1 keeps
  // 0.16 and drops the rest.
  s.fixedAccumulator = std::min(s.fixedAccumulator + scaled, Time::kFixedDelta * kMaxFixedStepsPerFrame);
  // A little slack keeps 50 steps a second from losing one to rounding.
  while (s.fixedAccumulator >= Time::kFixedDelta - 1e-5f) {
    s.fixedAccumulator = std::max(0.0f, s.fixedAccumulator - Time::kFixedDelta);
    Time::fixedTime_ += Time::kFixedDelta;
    Time::inFixedStep_ = true;
    RunPendingStarts();
    RunHooks(kFixed);
    ForEachSystem(s.systems, [](EngineSystem& system) { system.OnFixedStep(); });
    RunRoutines(Wait::FixedStep);
    Time::inFixedStep_ = false;
  }
  ForEachSystem(s.systems, [](EngineSystem& system) { system.OnAfterFixedSteps(); });

  RunHooks(kFrame);
  RunRoutines(Wait::NextFrame);
  ForEachSystem(s.systems, [](EngineSystem& system) { system.OnFrame(); });
  RunHooks(kLate);
  ForEachSystem(s.systems, [](EngineSystem& system) { system.OnLateFrame(); });
  ForEachSystem(s.systems, [](EngineSystem& system) { system.OnRender(); });
  RunRoutines(Wait::EndOfFrame);
  ProcessDestruction();
  ForEachSystem(s.systems, [](EngineSystem& system) { system.OnFrameEnd(); });
}

// ---- Routines -------------------------------------------------------------------------------------

namespace detail {
WaitAwaiter MakeWait(Wait::Kind kind, double seconds) {
  Wait wait;
  wait.kind = kind;
  wait.seconds = seconds;
  return {std::move(wait)};
}

// Turns a length into a deadline at the moment the wait begins: 0.5 seconds begun at time 3 ends
// at 3.5. The frame and serial are what Ready compares against.
void BeginWait(Wait& wait) {
  wait.frame = Time::FrameCount();
  wait.serial = World::RoutineSerial();
  if (wait.kind == Wait::GameTime) wait.until = double(Time::Now()) + wait.seconds;
  if (wait.kind == Wait::RealTime) wait.until = double(Time::RealNow()) + wait.seconds;
}
}  // namespace detail

// Runs the child at once. If it finishes without waiting, false lets the parent carry on without
// suspending; otherwise the parent records it as its child, and Step resumes the child first.
bool Routine::await_suspend(Handle parent) {
  handle_.resume();
  if (handle_.done()) return false;
  parent.promise().child = handle_;
  return true;
}

void Routine::await_resume() {
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

uint64_t World::RoutineSerial() { return S().routineSerial; }

namespace {
// NextFrame needs a later frame number, while the kinds below it need a later pass: a FixedStep
// wait begun in pass 12 cannot end in pass 12, but can in a later fixed pass of the same frame.
// Timed and conditional waits are tested only in the NextFrame phase, and an empty condition never
// ends.
bool Ready(const Wait& wait, Wait::Kind phase, uint64_t serial) {
  switch (wait.kind) {
    case Wait::None:
      return true;
    case Wait::NextFrame:
      return phase == Wait::NextFrame && Time::FrameCount() > wait.frame;
    case Wait::EndOfFrame:
      return phase == Wait::EndOfFrame && serial > wait.serial;
    case Wait::FixedStep:
      return phase == Wait::FixedStep && serial > wait.serial;
    case Wait::GameTime:
      return phase == Wait::NextFrame && serial > wait.serial && Time::Now() >= wait.until - 1e-5;
    case Wait::RealTime:
      return phase == Wait::NextFrame && serial > wait.serial && Time::RealNow() >= wait.until - 1e-5;
    case Wait::Until:
      return phase == Wait::NextFrame && serial > wait.serial && wait.condition && wait.condition();
  }
  return false;
}

// Resumes the innermost awaited routine when its wait is over; true when `handle` has finished.
bool Step(Routine::Handle handle, Wait::Kind phase, uint64_t serial) {
  auto& promise = handle.promise();
  if (promise.child) {
    if (!Step(promise.child, phase, serial)) return false;
    promise.child = {};
  } else if (!Ready(promise.wait, phase, serial)) {
    return false;
  }
  promise.wait = {};
  handle.resume();
  return handle.done();
}
}  // namespace

RoutineId World::StartRoutine(Behaviour& owner, Routine routine) {
  State& s = S();
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  if (!owner.Owner().ActiveInHierarchy() || owner.IsDoomed()) {
    Log::Error("{}: a routine cannot start on an inactive object", owner.Path());
    handle.destroy();
    return {};
  }
  uint64_t id = s.nextRoutine++;
  RefBase ref;
  ref.Set(&owner);
  s.routines.push_back({id, handle, ref, false});
  size_t index = s.routines.size() - 1;
  bool done = false;
  try {
    done = Step(handle, Wait::None, s.routineSerial);
  } catch (...) {
    done = true;
  }
  // The routine may have started others, so find it again by index.
  if (done) {
    if (handle.promise().error) {
      try {
        std::rethrow_exception(handle.promise().error);
      } catch (const std::exception& error) {
        ReportHookError(owner, "a routine", error.what());
      }
    }
    // Only flagged: this may be running inside a RunRoutines pass, whose loop depends on the
    // positions in the list.
    s.routines[index].stopped = true;
  }
  return {id};
}

void World::RunRoutines(Wait::Kind phase) {
  State& s = S();
  uint64_t serial = ++s.routineSerial;
  for (size_t i = 0; i < s.routines.size(); ++i) {
    if (s.routines[i].stopped) continue;
    auto* owner = static_cast<Behaviour*>(s.routines[i].owner.GetObject());
    if (!owner || !owner->Owner().ActiveInHierarchy()) {
      s.routines[i].stopped = true;
      continue;
    }
    // Copied out because Step may start routines, and the growing list can move its entries.
    Routine::Handle handle = s.routines[i].handle;
    if (Step(handle, phase, serial)) {
      if (handle.promise().error) {
        try {
          std::rethrow_exception(handle.promise().error);
        } catch (const std::exception& error) {
          ReportHookError(*owner, "a routine", error.what());
        }
      }
      s.routines[i].stopped = true;
    }
  }
  // Finished and stopped coroutines are destroyed only after the loop, because a routine may have
  // stopped itself while it was still running.
  std::vector<State::RoutineEntry> live;
  live.reserve(s.routines.size());
  for (auto& entry : s.routines) {
    if (entry.stopped)
      entry.handle.destroy();
    else
      live.push_back(entry);
  }
  s.routines.swap(live);
}

// Sets a flag only, so a routine that stops itself runs on to its next wait and is then not
// resumed. An unknown id does nothing.
void World::StopRoutine(RoutineId id) {
  for (auto& entry : S().routines)
    if (entry.id == id.value) entry.stopped = true;
}

void World::StopRoutines(const Behaviour& owner) {
  RefBase ref;
  ref.Set(&owner);
  for (auto& entry : S().routines)
    if (entry.owner == ref) entry.stopped = true;
}

bool World::RoutineRunning(RoutineId id) {
  // A stopped entry stays listed until the next sweep, so being found is not enough.
  for (auto& entry : S().routines)
    if (entry.id == id.value) return !entry.stopped;
  return false;
}

size_t World::RoutineCount() {
  size_t count = 0;
  for (auto& entry : S().routines) count += entry.stopped ? 0 : 1;
  return count;
}

RoutineId Behaviour::StartRoutine(Routine routine) { return World::StartRoutine(*this, std::move(routine)); }
void Behaviour::StopRoutine(RoutineId id) { World::StopRoutine(id); }
void Behaviour::StopAllRoutines() { World::StopRoutines(*this); }

}  // namespace stagor

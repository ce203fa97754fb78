#pragma once
// Routines are C++20 coroutines owned by a behaviour. A routine runs at once up to its first wait,
// survives its behaviour being disabled, ends when the behaviour's object is deactivated or destroyed,
// and can be stopped from anywhere, also from inside another routine.
//
//   Routine Blink() {
//     while (true) { co_await Seconds(0.5f); light->SetEnabled(!light->Enabled()); }
//   }
//   StartRoutine(Blink());
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace stagor {

/// What a suspended routine waits for.
struct Wait {
  enum Kind { None, NextFrame, EndOfFrame, FixedStep, GameTime, RealTime, Until };
  Kind kind = None;
  double seconds = 0;               // GameTime, RealTime: how long, from the moment the wait begins
  double until = 0;                 // the clock value to reach
  uint64_t frame = 0;               // the frame it began waiting in
  uint64_t serial = 0;              // the routine pass it began waiting in
  std::function<bool()> condition;  // Until
};

class Routine {
 public:
  struct promise_type {
    Wait wait;
    std::coroutine_handle<promise_type> child;  // a routine this one awaits
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = other.handle_;
      other.handle_ = {};
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() { Reset(); }

  Handle Release() {
    Handle handle = handle_;
    handle_ = {};
    return handle;
  }

  // Awaiting a routine runs it at once and resumes the caller when it has finished.
  bool await_ready() const noexcept { return !handle_; }
  bool await_suspend(Handle parent);
  void await_resume();

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

/// Names one started routine, to stop it later. Zero names none.
struct RoutineId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
};

namespace detail {
/// Stamps a wait with the clocks at the moment it begins.
void BeginWait(Wait& wait);
struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) {
    handle.promise().wait = std::move(wait);
    BeginWait(handle.promise().wait);
  }
  void await_resume() const noexcept {}
};
WaitAwaiter MakeWait(Wait::Kind kind, double seconds);
}  // namespace detail

/// Waits seconds of game time (stops while paused).
inline detail::WaitAwaiter Seconds(float seconds) { return detail::MakeWait(Wait::GameTime, seconds); }
/// Waits seconds of real time (goes on while paused).
inline detail::WaitAwaiter RealSeconds(float seconds) { return detail::MakeWait(Wait::RealTime, seconds); }
/// Resumes in the next frame, after the frame hooks.
inline detail::WaitAwaiter NextFrame() { return detail::MakeWait(Wait::NextFrame, 0); }
/// Resumes at the end of this frame, after drawing.
inline detail::WaitAwaiter EndOfFrame() { return detail::MakeWait(Wait::EndOfFrame, 0); }
/// Resumes after the next fixed step.
inline detail::WaitAwaiter FixedStep() { return detail::MakeWait(Wait::FixedStep, 0); }
namespace detail {
// Holds the condition itself and gives it up to the routine as it suspends. GCC 12 may destroy a
// temporary of a co_await expression twice: a condition with captures must therefore be a named
// variable, `auto ready = [this] { return done; }; co_await WaitUntil(ready);`, never a lambda written
// inside the co_await, whose captured values would be released twice.
template <class Condition>
struct UntilAwaiter {
  Condition condition;
  bool negate = false;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) {
    Wait& wait = handle.promise().wait;
    wait = Wait{};
    wait.kind = Wait::Until;
    if (negate)
      wait.condition = [condition = std::move(condition)]() mutable { return !condition(); };
    else
      wait.condition = std::move(condition);
    BeginWait(wait);
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

/// Resumes in the first frame in which the condition holds (checked after the frame hooks). Pass a named
/// condition (see UntilAwaiter).
template <class Condition>
detail::UntilAwaiter<std::decay_t<Condition>> WaitUntil(Condition&& condition) {
  return {std::forward<Condition>(condition), false};
}
template <class Condition>
detail::UntilAwaiter<std::decay_t<Condition>> WaitWhile(Condition&& condition) {
  return {std::forward<Condition>(condition), true};
}

}  // namespace stagor

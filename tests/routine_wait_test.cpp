// A routine waiting on a condition that captures values, the way game code writes it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace stagor {

namespace {

// Parks a routine on a condition that captures a shared flag, the expected round and the object,
// then drives it frame by frame. The test raises the flag through the shared pointer; the routine
// wakes, lowers it, counts the round and waits again, three rounds in all.
class Waiter : public Behaviour {
 public:
  void OnStart() override { StartRoutine(Wait()); }
  Routine Wait() {
    auto flag = std::make_shared<bool>(false);
    shared = flag;
    for (int round = 0; round < 3; ++round) {
      int expected = round;
      auto ready = [flag, expected, this] { return *flag && rounds == expected; };
      // The condition is a named local, so it and its captures live in the coroutine's frame for
      // the whole wait.
      co_await WaitUntil(ready);
      *flag = false;
      ++rounds;
    }
  }
  std::shared_ptr<bool> shared;
  int rounds = 0;
};

TEST(RoutineWait, AConditionThatCapturesValuesHoldsThemUntilItIsMet) {
  World::Reset();
  auto* waiter = World::CreateObject("Waiter").AddComponent<Waiter>();
  for (int round = 0; round < 3; ++round) {
    World::Frame(1.0f / 60);
    World::Frame(1.0f / 60);
    EXPECT_EQ(waiter->rounds, round);
    *waiter->shared = true;
    World::Frame(1.0f / 60);
    World::Frame(1.0f / 60);
    EXPECT_EQ(waiter->rounds, round + 1);
  }
  World::Reset();
}

}  // namespace

}  // namespace stagor

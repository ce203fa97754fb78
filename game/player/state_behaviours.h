#pragma once
// Animator state behaviours of the creature's animators.
#include "engine/anim/state_behaviour.h"
#include "engine/core/event_list.h"
#include "engine/core/type.h"

namespace stagor {

/// Invokes a foot attack's effect hook of the body attack when its state begins.
class FootAttackState : public StateBehaviour {
 public:
  static void Describe(Type<FootAttackState>& type) {
    type.Field("effectIndex", &FootAttackState::effectIndex);
  }
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override;
  int effectIndex = 0;
};

/// Makes the player immune while a roll begins.
class DRollingStateBehavior : public StateBehaviour {
 public:
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override;
};

/// Three designer events; leaving the state also ends the deer body's get-up.
class AnimStateBehavior : public StateBehaviour {
 public:
  static void Describe(Type<AnimStateBehavior>& type) {
    type.Field("EnterEvents", &AnimStateBehavior::EnterEvents)
        .Field("UpdateEvents", &AnimStateBehavior::UpdateEvents)
        .Field("ExitEvents", &AnimStateBehavior::ExitEvents);
  }
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { EnterEvents.Invoke(); }
  void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { UpdateEvents.Invoke(); }
  void OnStateExit(Animator&, const AnimatorStateInfo&, int) override;
  EventList EnterEvents, UpdateEvents, ExitEvents;
};

/// Ends the human form's greeting or dance when the animator reaches its state.
class DHumanBehaviour : public StateBehaviour {
 public:
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override;
};

}  // namespace stagor

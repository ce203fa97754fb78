/*
 * Loads a small rigged scene for each animator test and gives the tests ways to see what the
 * animator did. Listener and StateCounter write to one shared journal, so clip events and state
 * changes can be compared in the order they happened, while the other components keep their values
 * in fields. SetUp registers these types before it loads the scene, then empties the journal's
 * leftovers from earlier tests and runs one frame, so a test starts with the animator already
 * going.
 */
#pragma once
// The slider rig (tests/content/scenes/anim_slider.json) and the small components its tests watch.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/registration.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace stagor::testing {

// A static inside an inline function is one object for the whole program, so every test source
// that includes this header shares the same journal.
inline std::vector<std::string>& AnimJournal() {
  static std::vector<std::string> journal;
  return journal;
}

/// Fields for clips to drive.
class Gauge : public Component {
 public:
  static void Describe(Type<Gauge>& type) { type.Field("level", &Gauge::level).Field("tint", &Gauge::tint); }
  float level = -1;
  Color tint{1, 1, 1, 1};
};

/// Receives clip events.
class Listener : public Behaviour {
 public:
  static void Describe(Type<Listener>& type) {
    type.Method("Count", &Listener::Count).Method("Say", &Listener::Say).Method("Shown", &Listener::Shown);
  }
  void Count(int value) { AnimJournal().push_back("count " + std::to_string(value)); }
  void Say(std::string text) { AnimJournal().push_back("say " + text); }
  void Shown() { AnimJournal().push_back("shown"); }
};

/// Takes root motion over.
class MoveTaker : public Behaviour {
 public:
  // Adds up the movement of each call, so travelled is the whole distance since the start. Needs
  // an Animator on the same object.
  void OnAnimatorMove() override { travelled += GetComponent<Animator>()->DeltaPosition(); }
  Vec3 travelled{0};
};

/// Sets IK goals each pass.
class Reacher : public Behaviour {
 public:
  void OnAnimatorIK(int layer) override {
    Animator& animator = *GetComponent<Animator>();
    layers.push_back(layer);
    animator.SetIKPosition(IkGoal::RightHand, hand);
    animator.SetIKPositionWeight(IkGoal::RightHand, handWeight);
    // With a weight of 0 the look goal is left untouched, not set to zero; the hand goal is set on
    // each pass.
    if (lookWeight > 0) {
      animator.SetLookAtPosition(look);
      animator.SetLookAtWeight(lookWeight);
    }
    if (moveBody) animator.SetBodyPosition(body);
  }
  Vec3 hand{0}, look{0}, body{0};
  float handWeight = 1, lookWeight = 0;
  bool moveBody = false;
  std::vector<int> layers;
};

/// Writes down its state's enter, update and exit.
class StateCounter : public StateBehaviour {
 public:
  static void Describe(Type<StateCounter>& type) { type.Field("label", &StateCounter::label); }
  void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override { Note("enter " + info.name); }
  void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { updates++; }
  void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override { Note("exit " + info.name); }
  // With the label "raise", entering Act.Raise is noted as "raise enter Act.Raise".
  void Note(const std::string& text) { AnimJournal().push_back(label + " " + text); }
  std::string label;
  int updates = 0;
};

inline void RegisterAnimTestTypes() {
  // The five types are registered together, so finding the first one means all are there.
  if (Types::Find("Test.Gauge")) return;
  Types::Register<Gauge>("Test.Gauge");
  Types::Register<Listener>("Test.Listener");
  Types::Register<MoveTaker>("Test.MoveTaker");
  Types::Register<Reacher>("Test.Reacher");
  Types::Register<StateCounter>("Test.StateCounter");
}

class AnimatorTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;
  void SetUp() override {
    RegisterAnimTestTypes();
    World::Reset();
    Time::SetScale(1);
    Log::ResetErrors();
    AnimJournal().clear();
    World::LoadSceneNow("anim_slider");
    rig = World::Find("Rig");
    // A failed assertion here leaves SetUp at once, before the null pointer is used, and the test
    // body does not run.
    ASSERT_TRUE(rig);
    animator = rig->GetComponent<Animator>();
    ASSERT_TRUE(animator);
    Transform& t = rig->GetTransform();
    root = t.FindDeep("Root");
    arm = t.FindDeep("Arm");
    fore = t.FindDeep("Fore");
    hand = t.FindDeep("Hand");
    ASSERT_TRUE(root && arm && fore && hand);
    Frames(1);
  }
  void TearDown() override {
    // The world goes first, so errors logged while it is torn down are counted too. A test that
    // provokes errors on purpose must call Log::ResetErrors before it ends.
    World::Reset();
    EXPECT_EQ(Log::ErrorCount(), 0);
  }
  void Frames(int count) {
    // Fixed steps of 1/60 s keep the timing repeatable: 30 frames are half a second.
    for (int i = 0; i < count; ++i) World::Frame(kFrame);
  }
  /// Degrees of a bone's local rotation away from none.
  static float Bent(const Transform* bone) { return math::Angle(Quat(1, 0, 0, 0), bone->LocalRotation()); }
  std::string Current(int layer = 0) const { return animator->GetCurrentStateInfo(layer).name; }

  SceneObject* rig = nullptr;
  Animator* animator = nullptr;
  Transform *root = nullptr, *arm = nullptr, *fore = nullptr, *hand = nullptr;
};

}  // namespace stagor::testing

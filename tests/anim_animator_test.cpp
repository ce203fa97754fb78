// States, transitions, parameters, clip events and state behaviours of the animator.
#include "tests/anim_fixture.h"

namespace stagor::testing {
namespace {

TEST_F(AnimatorTest, WritesEveryBoneEveryFrameAndFreesThemWhenDisabled) {
  EXPECT_EQ(Current(), "Idle");
  ASSERT_TRUE(animator->Play("Act.Raise"));
  Frames(30);
  EXPECT_NEAR(Bent(arm), 45, 1.0f) << "half way through a 90 degree raise";
  // Code moving a bone, keyed by the clip or not, is overwritten by the next frame.
  arm->SetLocalRotation(math::Euler(0, 0, 80));
  root->SetLocalPosition(Vec3(0, 5, 0));
  Frames(1);
  EXPECT_NEAR(Bent(arm), 46.5f, 1.0f);
  EXPECT_NEAR(root->LocalPosition().y, 0, 1e-5f);
  // Disabled, it leaves the bones to code and exits nothing.
  AnimJournal().clear();
  animator->SetEnabled(false);
  arm->SetLocalRotation(math::Euler(0, 0, 80));
  Frames(10);
  EXPECT_NEAR(Bent(arm), 80, 0.01f);
  EXPECT_TRUE(AnimJournal().empty()) << AnimJournal().front();
  // Enabled again, it starts over at the default state.
  animator->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(Current(), "Idle");
  EXPECT_NEAR(Bent(arm), 0, 0.01f);
}

TEST_F(AnimatorTest, CrossFadeKeepsTheSourceCurrentUntilDone) {
  animator->SetBool("Go", true);
  Frames(1);
  ASSERT_TRUE(animator->IsInTransition(0));
  EXPECT_EQ(Current(), "Idle");
  EXPECT_TRUE(animator->GetNextStateInfo(0).IsName("Slide"));
  Frames(25);
  EXPECT_TRUE(animator->IsInTransition(0)) << "0.5 s of fade";
  Frames(6);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_EQ(Current(), "Move.Slide");
  EXPECT_FALSE(animator->GetNextStateInfo(0).valid);

  // A code cross-fade blends the pose: a third of the way, a third of the raise's angle.
  animator->Play("Act.Raise", 0, 0.5f);
  Frames(1);
  animator->CrossFade("Idle", 0.3f);
  Frames(6);
  EXPECT_EQ(Current(), "Act.Raise");
  EXPECT_GT(Bent(arm), 25);
  EXPECT_LT(Bent(arm), 50);
  Frames(13);
  EXPECT_EQ(Current(), "Idle");
  EXPECT_NEAR(Bent(arm), 0, 0.01f);
}

TEST_F(AnimatorTest, TriggersWaitUntilUsedAndExitTimesEndStates) {
  animator->SetBool("Go", true);
  Frames(1);
  animator->SetTrigger("Hit");  // arrives during a fade: kept until a transition can use it
  Frames(28);
  EXPECT_EQ(Current(), "Idle");
  EXPECT_TRUE(animator->IsInTransition(0));
  int waited = 0;
  while (Current() != "Act.Raise" && waited < 10) Frames(1), ++waited;
  EXPECT_LE(waited, 4) << "taken as soon as the fade ended";
  EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsTag("Busy"));
  // At its exit time the raise fades to Idle, and the used trigger does not bring it back.
  animator->SetBool("Go", false);
  Frames(57);
  EXPECT_FALSE(animator->IsInTransition(0));
  Frames(5);
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetNextStateInfo(0).IsName("Idle"));
  Frames(15);
  EXPECT_EQ(Current(), "Idle");
  Frames(30);
  EXPECT_EQ(Current(), "Idle");
}

TEST_F(AnimatorTest, ConditionsOnIntsAndBoolsTogether) {
  animator->Play("Move.Slide");
  animator->SetInteger("Mode", 2);
  animator->SetBool("Go", true);
  Frames(3);
  EXPECT_EQ(Current(), "Move.Slide") << "Go must be false as well";
  animator->SetBool("Go", false);
  Frames(2);
  EXPECT_EQ(Current(), "Move.Turn");
  EXPECT_EQ(animator->GetInteger("Mode"), 2);
}

TEST_F(AnimatorTest, PlayByNameAndNormalisedTime) {
  ASSERT_TRUE(animator->Play("Base.Act.Raise"));
  Frames(30);
  float time = animator->GetCurrentStateInfo(0).normalizedTime;
  EXPECT_NEAR(time, 0.5f, 0.02f);
  // The current state again without a time: no restart. With one: a jump.
  animator->Play("Raise");
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, time);
  animator->Play("Raise", 0, 0.25f);
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.25f);
  EXPECT_FALSE(animator->Play("Nowhere"));
  // Played every frame while fading into it, a state takes over where the fade got to, once.
  animator->CrossFade("Move.Slide", 0.5f, 0, 0.1f);
  Frames(3);
  animator->Play("Slide");
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.15f, 0.005f);
  animator->Play("Slide");
  Frames(1);
  EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.1667f, 0.005f);
  animator->Play("Act.Raise", 0, 0.25f);
  EXPECT_EQ(Current(), "Act.Raise");
  // Speed scales every layer's time.
  animator->speed = 2;
  Frames(6);
  EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.45f, 0.01f);
}

TEST_F(AnimatorTest, DampedFloatsSettleAndUnknownParametersChangeNothing) {
  animator->SetFloat("Speed", 1, 0.3f, kFrame);
  float first = animator->GetFloat("Speed");
  EXPECT_GT(first, 0);
  EXPECT_LT(first, 0.2f);
  for (int i = 0; i < 120; ++i) animator->SetFloat("Speed", 1, 0.3f, kFrame);
  EXPECT_NEAR(animator->GetFloat("Speed"), 1, 0.01f);
  animator->SetFloat("Nothing", 3);
  animator->SetInteger("Speed", 3);  // the wrong kind
  EXPECT_NEAR(animator->GetFloat("Speed"), 1, 0.01f);
  EXPECT_FALSE(animator->HasParameter("Nothing"));
  EXPECT_FLOAT_EQ(animator->GetFloat("Rate"), 1) << "its default";
  // Not a number: refused with an error.
  animator->SetFloat("Speed", NAN);
  animator->SetIKPosition(IkGoal::LeftHand, Vec3(INFINITY, 0, 0));
  EXPECT_EQ(Log::ErrorCount(), 2);
  EXPECT_NEAR(animator->GetFloat("Speed"), 1, 0.01f);
  Log::ResetErrors();
}

TEST_F(AnimatorTest, ClipEventsCallDescribedMethodsAndStopWhenInterrupted) {
  animator->Play("Act.Raise", 0, 0);
  Frames(65);
  EXPECT_EQ(AnimJournal(), (std::vector<std::string>{"raise enter Act.Raise", "count 7", "say late"}));
  AnimJournal().clear();
  animator->Play("Act.Raise", 0, 0);
  Frames(30);
  animator->Play("Idle");  // interrupted before its 0.75 s event
  Frames(40);
  EXPECT_EQ(AnimJournal(), (std::vector<std::string>{"raise exit Act.Raise", "raise enter Act.Raise",
                                                     "count 7", "raise exit Act.Raise"}));
  // Faded away from by code, the source fires no more either, though it plays on through the fade.
  AnimJournal().clear();
  animator->Play("Act.Raise", 0, 0.7f);
  animator->CrossFade("Idle", 0.5f);
  Frames(35);
  EXPECT_EQ(AnimJournal(), (std::vector<std::string>{"raise enter Act.Raise", "raise exit Act.Raise"}));
}

TEST_F(AnimatorTest, StateBehavioursEnterUpdateAndExit) {
  animator->SetTrigger("Hit");
  Frames(2);
  auto* counter = animator->GetBehaviour<StateCounter>();
  ASSERT_TRUE(counter);
  EXPECT_EQ(counter->label, "raise") << "copied from the graph";
  EXPECT_EQ(AnimJournal(), (std::vector<std::string>{"raise enter Act.Raise"}));
  int updates = counter->updates;
  EXPECT_GT(updates, 0);
  Frames(75);  // to the exit time and through the fade
  EXPECT_EQ(Current(), "Idle");
  EXPECT_EQ(AnimJournal().back(), "raise exit Act.Raise");
  EXPECT_GT(counter->updates, updates + 55) << "updates also during the fade away";
}

}  // namespace
}  // namespace stagor::testing

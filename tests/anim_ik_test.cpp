// The IK solvers on the slider's arm (three bones of 1 m, straight up from 1 m), and the IK pass.
#include "engine/anim/ik.h"
#include "tests/anim_fixture.h"

namespace stagor::testing {
namespace {

TEST_F(AnimatorTest, SolversReachKeepLengthsAndHonourWeights) {
  animator->SetEnabled(false);  // leave the bones to the solvers
  Vec3 reachable(1.2f, 1.8f, 0.3f), far(5, 1, 0);
  auto lengths = [&] {
    return Vec2(glm::length(fore->Position() - arm->Position()),
                glm::length(hand->Position() - fore->Position()));
  };
  ASSERT_TRUE(ik::SolveTwoBone(*arm, *fore, *hand, reachable, Vec3(-1, 2, 0)));
  EXPECT_LT(glm::length(hand->Position() - reachable), 1e-3f);
  EXPECT_LT(glm::length(lengths() - Vec2(1, 1)), 1e-4f);
  EXPECT_LT(fore->Position().x, 1.0f) << "bends toward the hint";
  // Out of reach: straight toward the target.
  ik::SolveTwoBone(*arm, *fore, *hand, far, Vec3(0, 3, 0));
  EXPECT_LT(glm::length(math::Normalize(hand->Position() - arm->Position()) - Vec3(1, 0, 0)), 1e-2f);

  // A chain of Root, Arm, Fore and Hand.
  std::vector<Transform*> chain{root, arm, fore, hand};
  Vec3 goal(1.5f, 1.5f, -1);
  ASSERT_TRUE(ik::SolveChain(chain, goal));
  EXPECT_LT(glm::length(hand->Position() - goal), 2e-3f);
  EXPECT_LT(glm::length(lengths() - Vec2(1, 1)), 1e-4f);

  // Aiming, with a cap and a weight.
  Vec3 target = arm->Position() + Vec3(0, 0, 5);
  ik::SolveAim(*arm, arm->InverseTransformDirection(fore->Position() - arm->Position()), target, 1, 30);
  float turned = math::Angle(fore->Position() - arm->Position(), Vec3(0, 0, 1));
  ik::SolveAim(*arm, arm->InverseTransformDirection(fore->Position() - arm->Position()), target);
  EXPECT_NEAR(math::Angle(fore->Position() - arm->Position(), Vec3(0, 0, 1)), 0, 0.1f);
  EXPECT_GT(turned, 1);
  // Nothing happens at weight 0, for a target that is not a number, or on a bone chain of zero length.
  Vec3 kept = hand->Position();
  ik::SolveTwoBone(*arm, *fore, *hand, Vec3(0, 0, 0), Vec3(1), 0);
  ik::SolveChain(chain, Vec3(NAN, 0, 0));
  EXPECT_EQ(hand->Position(), kept);
  EXPECT_FALSE(ik::SolveTwoBone(*hand, *hand, *hand, Vec3(1), Vec3(0)));
}

TEST_F(AnimatorTest, IkPassReachesGoalsLooksAndMovesTheBody) {
  auto* reacher = rig->AddComponent<Reacher>();
  reacher->hand = Vec3(1, 2.2f, 0.5f);
  animator->Play("Act.Raise", 0, 0.5f);
  Frames(1);
  EXPECT_EQ(reacher->layers, std::vector<int>{0}) << "only the layer with IK on";
  EXPECT_LT(glm::length(hand->Position() - reacher->hand), 1e-3f);
  // At weight 0 the clip's pose stands, and goals are asked for again every update.
  reacher->handWeight = 0;
  Frames(1);
  EXPECT_GT(glm::length(hand->Position() - reacher->hand), 0.3f);
  // The body moves first, then the limbs reach from there.
  reacher->moveBody = true;
  reacher->body = Vec3(0.5f, 0, 0);
  reacher->handWeight = 1;
  Frames(1);
  EXPECT_LT(glm::length(root->Position() - reacher->body), 1e-5f);
  EXPECT_LT(glm::length(hand->Position() - reacher->hand), 1e-3f);
  EXPECT_EQ(animator->BodyPosition(), reacher->body);
  // Look-at turns what faced the object's forward toward the point; the pose is held still to compare.
  animator->speed = 0;
  Frames(1);
  Vec3 facing = glm::inverse(hand->Rotation()) * rig->GetTransform().Forward();
  reacher->lookWeight = 1;
  reacher->look = hand->Position() + Vec3(3, 1, 0);
  Frames(1);
  EXPECT_LT(math::Angle(hand->Rotation() * facing, reacher->look - hand->Position()), 1.0f);
}

}  // namespace
}  // namespace stagor::testing

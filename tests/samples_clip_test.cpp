// The legacy clip player and the skinned quad that the bind-pose sample builds with it, in code.
#include <gtest/gtest.h>

#include "engine/anim/legacy_animation.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/model_asset.h"
#include "engine/render/render_assets.h"
#include "engine/render/renderers.h"
#include "game/samples/bind_pose.h"
#include "game/samples/slam_demos.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

// Plays clips on small rigs built in code and checks poses, play states and colours after a
// counted number of frames. Each test builds its objects, starts a clip or a slam, steps the world
// with Frames or Frame and reads the result back. The expectations turn frames into seconds at 60
// a second, which is why SetUp puts the time scale back to 1 after the base fixture's set-up.
class LegacyClips : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    Time::SetScale(1);
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
};

// A one-second clip that raises the child "Arm" from 0 to 6 along x, in a straight line.
LegacyClip RaiseArm(bool loop) {
  LegacyClip clip;
  clip.name = "Raise";
  clip.loop = loop;
  // The curve finds its target by name, so the rig needs a child called "Arm".
  clip.curves.push_back({"Arm", "m_LocalPosition.x", Curve::Line(0, 6)});
  return clip;
}

TEST_F(LegacyClips, ClipsPlayByNameHoldAtSpeedZeroAndStopAtTheirEndUnlessLooping) {
  SceneObject& rig = World::CreateObject("Rig");
  Transform& arm = World::CreateObject("Arm", &rig.GetTransform()).GetTransform();
  Animation* animation = rig.AddComponent<Animation>();
  // With automatic play off, the frame counts below start at the explicit Play calls.
  animation->playAutomatically = false;
  animation->AddClip(Animation::Build(RaiseArm(false)), "Raise");
  animation->AddClip(Animation::Build(RaiseArm(true)), "Cycle");

  EXPECT_FALSE(animation->Play("Missing")) << "an unknown name plays nothing";
  EXPECT_FALSE(animation->IsPlaying());
  ASSERT_TRUE(animation->Play("Raise"));
  // Thirty frames are 0.5 s, half of the clip: 0.5 × 6 = 3.
  Frames(30);
  EXPECT_NEAR(arm.LocalPosition().x, 3, 1e-3);
  animation->State("Raise")->speed = 0;
  Frames(20);
  EXPECT_NEAR(arm.LocalPosition().x, 3, 1e-3) << "speed 0 holds the frame";
  EXPECT_TRUE(animation->IsPlaying("Raise"));
  animation->State("Raise")->speed = 1;
  // The clip goes on from 0.5 s; 40 frames add about 0.67 s, which carries it past its end at 1 s.
  Frames(40);
  EXPECT_NEAR(arm.LocalPosition().x, 6, 1e-3) << "a clip without loop keeps its last frame";
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_EQ(animation->State("Raise")->time, 0) << "and rewinds";

  ASSERT_TRUE(animation->Play("Cycle"));
  // Ninety frames are 1.5 s, which wraps to 0.5 s in the second pass, so the arm is at 3 again.
  Frames(90);
  EXPECT_NEAR(arm.LocalPosition().x, 3, 1e-3) << "a looping clip starts over";
  EXPECT_TRUE(animation->IsPlaying("Cycle"));
  ASSERT_TRUE(animation->Play("Raise"));
  EXPECT_FALSE(animation->IsPlaying("Cycle")) << "playing one clip stops the others";
}

TEST_F(LegacyClips, TheBindPoseQuadHasTwoBonesAndItsLowerEdgeSwingsThreeMetresEveryTwoSeconds) {
  SceneObject& quad = World::CreateObject("Quad");
  quad.GetTransform().SetPosition({4, 1, 0});
  quad.AddComponent<BindPoseExample>();
  Frame();
  const auto& children = quad.GetTransform().Children();
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(children[0]->Owner().name, "Lower");
  EXPECT_EQ(children[1]->Owner().name, "Upper");
  auto* renderer = quad.GetComponent<SkinnedMeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  ASSERT_EQ(renderer->bones.size(), 2u);
  // The bone order matters: bind poses are matched to bones by index, and bindPoses[1] is used
  // below as the upper bone's.
  EXPECT_EQ(renderer->bones[0].Get(), children[0]);
  EXPECT_EQ(renderer->bones[1].Get(), children[1]);
  const MeshAsset& mesh = *renderer->mesh;
  EXPECT_EQ(mesh.data.indices, (std::vector<uint32_t>{0, 1, 2, 1, 3, 2}));
  ASSERT_EQ(mesh.bindPoses.size(), 2u);
  // The upper bone's bind pose takes the top vertices into its own space: (−1, 5, 0) → (−1, 0, 0).
  const Vec3 top = Vec3(mesh.bindPoses[1] * Vec4(mesh.data.positions[2], 1));
  EXPECT_NEAR(top.y, 0, 1e-4);
  EXPECT_NEAR(top.x, -1, 1e-4);

  Transform& lower = *children[0];
  Animation* animation = quad.GetComponent<Animation>();
  ASSERT_NE(animation, nullptr);
  AnimationState* state = animation->State("test");
  ASSERT_NE(state, nullptr);
  // Step the clip to exact times so that the keys are hit.
  for (const auto& [time, z] :
       {std::pair{0.0f, 0.0f}, {1.0f, 3.0f}, {2.0f, 0.0f}, {3.0f, 3.0f}, {0.5f, 1.5f}}) {
    // The frame moves the clip on by 1/60 s before the pose is read, so the time is set one frame
    // early: for 1 s it is set to about 0.983. The 3 s case lies in the second two-second turn and
    // so matches the one at 1 s.
    state->time = time - 1.0f / 60;
    Frame();
    EXPECT_NEAR(lower.LocalPosition().z, z, 1e-3) << "at " << time << " s";
  }
  EXPECT_EQ(children[1]->LocalPosition(), Vec3(0, 5, 0)) << "the upper bone stays";
}

TEST_F(LegacyClips, TheSlamGlowsOneStepAFrameAndTheCubeFadesInTwentyFiveAfterTheImpact) {
  SceneObject& cube = World::CreateObject("Cube");
  auto material = std::make_shared<MaterialAsset>();
  material->material = std::make_shared<Material>("lit", std::vector<std::string>{"BLENDED"});
  GroundSlam* slam = World::CreateObject("Slam").AddComponent<GroundSlam>();
  slam->slamCubeAnim = &cube;
  slam->cubeMaterial = material;
  Frame();
  auto color = [&] { return material->material->GetColor("_Color"); };
  EXPECT_EQ(color(), Color(0.4f, 0.4f, 0.4f, 1));
  slam->Slam();
  int hiddenAfter = -1;
  for (int frame = 0; frame < 120; ++frame) {
    Frame();
    // The first step is written when the slam starts, then one a frame.
    if (frame == 29) {
      // Index 29 is the thirtieth frame; with the step written at the start that makes 31 steps:
      // 0.4 + 0.31 = 0.71.
      EXPECT_NEAR(color().r, 0.4f + 0.01f * 31, 1e-4);
    }
    // Keeps the first frame that finds the cube inactive. If it never hides, the value stays −1
    // and fails the lower bound.
    if (hiddenAfter < 0 && !cube.ActiveSelf()) hiddenAfter = frame;
  }
  // The impact comes after 0.9 s (54 frames); the fade's 25 steps follow, one a frame.
  EXPECT_GE(hiddenAfter, 54 + 23);
  // The bounds accept frames 77 to 80 around 54 + 25 = 79, which leaves room for a frame of
  // difference in how the waits end.
  EXPECT_LE(hiddenAfter, 54 + 26);
  // Alpha is compared with itself, so this checks red, green and blue only; the two bounds below
  // check alpha.
  EXPECT_EQ(color(), Color(1, 1, 1, color().a));
  EXPECT_LT(color().a, 0) << "the last alpha is just below 0";
  EXPECT_GT(color().a, -0.04f);
}

}  // namespace
}  // namespace stagor::testing

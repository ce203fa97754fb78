// Blends, layers, root motion and keyed properties.
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/anim_fixture.h"

namespace stagor::testing {
namespace {

TEST_F(AnimatorTest, BlendsWeighTheirClipsByParameters) {
  struct Case {
    const char* state;
    float speed, x, y;
    float low, high;  // the arm's bend after 0.5 s, from the raise's share of 45 degrees
  };
  const Case cases[] = {
      {"Blend", 0, 0, 0, 0, 0.01f}, {"Blend", 1, 0, 0, 44, 46},   {"Blend", 0.25f, 0, 0, 10.5f, 12},
      {"Blend", 5, 0, 0, 44, 46},  // held past the last threshold
      {"Plane", 0, 1, 0, 44, 46},   {"Plane", 0, 0, 1, 0, 0.01f}, {"Plane", 0, 0.5f, 0, 10, 35},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.state << " " << c.speed << " " << c.x << " " << c.y);
    animator->SetFloat("Speed", c.speed);
    animator->SetFloat("X", c.x);
    animator->SetFloat("Y", c.y);
    animator->Play(c.state, 0, 0);
    Frames(30);
    EXPECT_GE(Bent(arm), c.low);
    EXPECT_LE(Bent(arm), c.high);
  }
}

TEST_F(AnimatorTest, LayersBlendByWeightWithinTheirMask) {
  animator->Play("Act.Raise", 0, 0.5f);
  animator->Play("Upper.Bend", -1, 0.5f);
  Frames(1);
  EXPECT_NEAR(Bent(fore), 0, 0.01f) << "weight 0";
  animator->SetLayerWeight(animator->GetLayerIndex("Upper"), 0.5f);
  Frames(1);
  EXPECT_NEAR(Bent(fore), 23, 1) << "half of the bend's 45 degrees";
  EXPECT_NEAR(Bent(arm), 48, 1) << "the base layer's raise";
  // The arm lies outside the upper layer's mask: its raise there changes nothing.
  animator->SetLayerWeight(1, 1);
  animator->Play("Lift", 1, 0);
  Frames(1);
  EXPECT_NEAR(Bent(arm), 49.5f, 1);
  EXPECT_EQ(animator->GetCurrentStateInfo(1).layerName, "Upper");
}

TEST_F(AnimatorTest, RootMotionMovesTheObjectOrGoesToCode) {
  animator->applyRootMotion = true;
  animator->Play("Move.Slide", 0, 0);
  Frames(90);  // 1.5 s at 2 m/s, across the loop's end
  EXPECT_NEAR(rig->GetTransform().Position().z, 3, 0.05f);
  EXPECT_NEAR(root->LocalPosition().z, 0, 1e-5f) << "the bone stays over the object";
  // The speed parameter doubles the pace.
  animator->SetFloat("Rate", 2);
  Frames(30);
  EXPECT_NEAR(rig->GetTransform().Position().z, 5, 0.1f);
  // A component that takes root motion over gets it instead.
  auto* taker = rig->AddComponent<MoveTaker>();
  Vec3 before = rig->GetTransform().Position();
  Frames(15);
  EXPECT_EQ(rig->GetTransform().Position(), before);
  EXPECT_NEAR(taker->travelled.z, 1, 0.05f);
}

TEST_F(AnimatorTest, RootTurnsTurnTheObject) {
  animator->applyRootMotion = true;
  animator->Play("Move.Turn", 0, 0);
  Frames(60);
  // The object faces where the clip turns the bone to, and the bone keeps facing along the object.
  auto turn = Assets::Load<AnimationClip>("models/slider.gltf#Turn");
  Quat end = AnimationClip::Sample(*turn->FindTrack("Root"), turn->length, {}).rotation;
  EXPECT_LT(math::Angle(rig->GetTransform().Forward(), end * math::kForward), 1.5f);
  EXPECT_NEAR(math::Angle(Quat(1, 0, 0, 0), rig->GetTransform().Rotation()), 90, 1.5f);
  EXPECT_NEAR(Bent(root), 0, 0.1f);
}

TEST_F(AnimatorTest, ClipsDrivePlainAndVectorFields) {
  Frames(29);  // Idle plays the graph's own property clip
  auto* gauge = rig->GetComponent<Gauge>();
  auto* panel = rig->GetTransform().Find("Panel")->Owner().GetComponent<Gauge>();
  EXPECT_NEAR(gauge->level, 5, 0.2f);
  EXPECT_NEAR(panel->tint.a, 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(panel->tint.r, 1) << "only the keyed part";
  // Faded out to a state that keys nothing, the field keeps its last value.
  animator->CrossFade("Move.Turn", 0.1f);
  Frames(10);
  float kept = gauge->level;
  Frames(10);
  EXPECT_FLOAT_EQ(gauge->level, kept);
}

TEST_F(AnimatorTest, UnscaledAnimatorsPlayWhilePaused) {
  animator->Play("Act.Raise", 0, 0);
  Time::SetScale(0);
  Frames(30);
  EXPECT_NEAR(Bent(arm), 0, 0.01f);
  animator->unscaledTime = true;
  Frames(30);
  EXPECT_NEAR(Bent(arm), 45, 1);
  Time::SetScale(1);
}

}  // namespace
}  // namespace stagor::testing

namespace stagor::testing {
namespace {

// The baked skinned rig walks, then fades into its wave: the stride shrinks through the fade.
TEST(AnimatorPlay, BakedRigCrossFadesFromWalkToWave) {
  World::Reset();
  Log::ResetErrors();
  World::LoadSceneNow("anim_crossfade");
  SceneObject* rig = World::Find("Rig");
  ASSERT_TRUE(rig);
  auto* animator = rig->GetComponent<Animator>();
  Transform* thigh = rig->GetTransform().FindDeep("Thigh.L");
  ASSERT_TRUE(animator && thigh);
  auto swing = [&](int frames) {  // the widest swing of the thigh over some frames
    float widest = 0;
    for (int i = 0; i < frames; ++i) {
      World::Frame(1.0f / 60);
      widest = std::max(widest, math::Angle(Quat(1, 0, 0, 0), thigh->LocalRotation()));
    }
    return widest;
  };
  float walking = swing(60);
  EXPECT_EQ(animator->GetCurrentStateInfo(0).name, "Walk");
  swing(20);
  EXPECT_TRUE(animator->IsInTransition(0));
  float fading = swing(40);
  EXPECT_EQ(animator->GetCurrentStateInfo(0).name, "Walk") << "still the source";
  float waving = swing(60);
  EXPECT_EQ(animator->GetCurrentStateInfo(0).name, "Wave");
  EXPECT_GT(walking, 15);
  EXPECT_LT(fading, walking);
  EXPECT_LT(waving, 1);
  World::Reset();
  EXPECT_EQ(Log::ErrorCount(), 0);
}

}  // namespace
}  // namespace stagor::testing

namespace stagor::testing {
namespace {

// A UI panel's animator slides and fades it in on real time, while the game is paused.
TEST(AnimatorPlay, ClipsDriveUiWhilePaused) {
  RegisterAnimTestTypes();
  World::Reset();
  Log::ResetErrors();
  AnimJournal().clear();
  World::LoadSceneNow("anim_panel");
  SceneObject* panel = World::Find("Canvas/Panel");
  ASSERT_TRUE(panel);
  auto* rect = panel->GetComponent<ui::RectTransform>();
  auto* image = panel->GetComponent<ui::Image>();
  World::Frame(1.0f / 60);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, -300);
  EXPECT_FLOAT_EQ(image->color.a, 0);
  Time::SetScale(0);
  panel->GetComponent<Animator>()->SetBool("Open", true);
  for (int i = 0; i < 13; ++i) World::Frame(1.0f / 60);
  EXPECT_NEAR(rect->anchoredPosition.y, -150, 8);
  EXPECT_NEAR(image->color.a, 0.45f, 0.03f);
  EXPECT_FLOAT_EQ(image->color.r, 0.1f);
  for (int i = 0; i < 20; ++i) World::Frame(1.0f / 60);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 0);
  EXPECT_FLOAT_EQ(image->color.a, 0.9f);
  EXPECT_EQ(AnimJournal(), std::vector<std::string>{"shown"});
  Time::SetScale(1);
  World::Reset();
  EXPECT_EQ(Log::ErrorCount(), 0);
}

}  // namespace
}  // namespace stagor::testing

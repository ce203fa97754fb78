// Squash and jiggle: a jiggling child lags behind its parent's sudden move, bends no further than its
// limit and settles back; its own sway stays within its range; a squash flattens and springs back.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "kits/jiggle/jiggle.h"

namespace stagor {
namespace {

constexpr float kFrame = 1.0f / 60;

class JiggleKit : public ::testing::Test {
 protected:
  void SetUp() override { World::Reset(); }
  void TearDown() override { World::Reset(); }
  static void Run(float seconds) {
    for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i) World::Frame(kFrame);
  }
  static float Tilt(const Transform& t) {  // degrees between the child's up and the world's
    return glm::degrees(std::acos(std::clamp(glm::dot(t.Up(), math::kUp), -1.0f, 1.0f)));
  }
};

TEST_F(JiggleKit, ALaggingChildBendsWithinItsLimitAndSettles) {
  SceneObject& parent = World::CreateObject("Parent");
  SceneObject& child = World::CreateObject("Antenna", &parent.GetTransform());
  auto* jiggle = child.AddComponent<Jiggle>();
  jiggle->maxAngle = 20;
  Run(0.2f);
  EXPECT_LT(Tilt(child.GetTransform()), 0.01f);
  float most = 0;
  for (int i = 0; i < 10; ++i) {  // the parent jerks sideways
    parent.GetTransform().SetPosition({0.15f * float(i + 1), 0, 0});
    World::Frame(kFrame);
    most = std::max(most, Tilt(child.GetTransform()));
  }
  EXPECT_GT(most, 3);
  EXPECT_LE(most, 20.01f);
  Run(3);
  EXPECT_LT(Tilt(child.GetTransform()), 0.5f);
}

TEST_F(JiggleKit, TheSwayStaysInItsRangeAndASquashSpringsBack) {
  SceneObject& body = World::CreateObject("Body");
  auto* jiggle = body.AddComponent<Jiggle>();
  jiggle->baseSpeed = 3;
  jiggle->baseRange = 2;
  float most = 0;
  for (int i = 0; i < 60; ++i) {
    World::Frame(kFrame);
    most = std::max(most, Tilt(body.GetTransform()));
  }
  EXPECT_GT(most, 1);
  EXPECT_LT(most, 2.5f);

  SceneObject& jelly = World::CreateObject("Jelly");
  auto* squash = jelly.AddComponent<Squash>();
  Run(0.1f);
  squash->Punch(1);
  World::Frame(kFrame);
  EXPECT_LT(jelly.GetTransform().LocalScale().y, 0.85f);
  EXPECT_GT(jelly.GetTransform().LocalScale().x, 1.05f);
  Run(1.5f);
  EXPECT_NEAR(jelly.GetTransform().LocalScale().y, 1, 1e-4f);
}

}  // namespace
}  // namespace stagor

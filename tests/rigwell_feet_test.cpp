// Foot placement of the biped rig: a standing foot keeps its planted pose, the target blends from the
// walking to the running placement, a finished swing lands on the target with the ground's turn, and the
// roll grows for a foot left behind while its lift never pushes down.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/walkers/rigwell_feet.h"

namespace stagor {
namespace {

using RigwellCore::Class1;

struct RigwellFeet : ::testing::Test {
  void SetUp() override {
    World::Reset();
    body = &World::CreateObject("Body").GetTransform();
    foot = &World::CreateObject("Foot").GetTransform();
  }
  void TearDown() override { World::Reset(); }
  /// A left swing or stance with the given progress, running share and switch; move (1, 0, 0).
  Transform& Left(float progress, float run, float swing, Vec3 planted = {0, 0, -0.5f}) {
    return Class1::LeftFootTrans({1, 0, 0}, *body, kGroundTurn, {0, 0, 0}, 1, 0.5f, 1, 0.2f, progress, 1,
                                 0.1f, 0, run, 0, swing, planted, kPlantedTurn, *foot);
  }
  Transform* body = nullptr;
  Transform* foot = nullptr;
  const Quat kGroundTurn = glm::angleAxis(glm::radians(10.0f), math::kRight);
  const Quat kPlantedTurn = glm::angleAxis(glm::radians(-20.0f), math::kUp);
};

TEST_F(RigwellFeet, AStandingFootKeepsItsPlantedPose) {
  for (float swing : {-1.0f, 0.0f, 0.999f, 2.0f}) {
    Left(0.7f, 0.5f, swing);
    EXPECT_EQ(foot->Position(), Vec3(0, 0, -0.5f)) << swing;
    EXPECT_NEAR(std::abs(glm::dot(foot->Rotation(), kPlantedTurn)), 1, 1e-5f) << swing;
  }
}

TEST_F(RigwellFeet, AFinishedSwingLandsOnTheWalkingOrRunningTargetWithTheGroundsTurn) {
  // Walking (run + bias at 0): the target is 0.1 to the left and a tenth of a hip height per stride ahead.
  Left(1, 0, 1);
  EXPECT_NEAR(glm::distance(foot->Position(), Vec3(-0.1f, 0, 0.05f)), 0, 1e-5f);
  EXPECT_NEAR(std::abs(glm::dot(foot->Rotation(), kGroundTurn)), 1, 1e-5f);
  // Running (at 1 and above): twice the reach, plus 0.48 of the body's move.
  Left(1, 1, 1);
  EXPECT_NEAR(glm::distance(foot->Position(), Vec3(-0.1f + 0.48f, 0, 0.1f)), 0, 1e-5f);
  // Half way through a walking swing it has covered half of what remained.
  Left(0.5f, 0, 1);
  EXPECT_NEAR(glm::distance(foot->Position(), Vec3(-0.05f, 0, -0.225f)), 0, 1e-5f);
}

TEST_F(RigwellFeet, AFootBehindRollsFortyDegreesAHipHeightAndTheLiftNeverPushesDown) {
  auto roll = [&](Vec3 planted, float drive, Vec3 direction) {
    Class1::RightFootOut(*body, planted, 1, drive, 1, 0, 0, 1, *foot, Quat(1, 0, 0, 0), 0.2f, direction, 0, 0,
                         0);
    return glm::degrees(2 * std::atan2(foot->Rotation().x, foot->Rotation().w));
  };
  EXPECT_NEAR(roll({0, 0, 0.5f}, 0, {0, 0, 1}), 0, 1e-3f);  // in front: no extra roll
  EXPECT_NEAR(roll({0, 0, -1}, 0, {0, 0, 1}), 40, 1e-3f);   // one hip height behind
  // A backward roll drive with the motion pointing down still leaves the foot at or above its point.
  Class1::LeftFootOut(*body, {0, 0, 0}, 1, -1, 1, -0.5f, 1, 1, *foot, Quat(1, 0, 0, 0), 0.3f, {0, -1, 0}, 0,
                      0, 0);
  EXPECT_GE(foot->Position().y, -1e-6f);
}

}  // namespace
}  // namespace stagor

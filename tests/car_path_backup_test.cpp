// The fixed-step path follower: it keeps the default turn rate on paths of middling speed, faces the point
// it heads for after each step at a rate of 50, holds still at a stop node for its StopTime (also while
// paused), goes on when a node is destroyed, and is not a CarPath to the code that looks for one.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/vehicles/car_path.h"
#include "game/walkers/car_path_backup.h"

namespace stagor {
namespace {

class CarPathBackupTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Reset(); }
  void TearDown() override {
    Time::SetScale(1);
    World::Reset();
  }
  NodeScript* Node(const Vec3& at, float speed = 15) {
    SceneObject& object = World::CreateObject("Node");
    object.GetTransform().SetPosition(at);
    NodeScript* node = object.AddComponent<NodeScript>();
    node->Speed = speed;
    nodes.push_back(node);
    return node;
  }
  CarPathBackup* Walker(const Vec3& at) {
    SceneObject& object = World::CreateObject("Walker");
    object.GetTransform().SetPosition(at);
    walker = &object;
    auto* path = object.AddComponent<CarPathBackup>();
    for (NodeScript* node : nodes) path->Nodes.push_back(&node->Owner());
    return path;
  }
  Vec3 At() const { return walker->GetTransform().Position(); }
  static void Steps(int count) {
    for (int i = 0; i < count; ++i) World::Frame(Time::kFixedDelta);
  }
  std::vector<NodeScript*> nodes;
  SceneObject* walker = nullptr;
};

TEST_F(CarPathBackupTest, AMiddlingPathKeepsItsRateAndFacesWhereItGoesEachStep) {
  Node({0, 0, 0});
  Node({10, 0, 0});
  Node({10, 0, 10});
  CarPathBackup* path = Walker({0, 0, 0});
  Steps(1);
  EXPECT_FLOAT_EQ(path->RotationSpeed, 50);
  EXPECT_FLOAT_EQ(path->NodeThreshold, 0.25f);
  EXPECT_FALSE(walker->GetComponent<CarPath>());
  Steps(10);
  // 15 m/s on fixed steps of 0.02 s: 0.3 m a step, heading +x, facing it fully (50 × 0.02 = 1).
  EXPECT_NEAR(At().x, 0.3f * 11, 0.35f);
  EXPECT_NEAR(glm::dot(walker->GetTransform().Forward(), Vec3(1, 0, 0)), 1, 1e-4f);
  Steps(50);  // round the corner towards +z
  EXPECT_NEAR(glm::dot(walker->GetTransform().Forward(), Vec3(0, 0, 1)), 1, 1e-3f);
}

TEST_F(CarPathBackupTest, AStopNodeHoldsItForItsTimeAlsoWhilePaused) {
  Node({0, 0, 0});
  NodeScript* stop = Node({3, 0, 0});
  stop->StopPoint = true;
  stop->StopTime = 1;
  Node({6, 0, 0});
  CarPathBackup* path = Walker({0, 0, 0});
  path->Repeat = false;
  Steps(12);  // 3 m at 0.3 m a step: there
  float arrived = At().x;
  EXPECT_NEAR(arrived, 3, 0.3f);
  Steps(40);  // 0.8 s of the second
  EXPECT_FLOAT_EQ(At().x, arrived);
  Time::SetScale(0);
  for (int i = 0; i < 60; ++i) World::Frame(1.0f / 60);
  EXPECT_FLOAT_EQ(At().x, arrived);
  Time::SetScale(1);
  Steps(25);
  EXPECT_GT(At().x, arrived + 0.5f);
}

TEST_F(CarPathBackupTest, ADestroyedNodeIsDroppedAndTooFewNodesMoveNothing) {
  Node({0, 0, 0});
  NodeScript* middle = Node({5, 0, 0});
  Node({10, 0, 0});
  Walker({0, 0, 0})->Repeat = false;
  Steps(3);
  World::Destroy(&middle->Owner());
  Steps(60);
  EXPECT_GT(At().x, 8);

  nodes.clear();
  Node({20, 0, 0});
  CarPathBackup* lone = Walker({20, 0, 5});
  Steps(10);
  EXPECT_EQ(At(), Vec3(20, 0, 5));
  EXPECT_EQ(lone->points.size(), 1u);
}

}  // namespace
}  // namespace stagor

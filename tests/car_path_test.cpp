// Traffic paths: the speed table, laps, smooth stops, pauses, stopping, curves, and paths that give no way.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/vehicles/car_path.h"

namespace stagor {

namespace {
constexpr float kFrame = 1.0f / 60;

class CarPathTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Reset(); }
  void TearDown() override {
    Time::SetScale(1);
    World::Reset();
  }
  NodeScript* AddNode(const Vec3& at, float speed = 15) {
    SceneObject& object = World::CreateObject("Node");
    object.GetTransform().SetPosition(at);
    NodeScript* node = object.AddComponent<NodeScript>();
    node->Speed = speed;
    nodes.push_back(node);
    return node;
  }
  void Link() {
    for (size_t i = 0; i < nodes.size(); ++i) {
      nodes[i]->BefNode = &nodes[(i + nodes.size() - 1) % nodes.size()]->Owner();
      nodes[i]->AftNode = &nodes[(i + 1) % nodes.size()]->Owner();
      nodes[i]->ComputeCurvePoints();
    }
  }
  CarPath* MakeCar(const Vec3& at) {
    SceneObject& object = World::CreateObject("Car");
    object.GetTransform().SetPosition(at);
    car = &object;
    CarPath* path = object.AddComponent<CarPath>();
    for (NodeScript* node : nodes) path->Nodes.push_back(&node->Owner());
    return path;
  }
  Vec3 CarAt() const { return car->GetTransform().Position(); }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) World::Frame(kFrame);
  }
  std::vector<NodeScript*> nodes;
  SceneObject* car = nullptr;
};

TEST_F(CarPathTest, TheSpeedTableSetsTheArrivalDistance) {
  struct Case {
    float average, threshold;
  };
  for (Case c : {Case{11.9f, 0.35f}, Case{12, 0.25f}, Case{19.9f, 0.25f}, Case{20, 0.95f}, Case{150, 1.55f},
                 Case{299, 2.75f}, Case{300, 2.5f}, Case{NAN, 0.25f}}) {
    float threshold = 0.25f, rotation = 0;
    CarPath::SpeedTable(c.average, false, threshold, rotation);
    EXPECT_FLOAT_EQ(threshold, c.threshold) << c.average;
  }
  float threshold = 0, rotation = 0;
  CarPath::SpeedTable(60, true, threshold, rotation);
  EXPECT_FLOAT_EQ(threshold, 1.55f) << "a rebuild uses its own column";
}

TEST_F(CarPathTest, ARepeatingPathLapsBackAtTheFirstNodesSpeed) {
  AddNode({0, 0, 0}, 6);
  AddNode({6, 0, 0}, 12);
  CarPath* path = MakeCar({0, 0, 0});
  Frames(1);
  EXPECT_TRUE(path->IsRunning);
  Frames(29);  // 6 m at node 1's 12 m/s is half a second; it arrives within 0.35 m
  float arrived = CarAt().x;
  EXPECT_NEAR(arrived, 5.75f, 0.15f);
  Frames(30);  // then back toward node 0 at its 6 m/s: 3 m in half a second
  EXPECT_NEAR(arrived - CarAt().x, 3, 0.15f);
  EXPECT_GT(glm::dot(car->GetTransform().Rotation() * Vec3(0, 0, 1), Vec3(-1, 0, 0)), 0.99f)
      << "it faces its motion";
}

TEST_F(CarPathTest, SmoothStopsGiveEveryNodeItsSpeedBack) {
  AddNode({0, 0, 0}, 10);
  NodeScript* stop = AddNode({10, 0, 0}, 10);
  stop->StopPoint = stop->SmoothStopping = true;
  AddNode({20, 0, 0}, 10);
  MakeCar({0, 0, 0});
  float slowest = 100;
  int laps = 0;
  for (int i = 0; i < 60 * 20; ++i) {
    World::Frame(kFrame);
    slowest = std::min(slowest, stop->Speed);
    // Heading back to the first node no ramp runs: every node has its own speed again.
    if (CarAt().x < 1 && (car->GetTransform().Rotation() * Vec3(0, 0, 1)).x < 0) {
      ++laps;
      for (NodeScript* node : nodes) EXPECT_FLOAT_EQ(node->Speed, 10);
    }
  }
  EXPECT_LT(slowest, 2) << "it slowed into the stop";
  EXPECT_GT(laps, 0);
}

TEST_F(CarPathTest, PauseHoldsItAndStopEndsItForGood) {
  AddNode({0, 0, 0});
  AddNode({30, 0, 0});
  CarPath* path = MakeCar({0, 0, 0});
  Frames(10);
  Time::SetScale(0);
  Vec3 paused = CarAt();
  Frames(10);
  EXPECT_EQ(CarAt(), paused);
  Time::SetScale(1);
  path->Stop();
  EXPECT_FALSE(path->IsRunning);
  Frames(30);
  EXPECT_EQ(CarAt(), paused);
}

TEST_F(CarPathTest, ACurveNodeSamplesFromItsStartToItsEnd) {
  AddNode({0, 0, 0});
  NodeScript* corner = AddNode({20, 0, 0});
  corner->CurvePoint = true;
  AddNode({20, 0, 20});
  Link();
  CarPath* path = MakeCar({0, 0, 0});
  Frames(1);
  ASSERT_EQ(path->points.size(), 102u);
  EXPECT_EQ(path->points[1], corner->CurveStartPoint);
  EXPECT_EQ(path->points[100], corner->CurveEndPoint);
  EXPECT_NEAR(corner->CurveStartPoint.x, 18, 1e-4f);
  EXPECT_NEAR(corner->CurveEndPoint.z, 2, 1e-4f);
}

TEST_F(CarPathTest, PathsThatGiveNoWayEndWithoutHanging) {
  // Every point within the arrival distance: each lap waits a frame instead of lapping for ever.
  AddNode({0, 0, 0});
  AddNode({0.1f, 0, 0});
  CarPath* path = MakeCar({0, 0, 0});
  Frames(5);
  EXPECT_TRUE(path->IsRunning);
  // Nodes destroyed under a running path: it gives up below two.
  nodes.clear();
  AddNode({0, 0, 0});
  AddNode({30, 0, 0});
  MakeCar({0, 0, 0});
  Frames(5);
  World::Destroy(&nodes[1]->Owner());
  Frames(2);
  Vec3 left = CarAt();
  Frames(10);
  EXPECT_EQ(CarAt(), left);
}

}  // namespace

}  // namespace stagor

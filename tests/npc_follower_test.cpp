// The target follower on the animal controller: rounds of waypoints with waits, gaits by distance, food
// that draws it, action zones, and a flight across a "Fly" link over a gap.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_components.h"
#include "engine/physics/collider_components.h"
#include "game/framework/update_manager.h"
#include "game/npc/animals/feed.h"
#include "game/npc/animals/npc_ai_control.h"
#include "game/npc/animals/npc_manager.h"
#include "game/npc/animals/npc_root.h"
#include "kits/animal/animal_controller.h"
#include "tests/npc_fixture.h"

namespace stagor::testing {
namespace {

// Drives one animal with an agent, an animal controller and a target-following brain over small
// baked floors, and checks where it goes. The tests lay their blocks and links first, then bake,
// then place waypoints and the animal, because the bake works from the colliders present at that
// moment. After that, frames carry the story: the brain heads for its default target, signals the
// arrival, waits and takes the next target, while the test reads signals, log lines and positions.
// The waiting loops have a frame limit, so an animal that does not arrive fails the test instead
// of hanging it.
struct Follower : NpcWorld {
  void Block(const std::string& name, Vec3 at, Vec3 size) {
    SceneObject& block = World::CreateObject(name);
    block.GetTransform().SetPosition(at);
    auto* box = block.AddComponent<BoxCollider>();
    box->size = size;
    // Switching the collider off and on registers it again with the size just set; the bake would
    // otherwise work from the size it had when it was added.
    box->SetEnabled(false);
    box->SetEnabled(true);
  }
  void Bake() { ASSERT_TRUE(World::CreateObject("Navigation").AddComponent<NavMeshSurface>()->Build()); }
  AIWayPoint& Point(const std::string& name, Vec3 at, float wait = 0) {
    SceneObject& point = World::CreateObject(name);
    point.GetTransform().SetPosition(at);
    AIWayPoint* way = point.AddComponent<AIWayPoint>();
    // Equal ends of the range leave no chance in the wait: 2.5 must show up as exactly 2.50
    // seconds in the debug text.
    way->waitTime = {wait, wait};
    return *way;
  }
  NPCAIControl& Animal(Vec3 at, Transform* first, bool canFly = false) {
    SceneObject& root = World::CreateObject("Goose");
    root.GetTransform().SetPosition(at);
    root.AddComponent<BoxCollider>();
    auto* agent = root.AddComponent<NavMeshAgent>();
    agent->radius = 0.3f;
    auto* body = root.AddComponent<AnimalController>();
    body->canFly = canFly;
    // The type decides which food draws the animal, so the food dropped in the feeding test has to
    // carry the same one.
    root.AddComponent<NPCRoot>()->npcType = NPCType::Penguin;
    NPCAIControl* brain = root.AddComponent<NPCAIControl>();
    brain->defaultTarget = first;
    return *brain;
  }
};

TEST_F(Follower, WalksItsRoundWaitsAtEachPointAndRestsWithinTheStoppingDistance) {
  Block("Floor", {0, -0.5f, 0}, {60, 1, 60});
  Bake();
  AIWayPoint& a = Point("A", {8, 0, 0}, 2.5f);
  AIWayPoint& b = Point("B", {8, 0, 8});
  // The two points name each other as sole successor, so the round is A, B, A with no random
  // choice in it.
  a.nextTargets = {&b.GetTransform()};
  b.nextTargets = {&a.GetTransform()};
  NPCAIControl& goose = Animal({0, 0, 0}, &a.GetTransform());
  std::vector<std::string> debug;
  goose.OnDebug.Connect(nullptr, [&](std::string text) { debug.push_back(text); });
  int arrivals = 0;
  goose.OnTargetArrived.Connect(nullptr, [&](Transform* at) { arrivals += at == &a.GetTransform(); });
  for (int i = 0; i < 60 * 12 && arrivals == 0; ++i) Frame();
  ASSERT_EQ(arrivals, 1);
  EXPECT_LE(glm::distance(goose.GetTransform().Position(), a.GetTransform().Position()),
            a.stoppingDistance + 0.05f);
  EXPECT_TRUE(goose.IsWaiting());
  EXPECT_NE(std::find(debug.begin(), debug.end(), "Goose is waiting 2.50 seconds"), debug.end());
  Vec3 rest = goose.GetTransform().Position();
  // 2 s lie inside the 2.5 s wait; the further second below makes 3 s and passes its end.
  Run(2);
  EXPECT_LT(glm::distance(goose.GetTransform().Position(), rest), 0.1f) << "stands while it waits";
  Run(1);
  EXPECT_FALSE(goose.IsWaiting());
  EXPECT_EQ(goose.target.Get(), &b.GetTransform());
  bool reachedB = false;
  goose.OnTargetArrived.Connect(nullptr,
                                [&](Transform* at) { reachedB = reachedB || at == &b.GetTransform(); });
  for (int i = 0; i < 60 * 12 && !reachedB; ++i) Frame();
  EXPECT_TRUE(reachedB) << "walked on to B";
  EXPECT_LE(glm::distance(goose.GetTransform().Position(), b.GetTransform().Position()),
            b.stoppingDistance + 0.05f);
}

TEST_F(Follower, GaitsFollowTheDistanceAndFoodDroppedNearbyBecomesTheTarget) {
  Block("Floor", {0, -0.5f, 0}, {60, 1, 60});
  Bake();
  AIWayPoint& far = Point("Far", {20, 0, 0});
  NPCAIControl& goose = Animal({0, 0, 0}, &far.GetTransform());
  Frame();
  AnimalController& body = *goose.animal;
  struct Case {
    float distance;
    int gait;
  };
  // The distance is written by hand and turned into a gait at once, with no frame between that
  // could measure it anew.
  for (Case c : {Case{5.9f, 1}, {7, 2}, {8.1f, 3}}) {
    goose.RemainingDistance = c.distance;
    goose.AutomaticSpeed();
    EXPECT_EQ(body.Gait(), c.gait) << c.distance;
  }
  // The last case left gait 3. If 8 were treated like 7, the gait would drop to 2, so staying at 3
  // shows that the limit itself changes nothing.
  goose.RemainingDistance = 8;  // exactly ToRun keeps the gait
  goose.AutomaticSpeed();
  EXPECT_EQ(body.Gait(), 3);

  Run(1);
  SceneObject& food = World::CreateObject("Fish");
  // Six metres back along x, away from the waypoint at x 20, so the new target cannot be confused
  // with the old route.
  food.GetTransform().SetPosition(goose.GetTransform().Position() - Vec3(6, 0, 0));
  food.AddComponent<Feed>()->type = NPCType::Penguin;
  Run(3.1f);
  EXPECT_EQ(goose.target.Get(), &food.GetTransform());
  EXPECT_EQ(Count(" : Find Feed"), 1);
  Run(3.1f);
  EXPECT_EQ(Count(" : Find Feed"), 1) << "the target already: not set again";
}

TEST_F(Follower, AFlyerCrossesAFlyLinkOverTheGapAndLandsOnTheFarSide) {
  // The floors span z -10 to -2 and z 2 to 10 with their tops at y 0, leaving a gap of 4 m. The
  // link ends at z -2.5 and 2.5 lie half a metre inside each floor.
  Block("Near", {0, -0.5f, -6}, {8, 1, 8});
  Block("Far", {0, -0.5f, 6}, {8, 1, 8});
  SceneObject& link = World::CreateObject("Pond Link");
  link.tag = "Fly";
  SceneObject& from = World::CreateObject("From", &link.GetTransform());
  from.GetTransform().SetPosition({0, 0, -2.5f});
  SceneObject& to = World::CreateObject("To", &link.GetTransform());
  to.GetTransform().SetPosition({0, 0, 2.5f});
  auto* offMesh = link.AddComponent<OffMeshLink>();
  offMesh->startTransform = &from.GetTransform();
  offMesh->endTransform = &to.GetTransform();
  offMesh->area = 0;
  Bake();
  AIWayPoint& goal = Point("Goal", {0, 0, 8});
  NPCAIControl& goose = Animal({0, 0, -8}, &goal.GetTransform(), true);
  bool flew = false, onLink = false;
  // All 1200 frames are run, without stopping at the link, so that the landing and the walk on to
  // the goal are over before the final checks.
  for (int i = 0; i < 60 * 20; ++i) {
    Frame();
    flew = flew || goose.animal->IsFlying();
    // The link data is read in the first frame on the link only, while it is still valid.
    if (goose.Agent()->IsOnOffMeshLink() && !onLink) {
      onLink = true;
      OffMeshLinkData data = goose.Agent()->CurrentOffMeshLinkData();
      EXPECT_TRUE(data.valid);
      EXPECT_EQ(data.offMeshLink.Get(), offMesh);
      EXPECT_EQ(data.area, 0);
      EXPECT_LT(data.startPos.z, data.endPos.z) << "ends in the direction of travel";
    }
  }
  EXPECT_TRUE(onLink);
  EXPECT_TRUE(flew);
  EXPECT_EQ(Count("Goose: Fly OffMesh"), 0) << "debug is off: the log stays quiet";
  EXPECT_FALSE(goose.animal->IsFlying()) << "landed";
  EXPECT_GT(goose.GetTransform().Position().z, 5);
  EXPECT_LT(glm::distance(goose.GetTransform().Position(), goal.GetTransform().Position()), 1.5f);
}

}  // namespace
}  // namespace stagor::testing

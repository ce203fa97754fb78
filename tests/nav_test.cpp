// Navigation: meshes baked from static colliders, sampling, agents that walk round walls and take links,
// and the bake cache.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/app_services.h"
#include "engine/core/content.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_components.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/collider_components.h"
#include "engine/render/model_asset.h"
#include "engine/render/shapes.h"
#include "tests/test_recorder.h"

namespace stagor::testing {
namespace {

// A fixed step makes frame counts stand for seconds: 60 frames are one second and 600 are ten.
constexpr float kFrame = 1.0f / 60;

// Shared ground for the navigation tests. The order of calls matters: place the blocks, bake with
// Surface, then add agents, because a bake sees just the colliders that exist when it runs.
struct Navigation : ::testing::Test {
  void SetUp() override { World::Reset(); }
  void TearDown() override { World::Reset(); }

  // Adds a box collider with its centre at the given position and its full size along each axis. A
  // block that should stand on the floor therefore needs a height of half its size.
  SceneObject& Block(const std::string& name, const Vec3& position, const Vec3& size) {
    SceneObject& object = World::CreateObject(name);
    object.GetTransform().SetPosition(position);
    auto* box = object.AddComponent<BoxCollider>();
    box->size = size;
    // The size is set after the component was added, so the collider is switched off and on again
    // to take it up.
    box->SetEnabled(false);
    box->SetEnabled(true);
    return object;
  }
  /// A 40 m square floor whose top is at y = 0.
  void Floor() { Block("Floor", {0, -0.5f, 0}, {40, 1, 40}); }
  NavMeshSurface& Surface() {
    auto* surface = World::CreateObject("Navigation").AddComponent<NavMeshSurface>();
    // Builds at once instead of leaving it to a later frame, so a test can sample the mesh or
    // place an agent right after this call.
    EXPECT_TRUE(surface->Build());
    return *surface;
  }
  NavMeshAgent& Agent(const Vec3& position) {
    SceneObject& object = World::CreateObject("Walker");
    // The body is placed before the agent is added. Tests ask at once whether the agent stands on
    // the mesh, with no frame in between.
    object.GetTransform().SetPosition(position);
    return *object.AddComponent<NavMeshAgent>();
  }
  /// Runs until the agent is within `reach` of `goal` or the time is up; gives the seconds taken.
  float WalkTo(NavMeshAgent& agent, const Vec3& goal, float reach, float limit, float* widest = nullptr) {
    // Returns the limit itself when the goal is not reached, so a caller tests for arrival by
    // comparing with it. The distance is checked after each frame, and widest, if given, keeps the
    // largest distance from the x = 0 line.
    for (float t = 0; t < limit; t += kFrame) {
      World::Frame(kFrame);
      Vec3 at = agent.GetTransform().Position();
      if (widest) *widest = std::max(*widest, std::abs(at.x));
      if (glm::length(at - goal) < reach) return t;
    }
    return limit;
  }
};

TEST_F(Navigation, SamplingFindsTheWalkableTopsAndNeverTheInsideOfASolid) {
  Floor();
  // The house covers x from -3 to 3, z from 7 to 13 and y from 0 to 4. The checks at the end of
  // this test use those faces.
  Block("House", {0, 2, 10}, {6, 4, 6});
  Surface();
  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition({3, 1, -3}, hit, 2, NavMesh::AllAreas));
  EXPECT_NEAR(hit.position.y, 0, 0.15f);
  // The hit carries the area as a bit and not as an index, the same form the filter argument
  // takes.
  EXPECT_EQ(hit.mask, 1 << NavMesh::GetAreaFromName("Walkable"));
  // The same point and range as before, but the filter allows an area the floor does not belong
  // to, so nothing is found.
  EXPECT_FALSE(NavMesh::SamplePosition({3, 1, -3}, hit, 2, 1 << NavMesh::GetAreaFromName("Jump")));
  EXPECT_FALSE(NavMesh::SamplePosition({3, 30, -3}, hit, 2, NavMesh::AllAreas)) << "too far above";
  // A failed search clears the flag in the result, although the struct still came from a
  // successful one.
  EXPECT_FALSE(hit.hit);
  // Inside the house at floor level: the nearest walkable point is outside its walls or on its roof.
  ASSERT_TRUE(NavMesh::SamplePosition({0, 0.2f, 10}, hit, 5, NavMesh::AllAreas));
  // The sample point is three metres from each side wall, and the search range of 5 reaches beyond
  // them. Either answer is right, past a wall or on the roof at 4 m, with 0.2 m allowed for the
  // coarseness of the bake.
  bool outside = std::abs(hit.position.x) > 3 || std::abs(hit.position.z - 10) > 3;
  EXPECT_TRUE(outside || hit.position.y > 3.8f)
      << hit.position.x << " " << hit.position.y << " " << hit.position.z;
}

TEST_F(Navigation, AMeshColliderBakesItsUpperFaces) {
  auto plane = std::make_shared<MeshAsset>();
  plane->data = PlaneMesh(20);
  SceneObject& ground = World::CreateObject("Ground");
  auto* collider = ground.AddComponent<MeshCollider>();
  collider->mesh = plane;
  // As with the boxes, the collider is switched off and on because its mesh was assigned after it
  // was added.
  collider->SetEnabled(false);
  collider->SetEnabled(true);
  Surface();
  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition({2, 0.5f, 2}, hit, 1, NavMesh::AllAreas));
  EXPECT_NEAR(hit.position.y, 0, 0.15f);
}

TEST_F(Navigation, AnAgentWalksRoundAWallToItsGoal) {
  Floor();
  // The wall runs from x = -10 to 10, so the straight way of 10 m is blocked. Round either end it
  // is about 11 m, 1 m past the wall and 11 m again, roughly 23 m in all.
  Block("Wall", {0, 1.5f, 0}, {20, 3, 1});
  Surface();
  NavMeshAgent& agent = Agent({0, 0, -5});
  ASSERT_TRUE(agent.IsOnNavMesh());
  Vec3 goal(0, 0, 5);
  ASSERT_TRUE(agent.SetDestination(goal));
  // One frame passes before the remaining distance is read, so that the agent has had an update
  // since the destination was set.
  World::Frame(kFrame);
  EXPECT_GT(agent.RemainingDistance(), 20) << "the way round the wall, not through it";
  float widest = 0;
  float took = WalkTo(agent, goal, 0.3f, 20, &widest);
  EXPECT_LT(took, 20);
  // The wall ends at 10 m, so a larger sideways distance shows that the body passed the end and
  // did not go through.
  EXPECT_GT(widest, 10) << "it went round the end of the wall";
  EXPECT_LT(agent.RemainingDistance(), 0.3f);
  EXPECT_FALSE(agent.PathPending());
}

TEST_F(Navigation, StoppingDistanceStopAndCodeMovesAreHonoured) {
  Floor();
  Surface();
  NavMeshAgent& agent = Agent({0, 0, -10});
  agent.stoppingDistance = 2;
  agent.SetDestination({0, 0, 10});
  // The agent should stop 2 m short, so it does not come within 0.1 m and the call simply runs its
  // full 12 seconds. The goal at z = 10 less 2 gives the 8 expected next.
  WalkTo(agent, {0, 0, 10}, 0.1f, 12);
  EXPECT_NEAR(agent.GetTransform().Position().z, 8, 0.6f);

  agent.SetDestination({0, 0, -10});
  for (int i = 0; i < 30; ++i) World::Frame(kFrame);
  agent.SetIsStopped(true);
  // A second is allowed for braking before the position is noted. The half second after it must
  // then show almost no movement.
  for (int i = 0; i < 60; ++i) World::Frame(kFrame);
  Vec3 held = agent.GetTransform().Position();
  for (int i = 0; i < 30; ++i) World::Frame(kFrame);
  EXPECT_LT(glm::length(agent.GetTransform().Position() - held), 0.05f);
  EXPECT_EQ(agent.DesiredVelocity(), Vec3(0));

  // Writing the transform from outside must win over the agent's own simulated position. One frame
  // later the agent has taken the new place and still has the earlier destination.
  agent.GetTransform().SetPosition({6, 0, 0});  // code moves the body: the agent follows
  World::Frame(kFrame);
  EXPECT_LT(glm::length(agent.NextPosition() - Vec3(6, 0, 0)), 0.1f);
  EXPECT_LT(glm::length(agent.Destination() - Vec3(0, 0, -10)), 0.1f) << "it keeps its destination";
}

TEST_F(Navigation, CallsOnADisabledOrStrandedAgentAreHarmless) {
  Floor();
  Surface();
  NavMeshAgent& agent = Agent({0, 0, 0});
  agent.SetEnabled(false);
  // A disabled agent answers with false or zero and moves nothing. The body is compared exactly
  // with the origin further down, so even a small shift by the warp or the frame would fail.
  EXPECT_FALSE(agent.SetDestination({5, 0, 5}));
  EXPECT_FALSE(agent.Warp({5, 0, 5}));
  EXPECT_EQ(agent.RemainingDistance(), 0);
  EXPECT_FALSE(agent.IsOnNavMesh());
  EXPECT_FALSE(agent.PathPending());
  agent.SetIsStopped(true);
  agent.ResetPath();
  World::Frame(kFrame);
  EXPECT_EQ(agent.GetTransform().Position(), Vec3(0));

  // At 50 m up the agent is enabled but has no mesh near it. It refuses a destination, yet a warp
  // is allowed and is the way to bring it back onto the mesh.
  NavMeshAgent& stranded = Agent({0, 50, 0});
  EXPECT_FALSE(stranded.IsOnNavMesh());
  EXPECT_FALSE(stranded.SetDestination({5, 0, 5}));
  EXPECT_TRUE(stranded.Warp({1, 0, 1}));
  EXPECT_TRUE(stranded.IsOnNavMesh());
}

// Two floors with 4 m of nothing between them and a link over the gap, from (0, 0, -2.5) to (0, 0, 2.5).
struct Gap : Navigation {
  void SetUp() override {
    Navigation::SetUp();
    // The floors span z from -10 to -2 and from 2 to 10. Each end of the link lies half a metre
    // inside its edge, on walkable ground.
    Block("Near", {0, -0.5f, -6}, {8, 1, 8});
    Block("Far", {0, -0.5f, 6}, {8, 1, 8});
    SceneObject& link = World::CreateObject("Link");
    SceneObject& from = World::CreateObject("From", &link.GetTransform());
    from.GetTransform().SetPosition(kStart);
    SceneObject& to = World::CreateObject("To", &link.GetTransform());
    to.GetTransform().SetPosition(kEnd);
    auto* offMesh = link.AddComponent<OffMeshLink>();
    offMesh->startTransform = &from.GetTransform();
    offMesh->endTransform = &to.GetTransform();
    // Baked last, when both floors and the link exist. The link is the only way across, so a path
    // to the goal has to use it.
    Surface();
  }
  static constexpr Vec3 kStart{0, 0, -2.5f}, kEnd{0, 0, 2.5f}, kGoal{0, 0, 8};
  /// Frames until the agent is near the goal or `frames` have passed; whether it was ever on the link.
  bool Run(NavMeshAgent& agent, int frames) {
    // Remembers the link even if the agent has left it before the loop ends. The result says
    // nothing about arrival, so callers check the position themselves.
    bool onLink = false;
    for (int i = 0; i < frames && glm::length(agent.GetTransform().Position() - kGoal) > 0.3f; ++i) {
      World::Frame(kFrame);
      onLink = onLink || agent.IsOnOffMeshLink();
    }
    return onLink;
  }
};

TEST_F(Gap, AnAgentCrossesALinkByItselfByDefault) {
  NavMeshAgent& agent = Agent({0, 0, -8});
  ASSERT_TRUE(agent.autoTraverseOffMeshLink);
  ASSERT_TRUE(agent.SetDestination(kGoal));
  EXPECT_TRUE(Run(agent, 600));
  EXPECT_LT(glm::length(agent.GetTransform().Position() - kGoal), 0.3f);
  // Called off the link it must do nothing, in particular not move the agent back to the link's
  // end.
  agent.CompleteOffMeshLink();  // nothing to complete
  EXPECT_FALSE(agent.IsOnOffMeshLink());
}

TEST_F(Gap, WithoutAutomaticCrossingAnAgentWaitsAtTheLinkUntilCodeCompletesIt) {
  NavMeshAgent& agent = Agent({0, 0, -8});
  agent.autoTraverseOffMeshLink = false;
  ASSERT_TRUE(agent.SetDestination(kGoal));
  // The goal cannot be reached without completing the link, so this runs all 600 frames.
  EXPECT_TRUE(Run(agent, 600));
  // Ten seconds later it still stands at the start, on the link, going nowhere.
  EXPECT_TRUE(agent.IsOnOffMeshLink());
  Vec3 held = agent.GetTransform().Position();
  EXPECT_LT(held.z, kStart.z + 0.1f);
  EXPECT_LT(glm::length(held - kStart), 1.5f) << held.z;
  EXPECT_EQ(agent.DesiredVelocity(), Vec3(0));
  // Moving its body or the simulated position does not carry it over; a new destination waits too.
  agent.SetNextPosition({0, 0, -1});
  // Planning again for the same goal must not release the agent. The position set just before it,
  // z = -1, lies over the gap, and the checks after the frame expect it back on the near side.
  ASSERT_TRUE(agent.SetDestination(kGoal));
  World::Frame(kFrame);
  EXPECT_TRUE(agent.IsOnOffMeshLink());
  EXPECT_LT(agent.NextPosition().z, kStart.z + 0.1f);

  // The agent is moved at once, and the next checks run without a frame in between.
  agent.CompleteOffMeshLink();
  EXPECT_FALSE(agent.IsOnOffMeshLink());
  EXPECT_LT(glm::length(agent.GetTransform().Position() - kEnd), 0.5f) << "put on the link's end";
  // False here means that the agent did not step onto the link a second time while walking on from
  // its far end.
  EXPECT_FALSE(Run(agent, 600));
  EXPECT_LT(glm::length(agent.GetTransform().Position() - kGoal), 0.3f) << "and on to its destination";
}

TEST_F(Gap, AnAgentThatPlansOnlyIsHeldAtTheLinkToo) {
  // The body is moved by other code (here: put where the agent plans to be, as an animation would).
  NavMeshAgent& agent = Agent({0, 0, -8});
  agent.autoTraverseOffMeshLink = false;
  // The agent now simulates a position without writing it to the body. NextPosition and the
  // transform can differ, and the test has to carry one to the other.
  agent.updatePosition = false;
  ASSERT_TRUE(agent.SetDestination(kGoal));
  bool onLink = false;
  for (int i = 0; i < 600 && !onLink; ++i) {
    // Each round tells the agent where the body is, lets it plan one frame, then moves the body to
    // the planned place. This keeps the two together until the link is reached.
    agent.SetNextPosition(agent.GetTransform().Position());
    World::Frame(kFrame);
    agent.GetTransform().SetPosition(agent.NextPosition());
    onLink = agent.IsOnOffMeshLink();
  }
  ASSERT_TRUE(onLink);
  for (int i = 0; i < 60; ++i) World::Frame(kFrame);
  EXPECT_TRUE(agent.IsOnOffMeshLink());
  EXPECT_LT(agent.NextPosition().z, kStart.z + 0.1f);
  agent.CompleteOffMeshLink();
  // Completing the link moves the simulated position to the far side. The body stays on the near
  // side, since nothing here copies the position over any more.
  EXPECT_GT(agent.NextPosition().z, kEnd.z - 0.5f);
  EXPECT_LT(agent.GetTransform().Position().z, kStart.z + 0.1f) << "the body stays the code's to move";
}

// Gives each test an empty profile folder and a loaded scene. The profile, the content roots and
// the bake target are shared by the process, so TearDown puts them back.
struct NavigationCache : Navigation {
  void SetUp() override {
    Navigation::SetUp();
    std::filesystem::remove_all(folder);
    App::Settings().profile = (folder / "profile").string();
    // Kept so that TearDown can restore the roots after a test has put its own folder in front of
    // them.
    roots = Content::Roots();
    RegisterTestTypes();
    World::LoadSceneNow("lifecycle");  // any scene: the bakes are named after it
  }
  void TearDown() override {
    // An empty path ends the build's way of baking. Left set, later bakes in this process would
    // still go to a folder that is deleted here.
    NavMeshSurface::BakeInto({});
    Content::SetRoots(roots);
    App::Settings().profile.clear();
    std::filesystem::remove_all(folder);
    Navigation::TearDown();
  }
  /// Blocks no other test bakes, so that no bake of them is in memory yet.
  std::vector<SceneObject*> Kiosks(float at) {
    std::vector<SceneObject*> kiosks;
    // Three cubes of 2 m stand on the floor 3 m apart. Each test passes its own offset, so their
    // geometry differs and neither finds the other's bake.
    for (int i = 0; i < 3; ++i) kiosks.push_back(&Block("Kiosk", {at + 3.0f * float(i), 1, at}, Vec3(2)));
    return kiosks;
  }
  std::filesystem::path ProfileBake() const {
    return folder / "profile" / NavMeshSurface::BakeFile("lifecycle");
  }

  // The process number keeps test programs that run at the same time out of each other's folders.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("stagor-nav-cache-" + std::to_string(::getpid()));
  std::vector<std::filesystem::path> roots;
};

TEST_F(NavigationCache, AnUnchangedSceneLoadsItsBakeAlsoWhenItsCollidersComeBackInAnotherOrder) {
  Floor();
  std::vector<SceneObject*> kiosks = Kiosks(7);
  auto* surface = World::CreateObject("Navigation").AddComponent<NavMeshSurface>();
  ASSERT_TRUE(surface->Build());
  // Nothing matching is stored yet, so the first build has to bake, and it leaves its file in the
  // profile. The second build finds the geometry unchanged and loads.
  EXPECT_FALSE(surface->CameFromCache());
  EXPECT_TRUE(std::filesystem::exists(ProfileBake()));
  ASSERT_TRUE(surface->Build());
  EXPECT_TRUE(surface->CameFromCache());
  // The scene loaded again: the same colliders, whose freed slots now hand them out in reverse order.
  for (SceneObject* kiosk : kiosks) World::DestroyImmediate(kiosk);
  // Puts back blocks of the same places and sizes. What decides is the geometry itself, not which
  // objects hold it or the order they come in.
  Kiosks(7);
  ASSERT_TRUE(surface->Build());
  EXPECT_TRUE(surface->CameFromCache()) << "the same geometry in another order is the same scene";
  Block("Crate", {0, 0.5f, 0}, Vec3(1));  // the geometry changed: bake again
  ASSERT_TRUE(surface->Build());
  EXPECT_FALSE(surface->CameFromCache());
}

TEST_F(NavigationCache, TheBuildsBakeIsTakenOnlyWhileTheSceneIsUnchanged) {
  // The build bakes the scene into its baked folder, and keeps nothing in the profile.
  std::filesystem::path baked = folder / "baked";
  // From here until the empty path is given again, bakes go to this folder, as they do when the
  // game is built.
  NavMeshSurface::BakeInto(baked);
  Floor();
  Kiosks(-9);
  auto* surface = World::CreateObject("Navigation").AddComponent<NavMeshSurface>();
  ASSERT_TRUE(surface->Build());
  EXPECT_FALSE(surface->CameFromCache()) << "the build's bake reads no earlier bake";
  ASSERT_TRUE(std::filesystem::exists(baked / NavMeshSurface::BakeFile("lifecycle")));
  EXPECT_FALSE(std::filesystem::exists(ProfileBake()));
  NavMeshSurface::BakeInto({});
  // The baked folder goes ahead of the usual roots, which stay in the list so that other content
  // is still found.
  std::vector<std::filesystem::path> withBaked{baked};
  withBaked.insert(withBaked.end(), roots.begin(), roots.end());
  Content::SetRoots(withBaked);
  ASSERT_TRUE(surface->Build());
  // This time the surface reads the file through the content roots. The profile stays empty, which
  // shows that the bake was loaded and not made again.
  EXPECT_TRUE(surface->CameFromCache());
  EXPECT_FALSE(std::filesystem::exists(ProfileBake())) << "what the build holds needs no copy";
  // The content changed since the build: the scene bakes as it loads, and the profile keeps that bake.
  Block("Stage", {-4, 0.15f, 4}, {4, 0.3f, 4});
  ASSERT_TRUE(surface->Build());
  EXPECT_FALSE(surface->CameFromCache());
  EXPECT_TRUE(std::filesystem::exists(ProfileBake()));
  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition({-4, 1, 4}, hit, 1, NavMesh::AllAreas));
  // The stage is 0.3 m high with its centre at 0.15, so its top is at 0.3. A height above 0.2 can
  // be told from the floor at 0 and shows that the stored bake without the stage was not used.
  EXPECT_GT(hit.position.y, 0.2f) << "on the new stage, not on the floor below it";
}

TEST(NavigationBake, TheSameGeometryGatheredInAnotherOrderBakesTheSameMesh) {
  StaticGeometry geometry;
  for (int i = 0; i < 6; ++i)
    geometry.boxes.push_back({{Vec3(float(i) * 4 - 10, i == 0 ? -0.5f : 1, 0), Quat(1, 0, 0, 0)},
                              i == 0 ? Vec3(20, 0.5f, 20) : Vec3(1)});
  MeshData ramp = PlaneMesh(6);
  for (const Vec3& v : ramp.positions) geometry.vertices.push_back(v + Vec3(0, 0.2f, 8));
  geometry.indices.assign(ramp.indices.begin(), ramp.indices.end());
  StaticGeometry reordered;
  // Boxes and vertices are reversed as a whole. The triangles need more care, since their indices
  // must still point to the same corners.
  reordered.boxes.assign(geometry.boxes.rbegin(), geometry.boxes.rend());
  reordered.vertices.assign(geometry.vertices.rbegin(), geometry.vertices.rend());
  // In the reversed list vertex k stands at last - k. With four vertices, for example, index 0
  // becomes 3.
  auto last = uint32_t(geometry.vertices.size() - 1);
  // Triangles are taken from last to first, but the three corners of each keep their order, so
  // each face still points the same way. With six indices the first pass takes 3, 4, 5 and the
  // second 0, 1, 2. The unsigned counter stops at 0 without wrapping.
  for (size_t i = geometry.indices.size(); i >= 3; i -= 3)
    for (size_t corner = 0; corner < 3; ++corner)
      reordered.indices.push_back(last - geometry.indices[i - 3 + corner]);
  // Both copies are sorted before the bake. The equality below rests on this step, as the bake
  // receives its input in the order given.
  SortGeometry(geometry);
  SortGeometry(reordered);
  std::vector<unsigned char> first = BuildNavMeshData(geometry, {}, {});
  // Two failed bakes would both be empty and compare equal, so an empty result is ruled out first.
  ASSERT_FALSE(first.empty());
  // Compares the baked data byte by byte, which is stricter than asking whether both meshes cover
  // the same ground.
  EXPECT_EQ(first, BuildNavMeshData(reordered, {}, {}));
}

}  // namespace
}  // namespace stagor::testing

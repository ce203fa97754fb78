// The city's props: the waypoints' next point, the crowd's steering, the door's swing, the movers, and
// the reflection's matrices.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/bounds.h"
#include "game/world/props/crowd.h"
#include "game/world/props/movers.h"
#include "game/world/props/physics_props.h"
#include "game/world/props/water_reflection.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

using WorldProps = FrameworkTest;

TEST_F(WorldProps, AWayPointPicksAnotherNextPointWhereItCanAndNoneWithoutAny) {
  SceneObject& root = World::CreateObject("Stops");
  auto* a = root.AddComponent<WayPoint>();
  auto* b = World::CreateObject("B").AddComponent<WayPoint>();
  auto* c = World::CreateObject("C").AddComponent<WayPoint>();
  // With no next points the answer is null, so a caller has to expect it.
  EXPECT_EQ(a->GetNext(nullptr), nullptr);
  a->NextPoint = {b};
  EXPECT_EQ(a->GetNext(b), b) << "the only next point is returned even when it was the previous one";
  a->NextPoint = {b, c};
  // Both get a next point, so that no waypoint in this first group logs an error when the frame
  // below starts them.
  b->NextPoint = {a};
  c->NextPoint = {a};
  // The pick is random, so one call could avoid b by luck; twenty even draws in a row would do so
  // about once in a million.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(a->GetNext(b), c);
  Frame();
  EXPECT_EQ(Log::ErrorCount(), 0);
  SceneObject& lone = World::CreateObject("Lone");
  lone.AddComponent<WayPoint>();
  Frame();
  EXPECT_EQ(Log::ErrorCount(), 1) << "a waypoint without next points says so when it starts";
  // Clears the error provoked on purpose, so it is not carried into a later count.
  Log::ResetErrors();
}

TEST_F(WorldProps, CrowdMembersHeadInwardTurnBackOutsideAndNeverGoNaN) {
  struct {
    Vec3 start;
    float length;
  } cases[] = {{{0, 0, 0}, 5}, {{3, 0, 0}, 5}, {{8, 0, 0}, 5}};
  for (const auto& c : cases) {
    SceneObject& bird = World::CreateObject("Pigeon");
    bird.GetTransform().SetPosition(c.start);
    auto* search = bird.AddComponent<SearchOther>();
    search->length = c.length;
    for (int i = 0; i < 120; ++i) Frame();
    Vec3 at = bird.GetTransform().Position();
    ASSERT_TRUE(math::IsFinite(at) && math::IsFinite(bird.GetTransform().Rotation())) << c.start.x;
    // From the origin nothing can come closer, so that case is checked for finite values alone.
    if (c.start.x > 0) {
      EXPECT_LT(glm::length(at), c.start.x) << "it walks toward the origin";
    }
    // Gone before the next one is made, so the pigeons do not meet and steer around each other.
    World::DestroyImmediate(&bird);
  }
}

TEST_F(WorldProps, TwoCrowdMembersInContactPushApartAtHalfSpeed) {
  SceneObject& a = World::CreateObject("A");
  a.GetTransform().SetPosition({1, 0, 0});
  auto* search = a.AddComponent<SearchOther>();
  // The member starts alone; its neighbour is made afterwards and reported to it through the
  // callback.
  Frame();
  SceneObject& b = World::CreateObject("B");
  // Marks the neighbour as a member of the crowd, as opposed to some other collider.
  b.tag = "Crowd";
  b.GetTransform().SetPosition({1.2f, 0, 0});
  auto* collider = b.AddComponent<SphereCollider>();
  search->OnTriggerStay(*collider);
  EXPECT_TRUE(search->collision);
  // From full speed toward half, a factor of 1 lands exactly on 0.5; an unclamped 1.2 would
  // overshoot to 0.4.
  EXPECT_FLOAT_EQ(search->speed_val, search->speed * 0.5f) << "a step's lerp factor of 1.2 clamps to 1";
  EXPECT_LT(search->vel.x, 0) << "pushed away from the neighbour, on its -x side";
}

TEST_F(WorldProps, MoversFollowTheirRules) {
  SceneObject& top = World::CreateObject("Top");
  auto* spin = top.AddComponent<RandomRotate>();
  SceneObject& bob = World::CreateObject("Bob");
  auto* obstacle = bob.AddComponent<ObstacleMove>();
  SceneObject& follower = World::CreateObject("Follower");
  follower.GetTransform().SetPosition({1, 2, 3});
  follower.AddComponent<UpdateManager>();
  follower.AddComponent<SmoothTracker>();
  Frame();
  // Read after the first frame, so the check below covers exactly one frame's growth.
  float step = spin->rot, add = spin->add_rot;
  EXPECT_GE(add, 720.0f);
  Frame();
  EXPECT_FLOAT_EQ(spin->rot, step + add) << "the spin step grows every frame";
  // Half a unit short of 360, so the next frame passes the end.
  obstacle->m_time = 359.5f;
  Frame();
  EXPECT_EQ(obstacle->m_time, 0.0f) << "past 360 it starts again at 0, not at the remainder";
  EXPECT_EQ(follower.GetTransform().Position(), Vec3(1, 2, 3)) << "a tracker without a target idles";
}

TEST_F(WorldProps, ADoorOpensOnEntryAndClosesOnlyAfterItWasLeft) {
  SceneObject& door = World::CreateObject("Door");
  SceneObject& hinge = World::CreateObject("Hinge", &door.GetTransform());
  hinge.GetTransform().SetLocalEulerAngles({0, 0, -90});
  door.AddComponent<UpdateManager>();
  auto* opener = door.AddComponent<DoorOpener>();
  opener->doorBoneTra = &hinge.GetTransform();
  auto* visitor = World::CreateObject("Visitor").AddComponent<BoxCollider>();
  Frame();
  // The door's wait begins with an entry. What matters at its end is whether the trigger has been
  // left by then, and the three rounds below go through staying, leaving too late and leaving in
  // time.
  opener->OnTriggerEnter(*visitor);
  // 150 frames are 2.5 s, enough for both the swing and the wait to finish.
  for (int i = 0; i < 150; ++i) Frame();
  EXPECT_NEAR(hinge.GetTransform().LocalEulerAngles().y, 120, 0.5f) << "still inside: it stays open";
  opener->OnTriggerExit(*visitor);
  for (int i = 0; i < 150; ++i) Frame();
  EXPECT_NEAR(hinge.GetTransform().LocalEulerAngles().y, 120, 0.5f) << "left after the wait: still open";
  opener->OnTriggerEnter(*visitor);
  opener->OnTriggerEnter(*visitor);  // ignored: the trigger was not left since
  EXPECT_FALSE(opener->isClosed);
  // Left while the second entry's wait is still running, which is what lets the door close.
  opener->OnTriggerExit(*visitor);
  for (int i = 0; i < 150; ++i) Frame();
  float yaw = hinge.GetTransform().LocalEulerAngles().y;
  // The closed angle is 0, but a yaw slightly below it is reported as just under 360, so both ends
  // are accepted.
  EXPECT_TRUE(yaw < 0.5f || yaw > 359.5f) << "a later entry's wait ends with the trigger left: it closes";
}

TEST_F(WorldProps, TheReflectionMirrorsInThePlaneAndClipsAtIt) {
  // The first three numbers are the normal and the last is the offset: y + 1 = 0. The point at y =
  // 3 lies 4 above the plane and is mirrored to 3 - 2 * 4 = -5.
  Vec4 plane(0, 1, 0, 1);  // y = -1
  Mat4 mirror = ReflectionMatrix(plane);
  EXPECT_NEAR(glm::distance(Vec3(mirror * Vec4(2, 3, 4, 1)), Vec3(2, -5, 4)), 0, 1e-5f);
  // This projection maps depth to -1 at the near plane and 1 at the far one, hence the -1 expected
  // below for a point on the clip plane.
  Mat4 projection = glm::perspectiveLH_NO(glm::radians(60.0f), 1.5f, 0.3f, 100.0f);
  Vec4 clip(0, 0.6f, 0.8f, -5);  // a camera-space plane in front of the eye
  Mat4 oblique = ObliqueProjection(projection, clip);
  Vec3 onPlane = Vec3(0, 0, 6.25f);  // 0.8 * 6.25 - 5 = 0
  Vec4 at = oblique * Vec4(onPlane, 1);
  EXPECT_NEAR(at.z / at.w, -1, 1e-4f) << "the near plane lies on the clip plane";
  SceneObject& water = World::CreateObject("Water");
  auto* reflection = water.AddComponent<WaterReflection>();
  SceneObject& pond = World::CreateObject("Pond");
  auto* second = pond.AddComponent<WaterReflection>();
  Frame();
  EXPECT_TRUE(Alive(second)) << "a second surface stays beside the first";
  // The list keeps the order in which the surfaces were made, and Instance() stays with the first
  // of them.
  EXPECT_EQ(WaterReflection::All(), (std::vector<WaterReflection*>{reflection, second}));
  EXPECT_EQ(WaterReflection::Instance(), reflection);
  // Switching off takes the mask from m_ReflectLayers_None, and switching on sets -1, in which
  // every bit is set.
  reflection->m_ReflectLayers_None = 1;
  reflection->IsEnabled(false);
  EXPECT_EQ(reflection->reflectLayers, 1);
  reflection->IsEnabled(true);
  EXPECT_EQ(reflection->reflectLayers, -1);
}

TEST_F(WorldProps, TheWatersRectangleOnScreenCoversWhatIsSeenOfItAndNothingBehindTheEye) {
  // An eye at 2 m looking along +z, 90 degrees across, square picture.
  Mat4 viewProjection = glm::perspectiveLH_NO(glm::radians(90.0f), 1.0f, 0.3f, 1000.0f) *
                        glm::inverse(math::TRS(Vec3(0, 2, 0), Quat(1, 0, 0, 0), Vec3(1)));
  // At 90 degrees across, a screen coordinate is simply the offset from the eye divided by the
  // distance ahead. The pond's near edge gives 2 / 8 = 0.25 to either side and -2 / 8 = -0.25
  // below, and the limits leave some room around that.
  struct {
    const char* what;
    Bounds box;
    bool seen;
    Vec4 low, high;  // bounds on the rectangle's (x0, y0, x1, y1)
  } cases[] = {
      {"a pond ahead, below the eye",
       {{-2, 0, 8}, {2, 0.1f, 12}},
       true,
       {-0.31f, -0.31f, 0, -0.2f},
       {0, -0.1f, 0.31f, 0}},
      {"water behind the eye", {{-5, 0, -20}, {5, 0.1f, -2}}, false, {}, {}},
      {"water off to the side", {{40, 0, 5}, {60, 0.1f, 10}}, false, {}, {}},
      // A sea under the eye reaches the bottom and both sides of the picture, up to its far edge.
      {"a sea the eye stands over",
       {{-500, -1, -500}, {500, 0, 100}},
       true,
       {-1, -1, 1, 0},
       {-1, -1, 1, 0.05f}},
  };
  for (const auto& c : cases) {
    Vec4 rect;
    ASSERT_EQ(ScreenRect(viewProjection, c.box, rect), c.seen) << c.what;
    // The limits of an unseen box are left empty, and the rectangle is checked just for what is
    // seen.
    if (!c.seen) continue;
    for (int i = 0; i < 4; ++i) {
      EXPECT_GE(rect[i], c.low[i]) << c.what << " " << i;
      EXPECT_LE(rect[i], c.high[i]) << c.what << " " << i;
    }
    // The crop widens the rectangle to the whole picture.
    Mat4 crop = CropMatrix(rect);
    // Two opposite corners are enough: the low one must land on the picture's left edge and the
    // high one on its top edge.
    EXPECT_NEAR((crop * Vec4(rect.x, rect.y, 0, 1)).x, -1, 1e-4f) << c.what;
    EXPECT_NEAR((crop * Vec4(rect.z, rect.w, 0, 1)).y, 1, 1e-4f) << c.what;
  }
}

}  // namespace
}  // namespace stagor::testing

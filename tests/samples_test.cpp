// The sample ranges' pieces in a clean world: the beam fan, the colour wheel, the homing missile's
// steering and the bullet's launch.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/spiral_line.h"
#include "engine/ui/text.h"
#include "game/combat/beam_lines.h"
#include "game/samples/beam_range.h"
#include "game/samples/countdown.h"
#include "game/samples/makers_tools.h"
#include "game/samples/missile_range.h"
#include "game/samples/movers.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

using Samples = FrameworkTest;

// Each case wants its own count, which need not equal way: 4 gives 4, 7 gives 8, 0 gives none and
// 500 gives 360. The counts fit a fan stepped in whole degrees, since 360 / 7 is 51 and 0, 51 up
// to 357 are eight angles.
TEST_F(Samples, AFanOfFourBeamsPointsAtQuarterTurnsAndTheEmitterRemovesItself) {
  struct Case {
    int way;
    int beams;
  };
  for (Case c : {Case{4, 4}, Case{7, 8}, Case{0, 0}, Case{500, 360}}) {
    // Without the reset the beams of the case before would be counted again.
    World::Reset();
    SceneObject& beam = World::CreateObject("Beam");
    beam.SetActive(false);
    SceneObject& emitter = World::CreateObject("Emitter");
    // The emitter stays inactive until its beam and way are set, so that it cannot run with their
    // defaults.
    emitter.SetActive(false);
    auto* fan = emitter.AddComponent<BeamEmitter>();
    fan->beam = &beam;
    fan->way = c.way;
    emitter.SetActive(true);
    Frame();
    auto made = World::Roots();
    int beams = 0;
    std::vector<Vec3> aims;
    // The pattern beam is a root named "Beam" too, so it is left out by address and not by name.
    for (SceneObject* root : made)
      if (root->name == "Beam" && root != &beam) {
        ++beams;
        aims.push_back(root->GetTransform().Forward());
      }
    EXPECT_EQ(beams, c.beams) << "way " << c.way;
    EXPECT_EQ(World::Find("Emitter"), nullptr) << "way " << c.way;
    // This leans on Roots() giving the beams in the order of the fan: side by side they have a dot
    // of 0, but two that face away from each other would give -1.
    if (c.way == 4) {
      // The emitter faces +z: the beams lie round it, a quarter turn apart.
      for (size_t i = 1; i < aims.size(); ++i) EXPECT_NEAR(glm::dot(aims[i], aims[i - 1]), 0, 1e-4);
    }
  }
}

TEST_F(Samples, TheColourWheelGivesRedBlueAndGreenAtItsThirds) {
  struct Case {
    float value;
    Color color;
  };
  // The channels run from 0.05 to 1.05, so the full one lies above 1. The loop compares the first
  // three and leaves alpha out.
  for (Case c : {Case{0, {1.05f, 0.05f, 0.05f, 1}}, Case{1.0f / 3, {0.05f, 0.05f, 1.05f, 1}},
                 Case{2.0f / 3, {0.05f, 1.05f, 0.05f, 1}}}) {
    const Color got = GetUI::Hue(c.value);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], c.color[i], 1e-4) << c.value << " channel " << i;
  }
}

TEST_F(Samples, ASpiralRunsFromItsStartToItsEndAndItsOffsetTurnsItRoundTheWay) {
  SceneObject& start = World::CreateObject("Start");
  SceneObject& end = World::CreateObject("End");
  end.GetTransform().SetPosition({0, 10, 0});
  SceneObject& spiral = World::CreateObject("Spiral");
  auto* line = spiral.AddComponent<SpiralLine>();
  EXPECT_TRUE(line->Points(0).empty()) << "no ends, no line";
  line->targetStart = &start.GetTransform();
  line->targetEnd = &end.GetTransform();
  // With nine points index 4 is the exact middle: 4 / 8 of the 10 m way is a height of 5, which is
  // taken off below to leave only the part across the axis.
  line->points = 9;
  line->turns = 1;
  const std::vector<Vec3> plain = line->Points(0);
  ASSERT_EQ(plain.size(), 9u);
  EXPECT_NEAR(glm::distance(plain.front(), Vec3(0)), 0, 1e-4);
  EXPECT_NEAR(glm::distance(plain.back(), Vec3(0, 10, 0)), 0, 1e-4);
  line->rotationOffset = 90;
  const std::vector<Vec3> turned = line->Points(0);
  // Half-way the spiral is widest; the offset turns that point a quarter round the axis.
  const Vec3 a = plain[4] - Vec3(0, 5, 0), b = turned[4] - Vec3(0, 5, 0);
  EXPECT_NEAR(glm::length(a), line->radius, 1e-4);
  EXPECT_NEAR(glm::dot(a, b), 0, 1e-4);
  EXPECT_NEAR(turned[4].y, 5, 1e-4);
}

}  // namespace
}  // namespace stagor::testing

namespace stagor::testing {
namespace {

TEST_F(Samples, ALoopingCountdownEndsEveryRunAndMarksEachRunOnceWhileAOnceCountdownStops) {
  Frame();  // a frame's time for the countdowns' ticks
  int ends = 0, marks = 0;
  Countdown once(
      0.1f, [&] { ++ends; }, {}, 0.5f, [&] { ++marks; });
  EXPECT_TRUE(once.IsOver()) << "a new countdown is over";
  once.Start(true);
  EXPECT_FALSE(once.IsOver());
  // Counts the updates of one run, about 0.1 s in frames of 1/60 s, as the measure for the loops
  // below. The limit of 100 ends the loop if the end never comes.
  int frames = 0;
  while (ends == 0 && frames < 100) once.Update(), ++frames;
  for (int i = 0; i < 3 * frames; ++i) once.Update();
  EXPECT_EQ(ends, 1) << "a once-countdown stops after its end";
  EXPECT_EQ(marks, 1);
  EXPECT_TRUE(once.IsOver());

  ends = marks = 0;
  Countdown looping(
      0.1f, [&] { ++ends; }, {}, 0.5f, [&] { ++marks; });
  looping.Start(false);
  // Five times the updates of one run must give five ends, and five marks if the mark is armed
  // anew in each run.
  for (int i = 0; i < 5 * frames; ++i) looping.Update();
  EXPECT_EQ(ends, 5);
  EXPECT_EQ(marks, 5) << "the mark once per run";
  // Zero elapsed over zero length would be 0 / 0, which is not a number, so the share is fixed at
  // 1.
  EXPECT_EQ(Countdown(0).NowPer(), 1) << "a countdown without length is all elapsed";
}

// A length of 0.01 s is shorter than one frame of 1/60 s, so a single Update reaches the end and
// calls the callback from within.
TEST_F(Samples, ACountdownsEndMayReplaceItWhileItRuns) {
  Frame();
  std::shared_ptr<Countdown> current;
  int ends = 0;
  current = std::make_shared<Countdown>(0.01f, [&] {
    ++ends;
    current = std::make_shared<Countdown>(1.0f);  // the running countdown's only owner lets go
  });
  current->Start(true);
  // This second reference, taken before the update, keeps the old countdown alive when the
  // callback replaces current. The last check therefore compares two objects that both still
  // exist.
  std::shared_ptr<Countdown> running = current;
  running->Update();
  EXPECT_EQ(ends, 1);
  EXPECT_NE(current, running);
}

}  // namespace
}  // namespace stagor::testing

namespace stagor::testing {
namespace {

TEST_F(Samples, AModelSwitcherShowsOneChildButNeverTheLastAndASingleChildAlways) {
  for (int children : {3, 1}) {
    // One draw could miss the last child by luck. Were it as likely as the other two, forty draws
    // in a row would miss it with a chance of (2/3)^40, less than one in ten million.
    for (uint64_t seed = 0; seed < 40; ++seed) {
      World::Reset();
      Random::Seed(seed);
      SceneObject& picker = World::CreateObject("Picker");
      for (int i = 0; i < children; ++i)
        World::CreateObject("Child " + std::to_string(i), &picker.GetTransform());
      picker.AddComponent<ModelSwitcher>();
      Frame();
      // A shown of -1 would pass the upper bound below, so it is the count of 1 that catches a
      // picker with no child showing.
      int shown = -1, count = 0;
      for (int i = 0; i < children; ++i)
        if (picker.GetTransform().Child(size_t(i))->Owner().ActiveSelf()) shown = i, ++count;
      EXPECT_EQ(count, 1);
      EXPECT_LT(shown, children == 1 ? 1 : children - 1) << "seed " << seed;
    }
  }
}

}  // namespace
}  // namespace stagor::testing

namespace stagor::testing {
namespace {

TEST_F(Samples, AStrayTargetTurnsOnceUntilItIsBackWhileBelowTheGroundItTurnsEveryFrame) {
  SceneObject& drone = World::CreateObject("Drone");
  auto* wander = drone.AddComponent<TargetMove_03>();
  wander->range = 10;
  wander->speed = 0;  // stand still, so that only the turns show
  // At 20 the drone is outside its range of 10, so the first frame turns it and sets isSet, which
  // holds back further turns while it is still away.
  drone.GetTransform().SetPosition({20, 5, 0});
  Frame();
  EXPECT_FALSE(wander->isIn);
  EXPECT_TRUE(wander->isSet);
  const Quat turned = drone.GetTransform().Rotation();
  Frame();
  Frame();
  EXPECT_EQ(drone.GetTransform().Rotation(), turned) << "one turn per stray";
  // Now it is within range but below zero height. That turns it in each frame whatever isSet says,
  // while isIn still becomes true.
  drone.GetTransform().SetPosition({1, -1, 0});
  int turns = 0;
  for (int i = 0; i < 5; ++i) {
    const Quat before = drone.GetTransform().Rotation();
    Frame();
    turns += drone.GetTransform().Rotation() != before;
  }
  EXPECT_EQ(turns, 5);
  EXPECT_TRUE(wander->isIn);
}

TEST_F(Samples, TheFrameCounterFirstShowsAfterItsIntervalAndReadsZeroWhenTimeStands) {
  SceneObject& label = World::CreateObject("FPS");
  auto* text = label.AddComponent<ui::Text>();
  label.AddComponent<FPSCounter_H>();
  // Twenty frames are 0.33 s and the twelve more below make 0.53 s, so the first interval ends
  // between the two.
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(text->text, "") << "nothing before the first interval";
  for (int i = 0; i < 12; ++i) Frame();
  EXPECT_EQ(text->text, "FPS: 60.00");
  // The text still changes from 60.00 to 0.00 while game time stands, so the interval must run on
  // real time. The 62 frames are just over a second.
  Time::SetScale(0);
  for (int i = 0; i < 62; ++i) Frame();  // a whole interval at time scale 0
  Time::SetScale(1);
  EXPECT_EQ(text->text, "FPS: 0.00");
}

}  // namespace
}  // namespace stagor::testing

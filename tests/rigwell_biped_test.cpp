// The biped rig's refusals: without an animator, or with a hip height of 0, it stays idle and says so
// once; a step of no time changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/walkers/rigwell_biped.h"

namespace stagor {
namespace {

struct RigwellBipedRefusals : ::testing::Test {
  void SetUp() override {
    World::Reset();
    Log::SetSink([this](LogLevel level, const std::string& line) {
      if (level == LogLevel::Warning) warnings.push_back(line);
    });
  }
  void TearDown() override {
    Log::SetSink(nullptr);
    World::Reset();
  }
  std::vector<std::string> warnings;
};

TEST_F(RigwellBipedRefusals, ItStaysIdleWithoutAnimatorOrWithAZeroHipHeight) {
  SceneObject& lone = World::CreateObject("Lone");
  auto* rig = lone.AddComponent<RigwellBiped>();
  SceneObject& flat = World::CreateObject("Flat");
  flat.AddComponent<Animator>();
  auto* zero = flat.AddComponent<RigwellBiped>();
  zero->hip_hi = 0;
  for (int i = 0; i < 20; ++i) {
    lone.GetTransform().SetPosition({0.05f * float(i), 0, 0});
    World::Frame(Time::kFixedDelta);
  }
  EXPECT_FLOAT_EQ(rig->cont_up, 0);
  EXPECT_FLOAT_EQ(rig->ds_val, 0);
  // Each says so once: the flat one at once, the animator-less one when it stops waiting for an animator.
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("Flat"), std::string::npos);
  EXPECT_NE(warnings[0].find("hip_hi"), std::string::npos);
  EXPECT_NE(warnings[1].find("Lone"), std::string::npos);
  EXPECT_FLOAT_EQ(zero->cont_up, 0);
  rig->PreUpdate(0);
  EXPECT_FLOAT_EQ(rig->cont_up, 0);
}

}  // namespace
}  // namespace stagor

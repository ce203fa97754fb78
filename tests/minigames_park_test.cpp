// Soccer's entry of opponents and the chair game's figures on bare objects: the timing of warps and rises,
// the depth a scaled warp raises from, a place missing from the records, and a figure that circles per
// frame, waits while knocked over and runs to its chair once started.
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/framework/update_manager.h"
#include "game/minigames/chairs/chair_game_player.h"
#include "game/minigames/soccer/soccer_manager.h"
#include "kits/ragdoll/puppet_balance.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

// Steps the world by whole frames and counts the live copies a manager has put at the top of the
// scene, so a test can check what exists at a given moment. The chair figure's tests build on the
// same set-up and clock.
class SoccerEntry : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    World::CreateObject("UpdateManager").AddComponent<UpdateManager>();
  }
  static void Seconds(float seconds) {
    // Adding a half rounds to the nearest frame, so 2.9 s gives 174 frames even if the float
    // product falls just short.
    for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) Frame();
  }
  // The live copies at the top of the scene with this name (templates and stencils stay below others).
  static std::vector<SceneObject*> Made(const std::string& name) {
    // Matches by prefix, so a copy whose name carries a suffix still counts. The results keep the
    // order of the scene's roots.
    std::vector<SceneObject*> made;
    for (SceneObject* object : World::Roots())
      if (object->name.rfind(name, 0) == 0 && object->ActiveSelf() && !object->IsDoomed())
        made.push_back(object);
    return made;
  }
  static int Count(const std::string& name) { return int(Made(name).size()); }
};

TEST_F(SoccerEntry, OpponentsWarpInOneAfterAnotherAndRiseFromTheirDepth) {
  SceneObject& stencils = World::CreateObject("Stencils");
  // Switching off the parent leaves each child's own active flag alone; the templates stay out of
  // the counts because they are not roots.
  stencils.SetActive(false);
  SceneObject* body = &World::CreateObject("Body", &stencils.GetTransform());
  SceneObject* warp = &World::CreateObject("Warp", &stencils.GetTransform());
  auto* soccer = World::CreateObject("Soccer").AddComponent<SoccerManager>();
  soccer->effectStencil = warp;
  for (float x : {0.0f, 10.0f}) {
    SceneObject& place = World::CreateObject("Place");
    place.GetTransform().SetPosition({x, 0, 0});
    soccer->enemyPosition.push_back(&place.GetTransform());
  }
  // The entries differ only in the last number, which scales the depth: the first body starts
  // about 3 below the ground, the second about 6.
  soccer->enemyPlayers = {{body, 1, 1}, {body, 1, 2}};
  Seconds(2.9f);
  EXPECT_EQ(Count("Warp"), 0);
  Seconds(0.2f);
  EXPECT_EQ(Count("Warp"), 1) << "the first warp at 3 s";
  Seconds(1);
  ASSERT_EQ(Count("Body"), 1) << "its body 1 s later";
  // At 4.1 s the body has been rising for about 0.1 s, hence slightly above -3.
  EXPECT_NEAR(Made("Body")[0]->GetTransform().Position().y, -2.9f, 0.15f);
  Seconds(2.5f);
  EXPECT_EQ(Count("Warp"), 1) << "the last opponent's warp waits 3 s";
  Seconds(0.7f);
  EXPECT_EQ(Count("Warp"), 2);
  Seconds(0.75f);
  ASSERT_EQ(Count("Body"), 2);
  // Index 1 is taken to be the second opponent, at 8.05 s on the test's clock.
  EXPECT_LT(Made("Body")[1]->GetTransform().Position().y, -5.5f) << "twice the depth";
  Seconds(5.3f);
  for (SceneObject* risen : Made("Body")) EXPECT_NEAR(risen->GetTransform().Position().y, 0, 1e-3f);
  EXPECT_EQ(Count("Warp"), 0) << "each warp goes a second after its body is up";
}

TEST_F(SoccerEntry, AnOpponentWithoutAPlaceIsSkipped) {
  SceneObject& stencils = World::CreateObject("Stencils");
  stencils.SetActive(false);
  SceneObject* body = &World::CreateObject("Body", &stencils.GetTransform());
  auto* soccer = World::CreateObject("Soccer").AddComponent<SoccerManager>();
  soccer->enemyPosition.push_back(&World::CreateObject("Place").GetTransform());
  // Three opponents share one place, so both a middle and a last entry lack theirs. The 16 s
  // outlast the 13.35 s that two full entries take above.
  soccer->enemyPlayers = {{body, 1, 1}, {body, 1, 1}, {body, 1, 1}};
  Seconds(16);
  EXPECT_EQ(Count("Body"), 1);
  EXPECT_EQ(Log::ErrorCount(), 0) << "only logged";
}

class ChairFigure : public SoccerEntry {
 protected:
  void SetUp() override {
    SoccerEntry::SetUp();
    SceneObject& chair = World::CreateObject("Chair");
    SceneObject& figure = World::CreateObject("Figure");
    figure.GetTransform().SetPosition({0, 0, -2});
    player = figure.AddComponent<ChairGamePlayer>();
    balance = figure.AddComponent<PuppetBalance>();
    player->chair = &chair.GetTransform();
    player->puppet = balance;
    player->speed = 1;
    // The chair, puppet and speed are set before this first frame, so the figure never runs
    // without them.
    Frame();
  }
  ChairGamePlayer* player = nullptr;
  PuppetBalance* balance = nullptr;
};

TEST_F(ChairFigure, AFigureCirclesPerFrameWaitsWhileDownAndRunsOnTheStart) {
  Transform& t = player->GetTransform();
  Vec3 before = t.Position();
  for (int i = 0; i < 90; ++i) Frame();
  EXPECT_NEAR(glm::length(t.Position()), 2, 1e-3f) << "round the chair";
  // A quarter circle of radius 2 has a chord of about 2.83, well over the limit.
  EXPECT_GT(glm::distance(t.Position(), before), 1.5f) << "90 frames at 1 degree a frame";
  balance->state = BalanceState::KnockedOver;
  Vec3 down = t.Position();
  Seconds(1);
  EXPECT_EQ(t.Position(), down);
  balance->state = BalanceState::Balanced;
  // The figure must be balanced again first, since being knocked over holds it still. Circling
  // alone would keep it 2 from the chair, so a shorter distance shows the run.
  player->start = true;
  Seconds(0.6f);
  EXPECT_LT(glm::length(t.Position()), 1.5f) << "it ran for the chair";
}

}  // namespace
}  // namespace stagor::testing

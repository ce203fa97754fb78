// Cows: a ridden sky cow whose stick is let go stops its jet and its push; a grazing cow that jets only
// as an animation keeps its place; a limp cow's milk lifts it toward its ceiling and no higher.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/rigidbody.h"
#include "game/framework/update_manager.h"
#include "game/vehicles/cows.h"

namespace stagor {
namespace {

constexpr float kFrame = 1.0f / 60;

class Cows : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    World::CreateObject("Managers").AddComponent<UpdateManager>();
    SceneObject& ground = World::CreateObject("Ground");
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>()->size = {200, 1, 200};
  }
  void TearDown() override { World::Reset(); }
  static void Run(float seconds) {
    for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i) World::Frame(kFrame);
  }
  // A cow-sized body with one teat jetting straight down, 0.5 m long.
  static MilkFly& Cow(bool moveByPhysics) {
    SceneObject& cow = World::CreateObject("Cow");
    cow.GetTransform().SetPosition({0, 0.7f, 0});
    cow.AddComponent<BoxCollider>()->size = {1, 1.2f, 2};
    auto* body = cow.AddComponent<Rigidbody>();
    body->mass = 400;
    body->drag = 1.2f;
    body->constraints = 112;
    SceneObject& teat = World::CreateObject("Teat", &cow.GetTransform());
    teat.GetTransform().SetLocalPosition({0, -0.3f, 0});
    SceneObject& along = World::CreateObject("Along", &teat.GetTransform());
    along.GetTransform().SetLocalPosition({0, -0.5f, 0});
    SceneObject& jet = World::CreateObject("Jet", &teat.GetTransform());
    auto* particles = jet.AddComponent<ParticleSystem>();
    particles->playOnAwake = false;
    auto* fly = cow.AddComponent<MilkFly>();
    fly->moveByPhysics = moveByPhysics;
    fly->body = body;
    fly->chikubis = {Chikubi{&teat.GetTransform(), &along.GetTransform()}};
    fly->forces = {-16};
    fly->particles = {particles};
    fly->milkIntervalMin = fly->milkIntervalMax = 0.5f;
    fly->pushMilkTime = 6;
    return *fly;
  }
};

TEST_F(Cows, ALimpCowRisesOnItsMilkTowardItsCeilingAndAnAnimatedOneStays) {
  MilkFly& limp = Cow(true);
  Run(0.6f + 0.3f + 4);
  EXPECT_TRUE(limp.pushMilk);
  EXPECT_TRUE(limp.particles[0]->IsPlaying());
  float height = limp.GetTransform().Position().y;
  EXPECT_GT(height, 2);  // 8 (5 - h) m/s2 balances gravity near 3.8 m
  EXPECT_LT(height, 5);
  Run(2.05f);  // the jet ends and the cow drops
  EXPECT_FALSE(limp.pushMilk);
  EXPECT_FALSE(limp.particles[0]->IsPlaying());
  EXPECT_LT(limp.GetTransform().Position().y, height);

  World::Reset();
  SetUp();
  MilkFly& still = Cow(false);
  Run(3);
  EXPECT_TRUE(still.pushMilk);
  EXPECT_NEAR(still.GetTransform().Position().y, 0.6f, 0.15f);  // settled, no push
}

TEST_F(Cows, ASkyCowLetGoStopsItsJet) {
  SceneObject& cow = World::CreateObject("Sky Cow");
  auto* body = cow.AddComponent<Rigidbody>();
  body->useGravity = false;
  SceneObject& jet = World::CreateObject("Jet", &cow.GetTransform());
  auto* particles = jet.AddComponent<ParticleSystem>();
  particles->playOnAwake = false;
  auto* milk = cow.AddComponent<CowMilkController>();
  milk->rig = body;
  milk->milk = particles;
  Run(0.1f);
  particles->Play();
  milk->isMilkActive = true;
  Run(0.1f);  // no stick
  EXPECT_FALSE(milk->isMilkActive);
  EXPECT_FALSE(particles->IsPlaying());
  EXPECT_LT(glm::length(body->Velocity()), 0.01f);
}

}  // namespace
}  // namespace stagor

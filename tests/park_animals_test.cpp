// The park animals' knocks: a hard collision sparks from the small pool of hit effects, a soft one does
// not, and a request that finds the whole pool busy is dropped with a log line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/rigidbody.h"
#include "game/framework/update_manager.h"
#include "game/npc/animal_bump.h"
#include "game/npc/enemy_hit_volumes.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

constexpr char kPoolFull[] = "Hit Effectのプールサイズが足りていません";

struct ParkAnimals : FrameworkTest {
  void SetUp() override {
    FrameworkTest::SetUp();
    World::CreateObject("Managers").AddComponent<UpdateManager>();
    Log::SetSink([this](LogLevel, const std::string& line) { lines.push_back(line); });
    SceneObject& stencil = World::CreateObject("Spark Stencil");
    stencil.AddComponent<ParticleSystem>();
    stencil.SetActive(false);
    SceneObject& holder = World::CreateObject("Hit Effects");
    holder.SetActive(false);  // the manager makes its pool when it is created: set it up first
    manager = holder.AddComponent<HitEffectManager>();
    manager->particleStencil = &stencil;
    holder.SetActive(true);
    Ground();
    // The animal as the park's are made: a heavy body that turns only as its walk turns it, and its box.
    SceneObject& dog = World::CreateObject("Dog");
    auto* body = dog.AddComponent<Rigidbody>();
    body->mass = 30;
    body->constraints = 112;
    BoxCollider* box = dog.AddComponent<BoxCollider>();
    box->center = {0, 0.3f, 0};
    box->size = {0.26f, 0.6f, 0.72f};
    dog.AddComponent<AnimalBump>();
  }
  void TearDown() override {
    Log::SetSink(nullptr);
    FrameworkTest::TearDown();
  }
  void Ground() {
    SceneObject& ground = World::CreateObject("Ground");
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>()->size = {40, 1, 40};
  }
  /// A box of `mass` kg, 0.8 m wide (as big as what knocks into animals: a car, a limp deer), thrown at the
  /// dog from 2 m east at `speed` m/s.
  void Throw(float mass, float speed) {
    SceneObject& box = World::CreateObject("Thrown");
    box.GetTransform().SetPosition({2, 0.42f, 0});
    box.AddComponent<BoxCollider>()->size = Vec3(0.8f);
    auto* body = box.AddComponent<Rigidbody>();
    body->mass = mass;
    body->useGravity = false;
    body->SetVelocity({-speed, 0, 0});
  }
  std::vector<ParticleSystem*> Busy() const {
    std::vector<ParticleSystem*> busy;
    for (const Ref<ParticleSystem>& particle : manager->pool)
      if (particle && particle->Owner().ActiveSelf()) busy.push_back(particle.Get());
    return busy;
  }
  int PoolFullLines() const { return int(std::count(lines.begin(), lines.end(), kPoolFull)); }
  void Run(float seconds) {
    for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) Frame();
  }

  HitEffectManager* manager = nullptr;
  std::vector<std::string> lines;
};

TEST_F(ParkAnimals, TheManagerMakesItsPoolOfInactiveSparksWhenCreated) {
  ASSERT_EQ(manager->pool.size(), 5u);
  for (const Ref<ParticleSystem>& particle : manager->pool) {
    EXPECT_EQ(particle->Owner().name, "Hit Effect");
    EXPECT_EQ(particle->GetTransform().Parent(), &manager->GetTransform());
  }
  EXPECT_TRUE(Busy().empty());
}

TEST_F(ParkAnimals, AHardKnockSparksWhereItStruckAndASoftOneDoesNot) {
  Throw(1, 2);  // 2 N·s at most: a nudge
  Run(1);
  EXPECT_TRUE(Busy().empty());
  World::Destroy(World::Find("Thrown"));
  Frame();

  Throw(80, 8);  // a heavy box at 8 m/s: well over the 100 N·s of a hit
  std::vector<ParticleSystem*> busy;
  for (int i = 0; i < 60 && busy.empty(); ++i) {
    Frame();
    busy = Busy();
  }
  ASSERT_EQ(busy.size(), 1u);
  Vec3 at = busy[0]->GetTransform().Position();
  EXPECT_NEAR(at.x, 0.13f, 0.1f) << "on the dog's east side, where the box struck";
  EXPECT_LE(std::abs(at.z), 0.37f);
  EXPECT_LE(std::abs(at.y - 0.3f), 0.31f);
  Run(0.25f);
  EXPECT_TRUE(Busy().empty()) << "each spark is put away after its 0.2 s";
}

TEST_F(ParkAnimals, ASixthSparkWhileFiveAreBusyIsDroppedAndReported) {
  for (int i = 0; i < 5; ++i) HitEffectManager::PlayEffect({float(i), 1, 0});
  EXPECT_EQ(Busy().size(), 5u);
  EXPECT_EQ(PoolFullLines(), 0);
  HitEffectManager::PlayEffect({9, 1, 0});
  EXPECT_EQ(Busy().size(), 5u);
  EXPECT_EQ(PoolFullLines(), 1);
  for (ParticleSystem* particle : Busy()) EXPECT_NE(particle->GetTransform().Position().x, 9);
  Run(0.25f);
  EXPECT_TRUE(Busy().empty());
  HitEffectManager::PlayEffect({9, 1, 0});  // the pool is free again
  EXPECT_EQ(Busy().size(), 1u);
  EXPECT_EQ(PoolFullLines(), 1);

  manager->noEffect = true;
  HitEffectManager::PlayEffect({3, 1, 0});
  EXPECT_EQ(Busy().size(), 1u) << "effects off: nothing shows";
}

}  // namespace
}  // namespace stagor::testing

// The human form's engine on plain boxes: which ability runs, the ledge search and its room test, the
// locks and flags a climb must give back, and what can be grabbed.
#include <gtest/gtest.h>

#include "engine/core/registration.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/rigidbody.h"
#include "game/framework/update_manager.h"
#include "game/npc/enemy_controller.h"
#include "game/player/ambulor/climbing.h"
#include "game/player/ambulor/ground_abilities.h"
#include "game/player/ambulor/third_person_engine.h"
#include "game/player/grab_checker.h"
#include "game/player/stagor_manager.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

/// An ability that wants to start or stop when told to.
class Wanting : public ThirdPersonAbility {
 public:
  bool TryEnterAbility() override { return wantsIn; }
  bool TryExitAbility() override { return wantsOut; }
  bool wantsIn = false, wantsOut = false;
};

class HumanFormTest : public FrameworkTest {
 protected:
  static void SetUpTestSuite() {
    if (!Types::Find("Test.Wanting")) Types::Register<Wanting>("Test.Wanting");
  }
  void SetUp() override {
    FrameworkTest::SetUp();
    World::CreateObject("Managers").AddComponent<UpdateManager>();
  }
  void TearDown() override {
    EXPECT_EQ(Log::ErrorCount(), 0);
    FrameworkTest::TearDown();
  }

  static void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) World::Frame(Time::kFixedDelta);
  }
  /// A solid box (or a trigger) from its centre and size.
  static Collider& Box(const std::string& name, const Vec3& center, const Vec3& size, int layer = 0,
                       bool trigger = false) {
    SceneObject& object = World::CreateObject(name);
    object.layer = layer;
    object.GetTransform().SetPosition(center);
    auto* box = object.AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    box->SetEnabled(false);  // takes the fields set after adding
    box->SetEnabled(true);
    return *box;
  }
  /// A wall ahead of a body at the origin facing +z: its near face at z = 0.5, its top at `top`.
  static Collider& Wall(float top, float near = 0.5f, const std::string& name = "Wall") {
    return Box(name, {0, top / 2, near + 0.5f}, {3, top, 1});
  }
  /// The human form's body at the origin, facing +z, with the abilities the test adds.
  ThirdPersonEngine& Body() {
    body = &World::CreateObject("Human");
    body->layer = 11;
    body->SetActive(false);
    rigidbody = body->AddComponent<Rigidbody>();
    rigidbody->constraints = kFreezeRotation;
    capsule = body->AddComponent<CapsuleCollider>();
    capsule->center = {0, 0.9f, 0};
    capsule->radius = 0.3f;
    capsule->height = 1.8f;
    engine = body->AddComponent<ThirdPersonEngine>();
    engine->m_GroundMask = 1;
    body->AddComponent<tpPlayerInput>()->m_Camera = &World::CreateObject("View").GetTransform();
    body->AddComponent<AnimatorManager>();
    return *engine;
  }
  template <class T>
  T& Ability() {
    T* ability = body->AddComponent<T>();
    return *ability;
  }
  void Start() {
    body->SetActive(true);
    Step();
  }
  /// A hub in the given form, so that the climbs may run.
  StagorManager& Hub(DSTATE state) {
    SceneObject& root = World::CreateObject("Player");
    StagorManager* hub = root.AddComponent<StagorManager>();
    hub->CurrentSTATE.SetValueWithoutCallback(state);
    return *hub;
  }

  SceneObject* body = nullptr;
  Rigidbody* rigidbody = nullptr;
  CapsuleCollider* capsule = nullptr;
  ThirdPersonEngine* engine = nullptr;
};

TEST_F(HumanFormTest, OneAbilityRunsAndOnlyAListedOneTakesOver) {
  Body();
  auto& first = Ability<Wanting>();
  auto& taker = Ability<Wanting>();
  auto& other = Ability<Wanting>();
  taker.IgnoreAbilities = {&first};
  int enters = 0, exits = 0;
  engine->OnAnyAbilityEnters.AddListener(nullptr, [&] { ++enters; });
  engine->OnAnyAbilityExits.AddListener(nullptr, [&] { ++exits; });
  Start();

  first.wantsIn = true;
  Step();
  EXPECT_EQ(engine->ActiveAbility(), &first);
  other.wantsIn = true;
  Step();
  EXPECT_EQ(engine->ActiveAbility(), &first) << "an ability that lists nothing waits its turn";
  taker.wantsIn = true;
  Step();
  EXPECT_EQ(engine->ActiveAbility(), &taker);
  EXPECT_FALSE(first.Active);
  EXPECT_EQ(enters, 2) << "a takeover enters again";
  EXPECT_EQ(exits, 0) << "and is no exit";

  engine->OnExitActiveAbility(&first);
  EXPECT_EQ(engine->ActiveAbility(), &taker) << "only the active ability can end itself";
  first.wantsIn = other.wantsIn = taker.wantsIn = false;
  taker.wantsOut = true;
  Step();
  EXPECT_EQ(engine->ActiveAbility(), nullptr);
  EXPECT_EQ(exits, 1);
}

TEST_F(HumanFormTest, ALedgeIsAWallFaceWithItsTopWithinReachAndTheLowestWins) {
  struct Case {
    const char* what;
    float top;     // the wall's top above the feet
    bool ladder;   // a ladder stands at the face
    float second;  // a second, nearer and lower wall's top (0: none)
    bool found;
    float foundTop;
  };
  const Case cases[] = {
      {"a top in the band", 1.5f, false, 0, true, 1.5f},  {"a top above the rays", 2.3f, false, 0, false, 0},
      {"a top below the band", 0.9f, false, 0, false, 0}, {"a ladder's face", 1.5f, true, 0, false, 0},
      {"two ledges", 1.7f, false, 1.3f, true, 1.3f},
  };
  for (const Case& c : cases) {
    World::Reset();
    SetUp();
    Body();
    auto& climbing = Ability<ClimbingAbility>();
    climbing.m_ClimbableMask = 1;
    climbing.m_UpdateCastByVerticalSpeed = false;
    Start();
    Wall(c.top, 0.7f);
    if (c.second > 0) Box("Low Wall", {0, c.second / 2, 0.5f}, {3, c.second, 0.2f});
    if (c.ladder) Box("Ladder", {0, 1, 0.65f}, {0.7f, 2, 0.1f}, 20, true);
    Step();
    LedgeHit front;
    EXPECT_EQ(climbing.HasFoundLedge(front, false), c.found) << c.what;
    if (!c.found) continue;
    EXPECT_NEAR(climbing.topHit.point.y, c.foundTop, 1e-3f) << c.what;
    EXPECT_NEAR(front.normal.z, -1, 1e-3f) << c.what;
  }
}

TEST_F(HumanFormTest, RoomAboveALedgeIgnoresTheClimbersOwnColliders) {
  Body();
  auto& climbing = Ability<ClimbingAbility>();
  climbing.m_ClimbableMask = 1;
  climbing.m_UpdateCastByVerticalSpeed = false;
  // The climber's own part reaches over the edge: a solid volume on a player layer.
  SceneObject& reach = World::CreateObject("Reach", &body->GetTransform());
  reach.layer = 12;
  reach.GetTransform().SetLocalPosition({0, 1.9f, 0.8f});
  auto* box = reach.AddComponent<BoxCollider>();
  box->size = {0.6f, 0.6f, 0.6f};
  Start();
  Wall(1.5f);
  Step();
  ASSERT_TRUE(climbing.HasFoundLedge(climbing.frontHit, false));
  EXPECT_TRUE(climbing.FreeAboveLedge());
  Box("Crate", {0, 1.75f, 0.7f}, {0.4f, 0.4f, 0.4f});
  Step();
  EXPECT_FALSE(climbing.FreeAboveLedge()) << "something else on the edge leaves no room";
}

TEST_F(HumanFormTest, APositioningThatFindsTheLockTakenStillGivesTheBodyBack) {
  Body();
  auto& climbing = Ability<ClimbingAbility>();
  climbing.m_ClimbableMask = 1;
  Start();
  Wall(1.5f);
  Step();
  ASSERT_TRUE(climbing.HasFoundLedge(climbing.frontHit, false));
  engine->IsYarvelPlaying = true;
  engine->OnEnterNewAbility(&climbing);
  EXPECT_TRUE(climbing.Active);
  EXPECT_FALSE(rigidbody->isKinematic) << "the body does not stay kinematic for good";
}

TEST_F(HumanFormTest, ARefusedLadderGrabLeavesGravityOn) {
  Hub(DSTATE::Human);
  Body();
  auto& busy = Ability<Wanting>();
  auto& ladder = Ability<ClimbLadderAbility>();
  ladder.m_LadderMask = 1u << 20;
  busy.wantsIn = true;
  Start();
  // In the air before a ladder, with another ability running that the ladder may not take over from.
  Box("Ladder", {0, 1, 0.6f}, {0.7f, 4, 0.12f}, 20, true);
  rigidbody->SetUseGravity(false);
  rigidbody->SetUseGravity(true);
  Step(10);
  EXPECT_EQ(engine->ActiveAbility(), &busy);
  EXPECT_FALSE(ladder.Active);
  EXPECT_TRUE(rigidbody->useGravity) << "the grab's routine gives gravity back when it was refused";
  EXPECT_FALSE(engine->IsYarvelPlaying);
  EXPECT_LT(rigidbody->Velocity().y, -1) << "and the body falls on, not held still";
}

TEST_F(HumanFormTest, LeavingTheHumanFormEndsTheClimbItsLockAndItsOddPhysics) {
  StagorManager& hub = Hub(DSTATE::Human);
  Body();
  auto& climbing = Ability<Wanting>();
  Start();
  climbing.wantsIn = true;
  Step();
  ASSERT_TRUE(climbing.Active);
  engine->IsYarvelPlaying = true;
  capsule->SetEnabled(false);
  rigidbody->SetUseGravity(false);
  engine->ScaleCapsule(0.5f);

  hub.CurrentSTATE.SetValueIfNotEqual(DSTATE::Normal);
  EXPECT_FALSE(climbing.Active);
  EXPECT_EQ(engine->ActiveAbility(), nullptr);
  EXPECT_FALSE(engine->IsYarvelPlaying);
  EXPECT_TRUE(capsule->Enabled());
  EXPECT_TRUE(rigidbody->useGravity);
  EXPECT_FLOAT_EQ(capsule->height, 1.8f);
}

TEST_F(HumanFormTest, OnlyTheHumanFormStartsAClimb) {
  StagorManager& hub = Hub(DSTATE::Normal);
  Body();
  auto& climbing = Ability<ClimbingAbility>();
  climbing.m_ClimbableMask = 1;
  climbing.m_UpdateCastByVerticalSpeed = false;
  Start();
  Wall(1.5f);
  rigidbody->SetUseGravity(false);  // hovering before the ledge, never grounded
  Step(3);
  EXPECT_FALSE(climbing.Active) << "the hidden body of the deer form climbs nothing";
  hub.CurrentSTATE.SetValueWithoutCallback(DSTATE::Human);
  Step(3);
  EXPECT_TRUE(climbing.Active);
}

TEST_F(HumanFormTest, AFallLandsHardOrSoftByItsHeightWhicheverOfTheEngineAndTheFallStepsFirst) {
  Box("Ground", {0, -0.5f, 0}, {60, 1, 20});
  struct Case {
    bool fallFirst;
    float height;
    bool hard;
  };
  float x = -25;
  for (Case c : {Case{false, 6, true}, Case{true, 6, true}, Case{false, 2, false}, Case{true, 2, false}}) {
    Body();
    auto& fall = Ability<FallAbility>();
    body->GetTransform().SetPosition({x += 6, c.height, 0});
    Start();
    // Taking the engine out of the update passes moves the last entry, the fall, into its slot; back in,
    // the engine steps after the fall and the fall sees the ground check of the step before.
    if (c.fallFirst) {
      engine->SetEnabled(false);
      engine->SetEnabled(true);
    }
    bool fell = false, hard = false;
    for (int i = 0; i < 120; ++i) {
      Step();
      fell = fell || fall.Active;
      hard = hard || fall.isHardLand;
    }
    EXPECT_TRUE(fell) << c.height << " m, fall first " << c.fallFirst;
    EXPECT_EQ(hard, c.hard) << c.height << " m, fall first " << c.fallFirst;
    EXPECT_EQ(fall.Active, c.hard) << "a soft landing ends the fall; a hard one plays its state";
    EXPECT_EQ(fall.CurrentStatePlaying(), c.hard ? "Air.Hard Landing" : "");
  }
}

TEST_F(HumanFormTest, AGrabbableCanBeTakenUnlessItsEnemyLivesAndIsHeld) {
  struct Case {
    bool enemy, dead, held, can;
  };
  for (Case c : {Case{false, false, false, true}, Case{true, false, false, true},
                 Case{true, false, true, false}, Case{true, true, true, true}}) {
    SceneObject& thing = World::CreateObject("Thing");
    auto* grabbable = thing.AddComponent<Grabbable>();
    if (c.enemy) {
      auto* enemy = thing.AddComponent<EnemyController>();
      enemy->HP = c.dead ? 0 : 50;
      enemy->Grabbed = c.held;
      grabbable->_enemyController = enemy;
    }
    EXPECT_EQ(grabbable->CanGrab(), c.can) << c.enemy << c.dead << c.held;
  }
}

}  // namespace
}  // namespace stagor::testing

// Animal and villager bodies: the puppet's balance, NPC life and death, mood bubbles and popularity.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderers.h"
#include "engine/render/scene_view.h"
#include "game/framework/update_manager.h"
#include "game/npc/animals/animal_manager.h"
#include "game/npc/animals/emotion.h"
#include "game/npc/animals/fireable.h"
#include "game/npc/animals/npc_root.h"
#include "game/npc/animals/popular_rating.h"
#include "game/player/grab_checker.h"
#include "kits/ragdoll/puppet.h"
#include "kits/ragdoll/puppet_balance.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

/// A world with the bubble manager (a bubble template for every mood), and NPCs made on demand: a root with
/// an `NPCRoot`, a head, and a two-body puppet with its balance.
struct Animals : FrameworkTest {
  void SetUp() override {
    FrameworkTest::SetUp();
    World::CreateObject("Managers").AddComponent<UpdateManager>();
    SceneObject& ground = World::CreateObject("Ground");
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>()->size = {60, 1, 60};
    auto config = std::make_shared<EmotionEffectConfig>();
    // One template for each mood from 0 to 6, with the number in its name so that a test can tell
    // which bubble was shown. The templates are inactive, so they are not seen themselves.
    for (int mood = 0; mood < 7; ++mood) {
      SceneObject& stencil = World::CreateObject("Bubble " + std::to_string(mood));
      stencil.SetActive(false);
      config->EmotionDict.push_back({EmotionType(mood), &stencil});
    }
    SceneObject& bubbles = World::CreateObject("Emotions");
    // The object is inactive while the manager is added and given its config, so the manager first
    // becomes active with the config in place.
    bubbles.SetActive(false);
    emotions = bubbles.AddComponent<EmotionManager>();
    emotions->config = config;
    bubbles.SetActive(true);
  }
  void TearDown() override {
    // The managers are reached through static pointers. They are cleared before the world goes, or
    // the next test could reach a manager that no longer exists.
    EmotionManager::instance = nullptr;
    PopularRatingManager::instance = nullptr;
    FrameworkTest::TearDown();
  }

  // Builds the parts an NPC looks for: a head for the bubbles, a puppet with two bodies and a
  // balance that refers to it. The NPC sets itself up in the first frame, so tests run one before
  // using it and change starting values such as its life before that.
  NPCRoot& MakeNpc(const std::string& name, Vec3 at = Vec3(0)) {
    SceneObject& root = World::CreateObject(name);
    root.GetTransform().SetPosition(at);
    SceneObject& head = World::CreateObject("Head", &root.GetTransform());
    head.GetTransform().SetLocalPosition({0, 1.5f, 0});
    SceneObject& rig = World::CreateObject("Puppet", &root.GetTransform());
    auto* puppet = rig.AddComponent<Puppet>();
    for (const char* part : {"Hips", "Chest"}) {
      SceneObject& body = World::CreateObject(part, &rig.GetTransform());
      // The hips sit at 0.8 m and the chest at 1.2 m. With boxes of 0.4 m the two just touch.
      body.GetTransform().SetLocalPosition({0, part[0] == 'H' ? 0.8f : 1.2f, 0});
      body.AddComponent<BoxCollider>()->size = Vec3(0.4f);
      auto* rigid = body.AddComponent<Rigidbody>();
      rigid->mass = 10;
      // Kinematic bodies are not moved by forces, so the animal stands still until its puppet is
      // knocked over.
      rigid->isKinematic = true;
      // The bone is a separate object under the root, with the same local offset as the body. A
      // muscle ties the two together, the bone carrying the pose and the body the physics.
      SceneObject& bone = World::CreateObject(std::string(part) + " Bone", &root.GetTransform());
      bone.GetTransform().SetLocalPosition(body.GetTransform().LocalPosition());
      puppet->muscles.push_back({&bone.GetTransform(), "", rigid});
    }
    auto* balance = root.AddComponent<PuppetBalance>();
    balance->puppet = puppet;
    // Short times keep the tests quick: one second before getting up and half a second for rising.
    balance->getUpDelay = 1;
    balance->getUpTime = 0.5f;
    NPCRoot* npc = root.AddComponent<NPCRoot>();
    npc->head = &head.GetTransform();
    return *npc;
  }
  int Bubbles(const Transform* head) const { return emotions->BubbleCount(head); }
  void Run(float seconds) {
    for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) Frame();
  }
  // A collision with a single contact point. The NPC ignores impulses from a collision without
  // contacts, so tests of damage need this one.
  static Collision Hit(Vec3 at) {
    Collision hit;
    hit.contacts.push_back({});
    hit.contacts.back().point = at;
    return hit;
  }

  EmotionManager* emotions = nullptr;
};

TEST_F(Animals, ABlowKnocksThePuppetOverAndItGetsUpWhereItLiesWithBothEvents) {
  NPCRoot& npc = MakeNpc("Cow");
  PuppetBalance& balance = *npc.Puppet();
  // One list for both events records their order as well as their number.
  std::vector<std::string> events;
  balance.loseBalance.Connect(nullptr, [&] { events.push_back("lose"); });
  balance.regainBalance.Connect(nullptr, [&] { events.push_back("regain"); });
  Frame();
  // The states as this test walks through them are 0 for standing, 1 for down and 2 for getting
  // up.
  EXPECT_EQ(balance.State(), 0);

  // A heavy box driven into the standing body knocks it over: its bodies fall.
  SceneObject& box = World::CreateObject("Thrown");
  box.GetTransform().SetPosition({3, 1, 0});
  box.AddComponent<BoxCollider>()->size = Vec3(0.8f);
  auto* body = box.AddComponent<Rigidbody>();
  // At 200 kg the box weighs ten times as much as the two bodies together. Without gravity it
  // flies level at chest and hip height, and it covers the roughly 2.4 m to the animal in about a
  // quarter of a second.
  body->mass = 200;
  body->useGravity = false;
  body->SetVelocity({-10, 0, 0});
  for (int i = 0; i < 60 && balance.State() == 0; ++i) Frame();
  ASSERT_EQ(balance.State(), 1);
  // While the animal is down, the puppet is in the same state as in death and its bodies are
  // simulated. What differs is that the balance stays enabled and can bring it back.
  EXPECT_EQ(npc.RagdollRig()->state, PuppetState::Dead);
  EXPECT_TRUE(npc.RagdollRig()->Simulated());
  EXPECT_EQ(events, (std::vector<std::string>{"lose"}));
  // The box is removed so that it cannot keep pushing the body, which has to come to rest before
  // it gets up.
  World::Destroy(&box);

  for (int i = 0; i < 600 && balance.State() == 1; ++i) Frame();
  ASSERT_EQ(balance.State(), 2) << "gets up once the body has come to rest";
  Vec3 hips = npc.RagdollRig()->muscles[0].body->Position();
  // The bodies have slid away from the root, so the root is moved to the hips before the animal
  // rises. Otherwise it would jump back to where it was hit.
  EXPECT_NEAR(npc.GetTransform().Position().x, hips.x, 0.6f) << "stands where it lay";
  EXPECT_EQ(npc.RagdollRig()->state, PuppetState::Alive);
  // Slightly longer than the half second set for rising, so the animal is back in state 0 and has
  // sent its second event.
  Run(0.6f);
  EXPECT_EQ(balance.State(), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"lose", "regain"}));
}

TEST_F(Animals, ASoftTouchKeepsTheBalanceAndAKnockOverIsIgnoredWhileDown) {
  NPCRoot& npc = MakeNpc("Cow");
  PuppetBalance& balance = *npc.Puppet();
  int losses = 0;
  balance.loseBalance.Connect(nullptr, [&] { ++losses; });
  Frame();
  Collision soft = Hit({0, 1, 0});
  // One below the threshold, read from the balance itself so that the test still fits if the
  // threshold is tuned.
  soft.impulse = {balance.knockOverImpulse - 1, 0, 0};
  balance.ReportCollision(soft);
  EXPECT_EQ(balance.State(), 0);
  balance.KnockOver();
  // The second call finds the animal already down and must neither start over nor send the event
  // again.
  balance.KnockOver();
  EXPECT_EQ(balance.State(), 1);
  EXPECT_EQ(losses, 1);
}

TEST_F(Animals, LifeHealsUpToItsMaximumAndOnlyHardImpulsesHurt) {
  NPCRoot& npc = MakeNpc("Rabbit");
  // Set before the first frame, which is when the maximum is taken from it. That is why the
  // maximum is 80 here.
  npc.life = 80;
  Frame();
  EXPECT_FLOAT_EQ(npc.maxLife, 80);
  npc.Damage(30);
  // Negative damage heals. 80 - 30 leaves 50, and 100 more would make 150, which is cut back to
  // the maximum of 80.
  npc.Damage(-100);
  EXPECT_FLOAT_EQ(npc.life, 80);
  // The limit is 100: an impulse of 99 does nothing, and exactly 100 costs 0.1 life.
  npc.OnCollisionImpulse(Hit({0, 1, 0}), 99);
  EXPECT_FLOAT_EQ(npc.life, 80);
  npc.OnCollisionImpulse(Hit({0, 1, 0}), 100);
  EXPECT_FLOAT_EQ(npc.life, 79.9f);
  // The impulse of 500 is well over the limit, but without a contact point the hit is ignored.
  npc.OnCollisionImpulse(Collision{}, 500);  // no contact points
  EXPECT_FLOAT_EQ(npc.life, 79.9f);
}

TEST_F(Animals, DeathAtExactlyZeroGoesLimpAndShowsFiveForcedDeathBubbles) {
  NPCRoot& npc = MakeNpc("Panda");
  Frame();
  EmotionManager::PlayEmotion(EmotionType::Food, npc.head.Get(), false);
  // Takes the life to exactly 0, which already counts as death. The first death bubble appears in
  // the same call.
  npc.Damage(100);
  EXPECT_EQ(npc.RagdollRig()->state, PuppetState::Dead);
  // The balance is switched off, so the dead animal does not get up again as a knocked over one
  // does.
  EXPECT_FALSE(npc.Puppet()->Enabled());
  EXPECT_EQ(Bubbles(npc.head.Get()), 2) << "forced over the food bubble";
  npc.Damage(-50);
  npc.Damage(10);
  EXPECT_FLOAT_EQ(npc.life, 0) << "the dead are neither healed nor hurt";
  // Starts at 1 because the first bubble was shown at the moment of death. The loop then counts
  // each second in which the number over the head goes up.
  int shown = 1;
  for (int second = 0; second < 60; ++second) {
    int before = Bubbles(npc.head.Get());
    Run(1);
    if (Bubbles(npc.head.Get()) > before) ++shown;
  }
  EXPECT_EQ(shown, 5);
  EXPECT_EQ(Bubbles(npc.head.Get()), 0);
}

TEST_F(Animals, OneRandomColliderCatchesFireAndACharacterWithoutAnyHasNone) {
  NPCRoot& npc = MakeNpc("Hippo");
  Frame();
  std::vector<Fireable*> spots = npc.Owner().GetComponentsInChildren<Fireable>(true);
  ASSERT_EQ(spots.size(), 1u);
  EXPECT_TRUE(spots[0]->Owner().GetComponent<Collider>());
  // Called again by hand. A second setup would add another spot to catch fire.
  npc.Init();
  EXPECT_EQ(npc.Owner().GetComponentsInChildren<Fireable>(true).size(), 1u) << "set up once";

  SceneObject& bare = World::CreateObject("Bare");
  NPCRoot* lone = bare.AddComponent<NPCRoot>();
  // With no collider, puppet or balance the setup must still finish. There is no spot to catch
  // fire, and the balance state reads 0, the same as standing.
  Frame();
  EXPECT_TRUE(lone->initailized);
  EXPECT_TRUE(bare.GetComponentsInChildren<Fireable>(true).empty());
  EXPECT_EQ(lone->BalanceState(), 0);
}

TEST_F(Animals, BubblesShowOncePerHeadUnlessForcedAndEndAfterTwoSeconds) {
  SceneObject& head = World::CreateObject("Head");
  head.GetTransform().SetPosition({2, 3, 4});
  EmotionManager::PlayEmotion(EmotionType::Love, &head.GetTransform(), false);
  // The head is busy, so the second call without force is dropped and one child remains.
  EmotionManager::PlayEmotion(EmotionType::Love, &head.GetTransform(), false);
  ASSERT_EQ(head.GetTransform().ChildCount(), 1u);
  // The bubble hangs one metre above the head: a head at (2, 3, 4) puts it at (2, 4, 4).
  EXPECT_EQ(head.GetTransform().Child(0)->Position(), Vec3(2, 4, 4));
  Run(1);
  EmotionManager::PlayEmotion(EmotionType::Question, &head.GetTransform(), true);
  EXPECT_EQ(Bubbles(&head.GetTransform()), 2);
  // The first bubble is now 2.1 seconds old and gone, while the forced one has lived 1.1 seconds.
  // One more second ends that one too.
  Run(1.1f);
  EXPECT_EQ(Bubbles(&head.GetTransform()), 1) << "the first has ended, the forced one lives on";
  Run(1);
  EXPECT_EQ(Bubbles(&head.GetTransform()), 0);
  EXPECT_EQ(head.GetTransform().ChildCount(), 0u);

  // A head destroyed under its bubble: the entry still leaves when the time is up.
  SceneObject& doomed = World::CreateObject("Doomed");
  EmotionManager::PlayEmotion(EmotionType::Shock, &doomed.GetTransform(), false);
  World::Destroy(&doomed);
  Frame();
  // The entry outlives the head it belongs to. It leaves by its own time, so the manager must cope
  // with a head that is gone in the meantime.
  EXPECT_EQ(emotions->current.size(), 1u);
  Run(2.1f);
  EXPECT_TRUE(emotions->current.empty());

  // A mood without a template and a missing head show nothing.
  emotions->config->EmotionDict.pop_back();
  EmotionManager::PlayEmotion(EmotionType::Food, &head.GetTransform(), true);
  EmotionManager::PlayEmotion(EmotionType::Love, nullptr, true);
  EXPECT_TRUE(emotions->current.empty());
}

TEST_F(Animals, PopularityRanksByBandAndEachRatingAnswersWithABubble) {
  auto* ratings = World::CreateObject("Ratings").AddComponent<PopularRatingManager>();
  struct Case {
    int score;
    PopularRatingManager::PopularRank rank;
  };
  using R = PopularRatingManager::PopularRank;
  // Tests the scores on both sides of each border. The bands mirror each other around zero, and
  // 10, 50 and 80 belong to the stronger band on either side: -10 is already Bad and 10 is already
  // Good.
  for (Case c : {Case{-80, R::VeryVeryBad},
                 {-79, R::VeryBad},
                 {-50, R::VeryBad},
                 {-49, R::Bad},
                 {-10, R::Bad},
                 {-9, R::Normal},
                 {9, R::Normal},
                 {10, R::Good},
                 {49, R::Good},
                 {50, R::VeryGood},
                 {79, R::VeryGood},
                 {80, R::VeryVeryGood}})
    EXPECT_EQ(PopularRatingManager::RankOf(c.score), c.rank) << c.score;
  EXPECT_EQ(ratings->Rank(NPCType::Cow), R::Normal);

  NPCRoot& elephant = MakeNpc("Elephant");
  elephant.npcType = NPCType::Elephant;
  NPCRoot& penguin = MakeNpc("Penguin", {5, 0, 0});
  penguin.npcType = NPCType::Penguin;
  // A rating of 0 leaves the score unchanged but still gets an answer, and it is the bubble for
  // trouble. Praise has to be above zero.
  ratings->AddRating(&elephant, 0);
  EXPECT_EQ(ratings->Rating(NPCType::Elephant), 0);
  ASSERT_EQ(elephant.head->ChildCount(), 1u);
  EXPECT_EQ(elephant.head->Child(0)->Owner().name, "Bubble 0") << "trouble";
  ratings->AddRating(&penguin, 10);
  // The points are added, 10 + 5 = 15, although the second bubble is not shown. The score does not
  // depend on whether the head is free.
  ratings->AddRating(&penguin, 5);
  EXPECT_EQ(ratings->Rating(NPCType::Penguin), 15);
  EXPECT_EQ(ratings->Rank(NPCType::Penguin), R::Good);
  // Scores are kept for each kind of animal, so the penguin's points leave the elephant at 0.
  EXPECT_EQ(ratings->Rating(NPCType::Elephant), 0);
  EXPECT_EQ(penguin.head->ChildCount(), 1u) << "love, once: the head was busy";
  EXPECT_EQ(penguin.head->Child(0)->Owner().name, "Bubble 2");
}

TEST_F(Animals, TheGroundTiltFollowsTheSlopeOnlyWhileTheCameraSeesIt) {
  // A 20 degree slope under the animal; the camera looks along +Z from the origin.
  SceneObject& slope = World::CreateObject("Slope");
  slope.layer = 29;
  slope.GetTransform().SetPosition({0, 0, 30});
  slope.GetTransform().SetRotation(math::Euler({-20, 0, 0}));
  slope.AddComponent<BoxCollider>()->size = {20, 0.2f, 20};
  SceneObject& camera = World::CreateObject("Camera");
  camera.AddComponent<Camera>();
  SceneObject& body = World::CreateObject("Body");
  // The body hangs 6 m above the centre of the slope and 30 m in front of the camera, so it is in
  // view from the first frame.
  body.GetTransform().SetPosition({0, 6, 30});
  SceneObject& mesh = World::CreateObject("Meshes", &body.GetTransform());
  mesh.AddComponent<MeshRenderer>();
  auto* tilt = mesh.AddComponent<Fauncraft::SurfaceRotation>();
  // The first frame puts the mesh on the slope at once. Later changes are eased in, which is why
  // the test allows them more frames.
  Frame();
  EXPECT_NEAR(math::Angle(mesh.GetTransform().Rotation(), math::Euler({-20, 0, 0})), 0, 1.5f)
      << "at start at once";
  EXPECT_TRUE(tilt->rotate);

  // Looking away: it stops following; turned back it follows again, easing towards the new slope.
  camera.GetTransform().SetRotation(math::Euler({0, 180, 0}));
  Frame();
  EXPECT_FALSE(tilt->rotate);
  // The slope changes while nobody is looking. The mesh keeps the old angle of -20 degrees until
  // the camera turns back.
  slope.GetTransform().SetRotation(math::Euler({10, 0, 0}));
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_NEAR(math::Angle(mesh.GetTransform().Rotation(), math::Euler({-20, 0, 0})), 0, 1.5f)
      << "unseen: unchanged";
  camera.GetTransform().SetRotation(Quat(1, 0, 0, 0));
  Frame();
  EXPECT_TRUE(tilt->rotate);
  // Three seconds are enough to ease through the 30 degrees from -20 to 10.
  for (int i = 0; i < 180; ++i) Frame();
  EXPECT_NEAR(math::Angle(mesh.GetTransform().Rotation(), math::Euler({10, 0, 0})), 0, 1);

  // No ground within 50 m: the rotation stays as it was.
  body.GetTransform().SetPosition({100, 6, 30});
  Quat before = mesh.GetTransform().Rotation();
  // At x = 100 the body is beyond the ground, which ends at 30, and the slope, which ends at 10.
  // With nothing below it the mesh must keep its angle and not turn level.
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_LT(math::Angle(mesh.GetTransform().Rotation(), before), 1.5f);
  tilt->SetRotationSpeed(0);
  // A request for speed 0 leaves 2 in place, so the tilt cannot be frozen by way of its speed.
  EXPECT_FLOAT_EQ(tilt->rotationSpeed, 2);
}

TEST_F(Animals, AGrabbableTellsTheSceneWhenItIsTakenAndLetGo) {
  SceneObject& food = World::CreateObject("Food");
  auto* grab = food.AddComponent<Grabbable>();
  // Separate counters show that taking the object does not also send the release event. Each call
  // must reach its own listener once.
  int taken = 0, dropped = 0;
  grab->onGrabbed.AddListener(nullptr, [&] { ++taken; });
  grab->onReleased.AddListener(nullptr, [&] { ++dropped; });
  grab->GrabbedStart();
  EXPECT_EQ(taken, 1);
  EXPECT_EQ(dropped, 0);
  grab->GrabbedFinish();
  EXPECT_EQ(dropped, 1);
}

}  // namespace
}  // namespace stagor::testing

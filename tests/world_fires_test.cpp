// Fires: growth and bearing, water, the fire list when fires go, spreading, contact damage, fire
// accidents with their victims, and the fire fighter's round.
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/template_library.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_components.h"
#include "game/combat/destructible.h"
#include "game/npc/animals/emotion.h"
#include "game/npc/animals/fireable.h"
#include "game/npc/animals/npc_root.h"
#include "game/npc/animals/popular_rating.h"
#include "game/world/fires/fire.h"
#include "game/world/fires/fire_people.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

/// A world with the update loop, a fire manager with its template, the bubbles and the ratings.
struct Fires : FrameworkTest {
  // Builds the managers the fires rely on by hand. Objects that serve as stencils are switched
  // off, so they are there to be copied without taking part in the world themselves.
  void SetUp() override {
    FrameworkTest::SetUp();
    World::CreateObject("Loop").AddComponent<UpdateManager>();
    auto config = std::make_shared<EmotionEffectConfig>();
    for (int mood = 0; mood < 7; ++mood) {
      SceneObject& stencil = World::CreateObject("Bubble " + std::to_string(mood));
      stencil.SetActive(false);
      config->EmotionDict.push_back({EmotionType(mood), &stencil});
    }
    SceneObject& bubbles = World::CreateObject("Emotions");
    // The config is assigned while the object is inactive, so it is already in place when the
    // object is switched on.
    bubbles.SetActive(false);
    bubbles.AddComponent<EmotionManager>()->config = config;
    bubbles.SetActive(true);
    ratings = World::CreateObject("Ratings").AddComponent<PopularRatingManager>();
    stencil = &World::CreateObject("Fire Stencil");
    // An active fire would enter the manager's list; kept inactive, the stencil does not disturb
    // the counts the tests make.
    stencil->SetActive(false);
    stencil->AddComponent<SphereCollider>()->isTrigger = true;
    stencil->AddComponent<Fire>();
    // The fire's first child, whose scale follows fireSize in the growth test.
    World::CreateObject("Heat", &stencil->GetTransform());
    manager = World::CreateObject("Fire Manager").AddComponent<FireManager>();
    manager->fireStencil = stencil;
  }
  // The instance pointers are static and outlive the world's objects, so they are cleared before
  // the next test can follow them to managers that are gone.
  void TearDown() override {
    EmotionManager::instance = nullptr;
    PopularRatingManager::instance = nullptr;
    FireManager::instance = nullptr;
    FrameworkTest::TearDown();
  }
  static void Seconds(float s) {
    // Sixty frames make a second. Adding 0.5 rounds to the nearest frame, so a product such as
    // 2.9f * 60 that lands just under 174 is not cut to 173.
    for (int i = 0; i < int(s * 60 + 0.5f); ++i) Frame();
  }
  Fire* Pop(const Vec3& at, Transform* target = nullptr) {
    // PopFire returns null when there is no manager, and that null is passed on to the caller.
    SceneObject* fire = FireManager::PopFire(at, target);
    return fire ? fire->GetComponent<Fire>() : nullptr;
  }
  // The head is a child of its own because the thanking bubbles appear beneath it, and the
  // accident test counts them there. The kind is fixed to Panda, whose rating that test reads.
  NPCRoot& Npc(const std::string& name, const Vec3& at) {
    SceneObject& root = World::CreateObject(name);
    root.GetTransform().SetPosition(at);
    World::CreateObject("Head", &root.GetTransform()).GetTransform().SetLocalPosition({0, 1.5f, 0});
    auto* npc = root.AddComponent<NPCRoot>();
    npc->npcType = NPCType::Panda;
    npc->head = root.GetTransform().Find("Head");
    return *npc;
  }

  SceneObject* stencil = nullptr;
  FireManager* manager = nullptr;
  PopularRatingManager* ratings = nullptr;
};

TEST_F(Fires, AFireGrowsToTenUprightOnWhatCarriesItAndWaterPutsItOut) {
  SceneObject& cart = World::CreateObject("Cart");
  // The carrier is turned and tilted so that a fire merely inheriting its parent's rotation would
  // fail the upright check.
  cart.GetTransform().SetEulerAngles({0, 70, 30});
  Fire* fire = Pop({1, 2, 3}, &cart.GetTransform());
  ASSERT_NE(fire, nullptr);
  EXPECT_EQ(fire->GetTransform().Parent(), &cart.GetTransform());
  Seconds(10);
  EXPECT_NEAR(fire->fireSize, 2, 0.02f);
  EXPECT_NEAR(fire->GetTransform().Child(0)->LocalScale().x, fire->fireSize, 1e-5f);
  EXPECT_LT(math::Angle(fire->GetTransform().Rotation(), math::Euler(-90, 0, 0)), 0.1f) << "its +Z points up";
  // Placed just short of the limit, so a single frame crosses it; the exact comparison below then
  // shows a clamp and not a value that happens to be near ten.
  fire->fireSize = 9.999f;
  Frame();
  EXPECT_EQ(fire->fireSize, 10.0f) << "it never grows past ten, and never burns out";
  ASSERT_EQ(FireManager::Fires().size(), 1u);
  // Ten less 4 leaves 6, so the fire stays listed. No frame passes before the next call, hence it
  // cannot grow back, and 6.1 takes it below zero.
  fire->Water(4);
  EXPECT_EQ(FireManager::Fires().size(), 1u);
  fire->Water(6.1f);
  EXPECT_TRUE(FireManager::Fires().empty()) << "out at zero, and off the list at once";
}

TEST_F(Fires, FiresThatGoWithTheirObjectOrHideLeaveTheListAndFiresWithoutAManagerStayUntracked) {
  SceneObject& crate = World::CreateObject("Crate");
  SceneObject& barrel = World::CreateObject("Barrel");
  Pop({0, 0, 0}, &crate.GetTransform());
  Fire* second = Pop({5, 0, 0}, &barrel.GetTransform());
  Frame();
  ASSERT_EQ(FireManager::Fires().size(), 2u);
  World::Destroy(&crate);
  // Destroy is followed by a frame before the list is read, while hiding the barrel below is
  // checked with no frame in between.
  Frame();
  ASSERT_EQ(FireManager::Fires().size(), 1u);
  EXPECT_EQ(FireManager::Fires()[0].Get(), second);
  // The barrel is hidden, not the fire itself: a fire leaves and rejoins the list with the object
  // that carries it.
  barrel.SetActive(false);
  EXPECT_TRUE(FireManager::Fires().empty()) << "a hidden fire is not handed to the fighter";
  barrel.SetActive(true);
  EXPECT_EQ(FireManager::Fires().size(), 1u) << "shown again, it burns on";

  World::Destroy(&manager->Owner());
  Frame();
  // The static pointer is cleared by hand, so PopFire meets the state of a scene that has no
  // manager.
  FireManager::instance = nullptr;
  EXPECT_EQ(FireManager::PopFire({0, 0, 0}, nullptr), nullptr);
  SceneObject& lone = World::CreateObject("Lone Fire");
  Fire* untracked = lone.AddComponent<Fire>();
  Seconds(1);
  EXPECT_GT(untracked->fireSize, 1.0f) << "it burns, untracked";
  EXPECT_TRUE(FireManager::Fires().empty());
}

TEST_F(Fires, WhatLeavesAFireCatchesAtItsNearestPointOnceAtATimeAndTheDestructibleTakesTheDamage) {
  Fire* fire = Pop({0, 1, 0});
  SceneObject& post = World::CreateObject("Post");
  post.GetTransform().SetPosition({3, 1, 0});
  auto* collider = post.AddComponent<BoxCollider>();
  auto* fireable = post.AddComponent<Fireable>();
  Frame();
  // The trigger callbacks are called directly, so the test needs neither moving bodies nor real
  // contacts. The unit box centred at x = 3 reaches from 2.5 to 3.5, and 2.5 is its nearest point
  // to the fire at x = 0.
  fire->OnTriggerExit(*collider);
  ASSERT_TRUE(fireable->IsBurning());
  EXPECT_NEAR(fireable->fire->GetTransform().Position().x, 2.5f, 1e-3f) << "the post's face toward the fire";
  EXPECT_EQ(fireable->fire->GetTransform().Parent(), &post.GetTransform());
  // Remembers which fire was caught, so the second exit can be shown to keep that one and not
  // replace it.
  Ref<SceneObject> caught = fireable->fire;
  fire->OnTriggerExit(*collider);
  EXPECT_EQ(fireable->fire.Get(), caught.Get()) << "one fire at a time";
  // A fire is at most ten in size, so 100 puts it out whatever it has grown to. The frame after it
  // lets the fire object go before the post is tried again.
  caught->GetComponent<Fire>()->Water(100);
  Frame();
  fire->OnTriggerExit(*collider);
  EXPECT_TRUE(fireable->IsBurning()) << "put out, it can catch again";

  // Two colliders under one NPC: the shelter has a health bar of its own and takes the damage
  // itself, while the bare arm passes it up to the NPC at the root.
  NPCRoot& npc = Npc("Villager", {0, 0, 0});
  SceneObject& shelter = World::CreateObject("Shelter", &npc.GetTransform());
  auto* health = shelter.AddComponent<ObjectHasHealthBar>();
  auto* wall = shelter.AddComponent<BoxCollider>();
  SceneObject& arm = World::CreateObject("Arm", &npc.GetTransform());
  auto* limb = arm.AddComponent<BoxCollider>();
  Frame();
  float hp = health->HP;
  fire->OnTriggerStay(*wall);
  EXPECT_LT(health->HP, hp);
  EXPECT_EQ(npc.life, 100.0f) << "a destructible collider is hurt as the destructible alone";
  fire->OnTriggerStay(*limb);
  // Ten points a second over one physics step of 0.02 s cost 0.2, which leaves 99.8.
  EXPECT_NEAR(npc.life, 100 - 10 * 0.02f, 1e-4f) << "otherwise the NPC at its root, by the step";
}

TEST_F(Fires, TheCitysTreesCatchFromWhatLeavesAFireAndBurn) {
  for (const char* kind : {"city/round_tree", "city/pine", "city/palm"}) {
    SCOPED_TRACE(kind);
    SceneObject& tree = World::Instantiate(TemplateLibrary::Get(kind));
    tree.GetTransform().SetPosition({4, 0, 0});
    auto* trunk = tree.GetComponent<Collider>();
    auto* fireable = tree.GetComponent<Fireable>();
    auto* health = tree.GetComponent<ObjectHasHealthBar>();
    // Checks that the template brings the three components the rest of the loop dereferences.
    ASSERT_TRUE(trunk && fireable && health);
    Frame();
    Fire* passing = Pop({3, 1, 0});
    passing->OnTriggerExit(*trunk);
    ASSERT_TRUE(fireable->IsBurning());
    EXPECT_EQ(fireable->fire->GetTransform().Parent(), &tree.GetTransform());
    // Its own fire stands in its trunk and burns it down, a step at a time.
    Fire* own = fireable->fire->GetComponent<Fire>();
    float hp = health->HP;
    for (int step = 0; step < 10; ++step) own->OnTriggerStay(*trunk);
    EXPECT_LT(health->HP, hp);
    // Tree and passing fire are removed before the next kind, so it does not start beside
    // leftovers; the tree's own fire is its child and goes with it.
    World::Destroy(&tree);
    World::Destroy(&passing->Owner());
    Frame();
  }
}

TEST_F(Fires, AFireAccidentShowsTheVictimsWhoBurnUntilCarriedAwayAndThenThankUpToTenTimes) {
  manager->StartFireAccident();  // no buildings: nothing
  EXPECT_TRUE(FireManager::Fires().empty());
  NPCRoot& npc = Npc("Victim", {0, 0, 0});
  auto* victim = npc.Owner().AddComponent<FireVictim>();
  SceneObject& house = World::CreateObject("House");
  house.GetTransform().SetPosition({0, 0, 5});
  auto* building = house.AddComponent<FireBuilding>();
  building->victims = {victim};
  manager->fireBuildings = {building};
  Frame();
  EXPECT_FALSE(npc.Owner().ActiveSelf()) << "hidden until the house burns";
  manager->StartFireAccident();
  // This frame counts toward the three seconds: with the 174 of the next wait, 175 have passed,
  // short of 180. The 12 after that make 187 and take in the first burn.
  Frame();
  EXPECT_TRUE(npc.Owner().ActiveSelf());
  ASSERT_EQ(FireManager::Fires().size(), 1u);
  EXPECT_EQ(FireManager::Fires()[0]->GetTransform().Parent(), &house.GetTransform());
  Seconds(2.9f);
  EXPECT_EQ(npc.life, 100.0f);
  Seconds(0.2f);
  EXPECT_EQ(npc.life, 90.0f) << "the first burn 3 s after the fire starts";
  EXPECT_EQ(ratings->Rating(NPCType::Panda), 10) << "and its kind's score rises";
  Seconds(3);
  EXPECT_EQ(npc.life, 80.0f);
  // Moved before the third burn falls due at nine seconds. The victim is now 11 m from where it
  // stood and about 12.1 m from the house.
  npc.GetTransform().SetPosition({11, 0, 0});
  int bubbles = 0;
  size_t shown = 0;
  // Seventy seconds, long enough to show that the thanks stop at ten and not merely that ten
  // arrive.
  for (int frame = 0; frame < 60 * 70; ++frame) {
    Frame();
    size_t now = npc.head->ChildCount();
    // A bubble is counted when the head gains a child; one that disappears lowers the count and is
    // not taken for a new one.
    if (now > shown) ++bubbles;
    shown = now;
  }
  EXPECT_TRUE(victim->isRescued);
  EXPECT_EQ(npc.life, 80.0f) << "carried away, it burns no more";
  EXPECT_EQ(bubbles, 10);

  NPCRoot& visitor = Npc("Visitor", {30, 0, 0});
  auto* alone = visitor.Owner().AddComponent<FireVictim>();
  Frame();
  alone->StartFire();  // without a building fire, as a scene event calls it
  Seconds(3.1f);
  EXPECT_EQ(visitor.life, 90.0f);
  // The single fire left is the one at the house from the accident above; StartFire on the visitor
  // added none.
  EXPECT_EQ(FireManager::Fires().size(), 1u) << "and no fire of its own";
}

TEST_F(Fires, TheFighterTakesTheOldestFireAndGoesHomeBeforeTheNext) {
  SceneObject& station = World::CreateObject("Fighter");
  auto* fighter = station.AddComponent<FireFighter>();
  manager->fireFighter = fighter;
  Frame();
  // Both fires are 10 m from the station, so distance cannot decide between them and the choice
  // rests on their age.
  Fire* first = Pop({10, 0, 0});
  Fire* second = Pop({-10, 0, 0});
  // Two frames are given for each change of state, here and after the later steps.
  Frame();
  Frame();
  EXPECT_EQ(fighter->state, FireFighter::State::Attack);
  EXPECT_EQ(fighter->targetFire.Get(), first);
  station.GetTransform().SetPosition({4, 0, 0});  // carried off on its way: home is now 4 m off
  first->Water(100);
  Frame();
  Frame();
  EXPECT_EQ(fighter->state, FireFighter::State::Return) << "without an agent it cannot walk home";
  // The second fire burns throughout this second, so staying in Return shows that the way home
  // comes first and not that there is nothing to do.
  Seconds(1);
  EXPECT_EQ(fighter->state, FireFighter::State::Return) << "and takes no fire before it is home";
  // Puts the fighter back where it stood when it started, which is what it takes for home.
  station.GetTransform().SetPosition({0, 0, 0});
  Frame();
  Frame();
  EXPECT_EQ(fighter->state, FireFighter::State::Attack);
  EXPECT_EQ(fighter->targetFire.Get(), second);
}

}  // namespace
}  // namespace stagor::testing

// Food and eating, the wander brain (flight, hunting, fights, death, the school day and the ball), seat
// spawning and the animals' sound pool, on a small walkable floor.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_components.h"
#include "engine/physics/collider_components.h"
#include "game/framework/update_manager.h"
#include "game/npc/animals/animal_manager.h"
#include "game/npc/animals/emotion.h"
#include "game/npc/animals/feed.h"
#include "game/npc/animals/npc_manager.h"
#include "game/npc/animals/npc_root.h"
#include "game/npc/animals/wander_script.h"
#include "tests/npc_fixture.h"

namespace stagor::testing {
namespace {

using Fauncraft::CharacterState;
using Fauncraft::WanderScript;

// Lets animals and villagers live through short stretches of simulated time and checks what they
// decide. Builders put together food, NPC roots and wandering brains, and the tests then run
// frames and read states, positions, registries and captured log lines. Food enters a registry by
// type, from which eaters and brains choose their targets, while the wandering animals share a
// list of their own that keeps the dead until they are destroyed. Times and distances are picked
// close to the limits in the code under test, so a changed constant there usually means changed
// numbers here.
struct Wander : NpcWorld {
  void Floor() {
    SceneObject& floor = World::CreateObject("Floor");
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    auto* box = floor.AddComponent<BoxCollider>();
    box->size = {80, 1, 80};
    box->SetEnabled(false);  // enabled again with its size, for the bake to see it
    box->SetEnabled(true);
    ASSERT_TRUE(World::CreateObject("Navigation").AddComponent<NavMeshSurface>()->Build());
  }
  Feed& Food(NPCType type, Vec3 at, int bites = 10) {
    SceneObject& food = World::CreateObject("Food");
    food.GetTransform().SetPosition(at);
    Feed* feed = food.AddComponent<Feed>();
    feed->type = type;
    // The bite count also sets how much each bite takes off the size; 0 stands for food that is
    // not used up.
    feed->EatCount = bites;
    return *feed;
  }
  /// An NPC root with a head and a body child (the animator's object) and, when asked, an agent.
  NPCRoot& Npc(const std::string& name, Vec3 at, bool agent = false) {
    SceneObject& root = World::CreateObject(name);
    root.GetTransform().SetPosition(at);
    SceneObject& body = World::CreateObject("Body", &root.GetTransform());
    // The animator sits on a child, so growing or switching off the body leaves the root and the
    // head alone.
    body.AddComponent<Animator>();
    body.AddComponent<BoxCollider>();
    SceneObject& head = World::CreateObject("Head", &root.GetTransform());
    // The head is 1 m above the root. Eating distances are measured from here, which is why food
    // for the eating test lies at y 1.
    head.GetTransform().SetLocalPosition({0, 1, 0});
    if (agent) root.AddComponent<NavMeshAgent>();
    NPCRoot* npc = root.AddComponent<NPCRoot>();
    npc->head = &head.GetTransform();
    return *npc;
  }
  /// A wandering animal on the root of an NPC, with one idle and a walk and a run.
  WanderScript& Animal(const std::string& name, Vec3 at, const std::string& species, int dominance,
                       bool agent = true) {
    NPCRoot& npc = Npc(name, at, agent);
    SceneObject& self = npc.Owner();
    // The brain is added while its object is inactive and switched on after its fields are filled,
    // so its start-up code meets the finished settings and not the defaults.
    self.SetActive(false);
    WanderScript* brain = self.AddComponent<WanderScript>();
    brain->species = species;
    brain->dominance = dominance;
    brain->idleStates = {Fauncraft::IdleState{}};
    brain->idleStates[0].minStateTime = 1;
    brain->idleStates[0].maxStateTime = 2;
    Fauncraft::MovementState walk, run;
    walk.moveSpeed = 1.5f;
    run.moveSpeed = 5;
    // The order matters: the walk comes first and the run second, and tests reach them by index.
    brain->movementStates = {walk, run};
    self.SetActive(true);
    return *brain;
  }
};

TEST_F(Wander, TheNearestFoodWithinTwentyMetresWinsAndTheFirstRegisteredOnATie) {
  Feed& a = Food(NPCType::Cow, {10, 0, 0});
  Feed& b = Food(NPCType::Cow, {-10, 0, 0});
  // This food is the nearest by far but of another type, so it must not be chosen for a cow.
  Food(NPCType::Rabbit, {1, 0, 0});
  Frame();
  // Both cow foods are 10 m away here and the first one registered wins. From x -1 the distances
  // are 11 m and 9 m, so the second wins.
  EXPECT_EQ(NPCManager::NearestFeed(NPCType::Cow, {0, 0, 0}), &a);
  EXPECT_EQ(NPCManager::NearestFeed(NPCType::Cow, {-1, 0, 0}), &b);
  EXPECT_EQ(NPCManager::NearestFeed(NPCType::Cow, {30, 0, 0}), &a) << "20 m counts as near";
  EXPECT_EQ(NPCManager::NearestFeed(NPCType::Cow, {30.01f, 0, 0}), nullptr);
  EXPECT_EQ(NPCManager::NearestFeed(NPCType::Panda, {0, 0, 0}), nullptr);
  // A food destroyed by anything but eating leaves the registry too.
  World::Destroy(&a.Owner());
  Frame();
  EXPECT_EQ(registry->Feeds(NPCType::Cow).size(), 1u);
  EXPECT_EQ(NPCManager::NearestFeed(NPCType::Cow, {0, 0, 0}), &b);
}

TEST_F(Wander, TenBitesShrinkTheFoodAwayAndFattenTheEater) {
  NPCRoot& cow = Npc("Cow", {0, 0, 0});
  cow.npcType = NPCType::Cow;
  cow.life = 50;
  Feed& food = Food(NPCType::Cow, {1, 0, 0});
  Frame();
  // Set after the first frame, so that nothing done at start-up can replace it.
  cow.maxLife = 100;
  Ref<Feed> kept = &food;
  // Each bite takes a tenth of the full size, not of what is left: 0.9 after one bite, 0.5 after
  // five, 0.1 after nine.
  for (int bite = 1; bite <= 9; ++bite) {
    food.Eaten(&cow);
    EXPECT_NEAR(food.GetTransform().LocalScale().x, 1 - bite / 10.0f, 1e-5f);
  }
  food.Eaten(&cow);
  Frame();
  EXPECT_FALSE(kept) << "the tenth bite removes it";
  EXPECT_TRUE(registry->Feeds(NPCType::Cow).empty());
  // Each bite multiplies the body's size by 1.5, and ten of them give 1.5 to the tenth power,
  // about 57.665.
  EXPECT_NEAR(cow.Animator()->GetTransform().LocalScale().x, 57.665f, 0.01f);
  EXPECT_FLOAT_EQ(cow.life, 100) << "healed 10 a bite, never above the maximum";

  Feed& endless = Food(NPCType::Cow, {1, 0, 0}, 0);
  Frame();
  // The count simply runs on below zero, 0 to -1 to -2, and does not trigger the removal that
  // comes with the tenth bite above.
  endless.Eaten(&cow);
  endless.Eaten(&cow);
  Frame();
  EXPECT_EQ(endless.EatCount, -2);
  EXPECT_EQ(endless.GetTransform().LocalScale(), Vec3(1)) << "no bites to take away: the size stays";
}

TEST_F(Wander, AnEaterBitesWithinFiveMetresEveryFourSecondsAndABiteOnFinishedFoodTakesNothing) {
  SceneObject& bubbles = World::CreateObject("Emotions");
  auto* emotions = bubbles.AddComponent<EmotionManager>();
  auto config = std::make_shared<EmotionEffectConfig>();
  SceneObject& stencil = World::CreateObject("Food Bubble");
  stencil.SetActive(false);
  // The bubble needs an entry for its emotion type; the inactive object serves as the pattern for
  // it.
  config->EmotionDict.push_back({EmotionType::Food, &stencil});
  emotions->config = config;
  NPCRoot& rabbit = Npc("Rabbit", {0, 0, 0});
  NPCEat* eat = rabbit.Owner().AddComponent<NPCEat>();
  Feed& far = Food(NPCType::Rabbit, {0, 1, 5});  // exactly 5 m from the head
  Frame();
  eat->target = &far;
  Run(0.5f);
  EXPECT_FALSE(eat->eating);
  // One centimetre nearer: 5 m exactly was too far, 4.99 m is enough.
  far.GetTransform().SetPosition({0, 1, 4.99f});
  Frame();
  ASSERT_TRUE(eat->eating);
  // The animator is off while the animal eats, since it would otherwise overwrite the movement of
  // the head.
  EXPECT_FALSE(rabbit.Animator()->Enabled());
  Run(1.05f);
  // After about a second the head has reached a point half a metre above the food and has grown to
  // twice its size.
  EXPECT_NEAR(glm::distance(rabbit.head->Position(), far.GetTransform().Position() + Vec3(0, 0.5f, 0)), 0,
              0.05f);
  EXPECT_NEAR(rabbit.head->LocalScale().x, 2, 0.01f);
  // Together with the frames before, this comes to just under 4 s; the next 0.2 s carry the bite
  // over its end.
  Run(2.9f);
  EXPECT_TRUE(eat->eating) << "a bite takes four seconds";
  EXPECT_EQ(far.EatCount, 10);
  Run(0.2f);
  EXPECT_EQ(far.EatCount, 9);
  EXPECT_NEAR(far.GetTransform().LocalScale().x, 0.9f, 1e-5f);
  EXPECT_EQ(emotions->BubbleCount(rabbit.head.Get()), 1);
  EXPECT_TRUE(eat->eating) << "the target stays: it bites again at once";
  // The food disappears in the middle of the second bite. The eater has to end that bite without
  // an error and without starting a third.
  Ref<Feed> gone = &far;
  World::Destroy(&far.Owner());
  Run(4.1f);
  EXPECT_FALSE(eat->eating);
  EXPECT_FALSE(gone);
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(Wander, ThePlainBrainRunsToFoodAndWaitsWithoutIt) {
  Floor();
  NPCRoot& hippo = Npc("Hippo", {0, 0, 0}, true);
  hippo.npcType = NPCType::Hippo;
  NPCAIBase* brain = hippo.Owner().AddComponent<NPCAIBase>();
  hippo.Owner().AddComponent<NPCEat>();
  // With no food registered yet, the brain settles into its waiting state and logs it once, not in
  // every frame.
  Run(0.5f);
  EXPECT_EQ(Count("Hippo:Normal"), 1);
  Feed& food = Food(NPCType::Hippo, {8, 0, 0});
  Run(5);
  EXPECT_EQ(Count("Hippo:ChaseFeed"), 1);
  EXPECT_EQ(brain->chasingFeed.Get(), &food);
  // The chase also hands the food to the eating component, so that the animal can bite once it
  // arrives.
  EXPECT_EQ(hippo.Owner().GetComponent<NPCEat>()->target.Get(), &food);
  EXPECT_FLOAT_EQ(hippo.Agent()->speed, hippo.runSpeed);
  EXPECT_LT(glm::distance(hippo.Agent()->Destination(), food.GetTransform().Position()), 0.5f);
  World::Destroy(&food.Owner());
  Run(0.2f);
  EXPECT_EQ(Count("Hippo:Normal"), 2) << "the food gone, it waits again";
}

TEST_F(Wander, AStrongerSpeciesIsFledAndAWeakerOneHuntedCaughtAndStruckDead) {
  Floor();
  // The higher dominance decides who hunts whom: the fox with 2 is a predator to the rabbit with
  // 1.
  WanderScript& rabbit = Animal("Rabbit", {0, 0, 0}, "rabbit", 1);
  WanderScript& fox = Animal("Fox", {6, 0, 0}, "fox", 2);
  fox.agression = 100;
  fox.stamina = 30;
  fox.power = 2;
  rabbit.stamina = 0.5f;  // tires at once: the fox catches it
  rabbit.logChanges = true;
  // Twelve seconds cover the whole story of noticing, flight, exhaustion, capture and the blows
  // that follow.
  Run(12);
  EXPECT_GE(Count("Found predator (Fox)"), 1);
  EXPECT_TRUE(rabbit.dead) << "caught and struck until dead";
  EXPECT_LE(rabbit.toughness, 0);
  EXPECT_FALSE(fox.dead);
  // The dead stay in the registry, and nobody hunts or flees them.
  EXPECT_EQ(WanderScript::AllAnimals().size(), 2u);
  int chases = Count("Found prey");
  Run(3);
  EXPECT_EQ(Count("Found prey"), chases);
  // A destroyed animal leaves it.
  World::Destroy(&rabbit.Owner());
  Frame();
  EXPECT_EQ(WanderScript::AllAnimals().size(), 1u);
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(Wander, EqualAggressiveHuntersAndInstantEndsNeverRecurseAndTheMeekNeverFightBack) {
  Floor();
  // Two equal-rank hunters that always hunt and notice each other: each decision ends in a chase, not in
  // an endless exchange of decisions.
  WanderScript& a = Animal("A", {0, 0, 0}, "wolf", 2);
  WanderScript& b = Animal("B", {3, 0, 0}, "bear", 2);
  // Full aggression on both sides takes chance out of the decision to hunt.
  a.agression = b.agression = 100;
  // A villager whose walk may not last at all: it starts again on the next frame, not in the same call.
  WanderScript& walker = Animal("Walker", {-8, 0, 0}, "human", 0);
  walker.state = CharacterState::GoLunch;
  // With both times at 0 a walk is over as soon as it starts. If its end began the next walk in
  // the same call, the calls would nest without limit.
  walker.movementStates[0].maxStateTime = 0;
  walker.movementStates[1].maxStateTime = 0;
  SceneObject& bakery = World::CreateObject("Bakery");
  bakery.GetTransform().SetPosition({-20, 0, 0});
  walker.destination = &bakery.GetTransform();
  Run(4);
  // Which of the two wins is left open; the check asks only that something came of the meeting.
  EXPECT_TRUE(a.dead || b.dead || a.attacking || b.attacking || a.moving || b.moving);
  EXPECT_EQ(Log::ErrorCount(), 0);

  // An animal with agression 0 attacked: it stops where it is and stays there.
  WanderScript& meek = Animal("Meek", {20, 0, 20}, "deer", 0);
  WanderScript& wolf = Animal("Wolf", {25, 0, 25}, "wolf", 3);
  Run(1.5f);
  // The attack is delivered by a direct call, so the test does not depend on the wolf choosing
  // this victim.
  meek.GetAttacked(&wolf);
  EXPECT_FALSE(meek.attacking);
  EXPECT_FALSE(meek.moving);
  meek.TakeDamage(10);
  EXPECT_TRUE(meek.dead);
  // Damage is still subtracted after death, so toughness can sink further below zero while the
  // animal stays dead.
  float after = meek.toughness;
  meek.TakeDamage(1);
  EXPECT_FLOAT_EQ(meek.toughness, after - 1) << "blows on the dead still count";
  Run(1);  // the agent brakes to a halt
  // The resting place is taken after a second of braking, otherwise the last of the movement would
  // count as walking.
  Vec3 stood = meek.GetTransform().Position();
  Run(2);
  EXPECT_LT(glm::distance(meek.GetTransform().Position(), stood), 0.05f) << "the dead stay where they fell";
}

TEST_F(Wander, WithoutAnAgentAnAnimalStandsAndSaysSoOnceInsteadOfDecidingForEver) {
  WanderScript& stray = Animal("Stray", {0, 0, 0}, "goat", 1, false);
  // With neither an idle state nor an agent there is nothing left to choose, the case in which a
  // decision could call itself again and again.
  stray.idleStates.clear();
  Run(10);
  // The text says that no navMesh has been set. Ten seconds of frames must produce it once, not
  // once a frame.
  EXPECT_EQ(Count("navMeshが設定されていないよ〜"), 1);
  EXPECT_EQ(Log::ErrorCount(), 1);
  EXPECT_FALSE(stray.moving);
  // This error was expected, so the count is cleared and does not carry over to whatever reads it
  // next.
  Log::ResetErrors();
}

TEST_F(Wander, AVillagerWalksToTheGateThenItsDeskSlidesIntoTheSeatAndStays) {
  Floor();
  SceneObject& gate = World::CreateObject("Gate");
  gate.GetTransform().SetPosition({6, 0, 0});
  SceneObject& desk = World::CreateObject("Desk");
  desk.GetTransform().SetPosition({6, 0, 6});
  // The desk is turned by 90 degrees so that taking over its rotation can be seen; facing the way
  // it walked would not pass the angle check below.
  desk.GetTransform().SetRotation(math::Euler({0, 90, 0}));
  WanderScript& pupil = Animal("Pupil", {0, 0, 0}, "human", 0);
  pupil.state = CharacterState::GoSchool;
  pupil.destination = &gate.GetTransform();
  pupil.nextDestination = &desk.GetTransform();
  pupil.logChanges = true;
  Fauncraft::AnimalState seated;
  seated.animationBool = "isSitting";
  // The class needs a state of its own to play once the pupil sits.
  pupil.classState = {seated};
  // The way is 6 m to the gate and 6 m on to the desk, 8 s at the walking speed of 1.5, which
  // leaves time for pauses and the slide into the seat.
  Run(13);
  // The two log texts report the arrival at the school gate and the arrival at the seat.
  EXPECT_EQ(Count(": 校門到着"), 1);
  EXPECT_EQ(Count(": 座席到着"), 1);
  EXPECT_EQ(pupil.state, CharacterState::InClass);
  EXPECT_FALSE(pupil.destination) << "cleared once seated";
  EXPECT_LT(glm::distance(pupil.GetTransform().Position(), desk.GetTransform().Position()), 0.06f);
  EXPECT_LT(math::Angle(pupil.GetTransform().Rotation(), desk.GetTransform().Rotation()), 5.1f);
  Vec3 seat = pupil.GetTransform().Position();
  Run(5);
  EXPECT_EQ(pupil.state, CharacterState::InClass) << "nobody leaves class";
  EXPECT_LT(glm::distance(pupil.GetTransform().Position(), seat), 0.01f);
}

TEST_F(Wander, BallPlayersRunAtTheBallStopWhileKnockedOverAndFollowANewTarget) {
  SceneObject& ball = World::CreateObject("Ball");
  ball.GetTransform().SetPosition({0, 0, 20});
  // No agent here: ball players move by themselves, so this test bakes no floor.
  WanderScript& player = Animal("Player", {0, 0, 0}, "human", 0, false);
  player.state = CharacterState::Soccer;
  player.destination = &ball.GetTransform();
  Run(1.9f + 2);  // the first decision, then the 2 s pause before the run
  Vec3 start = player.GetTransform().Position();
  Run(1);
  // Walking at 1.5 would cover only 1.5 m in this second, so more than 2 m shows that the player
  // runs.
  EXPECT_GT(player.GetTransform().Position().z - start.z, 2) << "runs forward towards the ball";
  SceneObject& other = World::CreateObject("Other Ball");
  other.GetTransform().SetPosition({20, 0, 0});
  player.destination = &other.GetTransform();
  // A few frames for the player to notice the new ball and stop. With the 1.5 s below, 1.6 s pass,
  // still inside the pause of 2 s.
  Run(0.1f);
  Vec3 paused = player.GetTransform().Position();
  Run(1.5f);
  EXPECT_LT(glm::distance(player.GetTransform().Position(), paused), 0.01f)
      << "a changed target: a new 2 s pause";
  // About 0.4 s of the pause remain, then some 5.6 s at speed 5 give 28 m, more than enough for
  // the roughly 21 m to the other ball.
  Run(6);
  EXPECT_LT(glm::distance(player.GetTransform().Position(), other.GetTransform().Position()), 3);
}

TEST_F(Wander, ArrivalsComeInShuffledOrderAndTakeTheChairsInListOrder) {
  SceneObject& stencil = World::CreateObject("Villager");
  stencil.SetActive(false);
  Fauncraft::IdleState idle;
  WanderScript* brain = stencil.AddComponent<WanderScript>();
  brain->idleStates = {idle};
  World::CreateObject("Villager Root").AddComponent<NPCRoot>();
  SceneObject& school = World::CreateObject("School");
  // The school stays inactive until its list of characters is complete, because the manager starts
  // its work from that list.
  school.SetActive(false);
  auto* config = school.AddComponent<Fauncraft::CharacterConfig>();
  for (int i = 0; i < 3; ++i) {
    SceneObject& home = World::CreateObject("Home " + std::to_string(i));
    home.GetTransform().SetPosition({float(i) * 10, 0, 0});
    SceneObject& chair = World::CreateObject("Chair " + std::to_string(i));
    config->characters.push_back({&stencil, &chair.GetTransform(), &home.GetTransform()});
  }
  school.AddComponent<Fauncraft::AnimalManager>();
  school.SetActive(true);
  std::vector<std::pair<float, float>> arrivals;  // (time, home x) of each new villager
  std::vector<SceneObject*> seen;
  for (int frame = 0; frame < 60 * 30; ++frame) {
    Frame();
    // The search includes inactive objects and so also finds the pattern villager, which has to be
    // left out by hand.
    for (WanderScript* made : World::FindObjectsOfType<WanderScript>(true))
      if (&made->Owner() != &stencil && std::find(seen.begin(), seen.end(), &made->Owner()) == seen.end()) {
        seen.push_back(&made->Owner());
        arrivals.push_back({frame / 60.0f, made->GetTransform().Position().x});
        // The villager just added makes the size one larger than its own index: the first to
        // arrive gets chair 0, whichever home it came from.
        EXPECT_EQ(made->destination->Owner().name, "Chair " + std::to_string(seen.size() - 1));
      }
  }
  ASSERT_EQ(arrivals.size(), 3u);
  std::vector<float> homes;
  for (auto [time, x] : arrivals) homes.push_back(x);
  // Sorted, because the order of the homes is random; what counts is that each home was used
  // exactly once.
  std::sort(homes.begin(), homes.end());
  EXPECT_EQ(homes, (std::vector<float>{0, 10, 20})) << "each made at its own home";
  for (size_t i = 1; i < arrivals.size(); ++i) {
    float gap = arrivals[i].first - arrivals[i - 1].first;
    // The pauses lie between 5 and 9 s, with a tenth of a second on either side for counting in
    // frames.
    EXPECT_GE(gap, 4.9f);
    EXPECT_LE(gap, 9.1f);
  }
}

TEST_F(Wander, TheSoundPoolLendsAFreePlayerGrowsWhenAllAreBusyAndSaysWhatIsWrong) {
  SceneObject& holder = World::CreateObject("Animal Sounds");
  auto* sounds = holder.AddComponent<Fauncraft::AudioManager>();
  ASSERT_EQ(sounds->pool.size(), 20u);
  Fauncraft::AudioManager::PlaySound("sounds/dog_bark.wav", {1, 2, 3});
  Fauncraft::AudioManager::PlaySound("sounds/dog_bark.wav", {4, 5, 6});
  EXPECT_TRUE(sounds->pool[0]->Owner().ActiveSelf());
  EXPECT_TRUE(sounds->pool[1]->Owner().ActiveSelf());
  EXPECT_EQ(sounds->pool[1]->GetTransform().Position(), Vec3(4, 5, 6));
  EXPECT_FLOAT_EQ(sounds->pool[0]->spatialBlend, 1);
  // No frame runs in between, so no player becomes free. With the two above this makes 21 sounds
  // for 20 players.
  for (int i = 0; i < 19; ++i) Fauncraft::AudioManager::PlaySound("sounds/dog_bark.wav", {0, 0, 0});
  EXPECT_EQ(sounds->pool.size(), 21u) << "a twenty-first overlapping sound adds a player";
  Run(1);
  EXPECT_FALSE(sounds->pool[0]->Owner().ActiveSelf()) << "back in the pool once the clip has ended";
  // The added player is kept after it falls silent, so the pool grows but does not shrink back.
  EXPECT_EQ(sounds->pool.size(), 21u);

  // Counted relative to this point, so that only the empty clip name is held against the pool.
  int errors = Log::ErrorCount();
  Fauncraft::AudioManager::PlaySound("", {0, 0, 0});
  EXPECT_EQ(Count("Clip is null"), 1);
  EXPECT_EQ(Log::ErrorCount(), errors + 1);
  sounds->muteSound = true;
  Fauncraft::AudioManager::PlaySound("", {0, 0, 0});
  EXPECT_EQ(Count("Clip is null"), 1) << "muted: nothing, not even the complaint";
  Log::ResetErrors();
}

}  // namespace
}  // namespace stagor::testing

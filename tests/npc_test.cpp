// The city's characters: modes through the graph's hub and the friend switch, hits and the death of a
// life, the crowd that sends its dead to the exit, the arrow-button answer, and the exit trigger.
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_components.h"
#include "engine/physics/collider_components.h"
#include "game/combat/damage_manager.h"
#include "game/controls/button_panel.h"
#include "game/framework/data_assets.h"
#include "game/framework/update_manager.h"
#include "game/npc/civilians.h"
#include "game/npc/enemy_agent.h"
#include "game/npc/enemy_controller.h"
#include "game/npc/police.h"
#include "game/player/civil_checker.h"
#include "kits/state_graph/graph_behaviours.h"
#include "kits/state_graph/state_graph.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

// Builds small casts of characters by hand and checks how they react to orders, hits, buttons,
// triggers and the passing of frames. The civilians hang under a crowd object whose control knows
// the exit, and each one is a root with controller, graph and agent controller above a body that
// carries the collider. Orders and hits change the graph's state within the call, while deaths,
// button presses and target searches are answered in a later frame, so the tests step frames
// between cause and check. The officers need a baked floor instead, because they walk to a suspect
// and back to their post.
struct Townspeople : FrameworkTest {
  void SetUp() override {
    FrameworkTest::SetUp();
    World::CreateObject("Managers").AddComponent<UpdateManager>();
    crowd_ = &World::CreateObject("Crowd");
    exit_ = &World::CreateObject("Exit");
    exit_->GetTransform().SetPosition({0, 0, 0});
    control_ = crowd_->AddComponent<HuManContorl>();
    control_->tr = &exit_->GetTransform();
  }

  /// A civilian of the crowd at `at`: controller, graph and agent controller on the root, the body first,
  /// then the hub and one state per mode.
  EnemyController& Civilian(const Vec3& at) {
    // The root stays where it is created and only the body is placed at the given point, so
    // distances to a civilian have to be measured from the body.
    SceneObject& root = World::CreateObject("Civilian", &crowd_->GetTransform());
    auto* controller = root.AddComponent<EnemyController>();
    auto* graph = root.AddComponent<StateGraph>();
    auto* agent = root.AddComponent<EnemyAgentController>();
    controller->statraFSM = graph;
    // The body has to be the first child: tests further down reach it through Children().front().
    SceneObject& body = World::CreateObject("Body", &root.GetTransform());
    body.tag = "Civil";
    body.GetTransform().SetPosition(at);
    body.AddComponent<BoxCollider>()->isTrigger = true;
    body.AddComponent<EnemyCivil>();
    agent->agent = body.AddComponent<NavMeshAgent>();
    SceneObject& friendParts = World::CreateObject("Friend", &root.GetTransform());
    // The friend parts start hidden and the hit box shown, which is the state of a civilian that
    // is not a friend.
    friendParts.SetActive(false);
    agent->FriendsParts = &friendParts;
    SceneObject& hitBox = World::CreateObject("HitBox", &root.GetTransform());
    agent->HitBox = &hitBox;
    auto state = [&](const char* name) -> GraphState* {
      return World::CreateObject(name, &root.GetTransform()).AddComponent<GraphState>();
    };
    GraphState* walk = state("Walk");
    graph->startState = walk;
    auto* hub = state("AgentTransition")->Owner().AddComponent<AgentModeTransition>();
    // Idle and Escape share the Walk state, so a civilian sent away is found in Walk again and not
    // in a state of its own.
    hub->_State_Idle = hub->_State_Escape = walk;
    hub->_State_Follow = state("Follow");
    hub->_State_Greet = state("Greet");
    hub->_State_Dance = state("Dance");
    auto* attacked = state("Attacked");
    // The way to Dead leads through Attacked: the transition sits on that state, so a fatal hit
    // shows Attacked first and Dead after a frame.
    attacked->Owner().AddComponent<DeathTransition>()->_Dead = state("Dead");
    return *controller;
  }
  static StateGraph& Graph(EnemyController& who) { return *who.statraFSM; }
  static EnemyAgentController& Agent(EnemyController& who) { return *who.GetEnemyAgentController(); }

  SceneObject* crowd_ = nullptr;
  SceneObject* exit_ = nullptr;
  HuManContorl* control_ = nullptr;
};

TEST_F(Townspeople, ModesPassThroughTheHubAndOnlyFollowAndEscapeChangeFriendship) {
  EnemyController& who = Civilian({10, 0, 0});
  Frame();
  EXPECT_EQ(Graph(who).CurrentName(), "Walk");
  struct Step {
    AgentMode mode;
    const char* state;
    bool friendAfter;
  };
  // Greet appears twice on purpose. Before Follow it leaves the civilian a stranger, after Follow
  // it leaves it a friend, so the mode itself does not touch friendship.
  for (Step step : {Step{AgentMode::Greet, "Greet", false}, Step{AgentMode::Follow, "Follow", true},
                    Step{AgentMode::Dance, "Dance", true}, Step{AgentMode::Greet, "Greet", true},
                    Step{AgentMode::Escape, "Walk", false}}) {
    who.ModeChange(step.mode);
    EXPECT_EQ(Graph(who).CurrentName(), step.state);
    EXPECT_EQ(Agent(who).IsFriend(), step.friendAfter);
    // The hit box is the opposite of friendship: active for a stranger, switched off for a friend.
    EXPECT_NE(Agent(who).HitBox->ActiveSelf(), step.friendAfter);
  }
  who.HP = 0;
  who.ModeChange(AgentMode::Follow);  // the dead take no orders
  EXPECT_EQ(Graph(who).CurrentName(), "Walk");
  EXPECT_FALSE(Agent(who).IsFriend());
}

TEST_F(Townspeople, HitsCountThroughTheIntervalAndAFatalOneEndsInTheDeadState) {
  EnemyController& who = Civilian({10, 0, 0});
  who.HP = 30;
  int attacked = 0;
  who.Attacked.Connect(nullptr, [&] { ++attacked; });
  Frame();
  // No frame runs between the two calls, so no time passes and the second falls inside even this
  // short interval of 0.01 s.
  who.GetDamageWithInterval(10, 0.01f, false);
  who.GetDamageWithInterval(10, 0.01f, false);  // inside the interval: no damage
  EXPECT_FLOAT_EQ(who.HP, 20);
  EXPECT_EQ(attacked, 1);
  EXPECT_EQ(Graph(who).CurrentName(), "Attacked");
  // Durability divides the damage: 50 / 2 = 25 against the 20 HP left gives -5, which is still
  // fatal.
  who.Durability = 2;
  who.GetDamage(50);
  EXPECT_LE(who.HP, 0);
  Frame();
  EXPECT_EQ(Graph(who).CurrentName(), "Dead");
  who.GetDamage(10);  // a dead character still hears the hit
  // The count is one for the first interval hit, one for the fatal hit and one for the hit on the
  // dead.
  EXPECT_EQ(attacked, 3);
  EXPECT_LE(who.HP, 0);

  who.isInvincible = true;
  Frame();
  who.GetDamage(10);
  EXPECT_EQ(attacked, 3);
}

TEST_F(Townspeople, TheDeadRunToTheExitAndVanishWithinReachTheLivingAreLeftAlone) {
  // The exit is at the origin, so the x values are the distances to it. The reach ends between 3 m
  // and 3.2 m, and the living civilian at 1 m is closer than both of the dead.
  EnemyController& near = Civilian({3.0f, 0, 0});
  EnemyController& far = Civilian({3.2f, 0, 0});
  EnemyController& living = Civilian({1, 0, 0});
  // The plain references dangle once an object is destroyed, so survival is asked through Ref,
  // which notices the loss.
  Ref<EnemyController> nearRef = &near, farRef = &far, livingRef = &living;
  Frame();
  near.HP = 0;
  far.HP = 0;
  Frame();
  World::Frame(0);  // destruction is carried out at the end of a frame
  EXPECT_FALSE(Alive(nearRef));
  ASSERT_TRUE(Alive(farRef));
  EXPECT_TRUE(Alive(livingRef));
}

TEST_F(Townspeople, ARightArrowWaitsForALivingCivilianAndTheExitTakesOnlyCivilians) {
  auto* panel = World::CreateObject("Control Panel").AddComponent<ButtonPanelManngers>();
  EnemyController& dead = Civilian({5, 0, 0});
  EnemyController& alive = Civilian({8, 0, 0});
  Ref<EnemyController> aliveRef = &alive;
  // Gives the character's body the component that answers the arrow button and ties it to that
  // character's controller.
  auto arrows = [](EnemyController& who) {
    SceneObject& body = who.GetTransform().Children().front()->Owner();
    auto* control = body.AddComponent<HuManControl>();
    control->em = &who;
    return control;
  };
  Frame();
  dead.HP = 0;
  HuManControl* onDead = arrows(dead);
  panel->NewIsRightArrow = true;
  Frame();
  // The press is still pending: a dead civilian must not use it up, or the living one would never
  // get it.
  EXPECT_TRUE(panel->NewIsRightArrow);
  // Taken out of play, so that the press can only be answered by the living civilian in the next
  // frame.
  onDead->SetEnabled(false);
  arrows(alive);
  Frame();
  EXPECT_FALSE(panel->NewIsRightArrow);

  auto* door = exit_->AddComponent<HumanDesort>();
  SceneObject& wall = World::CreateObject("Wall");
  Ref<SceneObject> wallRef = &wall;
  // The trigger is called directly, without physics, so the result depends on what the collider
  // belongs to and not on any overlap.
  door->OnTriggerEnter(*wall.AddComponent<BoxCollider>());
  Collider& body = *alive.GetTransform().Children().front()->Owner().GetComponent<Collider>();
  door->OnTriggerEnter(body);
  World::Frame(0);
  EXPECT_TRUE(Alive(wallRef));
  // The Ref points at the controller on the root, so this shows that the whole civilian goes and
  // not just the body that touched the trigger.
  EXPECT_FALSE(Alive(aliveRef));
}

TEST_F(Townspeople, TheLookTargetsALivingCivilianAndUpTogglesFriendship) {
  auto* panel = World::CreateObject("Control Panel").AddComponent<ButtonPanelManngers>();
  EnemyController& who = Civilian({0, 0, 5});
  SceneObject& body = who.GetTransform().Children().front()->Owner();
  // The body spans z 4.5 to 5.5, well inside the look, which starts at 0.5 m and has a distance of
  // 10 m.
  body.GetComponent<BoxCollider>()->size = {1, 2, 1};
  auto* look = World::CreateObject("Look").AddComponent<DCivilChecker>();
  look->startDistance = 0.5f;
  look->distance = 10;
  Frame();
  Frame();
  ASSERT_EQ(look->enemyController.Get(), &who);
  panel->IsUpArrow = true;
  Frame();
  // The press is consumed by the frame that answers it. If it stayed set, the next frame would
  // toggle the friendship back.
  EXPECT_FALSE(panel->IsUpArrow);
  EXPECT_EQ(look->Friends.size(), 1u);
  EXPECT_TRUE(Agent(who).IsFriend());
  panel->IsUpArrow = true;
  Frame();
  EXPECT_TRUE(look->Friends.empty());
  EXPECT_FALSE(Agent(who).IsFriend());
  EXPECT_EQ(Graph(who).CurrentName(), "Walk");  // sent away: back to its round

  // A wall in between keeps the target; a death lets it go in the next update.
  SceneObject& wall = World::CreateObject("Wall");
  // The wall covers z 2.9 to 3.1, between the look at the origin and the body's near side at 4.5.
  wall.GetTransform().SetPosition({0, 0, 3});
  wall.AddComponent<BoxCollider>()->size = {3, 3, 0.2f};
  Frame();
  EXPECT_EQ(look->enemyController.Get(), &who);
  // Behind the wall but gone far beyond the look's reach, the civilian is let go.
  who.GetTransform().SetPosition({0, 0, 25});
  Frame();
  EXPECT_EQ(look->enemyController.Get(), nullptr);
  // This moves the root, and the body keeps its offset of 5 m from it. With the root at z 5 the
  // body is at z 10 and its near side at 9.5, just within reach again.
  who.GetTransform().SetPosition({0, 0, 5});
  World::Destroy(&wall);
  // The wall is removed at the end of the first frame, so only the second one looks along a clear
  // line.
  Frame();
  Frame();
  ASSERT_EQ(look->enemyController.Get(), &who);
  who.HP = 0;
  Frame();
  EXPECT_EQ(look->enemyController.Get(), nullptr);
}

TEST(EnemyData, WavesCountTheFirstEntryOfATypeAndRecordsGoByPosition) {
  EnemySpawn wave;
  // Police is listed twice, and the result is 6, neither the later 9 nor the sum of 15. A type
  // that is not listed counts as 0.
  wave.EnemySpawnCountList = {{EnemyType::Police, 6}, {EnemyType::Zombie, 2}, {EnemyType::Police, 9}};
  EXPECT_EQ(wave.EnemySpawnCount(EnemyType::Police), 6);
  EXPECT_EQ(wave.EnemySpawnCount(EnemyType::Dog), 0);
  EnemyDataScriptable data;
  // Four records give the positions 0 to 3. Police is found at position 3 although its label says
  // Other, and a type whose position lies beyond the list yields null.
  data.EnemyList.resize(4);
  data.EnemyList[3].enemyType = EnemyType::Other;  // the label is not what counts
  data.EnemyList[3].Durability = 2.5f;
  ASSERT_NE(data.Record(EnemyType::Police), nullptr);
  EXPECT_FLOAT_EQ(data.Record(EnemyType::Police)->Durability, 2.5f);
  EXPECT_EQ(data.Record(EnemyType::JiJia), nullptr);
}

TEST_F(Townspeople, TheMusicCheckFadesOnceAfterAQuietSpellAndPoliceContactPostponesIt) {
  auto* checker = World::CreateObject("Police Sensor").AddComponent<DEnemyChecker>();
  checker->waitTime = 1;
  // Steps the world in sixtieths of a second. The summed float may add or drop a frame, which is
  // why the remaining time is compared with a tolerance.
  auto run = [](float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) World::Frame(1.0f / 60);
  };
  // The countdown runs from the start without any contact: 1 s less 0.6 s leaves about 0.4 s.
  run(0.6f);
  EXPECT_NEAR(checker->RemainTime(), 0.4f, 0.05f);
  checker->EnemyIn();  // a second contact within the spell only postpones the fade
  // 1.2 s have now passed in all, more than the spell of 1 s. The fade is still open only because
  // the contact started the count again, with about 0.4 s left.
  run(0.6f);
  EXPECT_TRUE(checker->canFadeBGM);
  run(0.6f);
  EXPECT_FALSE(checker->canFadeBGM);  // faded, once
  checker->EnemyIn();
  EXPECT_TRUE(checker->canFadeBGM);
  EXPECT_NEAR(checker->RemainTime(), 1, 0.01f);
}

TEST_F(Townspeople, TheDeersBlowsReachALivingCharacterThroughItsHurtBoxOnly) {
  EnemyController& who = Civilian({10, 0, 0});
  SceneObject& hurt = World::CreateObject("Hurt Box", &who.GetTransform());
  // The hurt box's own durability reduces the blow: 30 / 2 = 15, which takes a character with 100
  // HP to 85.
  hurt.AddComponent<EnemyHitBox>()->Durability = 2;
  SceneObject& stone = World::CreateObject("Stone");
  Frame();
  EXPECT_TRUE(DamageManager::DamageFromDeer(hurt.GetTransform(), 30, 0, false));
  EXPECT_FLOAT_EQ(who.HP, 85);
  // The result tells whether a blow landed. It is false without a hurt box, for a character that
  // is grabbed and for one that is dead.
  EXPECT_FALSE(DamageManager::DamageFromDeer(stone.GetTransform(), 30, 0, false));
  who.Grabbed = true;
  EXPECT_FALSE(DamageManager::DamageFromDeer(hurt.GetTransform(), 30, 0, false));
  who.Grabbed = false;
  who.HP = 0;
  EXPECT_FALSE(DamageManager::DamageFromDeer(hurt.GetTransform(), 30, 0, false));
}

}  // namespace
}  // namespace stagor::testing

namespace stagor::testing {
namespace {

/// An officer at its post on a walkable floor, a suspect and a timeline of frames.
struct Officers : FrameworkTest {
  // Bakes the floor before the officer exists, so that its agent finds a mesh to stand on. The
  // closing frame lets the components start before a test gives its first order.
  void SetUp() override {
    FrameworkTest::SetUp();
    World::CreateObject("Managers").AddComponent<UpdateManager>();
    SceneObject& floor = World::CreateObject("Floor");
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    auto* box = floor.AddComponent<BoxCollider>();
    box->size = {80, 1, 80};
    // The collider is registered again with its new size, which the bake reads.
    box->SetEnabled(false);
    box->SetEnabled(true);
    ASSERT_TRUE(World::CreateObject("Navigation").AddComponent<NavMeshSurface>()->Build());
    SceneObject& body = World::CreateObject("Officer");
    body.AddComponent<NavMeshAgent>()->stoppingDistance = 0.5f;
    police_ = body.AddComponent<Police>();
    gun_ = World::CreateObject("Gun", &body.GetTransform()).AddComponent<GunFire>();
    police_->guns = {gun_};
    suspect_ = &World::CreateObject("Suspect");
    Frame();
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) Frame();
  }
  Police* police_ = nullptr;
  GunFire* gun_ = nullptr;
  SceneObject* suspect_ = nullptr;
};

TEST_F(Officers, FireOnlyWithinTenMetresAndWalkBackAfterAMinute) {
  EXPECT_TRUE(police_->Waiting());
  // The officer stands at the origin, so x is the distance. 10.01 m holds the fire and exactly 10
  // m opens it: the limit itself is in range.
  suspect_->GetTransform().SetPosition({10.01f, 0, 0});
  police_->StartAttacking(&suspect_->GetTransform());
  police_->navMeshAgent->SetEnabled(false);  // held in place: only the range decides the fire
  Frame();
  EXPECT_FALSE(gun_->isFire);
  suspect_->GetTransform().SetPosition({10, 0, 0});
  Frame();
  EXPECT_TRUE(gun_->isFire);
  police_->navMeshAgent->SetEnabled(true);
  suspect_->GetTransform().SetPosition({20, 0, 0});
  // The chase began at StartAttacking, so running the full chase time from here is sure to pass
  // its end.
  Run(Police::kChaseSeconds);
  EXPECT_FALSE(gun_->isFire);
  EXPECT_EQ(police_->state, Police::State::Return);
  Run(15);
  EXPECT_TRUE(police_->Waiting());
  // The agent may halt 0.5 m short of its goal, so the post is reached within a tolerance a little
  // wider than that.
  EXPECT_LT(glm::length(police_->GetTransform().Position() - police_->initialPosition), 0.8f);
}

TEST_F(Officers, AVanishedSuspectSendsTheOfficerBackToThePost) {
  suspect_->GetTransform().SetPosition({6, 0, 0});
  police_->StartAttacking(&suspect_->GetTransform());
  Run(0.5f);
  EXPECT_TRUE(gun_->isFire);
  // The suspect is gone at once, not at the end of a frame, so the officer's next update already
  // meets a missing target. The fixture's pointer must not be used after this.
  World::DestroyImmediate(suspect_);
  Frame();
  EXPECT_FALSE(gun_->isFire);
  EXPECT_EQ(police_->state, Police::State::Return);
}

}  // namespace
}  // namespace stagor::testing
